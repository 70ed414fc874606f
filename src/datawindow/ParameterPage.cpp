// Page 3, the pharmacokinetic parameters: the model buttons, the parameter pages of both models, the commit
// button and the clearance-estimator tabs.
#include "datawindow/DataWindow.h"
#include "ui/DesignRows.h"

void DataWindow::CreateParameterPage(const DesignRows&) {}
