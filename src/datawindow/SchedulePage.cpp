// Page 1, the dosing schedule: the entry row, the schedule list, the edit buttons and the interval or date entry.
// Selecting a row loads it into the entry row and turns to edit mode (Correct, Insert, Delete, Cancel); no
// selection is add mode (Append). The list never sorts: its order is the dosing order. The list is the schedule:
// every change ends with the model copied from it.
#include "datawindow/SchedulePage.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/Date.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "datawindow/FieldChecks.h"
#include "datawindow/ListRows.h"
#include "model/DMdl.h"
#include "model/EntryChecks.h"
#include "model/Limits.h"
#include "model/ListColumns.h"
#include "model/ListsToModel.h"
#include "model/Route.h"
#include "model/ScheduleDates.h"
#include "ui/controls/DesignRows.h"
#include "ui/dialogs/MsgBox.h"

namespace {
constexpr Color kModeBlue = Color::FromRGB24(0x1621FC);
}  // namespace

// ---------------------------------------------------------------- design
// Rows in creation order, which is also the drawing and keyboard order. The label DoseRateText comes before the
// list, which covers it: the schedule handlers colour it with the other field labels all the same.

void SchedulePage::Create(const DesignRows& page) {
  DOVIX_ROW(page, DoseRateText, {406, 154, 30, 18}, {.Text = "mg/hr", .TextFont = "osaka", .TextSize = 10});
  DOVIX_ROW(page, ScheduleListBox, {23, 124, 608, 333},
            {.ColumnCount = DMdl::ScheduleColumn::Count, .ColumnWidths = "5%,25%,16%,13%,13%,15%,13%",
             .GridLines = Listbox::GridLines::ThinDotted, .InitialValue = "      ", .Bold = true});
  DOVIX_BIND(ScheduleListBox, SortColumn);
  DOVIX_BIND(ScheduleListBox, Open);
  DOVIX_BIND(ScheduleListBox, Change);
  DOVIX_ROW(page, RootMenu, {208, 94, 91, 25}, {.InitialValue = DMdl::RoutePopupItems(), .ListIndex = 1});
  DOVIX_BIND(RootMenu, Change);
  DOVIX_ROW(page, DoseInt, {308, 94, 50, 22});
  DOVIX_ROW(page, Dose, {387, 94, 50, 22});
  DOVIX_ROW(page, DoseRate, {464, 94, 50, 22});
  DOVIX_ROW(page, InfTime, {556, 94, 50, 22});
  DOVIX_ROW(page, SchedAppndBtn, {650, 97, 90, 35}, {.Caption = "追　 加", .Default = true, .TextSize = 14, .Bold = true});
  DOVIX_BIND(SchedAppndBtn, Action);
  DOVIX_ROW(page, DNumDisp, {25, 96, 45, 20}, {.Text = "No. "});
  DOVIX_ROW(page, helptext, {667, 454, 62, 19},
            {.Text = "追加モード", .TextAlign = Align::Center, .TextColor = kModeBlue, .Bold = true});
  DOVIX_ROW(page, DoseText, {384, 71, 62, 18}, {.Text = "投与量", .TextAlign = Align::Center, .Bold = true});
  DOVIX_ROW(page, InfRateText, {470, 71, 50, 18}, {.Text = "点滴速度", .TextAlign = Align::Center, .Bold = true});
  DOVIX_ROW(page, InfTimeText, {556, 71, 58, 18}, {.Text = "点滴時間 ", .TextAlign = Align::Center, .Bold = true});
  DOVIX_ROW(page, StaticText1, {223, 71, 63, 18}, {.Text = "投与経路", .TextAlign = Align::Center, .Bold = true});

  DOVIX_ROW(page, GroupBox1, {651, 198, 90, 203}, {.Caption = "データ編集　", .Bold = true});
  const DesignRows edit = page.In(GroupBox1);
  DOVIX_ROW(edit, ColtButton, {666, 229, 60, 26}, {.Caption = "訂正", .Bold = true});
  DOVIX_BIND(ColtButton, Action);
  DOVIX_ROW(edit, InsButton, {666, 270, 60, 26}, {.Caption = "挿入", .Bold = true});
  DOVIX_BIND(InsButton, Action);
  DOVIX_ROW(edit, DelButton, {666, 311, 60, 26}, {.Caption = "削除", .Bold = true});
  DOVIX_BIND(DelButton, Action);
  DOVIX_ROW(edit, Separator12, {665, 349, 63, 4});
  DOVIX_ROW(edit, EditCancelButton, {661, 367, 68, 20}, {.Caption = "編集中止", .Bold = true});
  DOVIX_BIND(EditCancelButton, Action);

  DOVIX_ROW(page, StaticText51, {609, 96, 15, 20}, {.Text = "hr", .TextSize = 11});
  DOVIX_ROW(page, StaticText53, {515, 96, 35, 20}, {.Text = "mg/hr", .TextSize = 11});
  DOVIX_ROW(page, StaticText55, {438, 96, 20, 20}, {.Text = "mg", .TextSize = 11});
  DOVIX_ROW(page, taunitText, {362, 96, 15, 20}, {.Text = "hr", .TextSize = 11});
  DOVIX_ROW(page, StaticText121, {96, 96, 60, 20}, {.Text = "投与日時", .TextAlign = Align::Center, .Bold = true});
  DOVIX_ROW(page, tauText, {309, 71, 52, 18}, {.Text = "投与間隔", .TextAlign = Align::Center, .Bold = true});

  DOVIX_ROW(page, TauBox, {51, 465, 573, 71}, {.Caption = "投与間隔　", .Bold = true});
  const DesignRows interval = page.In(TauBox);
  DOVIX_ROW(interval, TauIpt, {62, 484, 80, 20}, {.Caption = "直接入力", .Value = true});
  DOVIX_BIND(TauIpt, Action);
  DOVIX_ROW(interval, DateIpt, {62, 509, 80, 20}, {.Caption = "日時入力"});
  DOVIX_BIND(DateIpt, Action);
  // Each date popup's first item is its caption and stands for no value; the Open handlers add the values.
  DOVIX_ROW(interval, MonthPM, {277, 496, 66, 20}, {.InitialValue = "月"});
  DOVIX_BIND(MonthPM, Open);
  DOVIX_BIND(MonthPM, Change);
  DOVIX_ROW(interval, yearText, {257, 500, 12, 20}, {.Text = "年"});
  DOVIX_ROW(interval, YearPM, {177, 496, 77, 20}, {.InitialValue = "西暦"});
  DOVIX_BIND(YearPM, Open);
  DOVIX_BIND(YearPM, Change);
  DOVIX_ROW(interval, DayPM, {348, 496, 56, 20}, {.InitialValue = "日"});
  DOVIX_BIND(DayPM, Open);
  DOVIX_ROW(interval, dayText, {407, 500, 12, 20}, {.Text = "日"});
  DOVIX_ROW(interval, TimePM, {430, 496, 59, 18}, {.InitialValue = "時"});
  DOVIX_BIND(TimePM, Open);
  DOVIX_ROW(interval, timeText, {493, 500, 15, 20}, {.Text = "時"});
  DOVIX_ROW(interval, MinPM, {509, 496, 57, 18}, {.InitialValue = "分"});
  DOVIX_BIND(MinPM, Open);
  DOVIX_ROW(interval, minuteText, {570, 500, 14, 20}, {.Text = "分"});
}

