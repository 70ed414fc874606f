// The schedule list and its edit mode: selecting a row loads it into the entry row, and the list never sorts. Until
// filled in, each does nothing and leaves the control to its own behaviour.
#include "datawindow/DataWindow.h"

void DataWindow::EditModeEndProc() {}

bool DataWindow::ScheduleListBox_SortColumn(int) { return false; }
void DataWindow::ScheduleListBox_Open() {}
void DataWindow::ScheduleListBox_Change() {}
void DataWindow::EditCancelButton_Action() {}
