// Page 1, the dosing schedule: the entry row, the schedule list, the edit buttons and the interval or date entry.
#include "datawindow/DataWindow.h"
#include "ui/DesignRows.h"

void DataWindow::CreateSchedulePage(const DesignRows&) {}
