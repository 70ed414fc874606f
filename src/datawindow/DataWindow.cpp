#include "datawindow/DataWindow.h"

#include "base/LockedRewrite.h"
#include "base/WriteFailure.h"
#include "dialogs/AlartWindow.h"
#include "dialogs/DocumentMenuItems.h"
#include "dialogs/DovixMainMenu.h"
#include "dialogs/MainWindowHooks.h"
#include "dialogs/OverwriteQuestion.h"
#include "dialogs/SaveChanges.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "model/ScheduleDataFile.h"
#include "ui/app/Application.h"
#include "ui/dialogs/MsgBox.h"
#include "ui/dialogs/SaveAsDialog.h"

void DataWindow::AddMenuHandlers() {
  AddDocumentMenuHandlers(*this);
  // Quit is the application object's.
  AddMenuHandler(DocumentCommands::NameOf(MenuCommand::Quit), [] { return false; });
}

void DataWindow::Event_Open() {
  // Placed below the main window when there is one, and wholly on its screen, where every button can be reached;
  // reaching for the main window must not build one.
  if (Window* main = MainWindow::Existing()) PlaceOnScreenOf(*main, main->Left(), main->Top() + main->Height() + 40);
  SetTitle("Simulation Data Setting");

  // Schedule page: ready for the first dose, orally, with the schedule and its model copy empty.
  Schedule.Open();

  DMdl::MsrData.Renew();
  DMdl::MsrDataNum = 0;

  // Empty lists are a new, untitled document, whatever file the window closed before held: a Save must ask for
  // a name and never write these lists over that file. Opening a file names the document after this.
  DMdl::ResetDocument();
  ShowFileName();

  // Measured page: add mode.
  Measured.Open();

  // Parameter page: the stored sets of the parameter-set file named in the preferences.
  Parameters.Open();
  Clearance.Open();

  // Graph-settings page.
  GraphSettings.Open();

  // A new document: nothing the graph's scans read from the one before stays beside it.
  GraphWindow::DocumentEnded(GraphWindow::DocumentEnd::Closed);
}

void DataWindow::Event_Close() { GraphWindow::DocumentEnded(GraphWindow::DocumentEnd::Closed); }

void DataWindow::Event_Activate() { ShowFileName(); }

bool DataWindow::Event_CancelClose(bool) {
  // Every request to close gives the main window's New Data back, also one that is then refused.
  MainWindow::OfferNewData();
  if (!DMdl::DataHasChange) return false;
  return !SaveChanges::Ask("データが変更されています", [this] { return SaveData(false, true); });
}

void DataWindow::Event_EnableMenuItems() { DovixMainMenu::ImplicitInstance()->EnableDocumentCommands(true); }

bool DataWindow::SaveData(bool saveAs, bool withMeasured) {
  std::optional<FolderItem> target = DMdl::Document;
  if (saveAs || !target) {
    SaveAsDialog dialog;
    dialog.InitialDirectory = GetFolderItem(DMdl::DefaultSchDataFolder);
    dialog.Filter = "text";
    dialog.Title = saveAs ? "別名でファイル保存" : "新規ファイル保存";
    dialog.PromptText = saveAs ? "別のファイル名を入力してください" : "新規ファイルの名前を入力してください";
    // The name read from a file already carries its extension; it is offered once, not twice.
    dialog.SuggestedFileName = saveAs ? SaveAsDialog::WithExtension(DMdl::SchFileName, "text") : DMdl::kUntitledName;
    target = dialog.ShowModal();
    // A cancelled dialog keeps the document the lists came from.
    if (!target) return false;
  }
  const std::string text = ScheduleFileText(withMeasured);
  const std::string path = target->AbsolutePath();
  // The document's own file may have been changed by another copy or program since this window read or wrote it:
  // that change is not written over unasked (a document whose file this window never read or wrote knows of no file
  // there). Another file is written as the save dialog agreed.
  std::optional<LockedRewrite::Found> seen;
  if (DMdl::Document && DMdl::Document->AbsolutePath() == path)
    seen = DMdl::DocumentBytes ? ScheduleDataFile::Seen(*DMdl::DocumentBytes) : LockedRewrite::Found{};
  while (true) {
    std::optional<LockedRewrite::Found> changed;
    const LockedRewrite::Outcome outcome = LockedRewrite::Rewrite(
        path, {.wait = FileLockWait, .maxBytes = ScheduleDataFile::kMaxFileBytes},
        [&](const LockedRewrite::Found& now) -> std::optional<std::string> {
          if (!seen || ScheduleDataFile::MayReplace(now, *seen)) return text;
          changed = now;
          return std::nullopt;
        });
    if (outcome.result == LockedRewrite::Result::Written) break;
    if (outcome.result == LockedRewrite::Result::Busy) {
      AlartWindow::Warn(ScheduleDataFile::BusyMessage(path));
      return false;
    }
    if (outcome.result != LockedRewrite::Result::Declined) {
      AlartWindow::Warn(WithWriteFailure("ファイルを保存できませんでした。", outcome.failure));
      return false;
    }
    // Asked with the lock let go. The overwrite agreed to is of the file as the question found it: changed again
    // meanwhile, it is asked about again.
    const auto answer = OverwriteQuestion::Ask(ScheduleDataFile::ChangedElsewhereQuestion(path, !changed->bytes));
    if (answer == OverwriteQuestion::Answer::SaveAs) return SaveData(true, withMeasured);
    if (answer == OverwriteQuestion::Answer::Cancel) return false;
    seen = *changed;
  }
  DMdl::DocumentIsFile(*target, text);
  // Samples left out of the file are still unsaved.
  if (!withMeasured && Measured.MeasuredDataList->ListCount() > 0) DMdl::MarkUnsaved();
  ShowFileName();
  return true;
}

bool DataWindow::DataChanged(const std::string& message) {
  return SaveChanges::Choose(message, [this] { return SaveData(false, true); }) != SaveChanges::Answer::Cancel;
}

void DataWindow::ScheduleDataChanged() {
  Measured.ShowEstimates({});
  GraphWindow::DocumentEnded(GraphWindow::DocumentEnd::Edited);
}

void DataWindow::ParametersCommitted() {
  Measured.ShowEstimates({});
  GraphSettings.RenewPeak();
  GraphWindow::ParametersCommitted();
}

void QuitForMissingParameterFile() {
  MsgBox("ParameterSet ファイルを、Dovix2再起動後、環境設定から設定してください。");
  if (Application* app = Application::Current()) app->Quit(0);
}
