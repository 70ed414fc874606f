// The schedule data file shared with another copy of the program (or another program) between the window's Open
// Data or save and its next save into the same file: a file still as this window left it is saved into without a
// question; one changed since is not written over unasked, and an overwrite the user agrees to is made only over
// the file as the question found it; every save that a question runs (closing, New Data, Open Data, quitting)
// follows the same rule; a copy holding the lock past the wait keeps the save from being made.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/FileLock.h"
#include "base/SpecialFolder.h"
#include "core/App.h"
#include "core/FileTypes.h"
#include "datawindow/DataWindow.h"
#include "dialogs/OverwriteQuestion.h"
#include "model/DMdl.h"
#include "model/ScheduleDataFile.h"
#include "shell/DovixMain.h"
#include "support/AnotherCopy.h"
#include "support/DovixTest.h"
#include "support/Input.h"
#include "support/Shown.h"
#include "support/TempFolder.h"
#include "ui/app/Harness.h"
#include "ui/controls/BevelButton.h"
#include "ui/window/Window.h"

namespace {
// The case as both copies opened it, and the dose each copy then adds.
const std::string kOpened =
    "v2.0\n"
    "1,- - - - - - - ,急速静注,0,500,---,---\n"
    "2,- - - - - - - ,急速静注,12,500,---,---\n"
    "3,- - - - - - - ,急速静注,12,500,---,---\n";
const std::string kOtherCopys = kOpened + "4,- - - - - - - ,急速静注,12,750,---,---\n";
const std::string kThisWindows = kOpened + "4,- - - - - - - ,急速静注,12,250,---,---\n";

class ScheduleFileSharingTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    FileTypes::Register();
    SpecialFolder::SetPreferencesFolderForTests(prefs.Path());
    DMdl::releaseNo = "2.0";
    DMdl::SimEndPnt = 48;
    DMdl::SimEndDIVPnt = 24;
    DMdl::ScanMaxValue = 500;  // a quit writes it, and the preferences file keeps no zero
    DMdl::DefaultSchDataFolder = folder.Path();
    DMdl::DefaultParamFile = parameterFolder.File("ParameterSet");
    TempFolder::Put(DMdl::DefaultParamFile, "0\n");
    document = folder.File("patient.dxs");
  }

  // The document opened through Open Data, with `text` in it.
  DataWindow* Open(const std::string& text = kOpened) {
    TempFolder::Put(document, text);
    Harness::ChoosePath(document);
    DataWindow::FileOpen();
    return DataWindow::Existing();
  }

  // This window's edit: a fourth dose of 250 mg 12 hours after the third.
  static void AddDose(DataWindow& data) {
    data.Schedule.RootMenu->SetListIndex(1);
    data.Schedule.DoseInt->SetText("12");
    data.Schedule.Dose->SetText("250");
    data.Schedule.SchedAppndBtn_Action();
    ASSERT_TRUE(DMdl::DataHasChange);
  }

  std::string Question() const { return ScheduleDataFile::ChangedElsewhereQuestion(document, false); }

  TempFolder folder, parameterFolder, prefs;
  std::string document;
};
}  // namespace

