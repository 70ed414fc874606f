// The clearance estimators: creatinine clearance, digoxin, vancomycin, cibenzoline and teicoplanin, and the
// clearance buttons that open them. The equations are in model/ClearanceEstimators; these handlers read the
// fields, check them, show the results and copy them into a parameter page.
//
// A result that is not a finite positive number (a zero weight, an age outside the children's equation, a zero
// serum creatinine) is shown as "---", is never copied into a parameter page, and the user is told why. A Set
// button is enabled only while its tab shows a valid result, and copies nothing else.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Format.h"
#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "datawindow/FieldChecks.h"
#include "model/ClearanceEstimators.h"
#include "model/DMdl.h"
#include "shell/AlartWindow.h"
#include "ui/MsgBox.h"

namespace CE = ClearanceEstimators;

namespace {
constexpr const char* kNoResult = "---";
constexpr const char* kEnterCreatinineClearance = "クレアチニン・クリアランスを入力して下さい";
constexpr const char* kCalculateCreatinineClearance = "クレアチニンクリアランス推定値を計算して下さい。";
constexpr const char* kAdultEquationForChild = "小児のクレアチニンクリアランス推定には不適です。";
constexpr const char* kNoEstimateForWeight = "体重が正の数ではないため推定できません。体重を確認して下さい。";
constexpr const char* kNoEstimateForChildAge = "この年齢では小児の式で推定できません。年齢を確認して下さい。";
constexpr const char* kNoEstimate = "推定値が正の数になりません。入力値を確認して下さい。";
constexpr const char* kTeicoplaninEquation = "CL(L/hr) = 0.00498 × Clcr(mL/min) + 0.00426 × 体重";
constexpr const char* kTeicoplaninAlbuminEquation = "CL(L/hr) = 0.0117 × Clcr(mL/min)/Alb値 + 0.00468 × 体重";

// A shown result that a Set button may copy: wholly a number, above zero, as the field shows it.
bool IsShownEstimate(const std::string& text) {
  const std::optional<double> value = TypedNumber(text);
  return value && *value > 0;
}

// Writes the results of one calculation; each value that is no estimate, or that would show as zero, shows "---".
class Results {
 public:
  void Write(EditField& field, double value, std::string_view pattern) {
    std::string text = Format(value, pattern);
    if (!CE::IsEstimate(value) || !IsShownEstimate(text)) {
      text = kNoResult;
      valid_ = false;
    }
    field.SetText(text);
  }
  bool Valid() const { return valid_; }

 private:
  bool valid_ = true;
};

// Enables the tab's Set button only for a valid result, and tells the user why a result was refused.
void Conclude(const Results& results, PushButton& setButton, double weightKg, const char* otherwise = kNoEstimate) {
  setButton.SetEnabled(results.Valid());
  if (results.Valid()) return;
  MsgBox(CE::IsEstimate(weightKg) ? otherwise : kNoEstimateForWeight);
}

// A check failed: its message in the warning dialog.
bool Refused(bool failed, const std::string& message) {
  if (failed) AlartWindow::Warn(message);
  return failed;
}

// The message of a check; the field named receives the focus.
bool Fails(std::string& message, const std::string& text, EditField& focus) {
  message = text;
  focus.SetFocus();
  return true;
}

// The first of the fields an equation reads whose text is not wholly a number ("1,2" must not enter as 1, nor
// "abc" as 0): its message names it.
bool FailsAsNumber(std::string& message, std::initializer_list<std::pair<EditField*, const char*>> fields) {
  for (const auto& [field, label] : fields)
    if (FailsAsNumber(message, label, field)) return true;
  return false;
}

// Switching a use-CLcr box off from its own Action fires that Action again; the nested call does nothing.
bool revertingUseBox = false;

// The use-CLcr boxes: the field takes the CLcr tab's mL/min result and is locked, or is emptied and unlocked.
// Without a result to take, the note and the box back off; the field keeps its text and state.
void TakeCreatinineClearance(CheckBox& box, EditField& field, const EditField& creatinineClearance) {
  if (revertingUseBox) return;
  if (!IsShownEstimate(creatinineClearance.Text())) {
    MsgBox(kCalculateCreatinineClearance);
    revertingUseBox = true;
    struct Restore {
      ~Restore() { revertingUseBox = false; }
    } restore;
    box.SetValue(false);
    return;
  }
  if (box.Value()) {
    field.SetText(creatinineClearance.Text());
    field.SetReadOnly(true);
  } else {
    field.SetText("");
    field.SetReadOnly(false);
  }
}

// Copies a shown result into a parameter field; nothing when the tab shows none.
void SetParameter(EditField& parameter, const EditField& result) {
  if (IsShownEstimate(result.Text())) parameter.SetText(result.Text());
}
}  // namespace

