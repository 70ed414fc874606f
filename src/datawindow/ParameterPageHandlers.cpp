// The parameter pages of the one- and two-compartment models: the model buttons, the fields that recompute each
// other, the choice of the derived parameter, and the New buttons of the two pages.
//
// Each recomputation reads its input fields; when one is empty it stores nothing and empties the fields it would
// compute, so that no field keeps a result of a text that is no longer there. Otherwise it stores the inputs and
// the results in DMdl at once (the unrounded values) and writes the results with their patterns. A text that is not
// a number enters as NaN, so every result formed from it is NaN and shows "---", as does every division by zero and
// every root of a negative number: no field ever shows a number that such a text or value produced.
#include <string>

#include "base/Format.h"
#include "datawindow/DataWindow.h"
#include "model/DMdl.h"
#include "model/ParameterFormulas.h"

using namespace ParameterFormulas;


namespace {

// Writes a computed result. A text that stays the same fires no TextChange, but the chains rely on it (a k10 that
// rounds to the same text still makes α and β follow the rounded k10, and a computed Kel still enables the commit
// button), so the field's handler then runs here.
void ShowResult(EditField& field, const std::string& text) {
  if (field.Text() != text) {
    field.SetText(text);
  } else if (field.TextChange) {
    field.TextChange();
  }
}

// A result whose input is empty: nothing is computed, so nothing is shown.
void ShowNoResult(EditField& field) { field.SetText(""); }

}  // namespace

// ================================================================ one-compartment recomputations

void DataWindow::KelCalc() {
  const std::string clearance = Clearance1->Text();
  const std::string volume = VolDistr1->Text();
  if (clearance.empty() || volume.empty()) {
    ShowNoResult(*Keliminate1);
    ShowNoResult(*HalfLife1);
    return;
  }
  DMdl::Clr = FieldValue(clearance);
  DMdl::VolD = FieldValue(volume);
  const KelAndHalfLife r = FromClearance(DMdl::Clr, DMdl::VolD);
  DMdl::Kel = r.kel;
  DMdl::Thalf = r.thalf;
  ShowResult(*Keliminate1, Format(DMdl::Kel, kRatePattern));
  ShowResult(*HalfLife1, Format(DMdl::Thalf, kHalfLifePattern));
}

void DataWindow::CLCalc() {
  const std::string kel = Keliminate1->Text();
  const std::string volume = VolDistr1->Text();
  if (kel.empty() || volume.empty()) {
    ShowNoResult(*Clearance1);
    ShowNoResult(*HalfLife1);
    return;
  }
  DMdl::Kel = FieldValue(kel);
  DMdl::VolD = FieldValue(volume);
  const ClearanceAndHalfLife r = FromKel(DMdl::Kel, DMdl::VolD);
  DMdl::Clr = r.clr;
  DMdl::Thalf = r.thalf;
  ShowResult(*Clearance1, Format(DMdl::Clr, kClearancePattern));
  ShowResult(*HalfLife1, Format(DMdl::Thalf, kHalfLifePattern));
}

void DataWindow::KelCLCalc() {
  const std::string halfLife = HalfLife1->Text();
  const std::string volume = VolDistr1->Text();
  if (halfLife.empty() || volume.empty()) {
    ShowNoResult(*Keliminate1);
    ShowNoResult(*Clearance1);
    return;
  }
  DMdl::Thalf = FieldValue(halfLife);
  DMdl::VolD = FieldValue(volume);
  const KelAndClearance r = FromHalfLife(DMdl::Thalf, DMdl::VolD);
  DMdl::Kel = r.kel;
  DMdl::Clr = r.clr;
  ShowResult(*Keliminate1, Format(DMdl::Kel, kRatePattern));
  ShowResult(*Clearance1, Format(DMdl::Clr, kClearancePattern));
}

// ================================================================ two-compartment recomputations

void DataWindow::k10Calc() {
  const std::string clearance = Clearance2->Text();
  const std::string volume = VolDistr2->Text();
  if (clearance.empty() || volume.empty()) {
    ShowNoResult(*Rc10);
    return;
  }
  DMdl::Clr2 = FieldValue(clearance);
  DMdl::VolD2 = FieldValue(volume);
  DMdl::k10 = K10(DMdl::Clr2, DMdl::VolD2);
  ShowResult(*Rc10, Format(DMdl::k10, kRatePattern));
}

// k10 comes from the text of Rc10, so after k10Calc the model holds the rounded k10 that α and β are formed from.
void DataWindow::AlphBetaCalc() {
  const std::string k12 = Rc12->Text();
  const std::string k21 = Rc21->Text();
  const std::string k10 = Rc10->Text();
  if (k12.empty() || k21.empty() || k10.empty()) {
    ShowNoResult(*alpha);
    ShowNoResult(*beta);
    return;
  }
  DMdl::k12 = FieldValue(k12);
  DMdl::k21 = FieldValue(k21);
  DMdl::k10 = FieldValue(k10);
  const HybridRates r = FromTransferRates(DMdl::k12, DMdl::k21, DMdl::k10);
  DMdl::alp = r.alpha;
  DMdl::bt = r.beta;
  ShowResult(*alpha, Format(DMdl::alp, kRatePattern));
  ShowResult(*beta, Format(DMdl::bt, kRatePattern));
}

