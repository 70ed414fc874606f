/*
 * The preferences dialog. Event_Open fills its read-only fields from the DMdl statics. The arrows
 * step the numbers shown, and each step is checked against what the preferences file can keep. OK
 * copies the numbers and the check box into DMdl, then renews the data window's axis when there
 * are doses. The two choosers store their path in DMdl as soon as a choice passes the length
 * check, so Cancel does not take a chosen path back.
 */
#include "shell/PrefWindow.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "model/DMdl.h"
#include "model/Preferences.h"
#include "ui/app/Beep.h"
#include "ui/controls/DesignRows.h"
#include "ui/dialogs/MsgBox.h"
#include "ui/dialogs/OpenDialog.h"
#include "ui/dialogs/SelectFolderDialog.h"

namespace {
// The span fields step by one hour and never go below 24. The scan maximum steps by 10 and never
// goes below 100.
constexpr int kSpanStep = 1;
constexpr int kSpanFloor = 24;
constexpr int kScanStep = 10;
constexpr int kScanFloor = 100;

// Reads the field's text as a Double through Val, then turns it into an Integer with ToInteger.
int IntegerIn(const EditField& field) { return ToInteger(Val(field.Text())); }
}  // namespace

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
  // Each row takes System 12 as its font unless the row gives its own.
  DesignRows rows{*this, {.TextFont = "System", .TextSize = 12}};
  DOVIX_ROW(rows, OK, {258, 322, 85, 20}, {.Caption = "OK", .Default = true, .TextSize = 14});
  DOVIX_BIND(OK, Action);
  DOVIX_ROW(rows, Files, {14, 7, 421, 168}, {.Caption = "ファイル関連 ", .Bold = true});
  const DesignRows files = rows.In(Files);
  DOVIX_ROW(files, SchFolderSet, {292, 30, 81, 20}, {.Caption = "設定変更"});
  DOVIX_BIND(SchFolderSet, Action);
  DOVIX_ROW(files, StaticText1, {25, 32, 250, 18}, {.Text = "スケジュール保存カレントフォルダ"});
  DOVIX_ROW(files, StaticText7, {25, 101, 250, 18}, {.Text = "薬物動態パラメータデフォルトファイル"});
  DOVIX_ROW(files, PrmFileSet, {292, 99, 81, 20}, {.Caption = "設定変更"});
  DOVIX_BIND(PrmFileSet, Action);
  // The path is multi-line so a long path wraps over both lines. It is read-only because only the
  // chooser beside it changes it.
  DOVIX_ROW(files, DefSchFolder, {34, 58, 388, 33},
            {.Alignment = Align::Left, .MultiLine = true, .ReadOnly = true, .TextSize = 10});
  DOVIX_ROW(files, DefPrmFile, {34, 131, 388, 33},
            {.Alignment = Align::Left, .MultiLine = true, .ReadOnly = true, .TextSize = 10});
  DOVIX_ROW(rows, StaticText2, {27, 187, 251, 19}, {.Text = "1. 最終投与からのシミュレーション終了時間"});
  // The number is read-only, so it changes only through the arrows. Every value OK stores either
  // came from the model or passed StepUp or StepDown.
  DOVIX_ROW(rows, SimEnd, {281, 186, 39, 20}, {.Alignment = Align::Center, .ReadOnly = true});
  DOVIX_ROW(rows, StaticText3, {342, 187, 30, 20}, {.Text = "時間"});
  DOVIX_ROW(rows, cancel, {99, 322, 85, 20}, {.Caption = "キャンセル"});
  DOVIX_BIND(cancel, Action);
  DOVIX_ROW(rows, SimEndPOArrows, {324, 185, 13, 20});
  DOVIX_BIND(SimEndPOArrows, Up);
  DOVIX_BIND(SimEndPOArrows, Down);
  DOVIX_ROW(rows, StaticText4, {27, 249, 229, 20}, {.Text = "3. 濃度スキャン速度コントロール最大値"});
  DOVIX_ROW(rows, ScanMax, {281, 247, 39, 20}, {.Alignment = Align::Center, .ReadOnly = true});
  DOVIX_ROW(rows, ScanMaxArrows, {324, 247, 13, 20});
  DOVIX_BIND(ScanMaxArrows, Up);
  DOVIX_BIND(ScanMaxArrows, Down);
  DOVIX_ROW(rows, StaticText5, {27, 220, 240, 20}, {.Text = "2. 点滴終了後のシミュレーション終了時間"});
  DOVIX_ROW(rows, SimEndDIV, {281, 218, 39, 20}, {.Alignment = Align::Center, .ReadOnly = true});
  DOVIX_ROW(rows, SimEndDIVArrows, {324, 218, 13, 20});
  DOVIX_BIND(SimEndDIVArrows, Down);
  DOVIX_BIND(SimEndDIVArrows, Up);
  DOVIX_ROW(rows, StaticText6, {342, 219, 30, 20}, {.Text = "時間"});
  DOVIX_ROW(rows, IntAutoSetCheckBox, {25, 279, 344, 20},
            {.Caption = "点滴静注スケジュール入力時の投与間隔を自動入力する"});
  DOVIX_ROW(rows, Separator1, {15, 307, 420, 4});
}

// Event_Open and OK_Action walk this same list, so a pair added here is both shown and stored.
std::array<std::pair<EditField*, int*>, 3> PrefWindow::NumberFields() const {
  return {{{SimEnd, &DMdl::SimEndPnt}, {SimEndDIV, &DMdl::SimEndDIVPnt}, {ScanMax, &DMdl::ScanMaxValue}}};
}