// ================================================================ the panel

void DataWindow::CLTabPanelInit() {
  for (PushButton* set : {CLcrSetButton, DgxSetBottum, VCMSetButton, CIBSetButton, TEICOSetButton})
    set->SetEnabled(false);
  // The albumin field follows its box, so that the albumin check never sends the focus to a disabled field.
  TEICOAlb->SetEnabled(TEICOAlbCB->Value());
  if (DMdl::CompMdl == 0) {
    const std::string weight = Parameters.BodyWeight1->Text();
    CCbwField->SetText(weight);
    DgxBw->SetText(weight);
    VcmBwt->SetText(weight);
    Comp1Button->SetValue(true);
    Comp2Button->SetValue(false);
    Comp1PopupMenu->SetEnabled(true);
    Comp2PopupMenu->SetEnabled(false);
    for (::Control* c : std::initializer_list<::Control*>{CIBCLcrUse, CIBCLcr, CIBClCalcBtn, TEICOClCalcBtn})
      c->SetEnabled(false);
  } else {
    const std::string weight = Parameters.BodyWeight2->Text();
    CCbwField->SetText(weight);
    DgxBw->SetText(weight);
    VcmBwt->SetText(weight);
    CIBBw->SetText(weight);
    TEICOBw->SetText(weight);
    BioA->SetText(Parameters.BioAvail2->Text());
    Comp1Button->SetValue(false);
    Comp2Button->SetValue(true);
    Comp1PopupMenu->SetEnabled(false);
    Comp2PopupMenu->SetEnabled(true);
    // The Set buttons wait for a result.
    for (::Control* c : std::initializer_list<::Control*>{CIBCLcrUse, CIBCLcr, CIBClCalcBtn, TEICOClCalcBtn})
      c->SetEnabled(true);
  }
  TEICOCalcEq->SetText(kTeicoplaninEquation);
  Comp1EstEq(0) = "CL(L/hr) = 0.69 × CLcr(L/hr) + 0.05    Vd=0.47(L/kg)";
  Comp1EstEq(1) = "CL(mL/min) = 0.771 × Clcr(mL/min) + 18.9   Vd=0.69(L/kg)";
  Comp1EstEq(2) = "CL(mL/min) = 0.689 × Clcr(mL/min) + 3.66   Vd=0.87(L/kg)";
  Comp1EstEq(3) = "CL(mL/min/kg) = 0.0075 ×\u3000Cl(mL/min/kg) + 0.04  Vd=0.47(L/kg)";
  Comp1EstEq(4) = "CL(L/hr) = 年齢と体重にて計算   Vd=0.522(L/kg)";
}

void DataWindow::CLTabPanel_Change() { AgeOfChild->SetText(CCyearField->Text()); }

// The body weight typed on the CLcr tab is the current model's: it reaches that page and the other tabs.
void DataWindow::CCbwField_TextChange() {
  const std::string weight = CCbwField->Text();
  if (DMdl::CompMdl == 0) {
    Parameters.BodyWeight1->SetText(weight);
    DgxBw->SetText(weight);
  } else {
    Parameters.BodyWeight2->SetText(weight);
    CIBBw->SetText(weight);
    TEICOBw->SetText(weight);
  }
  VcmBwt->SetText(weight);
}

void DataWindow::CCbwField_SelChange() { CCbwField_TextChange(); }

// ================================================================ creatinine clearance