// ---------------------------------------------------------------- the controls that act together

std::array<PushButton*, 4> SchedulePage::EditButtons() const {
  return {ColtButton, InsButton, DelButton, EditCancelButton};
}

std::array<Control*, 9> SchedulePage::DateControls() const {
  return {YearPM, MonthPM, DayPM, TimePM, MinPM, yearText, dayText, timeText, minuteText};
}

void SchedulePage::EnableEditButtons(bool enabled) {
  for (PushButton* b : EditButtons()) b->SetEnabled(enabled);
}

// ---------------------------------------------------------------- opening

void SchedulePage::Open() {
  // The dose fields' set-up below colours labels: the colours come first.
  Black = RGB(0, 0, 0);
  Grey = RGB(128, 128, 128);

  // Ready for the first dose, orally, with the model a copy of the empty list.
  EditFieldInitialize();
  DMdl::Sch.Renew();
  SettingProcess();
  DoseInt->SetText("0");
  DoseInt->SetEnabled(false);
  Dose->SetFocus();
  SchedAppndBtn->SetEnabled(true);
  EnableEditButtons(false);
  RootMenu->SetEnabled(true);
  RootMenu->SetListIndex(DMdl::PopupItem(DMdl::Route::Oral));  // the design chooses item 1: a change, so RootMenu_Change runs
  DoseInt->SetText("0");
  RootForEditField(RootMenu->ListIndex());

  for (int i = DateTime.LowerBound; i <= DateTime.UpperBound; ++i) DateTime(i) = Date();
  OldDT = Date();
  NewDT = Date();

  if (!DMdl::FileHasOpen) TauIpt->SetValue(true);
  if (TauIpt->Value()) ShowIntervalEntry();
  helptext->SetText("追加モード");
}

