// Schedule editing: the route popup and the dose fields, appending, correcting, inserting and deleting doses, and
// the interval or date-and-time entry. The list is the schedule: every change ends with the model copied from it.
#include "datawindow/DataWindow.h"

#include "base/Date.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "model/DMdl.h"
#include "model/ListColumns.h"
#include "model/Route.h"
#include "model/EntryChecks.h"
#include "model/ListsToModel.h"
#include "model/ScheduleDates.h"
#include "shell/AlartWindow.h"
#include "ui/MsgBox.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr const char* kUnused = "---";

// A field's text as the list keeps it: as typed, a naked decimal point with its leading zero.
std::string Listed(const EditField* field) { return EntryChecks::AsListed(field->Text()); }
}  // namespace

// ---------------------------------------------------------------- route popup and dose fields

void DataWindow::EditFieldInitialize() {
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
void DataWindow::RootForEditField(int routeIndex) {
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

void DataWindow::RootMenu_Change() {
  EditFieldInitialize();
  if (DMdl::DosageNumber != 0) {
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

bool DataWindow::IsLeapYear(int year) { return ScheduleDates::IsLeapYear(year); }

void DataWindow::MonthDaySet() {
  const int chosen = DayPM->ListIndex();
  const int days = ScheduleDates::DaysInMonth(ToInteger(Val(YearPM->Text())), std::max(0, MonthPM->ListIndex()));
  DayPM->DeleteAllRows();
  DayPM->AddRow("日");
  for (int day = 1; day <= days; ++day) DayPM->AddRow(Str(day));
  DayPM->SetListIndex(std::clamp(chosen, 0, days));
}

std::optional<Date> DataWindow::DateTimeStrConv(const std::string& dateTimeCell) {
  return ScheduleDates::ParseDateTimeText(dateTimeCell);
}

// Year, hour and minute are read from the item texts, month and day from the indices: a caption reads 0.
std::optional<Date> DataWindow::PopupDateTime() {
  return ScheduleDates::Compose(ToInteger(Val(YearPM->Text())), MonthPM->ListIndex(), DayPM->ListIndex(),
                                ToInteger(Val(TimePM->Text())), ToInteger(Val(MinPM->Text())));
}

namespace {
constexpr const char* kFull = "256回以上のスケジュールは入力できません";
constexpr const char* kChooseDateTime = "投与日時の年・月・日を選択して下さい";
constexpr int kMaxDoses = 255;

// The popup the user must still choose in; the year first.
PopupMenu* DateCaption(DataWindow& w) {
  return w.YearPM->ListIndex() < 1 ? w.YearPM : w.MonthPM->ListIndex() < 1 ? w.MonthPM : w.DayPM;
}

// The curve's time grid holds only so long a schedule: the whole schedule as it would stand with the typed dose.
constexpr const char* kSpanTooLong =
    "投与スケジュールの期間が長過ぎます（200000000時間まで）。投与間隔を確認して下さい";

DMdl::CellRows ScheduleRows(const Listbox& list) {
  DMdl::CellRows rows(std::size_t(list.ListCount()));
  for (int r = 0; r < list.ListCount(); ++r)
    for (int c = 0; c < 7; ++c) rows[std::size_t(r)].push_back(list.Cell(r, c));
  return rows;
}

// Refuses, with the message and the focus on the interval, a schedule the grid cannot hold.
bool SpanRefused(DataWindow& w, const DMdl::CellRows& rows) {
  if (DMdl::ScheduleFitsTimeGrid(rows)) return false;
  if (w.DoseInt->Enabled()) w.DoseInt->SetFocus();
  AlartWindow::Warn(kSpanTooLong);
  return true;
}

void MarkChanged() {
  DMdl::DataHasChange = true;
  DMdl::GraphSetFlag = false;
}
}  // namespace

// The fourth route is offered only while the first dose is being entered or selected. Taking it away always sets
// the fields up afresh for an oral dose, also when the oral route is already chosen.
void DataWindow::OfferThreeRoutes() {
  if (RootMenu->ListCount() != DMdl::kRouteCount) return;
  RootMenu->RemoveRow(DMdl::PopupItem(DMdl::Route::InitialConcentration));
  if (RootMenu->ListIndex() == DMdl::PopupItem(DMdl::Route::Oral))
    RootMenu_Change();
  else
    RootMenu->SetListIndex(DMdl::PopupItem(DMdl::Route::Oral));
}

// The graph settings must be committed again.
void DataWindow::EndScheduleEdit() {
  OfferThreeRoutes();
  MarkChanged();
  for (PushButton* b : {ColtButton, InsButton, DelButton, EditCancelButton}) b->SetEnabled(false);
  EditModeEndProc();
}

void DataWindow::SchedAppndBtn_Action() {
  const int n = ScheduleListBox->ListCount() + 1;
  const bool dateMode = DateIpt->Value();
  // The interval is measured from the list's last row (errCheck reads it); the first dose has none.
  if (dateMode) NewDT = PopupDateTime();
  std::string message;
  if (errCheck(message, 1, true)) {
    AlartWindow::Warn(message);
    return;
  }
  if (n > kMaxDoses) {
    AlartWindow::Warn(kFull);
    return;
  }
  if (dateMode && n == 1) OldDT = NewDT;
  {
    DMdl::CellRows rows = ScheduleRows(*ScheduleListBox);
    const std::string interval =
        n == 1 ? std::string("0") : dateMode ? ScheduleDates::IntervalText(*OldDT, *NewDT) : DoseInt->Text();
    rows.push_back({Str(n), "", RootMenu->Text(), interval, Dose->Text(), DoseRate->Text(), InfTime->Text()});
    if (SpanRefused(*this, rows)) return;
  }
  ScheduleListBox->AddRow(Str(n));
  DMdl::DosageNumber = n;
  const int row = n - 1;
  // The schedule starts at the first dose, whatever the interval field held.
  if (dateMode) {
    ScheduleListBox->SetCell(row, DMdl::ScheduleColumn::DateTime, ScheduleDates::DateTimeText(*NewDT));
    ScheduleListBox->SetCell(row, DMdl::ScheduleColumn::Interval, n == 1 ? std::string("0") : ScheduleDates::IntervalText(*OldDT, *NewDT));
  } else {
    ScheduleListBox->SetCell(row, DMdl::ScheduleColumn::DateTime, std::string(ScheduleDates::kNoDate));
    ScheduleListBox->SetCell(row, DMdl::ScheduleColumn::Interval, n == 1 ? std::string("0") : Listed(DoseInt));
  }
  ScheduleListBox->SetCell(row, DMdl::ScheduleColumn::Route, RootMenu->Text());
  ScheduleListBox->SetCell(row, DMdl::ScheduleColumn::Dose, Listed(Dose));
  ScheduleListBox->SetCell(row, DMdl::ScheduleColumn::Rate, Listed(DoseRate));
  ScheduleListBox->SetCell(row, DMdl::ScheduleColumn::Duration, Listed(InfTime));
  if (dateMode) OldDT = NewDT;
  if (n == 1 && !dateMode) DoseInt->SetEnabled(true);
  DNumDisp->SetText("No. " + Str(ScheduleListBox->ListCount() + 1));
  // The next dose follows the end of this infusion unless the user changes it.
  if (RootMenu->ListIndex() == DMdl::PopupItem(DMdl::Route::Infusion) && DMdl::IntAutoSet) DoseInt->SetText(InfTime->Text());
  MarkChanged();
  if (RootMenu->ListCount() == DMdl::kRouteCount) {
    OfferThreeRoutes();
    RootForEditField(DMdl::PopupItem(DMdl::Route::Oral));
  }
  SettingProcess();
}

void DataWindow::DelButton_Action() {
  const int k = ScheduleListBox->ListIndex();
  if (k < 0) return;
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
  DMdl::DosageNumber = c;
  if (c > 0) ScheduleListBox->SetListIndex(k == c ? k - 1 : k);
  SettingProcess();
  EndScheduleEdit();
}

// Correct rewrites the selected row; Insert puts a new dose in front of it. In date mode the new dose time must lie
// between its neighbours', and the intervals it changes are measured again so later doses keep their times.
void DataWindow::ChangeSelectedDose(bool inserting) {
  const int r = ScheduleListBox->ListIndex();
  if (r < 0) return;
  const int n = ScheduleListBox->ListCount();
  const bool dateMode = DateIpt->Value();
  const auto refuse = [](const std::string& message) { AlartWindow::Warn(message); };
  std::optional<Date> when, before, after;
  if (dateMode) {
    when = PopupDateTime();
    if (!when) {
      DateCaption(*this)->SetFocus();
      return refuse(kChooseDateTime);
    }
    DateTime(r) = when;
    const bool hasAfter = inserting || r < n - 1;
    const int afterRow = inserting ? r : r + 1;
    const bool noDate = (r > 0 && !(before = DateTimeStrConv(ScheduleListBox->Cell(r - 1, DMdl::ScheduleColumn::DateTime)))) ||
                        (hasAfter && !(after = DateTimeStrConv(ScheduleListBox->Cell(afterRow, DMdl::ScheduleColumn::DateTime))));
    if (noDate) {
      // Nothing can be measured against a row without a date: the list stays as it is and edit mode ends.
      MsgBox(inserting ? "前データが日時データでないため、挿入データとの投与間隔を計算できません。"
                         "投与間隔の直接入力に切替えて、スケジュールデータを再入力して下さい。"
                       : "前データが日時データでないため、訂正データとの投与間隔を計算できません。"
                         "投与間隔の直接入力に切替えて、スケジュールデータを再入力して下さい。");
      if (inserting) DMdl::DosageNumber = n;
      SettingProcess();
      return EndScheduleEdit();
    }
    if (before) DateTime(r - 1) = before;
    if (after) DateTime(r + 1) = after;
    if (before && when->TotalSeconds() < before->TotalSeconds())
      return refuse(inserting ? "日付が挿入位置データより過去日になっています"
                              : "日付が前のデータより過去日になっています");
    if (after && after->TotalSeconds() < when->TotalSeconds())
      return refuse(inserting ? "日付が挿入位置データより未来日になっています"
                              : "日付が次のデータより未来日になっています");
  }
  std::string message;
  if (errCheck(message, 1, false)) return refuse(message);
  if (inserting && n >= kMaxDoses) return refuse(kFull);
  {
    DMdl::CellRows rows = ScheduleRows(*ScheduleListBox);
    // Row 0 starts the schedule whatever the interval field holds.
    const std::string interval = r == 0 ? std::string("0")
                                 : dateMode && before ? ScheduleDates::IntervalText(*before, *when)
                                                      : DoseInt->Text();
    std::vector<std::string> row = {Str(r + 1), "", RootMenu->Text(), interval, Dose->Text(), DoseRate->Text(),
                                    InfTime->Text()};
    if (inserting)
      rows.insert(rows.begin() + r, std::move(row));
    else
      rows[std::size_t(r)] = std::move(row);
    if (dateMode && after) rows[std::size_t(r) + 1][3] = ScheduleDates::IntervalText(*when, *after);
    if (SpanRefused(*this, rows)) return;
  }

  if (inserting) {
    ScheduleListBox->InsertRow(r, Str(r + 1));
    for (int i = r + 1; i < ScheduleListBox->ListCount(); ++i) ScheduleListBox->SetCell(i, DMdl::ScheduleColumn::Number, Str(i + 1));
  }
  ScheduleListBox->SetCell(r, DMdl::ScheduleColumn::Route, RootMenu->Text());
  if (r == 0) DoseInt->SetText("0");
  ScheduleListBox->SetCell(r, DMdl::ScheduleColumn::Dose, Listed(Dose));
  ScheduleListBox->SetCell(r, DMdl::ScheduleColumn::Rate, Listed(DoseRate));
  ScheduleListBox->SetCell(r, DMdl::ScheduleColumn::Duration, Listed(InfTime));
  if (dateMode) {
    ScheduleListBox->SetCell(r, DMdl::ScheduleColumn::DateTime, ScheduleDates::DateTimeText(*when));
    ScheduleListBox->SetCell(r, DMdl::ScheduleColumn::Interval, before ? ScheduleDates::IntervalText(*before, *when) : Listed(DoseInt));
    if (after) ScheduleListBox->SetCell(r + 1, DMdl::ScheduleColumn::Interval, ScheduleDates::IntervalText(*when, *after));
  } else {
    ScheduleListBox->SetCell(r, DMdl::ScheduleColumn::DateTime, std::string(ScheduleDates::kNoDate));
    ScheduleListBox->SetCell(r, DMdl::ScheduleColumn::Interval, Listed(DoseInt));
  }
  if (inserting) DMdl::DosageNumber = ScheduleListBox->ListCount();
  SettingProcess();
  EndScheduleEdit();
}

void DataWindow::ColtButton_Action() { ChangeSelectedDose(false); }
void DataWindow::InsButton_Action() { ChangeSelectedDose(true); }

// ---------------------------------------------------------------- interval or date entry
// Switching modes converts no row: each row keeps the texts it was entered with.

void DataWindow::TauIpt_Action() {
  for (::Control* c : std::initializer_list<::Control*>{YearPM, MonthPM, DayPM, TimePM, MinPM, yearText, dayText,
                                                    timeText, minuteText})
    c->SetEnabled(false);
  // The first dose has no interval: the field stays at "0" until there is a dose.
  DoseInt->SetEnabled(DMdl::DosageNumber != 0);
  tauText->SetEnabled(true);
  taunitText->SetEnabled(true);
}

void DataWindow::DateIpt_Action() {
  for (::Control* c : std::initializer_list<::Control*>{YearPM, MonthPM, DayPM, TimePM, MinPM, yearText, dayText,
                                                    timeText, minuteText})
    c->SetEnabled(true);
  DoseInt->SetEnabled(false);
  tauText->SetEnabled(false);
  taunitText->SetEnabled(false);
  YearPM->SetFocus();
}

// ---------------------------------------------------------------- date popups: the values behind each label item

void DataWindow::MonthPM_Open() {
  for (int month = 1; month <= 12; ++month) MonthPM->AddRow(Str(month) + "月");
}

void DataWindow::MonthPM_Change() { MonthDaySet(); }

// The current year is chosen; a year outside the popup's range leaves the label chosen.
void DataWindow::YearPM_Open() {
  for (int year = ScheduleDates::kFirstListedYear; year <= ScheduleDates::kLastListedYear; ++year)
    YearPM->AddRow(Str(year));
  YearPM->SetListIndex(ScheduleDates::YearItem(Date::Now().Year()));
}

// Whatever day is chosen, even the caption: a day list built for a leap year must not outlive a change to another
// year. Before any month was chosen there is no list to rebuild (the window's opening chooses the year).
void DataWindow::YearPM_Change() {
  if (DayPM->ListCount() > 1) MonthDaySet();
}

// The days follow the month chosen; until then the label alone.
void DataWindow::DayPM_Open() { DayPM->SetListIndex(0); }

void DataWindow::TimePM_Open() {
  for (int hour = 0; hour <= 23; ++hour) TimePM->AddRow(Format(hour, "00"));
}

void DataWindow::MinPM_Open() {
  for (int minute = 0; minute <= 55; minute += 5) MinPM->AddRow(Format(minute, "00"));
}