bool DataWindow::CGerrCheck(std::string& message) {
  message.clear();
  if (CCbwField->Text().empty()) return Fails(message, "体重を入力して下さい", *CCbwField);
  if (CCyearField->Text().empty()) return Fails(message, "年令を入力して下さい", *CCyearField);
  if (CCscField->Text().empty()) return Fails(message, "血清クレアチニン値を入力して下さい", *CCscField);
  if (FailsAsNumber(message, {{CCbwField, "体重"}, {CCyearField, "年齢"}, {CCscField, "血清クレアチニン値"}}))
    return true;
  // Only the children's equation reads the height.
  return EstEqMenu->ListIndex() == CE::Paediatric && FailsAsNumber(message, {{CCHtField, "身長"}});
}

void DataWindow::EstEqMenu_Change() {
  const bool children = EstEqMenu->ListIndex() == CE::Paediatric;
  for (::Control* c : std::initializer_list<::Control*>{CCHtField, HtText, CmText}) c->SetEnabled(children);
  for (::Control* c : std::initializer_list<::Control*>{SexGroupBox, MaleButton, FemaleButton}) c->SetEnabled(!children);
}

void DataWindow::calcButton_Action() {
  const CE::CreatinineInput input{.weightKg = CDbl(CCbwField->Text()),
                                  .ageYears = CDbl(CCyearField->Text()),
                                  .serumCreatinine = CDbl(CCscField->Text()),
                                  .heightCm = CDbl(CCHtField->Text()),
                                  .female = FemaleButton->Value()};
  std::string message;
  if (Refused(CGerrCheck(message), message)) return;
  const int equation = EstEqMenu->ListIndex();
  if (CE::WarnsForChildAge(equation, input.ageYears)) MsgBox(kAdultEquationForChild);
  const CE::CreatinineClearanceUnits clcr = CE::InUnits(CE::CreatinineClearance(equation, input), input.weightKg);
  Results results;
  results.Write(*CCrmLmin, clcr.mLPerMin, "###.000");
  results.Write(*CCrLhr, clcr.lPerHr, "##.000");
  results.Write(*CCrLhrkg, clcr.lPerHrPerKg, "#.000");
  // The vancomycin tab works from this clearance in L/hr; without one it asks for it.
  CLcrforVCM->SetText(IsShownEstimate(CCrLhr->Text()) ? CCrLhr->Text() : "");
  Conclude(results, *CLcrSetButton, input.weightKg);
}

void DataWindow::ClearButton_Action() {
  for (EditField* f : {CCyearField, CCscField, CCrLhrkg, CCrLhr, CCrmLmin, CLcrforVCM}) f->SetText("");
  CLcrSetButton->SetEnabled(false);
}

void DataWindow::CLcrSetButton_Action() { SetParameter(*Parameters.Clearance1, *CCrLhrkg); }

// ================================================================ digoxin

// The creatinine clearance is required even with the use-CLcr box on: the tab's Clear empties the copy.
bool DataWindow::DXerrCheck(std::string& message) {
  message.clear();
  if (DgxBw->Text().empty()) return Fails(message, "体重を入力して下さい", *DgxBw);
  if (DgxCCr->Text().empty()) return Fails(message, kEnterCreatinineClearance, *DgxCCr);
  return FailsAsNumber(message, {{DgxBw, "体重"}, {DgxCCr, "クレアチニン・クリアランス"}});
}

void DataWindow::CGClUse_Action() { TakeCreatinineClearance(*CGClUse, *DgxCCr, *CCrmLmin); }

void DataWindow::DxClCalcButton_Action() {
  std::string message;
  if (Refused(DXerrCheck(message), message)) return;
  const double weight = Val(DgxBw->Text());
  const CE::DigoxinEstimate digoxin = CE::Digoxin(Val(DgxCCr->Text()), weight, CHF->Value());
  Results results;
  results.Write(*DgxCLmLmin, digoxin.clearanceMLPerMin, "##.000");
  results.Write(*DgxCLLhrkg, digoxin.clearanceLPerHrPerKg, "##.000");
  results.Write(*DgxVdL, digoxin.volumeL, "##.000");
  results.Write(*DgxVdLkg, digoxin.volumeLPerKg, "##.000");
  Conclude(results, *DgxSetBottum, weight);
}

