// The measured-concentration list: entering, correcting, inserting, deleting and sorting samples. Until filled in,
// each does nothing and leaves the control to its own behaviour.
#include "datawindow/DataWindow.h"

void DataWindow::MPEditModeEndProc() {}

void DataWindow::MeasuredDataList_Open() {
  for (int column = 0; column < 6; ++column) MeasuredDataList->SetColumnAlignment(column, Align::Center);
}

bool DataWindow::MeasuredDataList_CompareRows(int, int, int, int&) { return false; }
void DataWindow::MeasuredDataList_Change() {}
void DataWindow::MsrAppndBtn_Action() {}
void DataWindow::MPColtButton_Action() {}
void DataWindow::MPInsButton_Action() {}
void DataWindow::MPDelButton_Action() {}
void DataWindow::MPEditCnclButton_Action() {}
