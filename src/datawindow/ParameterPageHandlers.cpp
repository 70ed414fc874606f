// The parameter pages of the one- and two-compartment models: the model buttons, the fields that recompute each
// other, and the choice of the derived parameter. Until filled in, each does nothing and leaves the control to its
// own behaviour.
#include "datawindow/DataWindow.h"

void DataWindow::AlphBetaCalc() {}
void DataWindow::CLCalc() {}
void DataWindow::k10Calc() {}
void DataWindow::k12k21Calc() {}
void DataWindow::KelCalc() {}
void DataWindow::KelCLCalc() {}

void DataWindow::BodyWeight1_SelChange() {}
void DataWindow::Kabsorb1_SelChange() {}
void DataWindow::Clearance1_TextChange() {}
void DataWindow::Clearance1_SelChange() {}
void DataWindow::Clearance1_LostFocus() {}
bool DataWindow::Clearance1_KeyDown(const std::string&) { return false; }
void DataWindow::VolDistr1_TextChange() {}
void DataWindow::VolDistr1_SelChange() {}
void DataWindow::VolDistr1_LostFocus() {}
bool DataWindow::VolDistr1_KeyDown(const std::string&) { return false; }
void DataWindow::Keliminate1_TextChange() {}
void DataWindow::Keliminate1_SelChange() {}
void DataWindow::Keliminate1_LostFocus() {}
bool DataWindow::Keliminate1_KeyDown(const std::string&) { return false; }
void DataWindow::BioAvail1_SelChange() {}
void DataWindow::HalfLife1_TextChange() {}
void DataWindow::HalfLife1_SelChange() {}
void DataWindow::HalfLife1_LostFocus() {}
bool DataWindow::HalfLife1_KeyDown(const std::string&) { return false; }
void DataWindow::ThRadioButton1_Action() {}
void DataWindow::KdRadioButton1_Action() {}
void DataWindow::BodyWeight2_SelChange() {}
void DataWindow::Kabsorb2_SelChange() {}
void DataWindow::Clearance2_TextChange() {}
void DataWindow::Clearance2_SelChange() {}
void DataWindow::Clearance2_LostFocus() {}
bool DataWindow::Clearance2_KeyDown(const std::string&) { return false; }
void DataWindow::VolDistr2_TextChange() {}
void DataWindow::VolDistr2_SelChange() {}
void DataWindow::VolDistr2_LostFocus() {}
bool DataWindow::VolDistr2_KeyDown(const std::string&) { return false; }
void DataWindow::Rc21_TextChange() {}
void DataWindow::Rc21_SelChange() {}
void DataWindow::Rc21_LostFocus() {}
bool DataWindow::Rc21_KeyDown(const std::string&) { return false; }
void DataWindow::BioAvail2_SelChange() {}
void DataWindow::Rc12_TextChange() {}
void DataWindow::Rc12_SelChange() {}
void DataWindow::Rc12_LostFocus() {}
bool DataWindow::Rc12_KeyDown(const std::string&) { return false; }
void DataWindow::Rc10_SelChange() {}
void DataWindow::Rc10_TextChange() {}
void DataWindow::alpha_TextChange() {}
void DataWindow::alpha_SelChange() {}
void DataWindow::alpha_LostFocus() {}
bool DataWindow::alpha_KeyDown(const std::string&) { return false; }
void DataWindow::beta_TextChange() {}
void DataWindow::beta_SelChange() {}
void DataWindow::beta_LostFocus() {}
bool DataWindow::beta_KeyDown(const std::string&) { return false; }
void DataWindow::KRadioButton_Action() {}
void DataWindow::ERadioButton_Action() {}
void DataWindow::CLRadioButton1_Action() {}
void DataWindow::OneCompButton_Action() {}
void DataWindow::TwoCompButton_Action() {}
