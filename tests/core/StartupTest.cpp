#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <QTimer>
#include <filesystem>
#include <optional>
#include <type_traits>

#include "StartupFixture.h"
#include "base/FileLock.h"
#include "base/SpecialFolder.h"
#include "core/App.h"
#include "core/PrefBytes.h"
#include "core/PrefValues.h"
#include "core/Startup.h"
#include "datawindow/DataWindow.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "model/Preferences.h"
#include "shell/DovixMain.h"
#include "support/FileSizeLimit.h"
#include "support/Input.h"
#include "support/TempFolder.h"
#include "ui/app/Beep.h"
#include "ui/app/Harness.h"

using StartupTest = StartupFixture;

TEST_F(StartupTest, AFirstStartTakesTheDefaultsAndTheQuitWritesThemForTheNextStart) {
  DMdl::SimEndPnt = 0;
  DovixMain* main = nullptr;
  EXPECT_EQ(RunOnce([&] {
              main = DovixMain::Existing();
              EXPECT_EQ(main->Left(), 10);
              EXPECT_EQ(main->Top(), 45);
              EXPECT_EQ(DMdl::PreferencesNow(),
                        DMdl::PreferenceValues(Prefs{.scanSpeed = 100, .folder = appFolder.Path(),
                                                     .file = appFolder.File("ParameterSet"), .simEnd = 48,
                                                     .simEndDiv = 24, .scanMax = 500, .autoInterval = false}));
              DMdl::SimEndPnt = 72;  // as the preferences dialog would
            }),
            0);
  EXPECT_EQ(Shown("Window"), std::vector<std::string>{"aboutWindow"});
  EXPECT_EQ(DMdl::releaseNo, "2.0");
  EXPECT_EQ(DMdl::MacWinOS, "Linux");
  ASSERT_TRUE(std::filesystem::exists(PrefsFile()));

  DMdl::SimEndPnt = 0;
  RunOnce([] { EXPECT_EQ(DMdl::SimEndPnt, 72); });
}

TEST_F(StartupTest, AQuitThatADataWindowRefusesClosesNothingAndWritesNothing) {
  App app;
  StartUp();
  DMdl::DefaultParamFile = appFolder.File("ParameterSet");
  TempFolder::Put(DMdl::DefaultParamFile, "0\n");
  DovixMain* main = DovixMain::Existing();
  DataWindow* data = DataWindow::ImplicitInstance();
  DMdl::DataHasChange = true;

  Harness::PressButton("SaveChanges", "Cancel");
  Harness::ChooseMenuItem(*data, "FileQuit");  // passes through the data window to the application
  main->Show();                                // the main window in front this time
  Harness::PressButton("SaveChanges", "Cancel");
  Harness::ChooseMenuItem(*main, "FileQuit");

  EXPECT_EQ(Shown("SaveChanges"), (std::vector<std::string>{"データが変更されています", "データが変更されています"}));
  EXPECT_FALSE(app.HasQuit());
  EXPECT_EQ(DovixMain::Existing(), main);
  EXPECT_EQ(DataWindow::Existing(), data);
  EXPECT_TRUE(main->Visible());
  EXPECT_FALSE(std::filesystem::exists(PrefsFile()));

  Harness::PressButton("SaveChanges", "DontSave");
  Harness::ChooseMenuItem(*main, "FileQuit");
  EXPECT_TRUE(app.HasQuit());
  EXPECT_TRUE(std::filesystem::exists(PrefsFile()));
}