// The entry modes that a new window starts in: selecting a mode already selected fires no Action, so the state
// each one gives its controls is applied here.
void SchedulePage::ShowIntervalEntry() {
  for (Control* c : DateControls()) c->SetEnabled(false);
  // DoseInt stays as the first dose wants it: disabled, at "0".
  tauText->SetEnabled(true);
  taunitText->SetEnabled(true);
}

// ---------------------------------------------------------------- the entry check
// An empty field is asked for first (blanks are text); then every number field must hold wholly a number, and none
// may be below 0.

namespace {
constexpr const char* kChooseDateTime = "投与日時の年・月・日を選択して下さい";
constexpr const char* kLastRowHasNoDate =
    "前データが日時データでないため、追加データとの投与間隔を計算できません。"
    "投与間隔の直接入力に切替えて、スケジュールデータを再入力して下さい。";

// The popup the user must still choose in; the year first.
PopupMenu* DateCaption(SchedulePage& page) {
  return page.YearPM->ListIndex() < 1 ? page.YearPM : page.MonthPM->ListIndex() < 1 ? page.MonthPM : page.DayPM;
}
}  // namespace

std::optional<Refusal> SchedulePage::Check(bool appending) {
  const bool dateMode = DateIpt->Value();
  // The interval is typed only in interval mode; a field the user cannot reach never blocks an entry.
  const auto usable = [&](EditField* f) { return f->Enabled() && !(dateMode && f == DoseInt); };
  const auto empty = [&](EditField* f) { return usable(f) && f->Text().empty(); };
  switch (RootMenu->ListIndex()) {
    case DMdl::PopupItem(DMdl::Route::Oral):
    case DMdl::PopupItem(DMdl::Route::Bolus):
      if (empty(Dose)) return Refusal{"投与量を入力して下さい", Dose};
      if (empty(DoseInt)) return Refusal{"投与間隔を入力して下さい", DoseInt};
      break;
    case DMdl::PopupItem(DMdl::Route::Infusion):
      if (empty(DoseInt)) return Refusal{"投与間隔を入力して下さい", DoseInt};
      if (empty(DoseRate)) return Refusal{"点滴速度を入力して下さい", DoseRate};
      if (empty(InfTime)) return Refusal{"点滴時間を入力して下さい", InfTime};
      break;
    default:
      break;
  }
  // The dose field holds the starting concentration for that route.
  const char* const doseLabel = RootMenu->ListIndex() == DMdl::PopupItem(DMdl::Route::InitialConcentration) ? "初期濃度" : "投与量";
  const std::initializer_list<std::pair<EditField*, const char*>> numbers = {
      {Dose, doseLabel}, {DoseInt, "投与間隔"}, {DoseRate, "点滴速度"}, {InfTime, "点滴時間"}};
  for (const auto& [f, label] : {std::pair{DoseInt, "投与間隔"}, {Dose, doseLabel}, {DoseRate, "点滴速度"},
                                 {InfTime, "点滴時間"}})
    if (auto refusal = usable(f) ? CellRefusal(label, f) : std::nullopt) return refusal;
  for (const auto& [f, label] : numbers)
    if (auto refusal = usable(f) ? NumberRefusal(label, f) : std::nullopt) return refusal;
  // A schedule runs forward: no amount below 0, and no dose before the one before it (an interval of 0 gives two
  // doses at one moment).
  for (const auto& [f, label] : numbers)
    if (auto refusal = usable(f) ? NegativeRefusal(label, f) : std::nullopt) return refusal;
  if (!dateMode) return std::nullopt;
  const std::optional<Date> entered = PopupDateTime();
  if (!entered) return Refusal{kChooseDateTime, DateCaption(*this)};
  // Only an Append is judged here, against the list's last row; a correction or an insertion checks its
  // own neighbours.
  const int rows = ScheduleListBox->ListCount();
  if (!appending || rows == 0) return std::nullopt;
  const std::optional<Date> last = DateTimeStrConv(RowAt<DMdl::ScheduleRow>(*ScheduleListBox, rows - 1).DateTime);
  if (!last) return Refusal{kLastRowHasNoDate};
  OldDT = last;
  NewDT = entered;
  if (NewDT->TotalSeconds() < OldDT->TotalSeconds()) return Refusal{"入力した日時が、前回より過去です", YearPM};
  return std::nullopt;
}

