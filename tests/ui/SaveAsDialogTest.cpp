/*
 * The save dialog is answered through answers queued in the harness. It returns the chosen path,
 * adding the filter type's extension when it is missing. It returns nothing when cancelled, and it
 * tells the harness the title, suggested name and folder it was shown with.
 */
#include <gtest/gtest.h>

#include "base/FileType.h"
#include "support/DovixTest.h"
#include "ui/app/Harness.h"
#include "ui/dialogs/SaveAsDialog.h"

using SaveAsDialogTest = DovixTest;

TEST_F(SaveAsDialogTest, ShowsItsSettingsAndAddsTheTypesExtension) {
  FileType::Register({"text", {".dxs"}, "TEXT", "dVix", false});
  SaveAsDialog dialog;
  dialog.Title = "新規ファイル保存";
  dialog.PromptText = "新規ファイルの名前を入力してください";
  dialog.InitialDirectory = FolderItem("/tmp");
  dialog.SuggestedFileName = "名称未設定";
  dialog.Filter = "text";

  // Each ShowModal takes the next queued answer in order. "patient" gains ".dxs" from the "text"
  // type, and a name that already ends in ".dxs" is not given a second one.
  Harness::ChoosePath("/tmp/patient");
  Harness::ChoosePath("/tmp/patient.dxs");
  Harness::CancelDialog();
  EXPECT_EQ(dialog.ShowModal(), FolderItem("/tmp/patient.dxs"));
  EXPECT_EQ(dialog.ShowModal(), FolderItem("/tmp/patient.dxs"));
  EXPECT_EQ(dialog.ShowModal(), std::nullopt);

  const Harness::FileDialogShown& shown = Harness::LastFileDialog();
  EXPECT_EQ(shown.Kind, "SaveAsDialog");
  EXPECT_EQ(shown.Title, "新規ファイル保存");
  EXPECT_EQ(shown.SuggestedFileName, "名称未設定");
  EXPECT_EQ(shown.InitialDirectory, "/tmp");
}
