// The preferences dialog's folder and file choosers: what they ask, where they start, and what they store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/TempFolder.h"
#include "model/DMdl.h"
#include "shell/PrefWindow.h"
#include "support/DovixTest.h"
#include "support/Shown.h"
#include "ui/app/Beep.h"
#include "ui/app/Harness.h"

namespace {
class PrefWindowChoosersTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    savedFolder_ = DMdl::DefaultSchDataFolder;
    savedFile_ = DMdl::DefaultParamFile;
    DMdl::DefaultSchDataFolder = folder_.Path();
    DMdl::DefaultParamFile = folder_.File("ParameterSet");
  }
  void TearDown() override {
    Harness::Reset();
    DMdl::DefaultSchDataFolder = savedFolder_;
    DMdl::DefaultParamFile = savedFile_;
    DovixTest::TearDown();
  }

  TempFolder folder_;
  std::string savedFolder_, savedFile_;
};
}  // namespace

TEST_F(PrefWindowChoosersTest, FolderChooserAsksFromTheCurrentFolderAndStoresTheChoiceAtOnce) {
  PrefWindow* w = PrefWindow::ImplicitInstance();
  const std::string chosen = folder_.Path() + "/スケジュール";
  // The answer is queued before the push because the chooser's dialog takes it from the queue
  // while Push runs; an answer queued afterwards would never reach this dialog.
  Harness::ChoosePath(chosen);
  w->SchFolderSet->Push();
  const Harness::FileDialogShown& shown = Harness::LastFileDialog();
  EXPECT_EQ(shown.Kind, "SelectFolderDialog");
  EXPECT_EQ(shown.Prompt, "スケジュールデータ・フォルダを選択してください。");
  EXPECT_EQ(shown.Title, "スケジュールデータ・フォルダ選択");
  // The dialog starts in the folder now stored, which SetUp set to the temporary folder.
  EXPECT_EQ(shown.InitialDirectory, folder_.Path());
  // Both the setting and the read-only field change at the push itself, without waiting for OK.
  EXPECT_EQ(DMdl::DefaultSchDataFolder, chosen);
  EXPECT_EQ(w->DefSchFolder->Text(), chosen);

  // The choice is final: the cancel button keeps it and the next Open shows it.
  w->cancel->Push();
  EXPECT_EQ(DMdl::DefaultSchDataFolder, chosen);
  EXPECT_EQ(PrefWindow::ImplicitInstance()->DefSchFolder->Text(), chosen);
}

TEST_F(PrefWindowChoosersTest, FileChooserOffersParameterSetsAndStoresTheChoiceAtOnce) {
  PrefWindow* w = PrefWindow::ImplicitInstance();
  const std::string chosen = folder_.File("Vancomycin.prm");
  Harness::ChoosePath(chosen);
  w->PrmFileSet->Push();
  const Harness::FileDialogShown& shown = Harness::LastFileDialog();
  EXPECT_EQ(shown.Kind, "OpenDialog");
  EXPECT_EQ(shown.Prompt, "デフォルトの薬物動態パラメータファイルを選択してください。");
  EXPECT_EQ(shown.Title, "薬物動態パラメータファイル選択");
  // Only the file type is checked here, by the filter's name as the dialog receives it.
  EXPECT_EQ(shown.Filter, "prmt");
  EXPECT_EQ(DMdl::DefaultParamFile, chosen);
  EXPECT_EQ(w->DefPrmFile->Text(), chosen);
  w->cancel->Push();
  EXPECT_EQ(DMdl::DefaultParamFile, chosen);
}

TEST_F(PrefWindowChoosersTest, FileChooserStartsAtTheCurrentFileOrInItsFolderWhileTheFileDoesNotExist) {
  PrefWindow* w = PrefWindow::ImplicitInstance();
  // A cancelled dialog keeps the stored path, so only where the dialog started is checked. SetUp
  // named ParameterSet but never created it, so the dialog starts in its folder.
  Harness::CancelDialog();
  w->PrmFileSet->Push();
  EXPECT_EQ(Harness::LastFileDialog().InitialDirectory, folder_.Path());

  // Once an empty file exists at that path, the dialog starts at the file itself.
  TempFolder::Put(folder_.File("ParameterSet"), "");
  Harness::CancelDialog();
  w->PrmFileSet->Push();
  EXPECT_EQ(Harness::LastFileDialog().InitialDirectory, folder_.File("ParameterSet"));
}