void DataWindow::k12k21Calc() {
  const std::string a = alpha->Text();
  const std::string b = beta->Text();
  const std::string k10 = Rc10->Text();
  if (a.empty() || b.empty() || k10.empty()) {
    ShowNoResult(*Rc21);
    ShowNoResult(*Rc12);
    return;
  }
  DMdl::alp = FieldValue(a);
  DMdl::bt = FieldValue(b);
  DMdl::k10 = FieldValue(k10);
  const TransferRates r = FromHybridRates(DMdl::alp, DMdl::bt, DMdl::k10);
  DMdl::k21 = r.k21;
  DMdl::k12 = r.k12;
  ShowResult(*Rc21, Format(DMdl::k21, kRatePattern));
  ShowResult(*Rc12, Format(DMdl::k12, kRatePattern));
}

// ================================================================ one-compartment fields

// Each field's events recompute what its mode makes it an input of; KeyDown runs on the text before the key, and
// the TextChange and SelChange that follow the key run it again on the text after it.
namespace {
void EnableCommit(PushButton& button) { button.SetEnabled(true); }
}  // namespace

void DataWindow::BodyWeight1_SelChange() { EnableCommit(*PkPrmSetEndBtn); }
void DataWindow::Kabsorb1_SelChange() { EnableCommit(*PkPrmSetEndBtn); }
void DataWindow::BioAvail1_SelChange() { EnableCommit(*PkPrmSetEndBtn); }

void DataWindow::Clearance1_TextChange() {
  if (CLRadioButton1->Value()) KelCalc();
}
void DataWindow::Clearance1_SelChange() {
  EnableCommit(*PkPrmSetEndBtn);
  Clearance1_TextChange();
}
void DataWindow::Clearance1_LostFocus() { Clearance1_TextChange(); }
bool DataWindow::Clearance1_KeyDown(const std::string&) {
  Clearance1_TextChange();
  return false;
}

// The volume is an input in every mode.
void DataWindow::VolDistr1_TextChange() {
  if (CLRadioButton1->Value()) {
    KelCalc();
  } else if (KdRadioButton1->Value()) {
    CLCalc();
  } else if (ThRadioButton1->Value()) {
    KelCLCalc();
  }
}
void DataWindow::VolDistr1_SelChange() {
  EnableCommit(*PkPrmSetEndBtn);
  VolDistr1_TextChange();
}
void DataWindow::VolDistr1_LostFocus() { VolDistr1_TextChange(); }
bool DataWindow::VolDistr1_KeyDown(const std::string&) {
  VolDistr1_TextChange();
  return false;
}

// Its TextChange enables the commit button too, whether Kel was typed or computed.
void DataWindow::Keliminate1_TextChange() {
  EnableCommit(*PkPrmSetEndBtn);
  if (KdRadioButton1->Value()) CLCalc();
}
void DataWindow::Keliminate1_SelChange() { Keliminate1_TextChange(); }
void DataWindow::Keliminate1_LostFocus() {
  if (KdRadioButton1->Value()) CLCalc();
}
bool DataWindow::Keliminate1_KeyDown(const std::string&) {
  Keliminate1_LostFocus();
  return false;
}

void DataWindow::HalfLife1_TextChange() {
  if (ThRadioButton1->Value()) KelCLCalc();
}
void DataWindow::HalfLife1_SelChange() {
  EnableCommit(*PkPrmSetEndBtn);
  HalfLife1_TextChange();
}
void DataWindow::HalfLife1_LostFocus() { HalfLife1_TextChange(); }
bool DataWindow::HalfLife1_KeyDown(const std::string&) {
  HalfLife1_TextChange();
  return false;
}

// The modes change which fields the user types into; they recompute nothing.
void DataWindow::CLRadioButton1_Action() {
  Clearance1->SetReadOnly(false);
  Keliminate1->SetReadOnly(true);
  HalfLife1->SetReadOnly(true);
  CLSetButton1->SetEnabled(true);
}
void DataWindow::KdRadioButton1_Action() {
  Clearance1->SetReadOnly(true);
  Keliminate1->SetReadOnly(false);
  HalfLife1->SetReadOnly(true);
  CLSetButton1->SetEnabled(false);
}
void DataWindow::ThRadioButton1_Action() {
  Clearance1->SetReadOnly(true);
  Keliminate1->SetReadOnly(true);
  HalfLife1->SetReadOnly(false);
  CLSetButton1->SetEnabled(false);
}

// ================================================================ two-compartment fields

