// The schedule list and its edit mode: selecting a row loads it into the entry row, and the list never sorts. Until
// filled in, each does nothing and leaves the control to its own behaviour.
#include "datawindow/DataWindow.h"

void DataWindow::EditModeEndProc() {}

bool DataWindow::ScheduleListBox_SortColumn(int) { return false; }

// The design's one blank row would count as a dose: the list starts empty.
void DataWindow::ScheduleListBox_Open() {
  for (int column = 0; column < 7; ++column) ScheduleListBox->SetColumnAlignment(column, Align::Center);
  ScheduleListBox->DeleteAllRows();
}

void DataWindow::ScheduleListBox_Change() {}
void DataWindow::EditCancelButton_Action() {}