// ---------------------------------------------------------------- route popup and dose fields

namespace {
constexpr const char* kUnused = "---";

// A field's text as the list keeps it: as typed, a naked decimal point with its leading zero.
std::string Listed(const EditField* field) { return EntryChecks::AsListed(field->Text()); }
}  // namespace

DMdl::ScheduleRow SchedulePage::EntryRow(std::string number, std::string dateTime, std::string interval) const {
  return {.Number = std::move(number),
          .DateTime = std::move(dateTime),
          .Route = RootMenu->Text(),
          .Interval = std::move(interval),
          .Dose = Listed(Dose),
          .Rate = Listed(DoseRate),
          .Duration = Listed(InfTime)};
}

void SchedulePage::EditFieldInitialize() {
  Dose->SetEnabled(true);
  DoseInt->SetEnabled(true);
  DoseRate->SetEnabled(true);
  InfTime->SetEnabled(true);
  DoseText->SetTextColor(Black);
  DoseRateText->SetTextColor(Black);
  InfTimeText->SetTextColor(Black);
  InfRateText->SetTextColor(Black);
  Dose->SetText("");
  DoseRate->SetText("");
  InfTime->SetText("");
}

// Only takes fields out of use; EditFieldInitialize puts them back.
void SchedulePage::RootForEditField(int routeIndex) {
  const auto noInfusion = [this] {
    DoseRate->SetText(kUnused);
    DoseRate->SetEnabled(false);
    InfTime->SetText(kUnused);
    InfTime->SetEnabled(false);
    DoseRateText->SetTextColor(Grey);
    InfTimeText->SetTextColor(Grey);
    InfRateText->SetTextColor(Grey);
  };
  const std::optional<DMdl::Route> route = DMdl::RouteOfPopupItem(routeIndex);
  if (!route) return;
  switch (*route) {
    case DMdl::Route::Oral:
    case DMdl::Route::Bolus:
      noInfusion();
      DoseText->SetText("投与量");
      StaticText55->SetText("mg");
      break;
    case DMdl::Route::Infusion:  // rate and duration instead of a dose
      Dose->SetText(kUnused);
      Dose->SetEnabled(false);
      DoseText->SetTextColor(Grey);
      DoseText->SetText("投与量");
      StaticText55->SetText("mg");
      break;
    case DMdl::Route::InitialConcentration:  // the dose field holds the concentration
      noInfusion();
      DoseText->SetText("初期濃度");
      StaticText55->SetText("");
      break;
  }
}

void SchedulePage::RootMenu_Change() {
  EditFieldInitialize();
  if (ScheduleListBox->ListCount() != 0) {
    DoseInt->SetEnabled(true);
    if (TauIpt->Value()) DoseInt->SetFocus();
  } else {
    // The first dose has no interval, and only the first dose may be an initial concentration.
    DoseInt->SetEnabled(false);
    DoseInt->SetText("0");
    if (RootMenu->ListCount() == DMdl::kRouteCount - 1) RootMenu->AddRow(DMdl::RouteName(DMdl::Route::InitialConcentration));
    if (RootMenu->ListIndex() == DMdl::PopupItem(DMdl::Route::Infusion))
      DoseRate->SetFocus();
    else
      Dose->SetFocus();
  }
  RootForEditField(RootMenu->ListIndex());
}

// The fourth route is offered only while the first dose is being entered or selected, so it stays while the
// schedule is empty. The route chosen stays with its fields as they are: a user entering a course of infusions
// must not find the next one typed into an oral dose. Only an initial concentration, no longer offered, gives way
// to an oral dose set up afresh.
void SchedulePage::OfferThreeRoutes() {
  if (RootMenu->ListCount() != DMdl::kRouteCount || ScheduleListBox->ListCount() == 0) return;
  // Taking away the chosen item leaves none chosen.
  RootMenu->RemoveRow(DMdl::PopupItem(DMdl::Route::InitialConcentration));
  if (RootMenu->ListIndex() < 0) RootMenu->SetListIndex(DMdl::PopupItem(DMdl::Route::Oral));
}