void DataWindow::BodyWeight2_SelChange() { EnableCommit(*PkPrmSetEndBtn); }
void DataWindow::Kabsorb2_SelChange() { EnableCommit(*PkPrmSetEndBtn); }
void DataWindow::BioAvail2_SelChange() { EnableCommit(*PkPrmSetEndBtn); }
void DataWindow::Rc10_SelChange() { EnableCommit(*PkPrmSetEndBtn); }

// Clearance and central volume give k10 in both modes.
void DataWindow::Clearance2_TextChange() { k10Calc(); }
void DataWindow::Clearance2_SelChange() {
  EnableCommit(*PkPrmSetEndBtn);
  k10Calc();
}
void DataWindow::Clearance2_LostFocus() { k10Calc(); }
bool DataWindow::Clearance2_KeyDown(const std::string&) {
  k10Calc();
  return false;
}
void DataWindow::VolDistr2_TextChange() { k10Calc(); }
void DataWindow::VolDistr2_SelChange() {
  EnableCommit(*PkPrmSetEndBtn);
  k10Calc();
}
void DataWindow::VolDistr2_LostFocus() { k10Calc(); }
bool DataWindow::VolDistr2_KeyDown(const std::string&) {
  k10Calc();
  return false;
}

// A new k10 (typed CL or Vc, a stored set, the parameter scan) carries on to the rates computed in the current
// mode: α and β in the k12/k21 mode, and k21 and k12 in the α/β mode, which would otherwise keep rates formed from
// the previous k10 (after a clearance that is not a number, from a k10 no longer shown at all).
void DataWindow::Rc10_TextChange() {
  if (KRadioButton->Value()) {
    AlphBetaCalc();
  } else if (ERadioButton->Value()) {
    k12k21Calc();
  }
}

void DataWindow::Rc12_TextChange() {
  if (KRadioButton->Value()) AlphBetaCalc();
}
void DataWindow::Rc12_SelChange() {
  EnableCommit(*PkPrmSetEndBtn);
  Rc12_TextChange();
}
void DataWindow::Rc12_LostFocus() { Rc12_TextChange(); }
bool DataWindow::Rc12_KeyDown(const std::string&) {
  Rc12_TextChange();
  return false;
}
void DataWindow::Rc21_TextChange() {
  if (KRadioButton->Value()) AlphBetaCalc();
}
void DataWindow::Rc21_SelChange() {
  EnableCommit(*PkPrmSetEndBtn);
  Rc21_TextChange();
}
void DataWindow::Rc21_LostFocus() { Rc21_TextChange(); }
bool DataWindow::Rc21_KeyDown(const std::string&) {
  Rc21_TextChange();
  return false;
}

void DataWindow::alpha_TextChange() {
  if (ERadioButton->Value()) k12k21Calc();
}
void DataWindow::alpha_SelChange() {
  EnableCommit(*PkPrmSetEndBtn);
  alpha_TextChange();
}
void DataWindow::alpha_LostFocus() { alpha_TextChange(); }
bool DataWindow::alpha_KeyDown(const std::string&) {
  alpha_TextChange();
  return false;
}
void DataWindow::beta_TextChange() {
  if (ERadioButton->Value()) k12k21Calc();
}
void DataWindow::beta_SelChange() {
  EnableCommit(*PkPrmSetEndBtn);
  beta_TextChange();
}
void DataWindow::beta_LostFocus() { beta_TextChange(); }
bool DataWindow::beta_KeyDown(const std::string&) {
  beta_TextChange();
  return false;
}

void DataWindow::KRadioButton_Action() {
  alpha->SetReadOnly(true);
  beta->SetReadOnly(true);
  Rc12->SetReadOnly(false);
  Rc21->SetReadOnly(false);
}
void DataWindow::ERadioButton_Action() {
  Rc12->SetReadOnly(true);
  Rc21->SetReadOnly(true);
  alpha->SetReadOnly(false);
  beta->SetReadOnly(false);
}

// ================================================================ model buttons and New

// The model shown is the model evaluated, at once, before any commit.
void DataWindow::OneCompButton_Action() {
  PkPanel->SetValue(0);
  OneCompButton->SetValue(true);
  TwoCompButton->SetValue(false);
  DMdl::CompMdl = 0;
}
void DataWindow::TwoCompButton_Action() {
  PkPanel->SetValue(1);
  OneCompButton->SetValue(false);
  TwoCompButton->SetValue(true);
  DMdl::CompMdl = 1;
}

// The one-compartment New keeps the fields, so that a new set can be derived from the one shown; the
// two-compartment New starts from empty fields.
void DataWindow::NewButton1_Action() {
  SetNameField1->SetFocus();
  PKSet1AppendButton->SetEnabled(true);
  PKSet1EditButton->SetEnabled(false);
  PKSet1KillButton->SetEnabled(false);
}
void DataWindow::NewButton2_Action() {
  DataClear2();
  SetNameField2->SetFocus();
  PKSet2AppendButton->SetEnabled(true);
  PKSet2EditButton->SetEnabled(false);
  PKSet2KillButton->SetEnabled(false);
}
