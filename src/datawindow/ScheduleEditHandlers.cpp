// Schedule editing: the route popup and the dose fields, appending, correcting, inserting and deleting doses, and
// the interval or date-and-time entry. Until filled in, each does nothing and leaves the control to its own
// behaviour.
#include "datawindow/DataWindow.h"

#include "base/Date.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "model/DMdl.h"

namespace {
constexpr const char* kUnused = "---";
constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2039;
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

bool DataWindow::IsLeapYear(int) { return false; }
void DataWindow::MonthDaySet() {}
Date DataWindow::DateTimeStrConv(const std::string&) { return Date(); }

void DataWindow::SchedAppndBtn_Action() {}
void DataWindow::ColtButton_Action() {}
void DataWindow::InsButton_Action() {}
void DataWindow::DelButton_Action() {}
void DataWindow::TauIpt_Action() {}
void DataWindow::DateIpt_Action() {}

// ---------------------------------------------------------------- date popups: the values behind each label item

void DataWindow::MonthPM_Open() {
  for (int month = 1; month <= 12; ++month) MonthPM->AddRow(Str(month) + "月");
}

void DataWindow::MonthPM_Change() {}

// The current year is chosen; a year outside the popup's range leaves the label chosen.
void DataWindow::YearPM_Open() {
  for (int year = kFirstYear; year <= kLastYear; ++year) YearPM->AddRow(Str(year));
  const int now = Date::Now().Year();
  if (now >= kFirstYear && now <= kLastYear) YearPM->SetListIndex(now - kFirstYear + 1);
}

void DataWindow::YearPM_Change() {}

// The days follow the month chosen; until then the label alone.
void DataWindow::DayPM_Open() { DayPM->SetListIndex(0); }

void DataWindow::TimePM_Open() {
  for (int hour = 0; hour <= 23; ++hour) TimePM->AddRow(Format(hour, "00"));
}

void DataWindow::MinPM_Open() {
  for (int minute = 0; minute <= 55; minute += 5) MinPM->AddRow(Format(minute, "00"));
}
