// The parameter-set lists of both models, their buttons, and the commit of the parameter page. Until filled in, each
// does nothing and leaves the control to its own behaviour.
#include "datawindow/DataWindow.h"

void DataWindow::PKSet1EditButton_Action() {}
void DataWindow::PKSet1KillButton_Action() {}
void DataWindow::PKSet1AppendButton_Action() {}
void DataWindow::ParameterList1_Change() {}
void DataWindow::ParameterList2_Change() {}
void DataWindow::PKSet2EditButton_Action() {}
void DataWindow::PKSet2KillButton_Action() {}
void DataWindow::PKSet2AppendButton_Action() {}
void DataWindow::PkPrmSetEndBtn_Action() {}