TEST_F(PrefWindowChoosersTest, CancelledChoosersChangeNothing) {
  PrefWindow* w = PrefWindow::ImplicitInstance();
  Harness::CancelDialog();
  w->SchFolderSet->Push();
  Harness::CancelDialog();
  w->PrmFileSet->Push();
  // Neither setting nor field moves from the values SetUp gave them.
  EXPECT_EQ(DMdl::DefaultSchDataFolder, folder_.Path());
  EXPECT_EQ(DMdl::DefaultParamFile, folder_.File("ParameterSet"));
  EXPECT_EQ(w->DefSchFolder->Text(), folder_.Path());
  EXPECT_EQ(w->DefPrmFile->Text(), folder_.File("ParameterSet"));
}

// The preferences file keeps a path behind a one-byte length, so a longer path could not be kept: the chooser
// refuses it in words, naming the limit, and the field and the setting stay as they were.
TEST_F(PrefWindowChoosersTest, PathsTooLongForThePreferencesAreRefusedWithAMessage) {
  std::string japanese;
  for (int i = 0; i < 85; ++i) japanese += "あ";  // 255 bytes in 85 characters
  struct Row {
    std::string path;
    bool stored;
  };
  // Sizes are in bytes and include the leading slash: 1+254=255 is the longest path kept and
  // 1+255=256 the shortest refused. The Japanese row is also 1+255=256 bytes in only 86
  // characters, so the limit falls on bytes, not characters.
  const Row rows[] = {
      {"/" + std::string(254, 'a'), true},
      {"/" + std::string(255, 'a'), false},
      {"/" + japanese, false},
      {"/" + std::string(400, 'b'), false},
  };
  PrefWindow* w = PrefWindow::ImplicitInstance();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path.size());
    // Each row goes through both choosers, and the same checks apply to whichever setting and
    // field the chooser owns.
    for (PushButton* chooser : {w->SchFolderSet, w->PrmFileSet}) {
      const bool folder = chooser == w->SchFolderSet;
      std::string& stored = folder ? DMdl::DefaultSchDataFolder : DMdl::DefaultParamFile;
      EditField& shown = folder ? *w->DefSchFolder : *w->DefPrmFile;
      // The setting and field are reset to "/old" on every pass, so a refused path shows as no
      // change rather than as the previous row's value.
      stored = "/old";
      shown.SetText("/old");
      ResetBeepCount();
      // The messages shown so far are counted, so a refused path must add exactly one.
      const std::size_t messages = Shown("MsgBox").size();
      Harness::ChoosePath(row.path);
      // The acknowledgement is queued only where a message box is expected. PendingAnswers being
      // zero after the push proves it was used, and a message box that comes with no answer queued
      // fails the test.
      if (!row.stored) Harness::AcknowledgeMsgBox();
      chooser->Push();
      EXPECT_EQ(Harness::PendingAnswers(), 0u) << chooser->Name();
      const std::string expected = row.stored ? row.path : "/old";
      EXPECT_EQ(stored, expected) << chooser->Name();
      EXPECT_EQ(shown.Text(), expected) << chooser->Name();
      // Neither case beeps: a refusal is told in words only.
      EXPECT_EQ(BeepCount(), 0) << chooser->Name();
      const std::vector<std::string> said = Shown("MsgBox");
      ASSERT_EQ(said.size(), messages + (row.stored ? 0 : 1)) << chooser->Name();
      if (!row.stored) {
        EXPECT_EQ(said.back(), std::string("選択した") + (folder ? "フォルダ" : "ファイル") +
                                   "のパスが長過ぎるため、環境設定に保存できません"
                                   "（パスは半角255文字、日本語ではおよそ85文字まで）");
      }
    }
  }
}