void DataWindow::ClearButton2_Action() {
  for (EditField* f : {DgxCCr, DgxCLLhrkg, DgxCLmLmin, DgxVdL, DgxVdLkg}) f->SetText("");
  DgxSetBottum->SetEnabled(false);
}

void DataWindow::DgxSetBottum_Action() {
  if (!IsShownEstimate(DgxCLLhrkg->Text()) || !IsShownEstimate(DgxVdLkg->Text())) return;
  Parameters.Clearance1->SetText(DgxCLLhrkg->Text());
  Parameters.VolDistr1->SetText(DgxVdLkg->Text());
}

// ================================================================ vancomycin

bool DataWindow::VCMerrCheck(std::string& message) {
  message.clear();
  if (CLcrforVCM->Text().empty()) return Fails(message, kEnterCreatinineClearance, *CLcrforVCM);
  if (Comp1Button->Value() && Comp1PopupMenu->ListIndex() == 4 && AgeOfChild->Text().empty())
    return Fails(message, "年齢（Age）を入力してください", *AgeOfChild);
  if (FailsAsNumber(message, {{CLcrforVCM, "クレアチニン・クリアランス"}, {VcmBwt, "体重"}})) return true;
  return Comp1Button->Value() && Comp1PopupMenu->ListIndex() == 4 && FailsAsNumber(message, {{AgeOfChild, "年齢"}});
}

// A result of one model's equations is not set into the other model's page: choosing the other model waits for
// a new calculation.
void DataWindow::Comp1Button_Action() {
  if (!Comp1Button->Value()) return;
  Comp1PopupMenu->SetEnabled(true);
  Comp2PopupMenu->SetEnabled(false);
  VCMSetButton->SetEnabled(false);
}

void DataWindow::Comp2Button_Action() {
  if (!Comp2Button->Value()) return;
  Comp2PopupMenu->SetEnabled(true);
  Comp1PopupMenu->SetEnabled(false);
  VCMSetButton->SetEnabled(false);
}

void DataWindow::Comp1PopupMenu_Change() {
  const int equation = Comp1PopupMenu->ListIndex();
  if (Comp1EstEq.InBounds(equation)) CLCalcEq->SetText(Comp1EstEq(equation));
  for (::Control* c : std::initializer_list<::Control*>{AgeOfChild, AgeText, YearsText}) c->SetEnabled(equation == 4);
}

void DataWindow::VCMCalcBtn_Action() {
  const double clcr = CDbl(CLcrforVCM->Text());
  const double weight = CDbl(VcmBwt->Text());
  std::string message;
  if (Refused(VCMerrCheck(message), message)) return;
  const bool oneCompartment = Comp1Button->Value();
  const int equation = oneCompartment ? Comp1PopupMenu->ListIndex() : Comp2PopupMenu->ListIndex();
  const double age = CDbl(AgeOfChild->Text());
  const CE::ClearanceAndVolume vcm = oneCompartment ? CE::VancomycinOneCompartment(equation, clcr, weight, age)
                                                    : CE::VancomycinTwoCompartment(equation, clcr, weight);
  Results results;
  results.Write(*VCMClLhr, vcm.clearanceLPerHr, "##.000");
  results.Write(*VCMClLhrkg, CE::PerKg(vcm.clearanceLPerHr, weight), "##.000");
  results.Write(*VCMVdLkg, CE::PerKg(vcm.volumeL, weight), "##.000");
  results.Write(*VCMVdL, vcm.volumeL, "##.000");
  const bool childAgeOutside =
      oneCompartment && equation == 4 && !CE::IsEstimate(CE::VancomycinChildClearancePerKg(age));
  Conclude(results, *VCMSetButton, weight, childAgeOutside ? kNoEstimateForChildAge : kNoEstimate);
}

void DataWindow::VCMSetButton_Action() {
  if (!IsShownEstimate(VCMClLhrkg->Text()) || !IsShownEstimate(VCMVdLkg->Text())) return;
  const bool oneCompartment = Comp1Button->Value();
  (oneCompartment ? Parameters.Clearance1 : Parameters.Clearance2)->SetText(VCMClLhrkg->Text());
  (oneCompartment ? Parameters.VolDistr1 : Parameters.VolDistr2)->SetText(VCMVdLkg->Text());
}

