#include "shell/PrefWindow.h"

#include <algorithm>

#include "datawindow/DataWindow.h"
#include "model/DMdl.h"
#include "ui/Beep.h"
#include "base/BinaryStream.h"
#include "base/Numbers.h"
#include "ui/OpenDialog.h"
#include "ui/SelectFolderDialog.h"

namespace {
constexpr int kSpanStep = 1;
constexpr int kSpanFloor = 24;
constexpr int kScanStep = 10;
constexpr int kScanFloor = 100;

int IntegerIn(const EditField& field) { return ToInteger(Val(field.Text())); }

void ReadOnlyPath(EditField& field) {
  field.SetReadOnly(true);
  field.SetMultiLine(true);
  field.SetScrollbarVertical(false);
  field.SetTextSize(10);
  field.SetAlignment(Align::Left);
  field.SetBorder(true);
}

void ReadOnlyNumber(EditField& field) {
  field.SetReadOnly(true);
  field.SetAlignment(Align::Center);
  field.SetBorder(true);
}
}  // namespace

template <class C>
C& PrefWindow::Designed(const std::string& name, Place where, ::Control* container) {
  C& control = Create<C>(name, where, container);
  control.SetTextFont("System");
  control.SetTextSize(12);
  return control;
}

void PrefWindow::Layout() {
  SetTitle("Dovix2環境設定");
  SetFrame(FrameType::MovableModal);
  SetPlacement(PlacementType::MainScreen);
  SetWidth(448);
  SetHeight(362);
  SetCloseButton(false);
  SetResizeable(false);
}

void PrefWindow::CreateControls() {
  OK = &Designed<PushButton>("OK", {258, 322, 85, 20});
  OK->SetCaption("OK");
  OK->SetDefault(true);
  OK->SetTextSize(14);
  Bind(OK->Action, this, &PrefWindow::OK_Action);
  CreatePathControls();
  CreateNumberControls();
  IntAutoSetCheckBox = &Designed<CheckBox>("IntAutoSetCheckBox", {25, 279, 344, 20});
  IntAutoSetCheckBox->SetCaption("点滴静注スケジュール入力時の投与間隔を自動入力する");
  Separator1 = &Designed<Separator>("Separator1", {15, 307, 420, 4});
}

void PrefWindow::CreatePathControls() {
  Files = &Designed<GroupBox>("Files", {14, 7, 421, 168});
  Files->SetCaption("ファイル関連 ");
  Files->SetBold(true);
  SchFolderSet = &Designed<PushButton>("SchFolderSet", {292, 30, 81, 20}, Files);
  SchFolderSet->SetCaption("設定変更");
  Bind(SchFolderSet->Action, this, &PrefWindow::SchFolderSet_Action);
  StaticText1 = &Designed<StaticText>("StaticText1", {25, 32, 250, 18}, Files);
  StaticText1->SetText("スケジュール保存カレントフォルダ");
  StaticText7 = &Designed<StaticText>("StaticText7", {25, 101, 250, 18}, Files);
  StaticText7->SetText("薬物動態パラメータデフォルトファイル");
  PrmFileSet = &Designed<PushButton>("PrmFileSet", {292, 99, 81, 20}, Files);
  PrmFileSet->SetCaption("設定変更");
  Bind(PrmFileSet->Action, this, &PrefWindow::PrmFileSet_Action);
  DefSchFolder = &Designed<EditField>("DefSchFolder", {34, 58, 388, 33}, Files);
  ReadOnlyPath(*DefSchFolder);
  DefPrmFile = &Designed<EditField>("DefPrmFile", {34, 131, 388, 33}, Files);
  ReadOnlyPath(*DefPrmFile);
}

// The three numbered rows and the cancel button, in design order.
void PrefWindow::CreateNumberControls() {
  StaticText2 = &Designed<StaticText>("StaticText2", {27, 187, 251, 19});
  StaticText2->SetText("1. 最終投与からのシミュレーション終了時間");
  SimEnd = &Designed<EditField>("SimEnd", {281, 186, 39, 20});
  ReadOnlyNumber(*SimEnd);
  StaticText3 = &Designed<StaticText>("StaticText3", {342, 187, 30, 20});
  StaticText3->SetText("時間");
  cancel = &Designed<PushButton>("cancel", {99, 322, 85, 20});
  cancel->SetCaption("キャンセル");
  Bind(cancel->Action, this, &PrefWindow::cancel_Action);
  SimEndPOArrows = &Designed<UpDownArrows>("SimEndPOArrows", {324, 185, 13, 20});
  SimEndPOArrows->SetAcceptFocus(false);
  Bind(SimEndPOArrows->Up, this, &PrefWindow::SimEndPOArrows_Up);
  Bind(SimEndPOArrows->Down, this, &PrefWindow::SimEndPOArrows_Down);
  StaticText4 = &Designed<StaticText>("StaticText4", {27, 249, 229, 20});
  StaticText4->SetText("3. 濃度スキャン速度コントロール最大値");
  ScanMax = &Designed<EditField>("ScanMax", {281, 247, 39, 20});
  ReadOnlyNumber(*ScanMax);
  ScanMaxArrows = &Designed<UpDownArrows>("ScanMaxArrows", {324, 247, 13, 20});
  ScanMaxArrows->SetAcceptFocus(false);
  Bind(ScanMaxArrows->Up, this, &PrefWindow::ScanMaxArrows_Up);
  Bind(ScanMaxArrows->Down, this, &PrefWindow::ScanMaxArrows_Down);
  StaticText5 = &Designed<StaticText>("StaticText5", {27, 220, 240, 20});
  StaticText5->SetText("2. 点滴終了後のシミュレーション終了時間");
  SimEndDIV = &Designed<EditField>("SimEndDIV", {281, 218, 39, 20});
  ReadOnlyNumber(*SimEndDIV);
  SimEndDIVArrows = &Designed<UpDownArrows>("SimEndDIVArrows", {324, 218, 13, 20});
  SimEndDIVArrows->SetAcceptFocus(false);
  Bind(SimEndDIVArrows->Down, this, &PrefWindow::SimEndDIVArrows_Down);
  Bind(SimEndDIVArrows->Up, this, &PrefWindow::SimEndDIVArrows_Up);
  StaticText6 = &Designed<StaticText>("StaticText6", {342, 219, 30, 20});
  StaticText6->SetText("時間");
}