// ---------------------------------------------------------------- the list and its edit mode

bool SchedulePage::ScheduleListBox_SortColumn(int) { return true; }

// The design's one blank row would count as a dose: the list starts empty.
void SchedulePage::ScheduleListBox_Open() {
  for (int column = 0; column < DMdl::ScheduleColumn::Count; ++column)
    ScheduleListBox->SetColumnAlignment(column, Align::Center);
  ScheduleListBox->DeleteAllRows();
}

void SchedulePage::ScheduleListBox_Change() {
  const int k = ScheduleListBox->ListIndex();
  if (k >= 0) {
    DNumDisp->SetText("No. " + Str(k + 1));
    // Only the first dose may be an initial concentration.
    if (k == 0 && RootMenu->ListCount() == DMdl::kRouteCount - 1) RootMenu->AddRow(DMdl::RouteName(DMdl::Route::InitialConcentration));
    if (k > 0 && RootMenu->ListCount() == DMdl::kRouteCount) RootMenu->RemoveRow(DMdl::PopupItem(DMdl::Route::InitialConcentration));
    const DMdl::ScheduleRow row = RowAt<DMdl::ScheduleRow>(*ScheduleListBox, k);
    Root = row.Route;
    for (int item = 0; item < RootMenu->ListCount(); ++item) {
      if (RootMenu->List(item) != Root) continue;
      // The fields' set-up for the route runs even when the popup already shows it.
      if (RootMenu->ListIndex() == item)
        RootMenu_Change();
      else
        RootMenu->SetListIndex(item);
      break;
    }
    DoseInt->SetText(row.Interval);
    Dose->SetText(row.Dose);
    DoseRate->SetText(row.Rate);
    InfTime->SetText(row.Duration);
    // A row entered without a date leaves the popups as they are.
    if (DateIpt->Value()) {
      if (const std::optional<Date> when = DateTimeStrConv(row.DateTime)) {
        YearPM->SetListIndex(ScheduleDates::YearItem(when->Year()));
        MonthPM->SetListIndex(when->Month());
        MonthDaySet();
        DayPM->SetListIndex(when->Day());
        TimePM->SetListIndex(when->Hour() + 1);
        MinPM->SetListIndex(when->Minute() / 5 + 1);
      }
    }
    // Nothing goes before the initial concentration.
    for (PushButton* b : EditButtons())
      b->SetEnabled(b != InsButton || Root != DMdl::RouteName(DMdl::Route::InitialConcentration));
    EditModeFlag = true;
    helptext->SetText("編集モード");
    SchedAppndBtn->SetEnabled(false);
  } else {
    EnableEditButtons(false);
    EditModeFlag = false;
    helptext->SetText("追加モード");
    SchedAppndBtn->SetEnabled(true);
  }
  ScheduleListBox->SetFocus();
}

// Runs in add mode too: removing the selected row already turned to add mode, and the numbering must still
// follow the list (an emptied list starts again at the first dose).
void SchedulePage::EditModeEndProc() {
  EditModeFlag = false;
  SchedAppndBtn->SetEnabled(true);
  const int rows = ScheduleListBox->ListCount();
  if (rows == 0) {
    DNumDisp->SetText("No. 1");
    DoseInt->SetText("0");
    DoseInt->SetEnabled(false);
  } else {
    DNumDisp->SetText("No. " + Str(rows + 1));
  }
  // Clearing the selection turns to add mode; with none left to clear (a deleted row), that is done here.
  if (ScheduleListBox->ListIndex() == -1)
    ScheduleListBox_Change();
  else
    ScheduleListBox->SetListIndex(-1);
}

void SchedulePage::EditCancelButton_Action() {
  EnableEditButtons(false);
  EditModeEndProc();
}

// ---------------------------------------------------------------- Append, Correct, Insert, Delete

namespace {
// The curve's time grid holds only so long a schedule: the whole schedule as it would stand with the typed dose.
// A schedule the grid cannot hold is refused at the interval, where the user can reach it.
std::optional<Refusal> SpanRefusal(const SchedulePage& page, const std::vector<DMdl::ScheduleRow>& rows) {
  if (DMdl::ScheduleFitsTimeGrid(rows)) return std::nullopt;
  return Refusal{DMdl::ScheduleTooLongMessage(), page.DoseInt->Enabled() ? page.DoseInt : nullptr};
}
}  // namespace

