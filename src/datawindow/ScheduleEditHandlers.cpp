// Schedule editing: the route popup and the dose fields, appending, correcting, inserting and deleting doses, and
// the interval or date-and-time entry. Until filled in, each does nothing and leaves the control to its own
// behaviour.
#include "datawindow/DataWindow.h"

void DataWindow::EditFieldInitialize() {}
void DataWindow::RootForEditField(int) {}
bool DataWindow::IsLeapYear(int) { return false; }
void DataWindow::MonthDaySet() {}
Date DataWindow::DateTimeStrConv(const std::string&) { return Date(); }

void DataWindow::RootMenu_Change() {}
void DataWindow::SchedAppndBtn_Action() {}
void DataWindow::ColtButton_Action() {}
void DataWindow::InsButton_Action() {}
void DataWindow::DelButton_Action() {}
void DataWindow::TauIpt_Action() {}
void DataWindow::DateIpt_Action() {}
void DataWindow::MonthPM_Open() {}
void DataWindow::MonthPM_Change() {}
void DataWindow::YearPM_Open() {}
void DataWindow::YearPM_Change() {}
void DataWindow::DayPM_Open() {}
void DataWindow::TimePM_Open() {}
void DataWindow::MinPM_Open() {}
