// The schedule list and its edit mode: selecting a row loads it into the entry row and turns to edit mode (Correct,
// Insert, Delete, Cancel); no selection is add mode (Append). The list never sorts: its order is the dosing order.
#include "datawindow/DataWindow.h"

#include "base/Numbers.h"
#include "model/DMdl.h"
#include "model/ListColumns.h"
#include "model/Route.h"
#include "model/ScheduleDates.h"

// Runs in add mode too: removing the selected row already turned to add mode, and the numbering must still
// follow the list (an emptied list starts again at the first dose).
void DataWindow::EditModeEndProc() {
  EditModeFlag = false;
  SchedAppndBtn->SetEnabled(true);
  const int rows = ScheduleListBox->ListCount();
  if (rows == 0) {
    DMdl::DosageNumber = 0;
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

bool DataWindow::ScheduleListBox_SortColumn(int) { return true; }

// The design's one blank row would count as a dose: the list starts empty.
void DataWindow::ScheduleListBox_Open() {
  for (int column = 0; column < 7; ++column) ScheduleListBox->SetColumnAlignment(column, Align::Center);
  ScheduleListBox->DeleteAllRows();
}

void DataWindow::ScheduleListBox_Change() {
  const int k = ScheduleListBox->ListIndex();
  if (k >= 0) {
    DNumDisp->SetText("No. " + Str(k + 1));
    // Only the first dose may be an initial concentration.
    if (k == 0 && RootMenu->ListCount() == DMdl::kRouteCount - 1) RootMenu->AddRow(DMdl::RouteName(DMdl::Route::InitialConcentration));
    if (k > 0 && RootMenu->ListCount() == DMdl::kRouteCount) RootMenu->RemoveRow(DMdl::PopupItem(DMdl::Route::InitialConcentration));
    Root = ScheduleListBox->Cell(k, DMdl::ScheduleColumn::Route);
    for (int item = 0; item < RootMenu->ListCount(); ++item) {
      if (RootMenu->List(item) != Root) continue;
      // The fields' set-up for the route runs even when the popup already shows it.
      if (RootMenu->ListIndex() == item)
        RootMenu_Change();
      else
        RootMenu->SetListIndex(item);
      break;
    }
    DoseInt->SetText(ScheduleListBox->Cell(k, DMdl::ScheduleColumn::Interval));
    Dose->SetText(ScheduleListBox->Cell(k, DMdl::ScheduleColumn::Dose));
    DoseRate->SetText(ScheduleListBox->Cell(k, DMdl::ScheduleColumn::Rate));
    InfTime->SetText(ScheduleListBox->Cell(k, DMdl::ScheduleColumn::Duration));
    // A row entered without a date leaves the popups as they are.
    if (DateIpt->Value()) {
      if (const std::optional<Date> when = DateTimeStrConv(ScheduleListBox->Cell(k, DMdl::ScheduleColumn::DateTime))) {
        YearPM->SetListIndex(ScheduleDates::YearItem(when->Year()));
        MonthPM->SetListIndex(when->Month());
        MonthDaySet();
        DayPM->SetListIndex(when->Day());
        TimePM->SetListIndex(when->Hour() + 1);
        MinPM->SetListIndex(when->Minute() / 5 + 1);
      }
    }
    InsButton->SetEnabled(Root != DMdl::RouteName(DMdl::Route::InitialConcentration));
    for (PushButton* b : {ColtButton, DelButton, EditCancelButton}) b->SetEnabled(true);
    EditModeFlag = true;
    helptext->SetText("編集モード");
    SchedAppndBtn->SetEnabled(false);
  } else {
    for (PushButton* b : {ColtButton, InsButton, DelButton, EditCancelButton}) b->SetEnabled(false);
    EditModeFlag = false;
    helptext->SetText("追加モード");
    SchedAppndBtn->SetEnabled(true);
  }
  ScheduleListBox->SetFocus();
}

void DataWindow::EditCancelButton_Action() {
  for (PushButton* b : {ColtButton, InsButton, DelButton, EditCancelButton}) b->SetEnabled(false);
  EditModeEndProc();
}
