// Page 2, the measured data: the entry row, the measured list with its edit buttons, and the sum of squares.
#include "datawindow/DataWindow.h"
#include "ui/DesignRows.h"

void DataWindow::CreateMeasuredPage(const DesignRows&) {}