void SchedulePage::DosesChanged() {
  SettingProcess();
  DMdl::MarkUnsaved();
  DMdl::GraphSetFlag = false;
  OfferThreeRoutes();
  changed_();
}

void SchedulePage::EndScheduleEdit() {
  EnableEditButtons(false);
  EditModeEndProc();
}

void SchedulePage::SchedAppndBtn_Action() {
  const int n = ScheduleListBox->ListCount() + 1;
  const bool dateMode = DateIpt->Value();
  // The interval is measured from the list's last row (the check reads it); the first dose has none.
  if (dateMode) NewDT = PopupDateTime();
  if (const auto refusal = Check(true)) return Warn(*refusal);
  if (n > DMdl::kCapacity) return Warn({DMdl::ScheduleFullMessage()});
  if (dateMode && n == 1) OldDT = NewDT;
  // The schedule starts at the first dose, whatever the interval field held.
  const DMdl::ScheduleRow added =
      EntryRow(Str(n), dateMode ? ScheduleDates::DateTimeText(*NewDT) : std::string(ScheduleDates::kNoDate),
               n == 1 ? std::string("0") : dateMode ? ScheduleDates::IntervalText(*OldDT, *NewDT) : Listed(DoseInt));
  {
    std::vector<DMdl::ScheduleRow> rows = RowsOf<DMdl::ScheduleRow>(*ScheduleListBox);
    rows.push_back(added);
    if (const auto refusal = SpanRefusal(*this, rows)) return Warn(*refusal);
  }
  ScheduleListBox->AddRow(added.Number);
  SetRow(*ScheduleListBox, n - 1, added);
  if (dateMode) OldDT = NewDT;
  if (n == 1 && !dateMode) DoseInt->SetEnabled(true);
  // The next dose follows the end of this infusion unless the user changes it.
  if (RootMenu->ListIndex() == DMdl::PopupItem(DMdl::Route::Infusion) && DMdl::IntAutoSet) DoseInt->SetText(InfTime->Text());
  DosesChanged();
}

void SchedulePage::DelButton_Action() {
  const int k = ScheduleListBox->ListIndex();
  if (k < 0) return;
  // The levels stay with the doses they were counted from; a level on the first dose has no dose before it to
  // be counted from.
  const DMdl::DoseChange change = DMdl::DoseDeleted(RowsOf<DMdl::ScheduleRow>(*ScheduleListBox), k + 1);
  if (const DMdl::LevelsAfterChange after = DMdl::LevelsAfter(change, levels_.rows()); after.refused)
    return Warn({DMdl::FirstDoseHasLevelMessage(after.levels[*after.refused], after.moreRefused > 0)});
  ScheduleListBox->RemoveRow(k);
  const int c = ScheduleListBox->ListCount();
  for (int i = k; i < c; ++i) ScheduleListBox->SetCell(i, DMdl::ScheduleColumn::Number, Str(i + 1));
  if (k < c) {
    if (k == 0) {
      // The schedule still starts at time 0, in either mode.
      DoseInt->SetText("0");
      ScheduleListBox->SetCell(0, DMdl::ScheduleColumn::Interval, "0");
    } else if (DateIpt->Value()) {
      // Beside a row without a date the row keeps its interval: there is nothing to measure from.
      const std::optional<Date> before = DateTimeStrConv(ScheduleListBox->Cell(k - 1, DMdl::ScheduleColumn::DateTime));
      const std::optional<Date> moved = DateTimeStrConv(ScheduleListBox->Cell(k, DMdl::ScheduleColumn::DateTime));
      if (before && moved) {
        DateTime(k - 1) = before;
        DateTime(k) = moved;
        ScheduleListBox->SetCell(k, DMdl::ScheduleColumn::Interval, ScheduleDates::IntervalText(*before, *moved));
      }
    }
  }
  if (c > 0) ScheduleListBox->SetListIndex(k == c ? k - 1 : k);
  levels_.follow(change);
  DosesChanged();
  EndScheduleEdit();
}