// ================================================================ cibenzoline

// As the digoxin check, the creatinine clearance is required whichever way it came.
bool DataWindow::CIBerrCheck(std::string& message) {
  message.clear();
  if (CIBCLcr->Text().empty()) return Fails(message, kEnterCreatinineClearance, *CIBCLcr);
  // Under the one-compartment choice nothing is computed (its handler says why), so nothing more is read.
  return !Comp1Button->Value() &&
         FailsAsNumber(message, {{CIBCLcr, "クレアチニン・クリアランス"}, {CIBBw, "体重"}, {BioA, "生物学的利用率"}});
}

void DataWindow::CIBCLcrUse_Action() { TakeCreatinineClearance(*CIBCLcrUse, *CIBCLcr, *CCrmLmin); }

void DataWindow::CIBClCalcBtn_Action() {
  const double clcr = CDbl(CIBCLcr->Text());
  const double weight = CDbl(CIBBw->Text());
  const double bioavailability = CDbl(BioA->Text());
  std::string message;
  if (Refused(CIBerrCheck(message), message)) return;
  // Cibenzoline has a two-compartment equation only: under the one-compartment choice nothing is computed.
  if (Comp1Button->Value()) {
    MsgBox("Cibenzolineは2-Compartment Modelでシミュレーションします");
    return;
  }
  const double clearance = CE::Cibenzoline(bioavailability, clcr);
  Results results;
  results.Write(*CIBClLhr, clearance, "##.000");
  results.Write(*CIBClLhrkg, CE::PerKg(clearance, weight), "##.000");
  Conclude(results, *CIBSetButton, weight);
}

void DataWindow::CIBSetButton_Action() { SetParameter(*Parameters.Clearance2, *CIBClLhrkg); }

// ================================================================ teicoplanin

bool DataWindow::TEICOerrCheck(std::string& message) {
  message.clear();
  if (TEICOCLcr->Text().empty()) return Fails(message, kEnterCreatinineClearance, *TEICOCLcr);
  if (TEICOAlbCB->Value() && TEICOAlb->Text().empty()) return Fails(message, "アルブミン値を入力して下さい", *TEICOAlb);
  if (Comp1Button->Value()) return false;
  if (FailsAsNumber(message, {{TEICOCLcr, "クレアチニン・クリアランス"}, {TEICOBw, "体重"}})) return true;
  return TEICOAlbCB->Value() && FailsAsNumber(message, {{TEICOAlb, "アルブミン値"}});
}

void DataWindow::TEICOCLcrUse_Action() { TakeCreatinineClearance(*TEICOCLcrUse, *TEICOCLcr, *CCrmLmin); }

void DataWindow::TEICOAlbCB_Action() {
  const bool albumin = TEICOAlbCB->Value();
  TEICOAlb->SetEnabled(albumin);
  TEICOCalcEq1->SetText(albumin ? kTeicoplaninAlbuminEquation : kTeicoplaninEquation);
}

void DataWindow::TEICOClCalcBtn_Action() {
  const double clcr = CDbl(TEICOCLcr->Text());
  const double weight = CDbl(TEICOBw->Text());
  const double albumin = CDbl(TEICOAlb->Text());
  std::string message;
  if (Refused(TEICOerrCheck(message), message)) return;
  if (Comp1Button->Value()) {
    MsgBox("Teicoplaninは2-Compartment Modelでシミュレーションします");
    return;
  }
  const double clearance =
      TEICOAlbCB->Value() ? CE::TeicoplaninWithAlbumin(clcr, albumin, weight) : CE::Teicoplanin(clcr, weight);
  Results results;
  results.Write(*TEICOClLhr, clearance, "##.000");
  results.Write(*TEICOClLhrkg, CE::PerKg(clearance, weight), "##.000");
  Conclude(results, *TEICOSetButton, weight);
}

void DataWindow::TEICOSetButton_Action() { SetParameter(*Parameters.Clearance2, *TEICOClLhrkg); }