void PrefWindow::Event_Open() {
  DefSchFolder->SetText(DMdl::DefaultSchDataFolder);
  DefPrmFile->SetText(DMdl::DefaultParamFile);
  for (const auto& [field, setting] : NumberFields()) field->SetText(Str(*setting));
  IntAutoSetCheckBox->SetValue(DMdl::IntAutoSet);
}

// ---------------------------------------------------------------- arrows

// Through Double, so that a step past the Integer range saturates instead of overflowing.
void PrefWindow::StepUp(EditField& field, const int& setting, int step) {
  // For example, SimEnd showing 48 goes to 49. The result still goes through ShowIfKept, so a step
  // up can be refused.
  ShowIfKept(field, setting, ToInteger(static_cast<double>(IntegerIn(field)) + step));
}

// A down arrow never raises a value: one already below the floor (only a stored preference brings one) stays as
// it is, with the beep of the floor.
void PrefWindow::StepDown(EditField& field, const int& setting, int step, int floor) {
  // Worked cases with floor 24 and step 1. Shown 25 gives 24. Shown 24 gives 23, which beeps and
  // shows 24 again. Shown 20 gives 19, which beeps and leaves 20. With the scan values, shown 105
  // gives 95, which beeps and shows 100.
  const int shown = IntegerIn(field);
  int value = ToInteger(static_cast<double>(shown) - step);
  if (value < floor) {
    Beep();
    if (shown < floor) return;
    value = floor;
  }
  ShowIfKept(field, setting, value);
}

// A value the preferences file cannot keep would be read back as damage at the next start: it is refused here, in
// words, and the field keeps the last value it showed.
void PrefWindow::ShowIfKept(EditField& field, const int& setting, int value) {
  // The preference row is looked up by the setting's address. With no row there is no range to
  // check, and the value is shown as it is.
  const DMdl::NumberPreference* row = DMdl::NumberPreferenceOf(&setting);
  if (row && !row->Kept(value)) {
    // The message is built from the row and tells the user which values it keeps.
    MsgBox(DMdl::PreferenceNumberOutOfRangeMessage(*row));
    return;
  }
  field.SetText(Str(value));
}

void PrefWindow::SimEndPOArrows_Up() { StepUp(*SimEnd, DMdl::SimEndPnt, kSpanStep); }
void PrefWindow::SimEndPOArrows_Down() { StepDown(*SimEnd, DMdl::SimEndPnt, kSpanStep, kSpanFloor); }
void PrefWindow::SimEndDIVArrows_Up() { StepUp(*SimEndDIV, DMdl::SimEndDIVPnt, kSpanStep); }
void PrefWindow::SimEndDIVArrows_Down() { StepDown(*SimEndDIV, DMdl::SimEndDIVPnt, kSpanStep, kSpanFloor); }
void PrefWindow::ScanMaxArrows_Up() { StepUp(*ScanMax, DMdl::ScanMaxValue, kScanStep); }
void PrefWindow::ScanMaxArrows_Down() { StepDown(*ScanMax, DMdl::ScanMaxValue, kScanStep, kScanFloor); }

// ---------------------------------------------------------------- choosers

bool PrefWindow::Kept(const FolderItem& chosen, std::string_view what) {
  // Only the absolute path is checked. `what` names the folder or the file in the refusal.
  if (DMdl::PreferencePathKept(chosen.AbsolutePath())) return true;
  MsgBox(DMdl::PreferencePathTooLongMessage(what));
  return false;
}

void PrefWindow::SchFolderSet_Action() {
  SelectFolderDialog dialog;
  dialog.PromptText = "スケジュールデータ・フォルダを選択してください。";
  // The chooser starts at the current schedule folder.
  dialog.InitialDirectory = GetFolderItem(DMdl::DefaultSchDataFolder);
  dialog.Title = "スケジュールデータ・フォルダ選択";
  const std::optional<FolderItem> folder = dialog.ShowModal();
  // A cancelled chooser gives no folder. A cancelled chooser and a refused path both leave the
  // model and the field as they were.
  if (!folder || !Kept(*folder, "フォルダ")) return;
  // The path is stored at once, without waiting for OK.
  DMdl::DefaultSchDataFolder = folder->AbsolutePath();
  DefSchFolder->SetText(DMdl::DefaultSchDataFolder);
}

std::optional<FolderItem> PrefWindow::ParamFileStart() {
  std::optional<FolderItem> file = GetFolderItem(DMdl::DefaultParamFile);
  // For a missing file the chooser starts in its parent folder. When GetFolderItem gives nothing,
  // the chooser gets no starting place.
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
  if (!file || !Kept(*file, "ファイル")) return;
  DMdl::DefaultParamFile = file->AbsolutePath();
  DefPrmFile->SetText(DMdl::DefaultParamFile);
}

// ---------------------------------------------------------------- OK and cancel

void PrefWindow::OK_Action() {
  // Each setting takes the integer now shown in its field.
  for (const auto& [field, setting] : NumberFields()) *setting = IntegerIn(*field);
  DMdl::IntAutoSet = IntAutoSetCheckBox->Value();
  // The axis is renewed only when there are doses and SimEnP() holds. This runs after the new
  // values are stored.
  if (DMdl::DosageNumber != 0 && DMdl::SimEnP()) RenewDataWindowXaxis();
  Close();
}

void PrefWindow::RenewDataWindowXaxis() {
  // Without a data window nothing is renewed.
  if (DataWindow* data = DataWindow::Existing()) data->RenewAxisLength();
}

// This closes without storing the numbers or the check box. A folder or file already chosen stays
// stored.
void PrefWindow::cancel_Action() { Close(); }
