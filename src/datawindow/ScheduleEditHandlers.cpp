// Schedule editing: the route popup and the dose fields, appending, correcting, inserting and deleting doses, and
// the interval or date-and-time entry. Until filled in, each does nothing and leaves the control to its own
// behaviour.
#include "datawindow/DataWindow.h"

#include "base/Date.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "model/DMdl.h"
#include "model/ScheduleDates.h"

#include <algorithm>

namespace {
constexpr const char* kUnused = "---";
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
  switch (routeIndex) {
    case 0:  // oral
    case 1:  // intravenous bolus
      noInfusion();
      DoseText->SetText("投与量");
      StaticText55->SetText("mg");
      break;
    case 2:  // intravenous infusion: rate and duration instead of a dose
      Dose->SetText(kUnused);
      Dose->SetEnabled(false);
      DoseText->SetTextColor(Grey);
      DoseText->SetText("投与量");
      StaticText55->SetText("mg");
      break;
    case 3:  // initial concentration: the dose field holds the concentration
      noInfusion();
      DoseText->SetText("初期濃度");
      StaticText55->SetText("");
      break;
    default:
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
    if (RootMenu->ListCount() == 3) RootMenu->AddRow(DMdl::RootStr(4));
    if (RootMenu->ListIndex() == 2)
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

void DataWindow::SchedAppndBtn_Action() {}
void DataWindow::ColtButton_Action() {}
void DataWindow::InsButton_Action() {}
void DataWindow::DelButton_Action() {}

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
