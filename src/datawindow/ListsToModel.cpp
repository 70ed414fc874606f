// The schedule and measured lists copied into the model after every change.
#include "datawindow/DataWindow.h"

void DataWindow::SettingProcess() {}
void DataWindow::MeasuredDataSet() {}
