// The clearance estimators: creatinine clearance, digoxin, vancomycin, cibenzoline and teicoplanin, and the
// clearance buttons that open them. Until filled in, each does nothing and leaves the control to its own behaviour.
#include "datawindow/DataWindow.h"

void DataWindow::CLTabPanelInit() {}
bool DataWindow::CGerrCheck(std::string&) { return false; }
bool DataWindow::CIBerrCheck(std::string&) { return false; }
bool DataWindow::DXerrCheck(std::string&) { return false; }
bool DataWindow::TEICOerrCheck(std::string&) { return false; }
bool DataWindow::VCMerrCheck(std::string&) { return false; }

void DataWindow::CLSetButton1_Action() {}
void DataWindow::CLSetButton2_Action() {}
void DataWindow::CLTabPanel_Change() {}
void DataWindow::calcButton_Action() {}
void DataWindow::ClearButton_Action() {}
void DataWindow::CCbwField_SelChange() {}
void DataWindow::CCbwField_TextChange() {}
void DataWindow::CGClUse_Action() {}
void DataWindow::DxClCalcButton_Action() {}
void DataWindow::ClearButton2_Action() {}
void DataWindow::DgxSetBottum_Action() {}
void DataWindow::Comp1Button_Action() {}
void DataWindow::Comp2Button_Action() {}
void DataWindow::EstEqMenu_Change() {}
void DataWindow::VCMCalcBtn_Action() {}
void DataWindow::VCMSetButton_Action() {}
void DataWindow::Comp1PopupMenu_Change() {}
void DataWindow::CLcrSetButton_Action() {}
void DataWindow::CIBCLcrUse_Action() {}
void DataWindow::CIBClCalcBtn_Action() {}
void DataWindow::CIBSetButton_Action() {}
void DataWindow::TEICOCLcrUse_Action() {}
void DataWindow::TEICOAlbCB_Action() {}
void DataWindow::TEICOClCalcBtn_Action() {}
void DataWindow::TEICOSetButton_Action() {}