// The data and graph windows carry the menu bar: closing the main window beside one of them closes it alone, and
// New Data builds it again. Closing the last window quits through the normal path, which writes the preferences.
TEST_F(StartupTest, ClosingTheMainWindowBesideADocumentWindowClosesItAloneAndTheLastWindowQuits) {
  struct Case {
    const char* beside;
    std::function<Window*()> open;
  };
  const std::vector<Case> cases = {
      {"nothing", [] { return nullptr; }},
      {"the data window", []() -> Window* { return DataWindow::ImplicitInstance(); }},
      {"the graph window",
       []() -> Window* {
         GraphWindow* graph = GraphWindow::ImplicitInstance();
         graph->Show();
         return graph;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beside);
    std::filesystem::remove(PrefsFile());
    App app;
    app.QuitOnLastWindowClosed = true;  // as in the running program
    StartUp();
    DMdl::DefaultParamFile = appFolder.File("ParameterSet");
    TempFolder::Put(DMdl::DefaultParamFile, "0\n");
    Window* other = c.open();
    Harness::CloseBox(*DovixMain::Existing());
    if (!other) {
      EXPECT_TRUE(app.HasQuit());
      EXPECT_TRUE(std::filesystem::exists(PrefsFile()));
      continue;
    }
    EXPECT_EQ(DovixMain::Existing(), nullptr);
    EXPECT_FALSE(app.HasQuit());
    EXPECT_TRUE(other->Visible());
    EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
    if (other != DataWindow::Existing()) {
      Harness::CloseBox(*other);
      EXPECT_TRUE(app.HasQuit());
      EXPECT_TRUE(std::filesystem::exists(PrefsFile()));
      continue;
    }

    // The data window's menu still works; New Data builds the main window again.
    EXPECT_TRUE(Harness::ChooseMenuItem(*other, "NewFile"));
    ASSERT_NE(DovixMain::Existing(), nullptr);
    EXPECT_TRUE(DovixMain::Existing()->Visible());
    DataWindow* data = DataWindow::Existing();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->Visible());
    EXPECT_FALSE(app.HasQuit());

    // Closed alone again, then the data window as the last one ends the run.
    Harness::CloseBox(*DovixMain::Existing());
    EXPECT_EQ(DovixMain::Existing(), nullptr);
    EXPECT_FALSE(app.HasQuit());
    Harness::CloseBox(*data);
    EXPECT_TRUE(app.HasQuit());
    EXPECT_TRUE(std::filesystem::exists(PrefsFile()));
  }
}

TEST_F(StartupTest, WithoutAnyFolderForThePreferencesBothEndsSaySo) {
  SpecialFolder::SetPreferencesFolderForTests(SpecialFolder::kNoFolder);
  SpecialFolder::SetApplicationFolderForTests(SpecialFolder::kNoFolder);
  DMdl::SimEndPnt = 0;
  App app;
  Harness::AcknowledgeMsgBox();
  StartUp();
  QTimer::singleShot(0, [&] {
    EXPECT_EQ(DMdl::SimEndPnt, 48);  // the numbers still take their defaults
    Harness::AcknowledgeMsgBox();
    Harness::ChooseMenuItem(*DovixMain::Existing(), "FileQuit");
  });
  app.Run();
  EXPECT_EQ(Shown("MsgBox"), (std::vector<std::string>{"原因不明のエラー",
                                                      "初期設定ファイルが作れませんでした\n保存先のフォルダがありません。"}));
  EXPECT_TRUE(Shown("Window").empty());  // no splash
}

