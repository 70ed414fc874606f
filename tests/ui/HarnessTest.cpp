/*
 * Checks the test harness: answers are queued first and used in order by message boxes and
 * dialogs, and each call that uses one is logged as a message with its kind and text. Open-dialog
 * filter codes map to file patterns from the FileType registrations. Reset reports how many
 * answers were left unused and clears the log and the beep count.
 */
#include <gtest/gtest.h>

#include "base/FileType.h"
#include "support/DovixTest.h"
#include "ui/app/Beep.h"
#include "ui/app/Harness.h"
#include "ui/dialogs/MsgBox.h"
#include "ui/dialogs/OpenDialog.h"
#include "ui/dialogs/SelectFolderDialog.h"

using HarnessTest = DovixTest;

TEST_F(HarnessTest, MessagesAndDialogsTakeScriptedAnswersInOrderAndAreLogged) {
  // Queued in the order they are used: MsgBox, then the folder dialog, then the open dialog.
  Harness::AcknowledgeMsgBox();
  Harness::ChoosePath("/tmp/data");
  Harness::CancelDialog();
  MsgBox("原因不明のエラー");
  SelectFolderDialog folder;
  folder.Title = "スケジュールデータ・フォルダ選択";
  folder.PromptText = "スケジュールデータ・フォルダを選択してください。";
  folder.InitialDirectory = FolderItem("/tmp");
  EXPECT_EQ(folder.ShowModal(), FolderItem("/tmp/data"));
  OpenDialog open;
  open.Filter = "prmt";
  // The cancel answer makes ShowModal return nullopt.
  EXPECT_EQ(open.ShowModal(), std::nullopt);
  EXPECT_EQ(Harness::LastFileDialog().Filter, "prmt");

  ASSERT_EQ(Harness::Messages().size(), 3u);
  EXPECT_EQ(Harness::Messages()[0].Text, "原因不明のエラー");
  EXPECT_EQ(Harness::Messages()[1].Kind, "SelectFolderDialog");
  EXPECT_EQ(Harness::Messages()[1].Text, "スケジュールデータ・フォルダを選択してください。");
  EXPECT_EQ(Harness::Messages()[2].Kind, "OpenDialog");
  // Every queued answer was used.
  EXPECT_EQ(Harness::PendingAnswers(), 0u);
}

TEST_F(HarnessTest, OpenDialogFiltersMapToExtensions) {
  FileType::Register({"text", {".dxs"}, "TEXT", "dVix", false});
  FileType::Register({"prm", {".prm"}, "prmt", "dVix", true});
  EXPECT_EQ(OpenDialog::Patterns("TEXT"), std::vector<std::string>{"*.dxs"});
  // The registration with true also gets the "*" pattern after its extension.
  EXPECT_EQ(OpenDialog::Patterns("prmt"), (std::vector<std::string>{"*.prm", "*"}));
  // A code no type was registered with gives no patterns.
  EXPECT_TRUE(OpenDialog::Patterns("????").empty());
}

TEST_F(HarnessTest, ResetReportsUnusedAnswersAndClearsTheRest) {
  Beep();
  Harness::AcknowledgeMsgBox();
  Harness::Log("AlartWindow", "text");
  EXPECT_EQ(BeepCount(), 1);
  // One answer was left unused (the acknowledgement), and Reset also clears the beep count and the
  // log.
  EXPECT_EQ(Harness::Reset(), 1u);
  EXPECT_EQ(BeepCount(), 0);
  EXPECT_TRUE(Harness::Messages().empty());
}
