#include "datawindow/DataWindow.h"

#include <climits>

#include "datawindow/FileOpen.h"
#include "base/AtomicFileWriter.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "model/Estimates.h"
#include "model/ModuleGW.h"
#include "model/Route.h"
#include "shell/AlartWindow.h"
#include "shell/DocumentMenuItems.h"
#include "shell/DovixMain.h"
#include "shell/DovixMainMenu.h"
#include "shell/SaveChanges.h"
#include "ui/Application.h"
#include "ui/MsgBox.h"
#include "ui/NilObjectException.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "ui/SaveAsDialog.h"

namespace {
// The entry modes that a new window starts in: selecting a mode already selected fires no Action, so the state
// each one gives its controls is applied here.
void ShowIntervalEntry(DataWindow& w) {
  for (Control* c : std::initializer_list<Control*>{w.YearPM, w.MonthPM, w.DayPM, w.TimePM, w.MinPM, w.yearText,
                                                    w.dayText, w.timeText, w.minuteText})
    c->SetEnabled(false);
  // DoseInt stays as the first dose wants it: disabled, at "0".
  w.tauText->SetEnabled(true);
  w.taunitText->SetEnabled(true);
}

void ShowRangeBandOff(DataWindow& w) {
  ModuleGW::RangeSetIs = false;
  w.UpLvl->SetEnabled(false);
  w.LwLvl->SetEnabled(false);
}

void ShowWholeScheduleRange(DataWindow& w) {
  ModuleGW::PointToPointIs = false;
  w.DosageFrom->SetEnabled(false);
  w.DosageTo->SetEnabled(false);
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
  // The dose fields' set-up below colours labels and may offer the initial concentration: both come first.
  Black = RGB(0, 0, 0);
  Grey = RGB(128, 128, 128);
  for (int code = 1; code <= DMdl::kRouteCount; ++code) DMdl::RootStr(code) = DMdl::RouteNameOfCode(code);

  // Schedule page: ready for the first dose, orally.
  EditFieldInitialize();
  DMdl::DosageNumber = 0;
  DNumDisp->SetText("No. " + Str(DMdl::DosageNumber + 1));
  DoseInt->SetText("0");
  DoseInt->SetEnabled(false);
  Dose->SetFocus();
  SchedAppndBtn->SetEnabled(true);
  for (PushButton* b : {ColtButton, InsButton, DelButton, EditCancelButton}) b->SetEnabled(false);
  RootMenu->SetEnabled(true);
  RootMenu->SetListIndex(DMdl::PopupItem(DMdl::Route::Oral));  // the design chooses item 1: a change, so RootMenu_Change runs
  DoseInt->SetText("0");
  RootForEditField(RootMenu->ListIndex());

  DMdl::Sch.Renew();
  for (int i = DateTime.LowerBound; i <= DateTime.UpperBound; ++i) DateTime(i) = Date();
  OldDT = Date();
  NewDT = Date();
  DMdl::MsrData.Renew();
  DMdl::MsrDataNum = 0;
  DMdl::PKSetFlag = false;
  DMdl::GraphSetFlag = false;
  DMdl::DataHasChange = false;
  DMdl::InitValSetFlag = false;

  if (!DMdl::FileHasOpen) TauIpt->SetValue(true);
  if (TauIpt->Value()) ShowIntervalEntry(*this);
  helptext->SetText("追加モード");
  // Empty lists are a new, untitled document, whatever file the window closed before held: a Save must ask for
  // a name and never write these lists over that file. Opening a file names the document after this.
  DMdl::Document.reset();
  DMdl::SchFileName = "名称未設定";
  DMdl::FileHasOpen = false;
  ShowFileName();

  // Measured page: add mode.
  for (PushButton* b : {MPColtButton, MPInsButton, MPDelButton, MPEditCnclButton}) b->SetEnabled(false);
  MPhelptext->SetText("追加モード");
  MPEditModeFlag = false;

  // Parameter page: the stored sets of the parameter-set file named in the preferences.
  DMdl::Prm.Renew();
  DMdl::Prm2.Renew();
  const auto parameterFile = GetFolderItem(DMdl::DefaultParamFile);
  if (!parameterFile) throw NilObjectException("DMdl::DefaultParamFile");
  if (parameterFile->Exists()) {
    PKFileRead(*parameterFile);
  } else if (const auto chosen = PKFileSelect()) {
    PKFileRead(*chosen);  // the preferences keep naming the missing file: the next commit creates it there
  } else {
    MsgBox("薬物動態パラメータファイルを新規に作成します。");
  }
  // After the file, so that nothing its reading set off outlasts the page's starting state.
  OneCompButton->SetEnabled(true);
  TwoCompButton->SetEnabled(true);
  NewButton1->SetEnabled(true);
  for (PushButton* b : {PKSet1AppendButton, PKSet1EditButton, PKSet1KillButton}) b->SetEnabled(false);
  CLRadioButton1->SetValue(true);
  Keliminate1->SetReadOnly(true);
  HalfLife1->SetReadOnly(true);
  NewButton2->SetEnabled(true);
  for (PushButton* b : {PKSet2AppendButton, PKSet2EditButton, PKSet2KillButton}) b->SetEnabled(false);
  Rc10->SetReadOnly(true);
  alpha->SetReadOnly(true);
  beta->SetReadOnly(true);
  PkPanel->SetValue(0);
  OneCompButton->SetValue(true);
  TwoCompButton->SetValue(false);
  DMdl::CompMdl = 0;
  PkPrmSetEndBtn->SetEnabled(false);
  CLTabPanel->SetEnabled(false);

  // Graph-settings page.
  RngColor = RGB(255, 255, 153);
  OvrWrtColor = RGB(0, 153, 153);
  PltColor = RGB(255, 0, 0);
  ModuleGW::plotphai = 6;
  plotph->SetText(Str(ModuleGW::plotphai));
  DosageFrom->SetText("1");
  DosageTo->SetText(Str(DMdl::DosageNumber));
  ModuleGW::ConvFactor = 1.0;
  RangeSet->SetValue(false);
  ShowRangeBandOff(*this);
  PointToPoint->SetValue(false);
  ShowWholeScheduleRange(*this);
  YaxisLogMin->SetEnabled(false);
  ModuleGW::PlotFlag = true;
  DMdl::logscaleFlag = false;
  MxCp = MaxCp(Val(DosageFrom->Text()), Val(DosageTo->Text()));
  EstMaxCp->SetText(Format(MxCp * ModuleGW::ConvFactor, "#.##00 ") + " " + OrderSlctMenu->Text());
  XmaxCalc(Val(DosageFrom->Text()), Val(DosageTo->Text()));
}

void DataWindow::Event_Activate() { ShowFileName(); }

bool DataWindow::Event_CancelClose(bool) {
  // Every request to close gives the main window's New Data back, also one that is then refused.
  if (DovixMain* main = DovixMain::Existing()) main->ControlOf<BevelButton>("NewData")->SetEnabled(true);
  if (!DMdl::DataHasChange) return false;
  return !SaveChanges::Ask("データが変更されています", [this] { return SaveData(false, true); });
}

void DataWindow::Event_EnableMenuItems() { EnableDocumentMenuItems(*DovixMainMenu::ImplicitInstance(), true); }

void DataWindow::XmaxCalc(double first, double last) {
  // Overwrite mode keeps the committed axis length.
  if (DMdl::OverWriteFlag) return;
  const int after = ToInteger(last + 1);
  const int lastDose = after == INT_MIN ? INT_MIN : after - 1;
  Xaxis->SetText(
      Str(Estimates::AxisDays(DMdl::CommittedInput(), ToInteger(first), lastDose, PointToPoint->Value())));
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
    // A cancelled dialog keeps the document the lists came from.
    if (!target) return false;
  }
  if (!AtomicFileWriter::WriteWhole(target->AbsolutePath(), ScheduleFileText(withMeasured))) {
    AlartWindow::Warn("ファイルを保存できませんでした。");
    return false;
  }
  DMdl::Document = target;
  DMdl::SchFileName = target->Name();
  // Samples left out of the file are still unsaved.
  DMdl::DataHasChange = !withMeasured && MeasuredDataList->ListCount() > 0;
  DMdl::FileHasOpen = true;
  ShowFileName();
  return true;
}

bool DataWindow::DataChanged(const std::string& message) {
  return SaveChanges::Choose(message, [this] { return SaveData(false, true); }) != SaveChanges::Answer::Cancel;
}

void QuitForMissingParameterFile() {
  MsgBox("ParameterSet ファイルを、Dovix2再起動後、環境設定から設定してください。");
  if (Application* app = Application::Current()) app->Quit(0);
}