// What keeps the quit from making the preferences file, said in words after the beep: a folder standing where the
// file would go, and the file a link whose file is gone (removed or moved), which the quit does not make again. The
// link stays a link.
TEST_F(StartupTest, APreferencesFileThatCannotBeCreatedSaysWhy) {
  TempFolder elsewhere;
  struct Case {
    const char* what;
    std::function<void()> prepare;
    std::string said;
  };
  const Case cases[] = {
      {"a folder in the file's place", [&] { std::filesystem::create_directory(PrefsFile()); },
       "初期設定ファイルを書き込めませんでした\n保存先に同じ名前のフォルダがあります。"},
      {"a link whose file is gone",
       [&] {
         TempFolder::Put(elsewhere.File("Dovix Preferences"), "");
         std::filesystem::create_symlink(elsewhere.File("Dovix Preferences"), PrefsFile());
         std::filesystem::remove(elsewhere.File("Dovix Preferences"));
       },
       "初期設定ファイルを書き込めませんでした\nファイルのリンク先がありません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(PrefsFile());
    c.prepare();
    Harness::Reset();
    Harness::SetVersion({2, 0, 3, 0, 0});
    RunOnce([] {
      DMdl::SimEndPnt = 96;  // a change that would have to be written
      Harness::AcknowledgeMsgBox();
    });
    EXPECT_EQ(Shown("MsgBox"), std::vector<std::string>{c.said});
    EXPECT_EQ(Harness::PendingAnswers(), 0u);
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_EQ(EntriesIn(prefs.Path()), 1) << "nothing is made beside it";
    EXPECT_EQ(EntriesIn(elsewhere.Path()), 0) << "nothing is made where the link leads";
  }
  EXPECT_TRUE(std::filesystem::is_symlink(PrefsFile()));
}

// The quit writes the preferences onto a device that fails at once or part way: the old file stays byte for
// byte and the user is told.
TEST_F(StartupTest, PreferencesThatCannotBeWrittenAtQuitKeepTheOldFileAndSaySo) {
  RunOnce();
  const std::string before = TempFolder::Get(PrefsFile());
  ASSERT_FALSE(before.empty());
  for (rlim_t limit : FileSizeLimit::kLimits) {
    SCOPED_TRACE(limit);
    Harness::Reset();
    Harness::SetVersion({2, 0, 3, 0, 0});
    std::optional<FileSizeLimit> fsize;
    RunOnce([&] {
      DMdl::SimEndPnt = 96;  // a change that would have to be written
      Harness::AcknowledgeMsgBox();
      fsize.emplace(limit);
    });
    fsize.reset();
    EXPECT_EQ(Shown("MsgBox"), std::vector<std::string>{"初期設定ファイルを書き込めませんでした\nファイルの大きさが上限を超えます。"});
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_EQ(TempFolder::Get(PrefsFile()), before);
    EXPECT_EQ(EntriesIn(prefs.Path()), 1) << "no temporary file is left";
  }
}

// A preferences file that may not be written (no write bit for anyone; the superuser is held to it as well) is
// not replaced at quit though its folder would allow it: the beep, then the message with the reason; the file
// keeps its bytes.
TEST_F(StartupTest, AReadOnlyPreferencesFileIsKeptAndTheQuitSaysWhy) {
  RunOnce();
  const std::string before = TempFolder::Get(PrefsFile());
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(::chmod(PrefsFile().c_str(), 0444), 0);
  Harness::Reset();
  Harness::SetVersion({2, 0, 3, 0, 0});
  RunOnce([] {
    DMdl::SimEndPnt = 96;  // a change that would have to be written
    Harness::AcknowledgeMsgBox();
  });
  EXPECT_EQ(Shown("MsgBox"), std::vector<std::string>{"初期設定ファイルを書き込めませんでした\nファイルが読み取り専用です。"});
  EXPECT_EQ(BeepCount(), 1);
  EXPECT_EQ(TempFolder::Get(PrefsFile()), before);
  EXPECT_EQ(EntriesIn(prefs.Path()), 1) << "no temporary file is left";
}

// A file-size limit (ulimit -f) must fail a write as a full disk does, not end the run: the program ignores the
// limit's signal from its start, whatever the process it was started from left it at.
TEST_F(StartupTest, AFileSizeLimitFailsAWriteInsteadOfEndingTheRun) {
  RunOnce();
  const std::string before = TempFolder::Get(PrefsFile());
  Harness::Reset();
  Harness::SetVersion({2, 0, 3, 0, 0});
  ::signal(SIGXFSZ, SIG_DFL);
  std::optional<FileSizeLimit> fsize;
  Harness::Answer("aboutWindow", [](Window& w) { Harness::FireTimer(w, "Timer1"); });
  QTimer::singleShot(0, [&] {
    DMdl::SimEndPnt = 96;  // a change that would have to be written
    Harness::AcknowledgeMsgBox();
    fsize.emplace(0, /*ignoreSignal=*/false);
    Harness::ChooseMenuItem(*DovixMain::Existing(), "FileQuit");
  });
  EXPECT_EQ(RunDovix(), 0);
  fsize.reset();
  struct sigaction action {};
  ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &action), 0);
  EXPECT_EQ(action.sa_handler, SIG_IGN);
  EXPECT_EQ(Shown("MsgBox"), std::vector<std::string>{"初期設定ファイルを書き込めませんでした\nファイルの大きさが上限を超えます。"});
  EXPECT_EQ(TempFolder::Get(PrefsFile()), before);
  EXPECT_EQ(EntriesIn(prefs.Path()), 1) << "no temporary file is left";
}