// Correct rewrites the selected row; Insert puts a new dose in front of it. In date mode the new dose time must lie
// between its neighbours', and the intervals it changes are measured again so later doses keep their times.
void SchedulePage::ChangeSelectedDose(bool inserting) {
  const int r = ScheduleListBox->ListIndex();
  if (r < 0) return;
  const int n = ScheduleListBox->ListCount();
  const bool dateMode = DateIpt->Value();
  std::optional<Date> when, before, after;
  if (dateMode) {
    when = PopupDateTime();
    if (!when) return Warn({kChooseDateTime, DateCaption(*this)});
    DateTime(r) = when;
    const bool hasAfter = inserting || r < n - 1;
    const int afterRow = inserting ? r : r + 1;
    const bool noDate = (r > 0 && !(before = DateTimeStrConv(ScheduleListBox->Cell(r - 1, DMdl::ScheduleColumn::DateTime)))) ||
                        (hasAfter && !(after = DateTimeStrConv(ScheduleListBox->Cell(afterRow, DMdl::ScheduleColumn::DateTime))));
    if (noDate) {
      // Nothing can be measured against a row without a date: the list stays as it is, and with it the model, the
      // document and what is drawn from them. Only the edit mode ends, and with it the first dose's own route.
      MsgBox(inserting ? "前データが日時データでないため、挿入データとの投与間隔を計算できません。"
                         "投与間隔の直接入力に切替えて、スケジュールデータを再入力して下さい。"
                       : "前データが日時データでないため、訂正データとの投与間隔を計算できません。"
                         "投与間隔の直接入力に切替えて、スケジュールデータを再入力して下さい。");
      OfferThreeRoutes();
      return EndScheduleEdit();
    }
    if (before) DateTime(r - 1) = before;
    if (after) DateTime(r + 1) = after;
    if (before && when->TotalSeconds() < before->TotalSeconds())
      return Warn({inserting ? "日付が挿入位置データより過去日になっています"
                             : "日付が前のデータより過去日になっています"});
    if (after && after->TotalSeconds() < when->TotalSeconds())
      return Warn({inserting ? "日付が挿入位置データより未来日になっています"
                             : "日付が次のデータより未来日になっています"});
  }
  if (const auto refusal = Check(false)) return Warn(*refusal);
  if (inserting && n >= DMdl::kCapacity) return Warn({DMdl::ScheduleFullMessage()});
  // Row 0 starts the schedule whatever the interval field holds. A corrected row keeps its number; the dose after
  // a new date-time keeps its own time.
  std::vector<DMdl::ScheduleRow> rows = RowsOf<DMdl::ScheduleRow>(*ScheduleListBox);
  const DMdl::ScheduleRow changed =
      EntryRow(inserting ? Str(r + 1) : rows[std::size_t(r)].Number,
               dateMode ? ScheduleDates::DateTimeText(*when) : std::string(ScheduleDates::kNoDate),
               r == 0 ? std::string("0") : before ? ScheduleDates::IntervalText(*before, *when) : Listed(DoseInt));
  if (inserting)
    rows.insert(rows.begin() + r, changed);
  else
    rows[std::size_t(r)] = changed;
  const std::optional<std::string> afterInterval =
      after ? std::optional(ScheduleDates::IntervalText(*when, *after)) : std::nullopt;
  if (afterInterval) rows[std::size_t(r) + 1].Interval = *afterInterval;
  if (const auto refusal = SpanRefusal(*this, rows)) return Warn(*refusal);

  if (inserting) {
    ScheduleListBox->InsertRow(r, changed.Number);
    for (int i = r + 1; i < ScheduleListBox->ListCount(); ++i) ScheduleListBox->SetCell(i, DMdl::ScheduleColumn::Number, Str(i + 1));
  }
  if (r == 0) DoseInt->SetText("0");
  SetRow(*ScheduleListBox, r, changed);
  if (afterInterval) ScheduleListBox->SetCell(r + 1, DMdl::ScheduleColumn::Interval, *afterInterval);
  if (inserting) levels_.follow(DMdl::DoseInserted(r + 1));
  DosesChanged();
  EndScheduleEdit();
}

void SchedulePage::ColtButton_Action() { ChangeSelectedDose(false); }
void SchedulePage::InsButton_Action() { ChangeSelectedDose(true); }

// ---------------------------------------------------------------- the model's copy

void SchedulePage::SettingProcess() { SettingProcess(RowsOf<DMdl::ScheduleRow>(*ScheduleListBox)); }