// A file as this window last read or wrote it is saved into at once, whatever its line endings; so is one deleted
// elsewhere, which holds nothing to lose. Each save's bytes are what the next save compares with.
TEST_F(ScheduleFileSharingTest, AFileAsThisWindowLeftItOrDeletedIsSavedIntoWithoutAQuestion) {
  struct Case {
    const char* what;
    std::string opened;
    std::function<void()> elsewhere;  // what happens to the file before each save
  };
  const std::string crlf = "\xEF\xBB\xBFv2.0\r\n1,- - - - - - - ,急速静注,0,500,---,---\r\n"
                           "2,- - - - - - - ,急速静注,12,500,---,---\r\n3,- - - - - - - ,急速静注,12,500,---,---\r\n";
  const std::vector<Case> cases = {
      {"unchanged", kOpened, [] {}},
      {"written with a byte-order mark and CRLF line ends", crlf, [] {}},
      {"deleted elsewhere", kOpened, [&] { AnotherCopyPuts(document, std::nullopt); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataWindow* data = Open(c.opened);
    AddDose(*data);
    c.elsewhere();
    EXPECT_TRUE(data->SaveData(false, true));
    EXPECT_EQ(TempFolder::Get(document), kThisWindows);
    EXPECT_FALSE(DMdl::DataHasChange);

    data->Schedule.ScheduleListBox->SetCell(3, 4, "300");
    DMdl::MarkUnsaved();
    c.elsewhere();
    EXPECT_TRUE(data->SaveData(false, true));
    EXPECT_EQ(TempFolder::Get(document), kOpened + "4,- - - - - - - ,急速静注,12,300,---,---\n");
    EXPECT_TRUE(Shown("OverwriteQuestion").empty());
    EXPECT_FALSE(DMdl::DataHasChange);
    data->Close();
  }
}

// The two copies' case: copy 2 added a dose and saved; this window's save then asks once, naming the file, and
// each answer does what it says. Cancel writes nothing and leaves the edit unsaved; another name leaves the file
// as the other copy wrote it and makes the new file the document.
TEST_F(ScheduleFileSharingTest, AFileChangedElsewhereIsNotWrittenOverUnaskedAndEachAnswerDoesWhatItSays) {
  struct Case {
    const char* answer;
    bool saved;
    std::string file;  // the document's file afterwards
  };
  const std::vector<Case> cases = {
      {"Overwrite", true, kThisWindows},
      {"SaveAs", true, kOtherCopys},
      {"Cancel", false, kOtherCopys},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    std::filesystem::remove(folder.File("copy.dxs"));
    DataWindow* data = Open();
    AddDose(*data);
    AnotherCopyPuts(document, kOtherCopys);
    const std::size_t asked = Shown("OverwriteQuestion").size();

    Harness::PressButton("OverwriteQuestion", c.answer);
    if (std::string(c.answer) == "SaveAs") Harness::ChoosePath(folder.File("copy"));
    EXPECT_EQ(data->SaveData(false, true), c.saved);

    EXPECT_EQ(Shown("OverwriteQuestion").size(), asked + 1);
    EXPECT_EQ(Shown("OverwriteQuestion").back(), Question());
    EXPECT_EQ(TempFolder::Get(document), c.file);
    EXPECT_EQ(DMdl::DataHasChange, !c.saved);
    if (std::string(c.answer) == "SaveAs") {
      EXPECT_EQ(Harness::LastFileDialog().Title, "別名でファイル保存");
      EXPECT_EQ(TempFolder::Get(folder.File("copy.dxs")), kThisWindows);
      EXPECT_EQ(DMdl::Document->AbsolutePath(), folder.File("copy.dxs"));
      EXPECT_EQ(DMdl::SchFileName, "copy.dxs");
    } else {
      EXPECT_FALSE(std::filesystem::exists(folder.File("copy.dxs")));
      EXPECT_EQ(DMdl::Document->AbsolutePath(), document);
    }
    // Whatever was written is what the next save compares with: no second question.
    if (c.saved) {
      DMdl::MarkUnsaved();
      EXPECT_TRUE(data->SaveData(false, true));
      EXPECT_EQ(Shown("OverwriteQuestion").size(), asked + 1);
    }
    DMdl::ClearUnsaved();
    data->Close();
  }
}

// Unreadable where it stands (here a folder put in its place), the file is not written over unasked either, and the
// question says it cannot be read.
TEST_F(ScheduleFileSharingTest, AFileThatCannotBeReadIsAskedAboutAndSaysSo) {
  DataWindow* data = Open();
  AddDose(*data);
  std::filesystem::remove(document);
  std::filesystem::create_directory(document);
  Harness::PressButton("OverwriteQuestion", "Cancel");
  EXPECT_FALSE(data->SaveData(false, true));
  EXPECT_EQ(Shown("OverwriteQuestion"),
            std::vector<std::string>{ScheduleDataFile::ChangedElsewhereQuestion(document, true)});
  EXPECT_TRUE(std::filesystem::is_directory(document));
  EXPECT_TRUE(DMdl::DataHasChange);
}

// While the question is up the lock is free, and another copy may write again: the overwrite agreed to was of the
// file the question described, so the changed file is asked about again, never written over unasked.
TEST_F(ScheduleFileSharingTest, AFileChangedAgainWhileTheQuestionIsUpIsAskedAboutAgain) {
  const std::string again = kOtherCopys + "5,- - - - - - - ,急速静注,12,750,---,---\n";
  for (const char* second : {"Cancel", "Overwrite"}) {
    SCOPED_TRACE(second);
    DataWindow* data = Open();
    AddDose(*data);
    AnotherCopyPuts(document, kOtherCopys);
    Harness::Answer("OverwriteQuestion", [&](Window& question) {
      AnotherCopyPuts(document, again);
      static_cast<OverwriteQuestion&>(question).Overwrite->Push();
    });
    Harness::PressButton("OverwriteQuestion", second);
    const std::size_t asked = Shown("OverwriteQuestion").size();
    const bool overwrite = std::string(second) == "Overwrite";

    EXPECT_EQ(data->SaveData(false, true), overwrite);
    EXPECT_EQ(Shown("OverwriteQuestion").size(), asked + 2);
    EXPECT_EQ(TempFolder::Get(document), overwrite ? kThisWindows : again);
    EXPECT_EQ(DMdl::DataHasChange, !overwrite);
    DMdl::ClearUnsaved();
    data->Close();
  }
}

// Saving the schedule alone (always under a name chosen) into the document's own file is a save into it: the same
// question; a file of another name is written as the save dialog agreed.
TEST_F(ScheduleFileSharingTest, SavingTheScheduleAloneIntoTheDocumentsFileFollowsTheSameRule) {
  DataWindow* data = Open(kOpened + "MeasuredData\n1,3,1.5,20.5\n");
  AddDose(*data);
  AnotherCopyPuts(document, kOtherCopys);
  Harness::ChoosePath(document);
  Harness::PressButton("OverwriteQuestion", "Cancel");
  EXPECT_FALSE(data->SaveData(true, false));
  EXPECT_EQ(Shown("OverwriteQuestion"), std::vector<std::string>{Question()});
  EXPECT_EQ(TempFolder::Get(document), kOtherCopys);

  Harness::ChoosePath(document);
  Harness::PressButton("OverwriteQuestion", "Overwrite");
  EXPECT_TRUE(data->SaveData(true, false));
  EXPECT_EQ(TempFolder::Get(document), kThisWindows);
  EXPECT_TRUE(DMdl::DataHasChange) << "the sample left out is still unsaved";
  DMdl::ClearUnsaved();
}

// Every save a question runs is the same save: after "Save", a question about a changed file answered Cancel is a
// save that did not complete, and so the Cancel of the question that ran it; answered Overwrite it goes through.
TEST_F(ScheduleFileSharingTest, EverySaveAQuestionRunsAsksAboutAChangedFileAndItsCancelCancels) {
  struct Path {
    const char* what;
    std::function<void(DataWindow&)> run;
    // Whether what the question stood before went on: the window closed, New Data started, the file opened or the
    // program quit.
    std::function<bool()> wentOn;
  };
  std::optional<App> app;
  const std::string other = folder.File("other.dxs");
  TempFolder::Put(other, kOpened);
  const std::vector<Path> paths = {
      {"closing", [](DataWindow& data) { Harness::CloseBox(data); },
       [] { return DataWindow::Existing() == nullptr; }},
      {"New Data",
       [](DataWindow&) { DovixMain::ImplicitInstance()->ControlOf<BevelButton>("NewData")->Push(); },
       [] { return DMdl::SchFileName == DMdl::kUntitledName; }},
      {"Open Data", [](DataWindow&) { DataWindow::FileOpen(); },
       [] { return DMdl::SchFileName == "other.dxs"; }},
      {"quitting", [&](DataWindow&) { app->FileQuit_Action(); }, [&] { return app->HasQuit(); }},
  };
  for (const Path& p : paths) {
    for (const char* answer : {"Cancel", "Overwrite"}) {
      SCOPED_TRACE(std::string(p.what) + ", " + answer);
      app.emplace();
      DataWindow* data = Open();
      AddDose(*data);
      AnotherCopyPuts(document, kOtherCopys);
      const bool overwrite = std::string(answer) == "Overwrite";
      const std::size_t asked = Shown("OverwriteQuestion").size();
      Harness::PressButton("SaveChanges", "Save");
      Harness::PressButton("OverwriteQuestion", answer);
      // Open Data asks for its file only once the data are saved.
      if (overwrite && std::string(p.what) == "Open Data") Harness::ChoosePath(other);

      p.run(*data);

      EXPECT_EQ(Shown("OverwriteQuestion").size(), asked + 1);
      EXPECT_EQ(p.wentOn(), overwrite);
      EXPECT_EQ(TempFolder::Get(document), overwrite ? kThisWindows : kOtherCopys);
      if (!overwrite) {
        EXPECT_TRUE(DMdl::DataHasChange);
        EXPECT_EQ(DataWindow::Existing(), data);
      }
      EXPECT_EQ(Harness::PendingAnswers(), 0u);
      SetUp();  // the program as it starts again
      app.reset();
    }
  }
}

// Another copy holding the lock past the wait: nothing is written, the user is told, and the save did not complete.
TEST_F(ScheduleFileSharingTest, ALockHeldByAnotherCopyPastTheWaitWritesNothingAndSaysSo) {
  DataWindow* data = Open();
  AddDose(*data);
  data->FileLockWait = std::chrono::milliseconds(50);
  {
    const FileLock other(document, std::chrono::milliseconds(0));
    ASSERT_TRUE(other.Held());
    Harness::PressButton("AlartWindow", "OKButton");
    EXPECT_FALSE(data->SaveData(false, true));
  }
  EXPECT_EQ(Shown("AlartWindow"), std::vector<std::string>{ScheduleDataFile::BusyMessage(document)});
  EXPECT_EQ(TempFolder::Get(document), kOpened);
  EXPECT_TRUE(DMdl::DataHasChange);
  // Let go, the same save goes through.
  EXPECT_TRUE(data->SaveData(false, true));
  EXPECT_EQ(TempFolder::Get(document), kThisWindows);
}

// A window opened again in place, by New Data or Open Data, holds no bytes of the file before.
TEST_F(ScheduleFileSharingTest, AWindowMadeNewHoldsNothingOfTheFileBefore) {
  DataWindow* data = Open();
  ASSERT_EQ(DMdl::DocumentBytes, kOpened);
  TempFolder::Put(folder.File("other.dxs"), kOtherCopys);
  Harness::ChoosePath(folder.File("other.dxs"));
  DataWindow::FileOpen();
  EXPECT_EQ(DataWindow::Existing(), data);
  EXPECT_EQ(DMdl::DocumentBytes, kOtherCopys);
  DovixMain::ImplicitInstance()->ControlOf<BevelButton>("NewData")->Push();
  EXPECT_FALSE(DMdl::DocumentBytes.has_value());
  EXPECT_FALSE(DMdl::Document.has_value());
}
