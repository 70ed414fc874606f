#include "datawindow/DataWindow.h"

#include "datawindow/FileOpen.h"
#include "datawindow/ScheduleFile.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "model/ModuleGW.h"
#include "shell/AlartWindow.h"
#include "shell/DocumentMenuItems.h"
#include "shell/DovixMain.h"
#include "shell/DovixMainMenu.h"
#include "shell/SaveChanges.h"
#include "ui/Application.h"
#include "ui/MsgBox.h"
#include "ui/NilObjectException.h"
#include "base/Numbers.h"
#include "ui/SaveAsDialog.h"

namespace {
void FreshModel() {
  DMdl::Sch.Renew();
  DMdl::MsrData.Renew();
  DMdl::Prm.Renew();
  DMdl::Prm2.Renew();
  DMdl::RootStr(1) = "経　　口";
  DMdl::RootStr(2) = "急速静注";
  DMdl::RootStr(3) = "点滴静注";
  DMdl::RootStr(4) = "初期濃度";
  DMdl::DosageNumber = 0;
  DMdl::MsrDataNum = 0;
  DMdl::DataHasChange = false;
  DMdl::PKSetFlag = false;
  DMdl::GraphSetFlag = false;
  DMdl::InitValSetFlag = false;
  DMdl::CompMdl = 0;
  ModuleGW::ConvFactor = 1;
  ModuleGW::PlotFlag = true;
  DMdl::logscaleFlag = false;
  ModuleGW::plotphai = 6;
}
}  // namespace

void DataWindow::AddMenuHandlers() {
  AddDocumentMenuHandlers(*this);
  // Quit is the application object's.
  AddMenuHandler("FileQuit", [] { return false; });
}

void DataWindow::Event_Open() {
  // Placed below the main window when there is one; reaching for the main window must not build one.
  if (DovixMain* main = DovixMain::Existing()) {
    SetLeft(main->Left());
    SetTop(main->Top() + main->Height() + 40);
  }
  SetTitle("Simulation Data Setting");
  FreshModel();
  // The parameter page reads the parameter-set file named in the preferences.
  if (!GetFolderItem(DMdl::DefaultParamFile)) throw NilObjectException("DMdl::DefaultParamFile");
  DosageFrom->SetText("1");
  DosageTo->SetText(Str(DMdl::DosageNumber));
  XmaxCalc(1, DMdl::DosageNumber);
}

void DataWindow::Event_Activate() {}

bool DataWindow::Event_CancelClose(bool) {
  if (!DMdl::DataHasChange) return false;
  return !DataChanged("データが変更されています");
}

void DataWindow::Event_EnableMenuItems() { EnableDocumentMenuItems(*DovixMainMenu::ImplicitInstance(), true); }

void DataWindow::XmaxCalc(double first, double last) {
  if (DMdl::OverWriteFlag) return;
  const int from = ToInteger(first);
  const int to = ToInteger(last) + 1;
  // A range typed by the user may reach outside the schedule; it then shows no length.
  if (from < 0 || !DMdl::Sch.InBounds(to)) return;
  const double hours = DMdl::Sch(to).DosePnt - DMdl::Sch(from).DosePnt;
  int days = ToInteger(hours) / 24;
  if (PointToPoint->Value()) days += 1;
  Xaxis->SetText(Str(days));
}

bool DataWindow::SaveData(bool saveAs, bool withMeasured) {
  std::optional<FolderItem> target = DMdl::Document;
  if (saveAs || !target) {
    SaveAsDialog dialog;
    dialog.InitialDirectory = GetFolderItem(DMdl::DefaultSchDataFolder);
    dialog.Filter = "text";
    dialog.Title = saveAs ? "別名でファイル保存" : "新規ファイル保存";
    dialog.PromptText = saveAs ? "別のファイル名を入力してください" : "新規ファイルの名前を入力してください";
    // The name read from a file already carries its extension; it is offered once, not twice.
    dialog.SuggestedFileName = saveAs ? SaveAsDialog::WithExtension(DMdl::SchFileName, "text") : "名称未設定";
    target = dialog.ShowModal();
    if (!target) return false;
  }
  if (!WriteScheduleFile(*target, withMeasured)) {
    AlartWindow::Warn("ファイルを保存できませんでした。");
    return false;
  }
  DMdl::Document = target;
  DMdl::SchFileName = target->Name();
  DMdl::DataHasChange = false;
  DMdl::FileHasOpen = true;
  return true;
}

bool DataWindow::DataChanged(const std::string& message) {
  return SaveChanges::Ask(message, [this] { return SaveData(false, true); });
}

void QuitForMissingParameterFile() {
  MsgBox("ParameterSet ファイルを、Dovix2再起動後、環境設定から設定してください。");
  if (Application* app = Application::Current()) app->Quit(0);
}