// Another copy keeps the preferences file locked as this one quits: after the wait the user is told that the
// settings were not written, and the file stays as the other copy has it.
TEST_F(StartupTest, AQuitWhileAnotherCopyKeepsThePreferencesLockedSaysSo) {
  RunOnce();
  const std::string before = TempFolder::Get(PrefsFile());
  Harness::Reset();
  Harness::SetVersion({2, 0, 3, 0, 0});
  std::optional<FileLock> other;
  RunOnce([&] {
    DMdl::SimEndPnt = 96;  // a change that would have to be written
    Harness::AcknowledgeMsgBox();
    other.emplace(PrefsFile(), std::chrono::milliseconds(0));
    ASSERT_TRUE(other->Held());
  });
  other.reset();
  EXPECT_EQ(Shown("MsgBox"), std::vector<std::string>{"初期設定ファイルを、ほかのDovixが書き込み中のため書き込めませんでした"});
  EXPECT_EQ(BeepCount(), 0);
  EXPECT_EQ(TempFolder::Get(PrefsFile()), before);
}

// A path this run holds that the file cannot keep (longer than its length byte): the quit writes the other changes,
// keeps the file's path, which another copy chose meanwhile, and says in words what was not kept.
TEST_F(StartupTest, AQuitWithAPathTooLongToKeepKeepsTheFilesPathAndSaysSo) {
  RunOnce();
  TempFolder ward;
  Harness::Reset();
  Harness::SetVersion({2, 0, 3, 0, 0});
  RunOnce([&] {
    TempFolder::Put(PrefsFile(),
                    PrefImage({.scanSpeed = 100, .folder = appFolder.Path(), .file = ward.File("WardB.prm"),
                               .simEnd = 48, .simEndDiv = 24, .scanMax = 500, .autoInterval = 0}));
    DMdl::DefaultParamFile = "/" + std::string(300, 'z');
    DMdl::SimEndPnt = 72;
    Harness::AcknowledgeMsgBox();
  });
  EXPECT_EQ(Shown("MsgBox"), std::vector<std::string>{
                                 "パスが長過ぎるため、初期設定ファイルに保存できなかった設定があります"
                                 "（パスは半角255文字、日本語ではおよそ85文字まで）。ほかの設定は保存しました。"});
  EXPECT_EQ(TempFolder::Get(PrefsFile()),
            PrefImage({.scanSpeed = 100, .folder = appFolder.Path(), .file = ward.File("WardB.prm"), .simEnd = 72,
                       .simEndDiv = 24, .scanMax = 500, .autoInterval = 0}));
  EXPECT_EQ(Harness::PendingAnswers(), 0u);
}

// Every number of the preferences' table one past the highest value its row keeps, as no dialog lets it be chosen:
// the quit keeps the file's values, which another copy wrote meanwhile, writes the other change, and says in words
// which settings were not kept and the values each keeps.
TEST_F(StartupTest, AQuitWithNumbersOutsideTheirBoundsKeepsTheFilesValuesAndNamesThem) {
  RunOnce();
  Harness::Reset();
  Harness::SetVersion({2, 0, 3, 0, 0});
  RunOnce([&] {
    TempFolder::Put(PrefsFile(),
                    PrefImage({.scanSpeed = 150, .folder = appFolder.Path(), .file = appFolder.File("ParameterSet"),
                               .simEnd = 60, .simEndDiv = 30, .scanMax = 700, .autoInterval = 0}));
    DMdl::ForEachPreference([](const auto& row, auto) {
      if constexpr (std::is_same_v<std::decay_t<decltype(row)>, DMdl::NumberPreference>)
        *row.setting = row.highest + 1;
    });
    DMdl::IntAutoSet = true;
    Harness::AcknowledgeMsgBox();
  });
  EXPECT_EQ(Shown("MsgBox"), std::vector<std::string>{
                                 "値が範囲外のため、初期設定ファイルに保存できなかった設定があります"
                                 "（濃度スキャン速度は0から1000000まで、"
                                 "最終投与からのシミュレーション終了時間は1から1000000まで、"
                                 "点滴終了後のシミュレーション終了時間は1から1000000まで、"
                                 "濃度スキャン速度コントロール最大値は1から1000000まで）。ほかの設定は保存しました。"});
  EXPECT_EQ(TempFolder::Get(PrefsFile()),
            PrefImage({.scanSpeed = 150, .folder = appFolder.Path(), .file = appFolder.File("ParameterSet"),
                       .simEnd = 60, .simEndDiv = 30, .scanMax = 700, .autoInterval = 1}));
  EXPECT_EQ(Harness::PendingAnswers(), 0u);
}