void SchedulePage::SettingProcess(const std::vector<DMdl::ScheduleRow>& rows) {
  DMdl::CopySchedule(rows);
  DNumDisp->SetText("No. " + Str(ScheduleListBox->ListCount() + 1));
}

void SchedulePage::FileLoaded(const std::vector<DMdl::ScheduleRow>& rows) {
  SettingProcess(rows);
  // The next dose: only a first dose may be an initial concentration, and it alone has no interval.
  if (ScheduleListBox->ListCount() > 0)
    OfferThreeRoutes();
  else if (RootMenu->ListCount() == DMdl::kRouteCount - 1)
    RootMenu_Change();
  DoseInt->SetEnabled(TauIpt->Value() && ScheduleListBox->ListCount() != 0);
}

// ---------------------------------------------------------------- interval or date entry
// Switching modes converts no row: each row keeps the texts it was entered with.

void SchedulePage::TauIpt_Action() {
  for (Control* c : DateControls()) c->SetEnabled(false);
  // The first dose has no interval: the field stays at "0" until there is a dose.
  DoseInt->SetEnabled(ScheduleListBox->ListCount() != 0);
  tauText->SetEnabled(true);
  taunitText->SetEnabled(true);
}

void SchedulePage::DateIpt_Action() {
  for (Control* c : DateControls()) c->SetEnabled(true);
  DoseInt->SetEnabled(false);
  tauText->SetEnabled(false);
  taunitText->SetEnabled(false);
  YearPM->SetFocus();
}

// ---------------------------------------------------------------- date popups: the values behind each label item

bool SchedulePage::IsLeapYear(int year) { return ScheduleDates::IsLeapYear(year); }

void SchedulePage::MonthDaySet() {
  const int chosen = DayPM->ListIndex();
  const int days = ScheduleDates::DaysInMonth(ToInteger(Val(YearPM->Text())), std::max(0, MonthPM->ListIndex()));
  DayPM->DeleteAllRows();
  std::vector<std::string> items = {"日"};
  for (int day = 1; day <= days; ++day) items.push_back(Str(day));
  DayPM->AddRows(items);
  DayPM->SetListIndex(std::clamp(chosen, 0, days));
}

std::optional<Date> SchedulePage::DateTimeStrConv(const std::string& dateTimeCell) {
  return ScheduleDates::ParseDateTimeText(dateTimeCell);
}

// Year, hour and minute are read from the item texts, month and day from the indices: a caption reads 0.
std::optional<Date> SchedulePage::PopupDateTime() {
  return ScheduleDates::Compose(ToInteger(Val(YearPM->Text())), MonthPM->ListIndex(), DayPM->ListIndex(),
                                ToInteger(Val(TimePM->Text())), ToInteger(Val(MinPM->Text())));
}

void SchedulePage::MonthPM_Open() {
  std::vector<std::string> items;
  for (int month = 1; month <= 12; ++month) items.push_back(Str(month) + "月");
  MonthPM->AddRows(items);
}

void SchedulePage::MonthPM_Change() { MonthDaySet(); }

// The current year is chosen; a year outside the popup's range leaves the label chosen.
void SchedulePage::YearPM_Open() {
  std::vector<std::string> items;
  for (int year = ScheduleDates::kFirstListedYear; year <= ScheduleDates::kLastListedYear; ++year)
    items.push_back(Str(year));
  YearPM->AddRows(items);
  YearPM->SetListIndex(ScheduleDates::YearItem(Date::Now().Year()));
}

// Whatever day is chosen, even the caption: a day list built for a leap year must not outlive a change to another
// year. Before any month was chosen there is no list to rebuild (the window's opening chooses the year).
void SchedulePage::YearPM_Change() {
  if (DayPM->ListCount() > 1) MonthDaySet();
}

// The days follow the month chosen; until then the label alone.
void SchedulePage::DayPM_Open() { DayPM->SetListIndex(0); }

void SchedulePage::TimePM_Open() {
  std::vector<std::string> items;
  for (int hour = 0; hour <= 23; ++hour) items.push_back(Format(hour, "00"));
  TimePM->AddRows(items);
}

void SchedulePage::MinPM_Open() {
  std::vector<std::string> items;
  for (int minute = 0; minute <= 55; minute += 5) items.push_back(Format(minute, "00"));
  MinPM->AddRows(items);
}