void PrefWindow::Event_Open() {
  DefSchFolder->SetText(DMdl::DefaultSchDataFolder);
  DefPrmFile->SetText(DMdl::DefaultParamFile);
  SimEnd->SetText(Str(DMdl::SimEndPnt));
  SimEndDIV->SetText(Str(DMdl::SimEndDIVPnt));
  ScanMax->SetText(Str(DMdl::ScanMaxValue));
  IntAutoSetCheckBox->SetValue(DMdl::IntAutoSet);
}

// ---------------------------------------------------------------- arrows

// Through Double, so that a step past the Integer range saturates instead of overflowing.
void PrefWindow::StepUp(EditField& field, int step) {
  field.SetText(Str(ToInteger(static_cast<double>(IntegerIn(field)) + step)));
}

void PrefWindow::StepDown(EditField& field, int step, int floor) {
  int value = ToInteger(static_cast<double>(IntegerIn(field)) - step);
  if (value < floor) {
    value = floor;
    Beep();
  }
  field.SetText(Str(value));
}

void PrefWindow::SimEndPOArrows_Up() { StepUp(*SimEnd, kSpanStep); }
void PrefWindow::SimEndPOArrows_Down() { StepDown(*SimEnd, kSpanStep, kSpanFloor); }
void PrefWindow::SimEndDIVArrows_Up() { StepUp(*SimEndDIV, kSpanStep); }
void PrefWindow::SimEndDIVArrows_Down() { StepDown(*SimEndDIV, kSpanStep, kSpanFloor); }
void PrefWindow::ScanMaxArrows_Up() { StepUp(*ScanMax, kScanStep); }
void PrefWindow::ScanMaxArrows_Down() { StepDown(*ScanMax, kScanStep, kScanFloor); }

// ---------------------------------------------------------------- choosers

bool PrefWindow::Storable(const std::string& path) { return path.size() <= BinaryStream::kMaxPStringBytes; }

void PrefWindow::SchFolderSet_Action() {
  SelectFolderDialog dialog;
  dialog.PromptText = "スケジュールデータ・フォルダを選択してください。";
  dialog.InitialDirectory = GetFolderItem(DMdl::DefaultSchDataFolder);
  dialog.Title = "スケジュールデータ・フォルダ選択";
  const std::optional<FolderItem> folder = dialog.ShowModal();
  if (!folder) return;
  if (!Storable(folder->AbsolutePath())) {
    Beep();
    return;
  }
  DMdl::DefaultSchDataFolder = folder->AbsolutePath();
  DefSchFolder->SetText(DMdl::DefaultSchDataFolder);
}

std::optional<FolderItem> PrefWindow::ParamFileStart() {
  std::optional<FolderItem> file = GetFolderItem(DMdl::DefaultParamFile);
  if (file && !file->Exists()) return file->Parent();
  return file;
}

void PrefWindow::PrmFileSet_Action() {
  OpenDialog dialog;
  dialog.PromptText = "デフォルトの薬物動態パラメータファイルを選択してください。";
  dialog.InitialDirectory = ParamFileStart();
  dialog.Title = "薬物動態パラメータファイル選択";
  dialog.Filter = "prmt";
  const std::optional<FolderItem> file = dialog.ShowModal();
  if (!file) return;
  if (!Storable(file->AbsolutePath())) {
    Beep();
    return;
  }
  DMdl::DefaultParamFile = file->AbsolutePath();
  DefPrmFile->SetText(DMdl::DefaultParamFile);
}

// ---------------------------------------------------------------- OK and cancel

void PrefWindow::OK_Action() {
  DMdl::SimEndPnt = IntegerIn(*SimEnd);
  DMdl::SimEndDIVPnt = IntegerIn(*SimEndDIV);
  DMdl::ScanMaxValue = IntegerIn(*ScanMax);
  DMdl::IntAutoSet = IntAutoSetCheckBox->Value();
  if (DMdl::DosageNumber != 0 && DMdl::SimEnP()) RenewDataWindowXaxis();
  Close();
}

// The range fields hold what the user typed: the last dose is cut back to the dose count, as the data window
// itself does, and a range that still does not lie within the schedule leaves the length as it is.
void PrefWindow::RenewDataWindowXaxis() {
  DataWindow* data = DataWindow::Existing();
  if (!data) return;
  const int first = IntegerIn(*data->DosageFrom);
  const int last = std::min(IntegerIn(*data->DosageTo), DMdl::DosageNumber);
  if (first < 1 || first > last) return;
  data->XmaxCalc(first, last);
}

void PrefWindow::cancel_Action() { Close(); }
