// The clearance-estimator tabs of the open data window: their set-up for each model, the body weight typed on the
// CLcr tab, the calculations with their checks and notes, the use-CLcr boxes, and where each Set button writes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "datawindow/DataWindow.h"
#include "datawindow/DataWindowFixture.h"
#include "model/ClearanceEstimators.h"
#include "model/DMdl.h"
#include "model/ParameterFormulas.h"
#include "support/TempFolder.h"
#include "ui/app/Harness.h"

namespace {
// Expected dialog texts. kEnterCLcr is the warning (AlartWindow) for an empty creatinine clearance
// field. kCalculateCLcr is the note (MsgBox) for a use-CLcr box with no CLcr result. The last
// three are the notes shown beside a "---" result.
constexpr const char* kEnterCLcr = "クレアチニン・クリアランスを入力して下さい";
constexpr const char* kCalculateCLcr = "クレアチニンクリアランス推定値を計算して下さい。";
constexpr const char* kNoEstimateForWeight = "体重が正の数ではないため推定できません。体重を確認して下さい。";
constexpr const char* kNoEstimateForChildAge = "この年齢では小児の式で推定できません。年齢を確認して下さい。";
constexpr const char* kNoEstimate = "推定値が正の数になりません。入力値を確認して下さい。";

// Returns the texts the harness recorded for one dialog kind, in the order they were shown.
// "MsgBox" and "AlartWindow" are the only kinds these tests read.
std::vector<std::string> Shown(const std::string& kind) {
  std::vector<std::string> texts;
  for (const auto& message : Harness::Messages())
    if (message.Kind == kind) texts.push_back(message.Text);
  return texts;
}

// The field that has the focus in its window, or gets it back when the window is active again after a dialog.
bool HoldsTheFocus(const Control& field) {
  QWidget* widget = field.Widget();
  return widget->window()->focusWidget() == widget;
}

// Returns the texts of the fields in the order given, so one EXPECT_EQ can compare a whole row of
// results.
std::vector<std::string> Texts(const std::vector<EditField*>& fields) {
  std::vector<std::string> texts;
  for (const EditField* f : fields) texts.push_back(f->Text());
  return texts;
}

// Fixture for the clearance tabs of the data window. Each test starts with the window on the same
// page that Reopen sets.
class ClearanceTabsTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    w->DataSetPanel->SetValue(2);
  }

  // A fresh program and data window on the parameter page, for each case of a table.
  void Reopen() {
    // Clears program state first, then points the default parameter file into the test's folder.
    // Each case of a table then starts from a new window rather than the one the previous case
    // left.
    DovixTest::ResetProgramState();
    DMdl::DefaultParamFile = folder.File("ParameterSet");
    w = DataWindow::ImplicitInstance();
    w->DataSetPanel->SetValue(2);
  }

  // True when neither a note nor a warning has been recorded.
  static bool NoMessages() { return Shown("MsgBox").empty() && Shown("AlartWindow").empty(); }

  // The page of `model` with a body weight (and for two compartments a bioavailability), then its clearance
  // button, as the user opens the estimators. The panel is disabled until then.
  void OpenEstimators(int model, const std::string& weight = "60") {
    // Disabled here so that the test can see the clearance button enable the panel again.
    w->Clearance.CLTabPanel->SetEnabled(false);
    w->Parameters.PkPanel->SetValue(model);
    // Model 0 uses the one-compartment fields and model 1 the two-compartment ones. Set-up later
    // copies the bioavailability 0.9 to the cibenzoline tab's BioA.
    if (model == 0) {
      w->Parameters.BodyWeight1->SetText(weight);
      ASSERT_TRUE(w->Parameters.CLSetButton1->Press());
    } else {
      w->Parameters.BodyWeight2->SetText(weight);
      w->Parameters.BioAvail2->SetText("0.9");
      ASSERT_TRUE(w->Parameters.CLSetButton2->Press());
    }
  }

  // A Cockcroft-Gault estimate for a man of 40 years, 60 kg, serum creatinine 1.0: 83.333 mL/min.
  void CalculateCreatinineClearance() {
    // Worked: (140 − 40) × 60 / (72 × 1.0) = 83.333 mL/min. That is 5.000 L/hr, or 0.0833 L/hr/kg
    // at 60 kg.
    w->Clearance.CCbwField->SetText("60");
    w->Clearance.CCyearField->SetText("40");
    w->Clearance.CCscField->SetText("1.0");
    w->Clearance.calcButton->Press();
  }
};

TEST_F(ClearanceTabsTest, SetUpPreparesEveryTabForTheCurrentModel) {
  // Both models run in one window, so the second pass also shows set-up undoing what the first
  // pass left.
  for (int model : {0, 1}) {
    SCOPED_TRACE(model);
    // Leftovers of an earlier use: every Set button enabled, the albumin box on.
    for (PushButton* b : {w->Clearance.CLcrSetButton, w->Clearance.DgxSetBottum, w->Clearance.VCMSetButton,
                          w->Clearance.CIBSetButton, w->Clearance.TEICOSetButton})
      b->SetEnabled(true);
    // A box that is on while its field is disabled is out of step. Set-up must bring the field
    // back in line with the box.
    w->Clearance.TEICOAlbCB->SetValue(true);
    w->Clearance.TEICOAlb->SetEnabled(false);
    OpenEstimators(model, "72");
    const bool two = model == 1;

    EXPECT_TRUE(w->Clearance.CLTabPanel->Enabled());
    for (PushButton* b : {w->Clearance.CLcrSetButton, w->Clearance.DgxSetBottum, w->Clearance.VCMSetButton,
                          w->Clearance.CIBSetButton, w->Clearance.TEICOSetButton})
      EXPECT_FALSE(b->Enabled()) << b->Name();
    EXPECT_TRUE(w->Clearance.TEICOAlb->Enabled());  // it follows its box
    // The vancomycin radios and their equation menus follow the model. The cibenzoline and
    // teicoplanin controls are live only for two compartments.
    EXPECT_EQ(w->Clearance.Comp1Button->Value(), !two);
    EXPECT_EQ(w->Clearance.Comp2Button->Value(), two);
    EXPECT_EQ(w->Clearance.Comp1PopupMenu->Enabled(), !two);
    EXPECT_EQ(w->Clearance.Comp2PopupMenu->Enabled(), two);
    for (Control* c : std::vector<Control*>{w->Clearance.CIBCLcrUse, w->Clearance.CIBCLcr, w->Clearance.CIBClCalcBtn,
                                            w->Clearance.TEICOClCalcBtn})
      EXPECT_EQ(c->Enabled(), two) << c->Name();
    // Set-up copies the weight typed on the parameter page (72) to every weight field of the open
    // model's tabs. For two compartments it also copies the bioavailability 0.9.
    EXPECT_EQ(Texts({w->Clearance.CCbwField, w->Clearance.DgxBw, w->Clearance.VcmBwt}),
              std::vector<std::string>(3, "72"));
    if (two) {
      EXPECT_EQ(Texts({w->Clearance.CIBBw, w->Clearance.TEICOBw, w->Clearance.BioA}),
                (std::vector<std::string>{"72", "72", "0.9"}));
    }
    EXPECT_EQ(w->TEICOCalcEq->Text(), "CL(L/hr) = 0.00498 × Clcr(mL/min) + 0.00426 × 体重");
    EXPECT_EQ(w->Clearance.Comp1EstEq(3), "CL(mL/min/kg) = 0.0075 ×\u3000Cl(mL/min/kg) + 0.04  Vd=0.47(L/kg)");
    EXPECT_EQ(w->Clearance.Comp1EstEq(4), "CL(L/hr) = 年齢と体重にて計算   Vd=0.522(L/kg)");
    // Set-up is run again through the button's action with the box off, and this turns the field
    // off. The field follows the box on every run, not only the first.
    w->Clearance.TEICOAlbCB->SetValue(false);
    w->Parameters.CLSetButton1_Action();
    EXPECT_FALSE(w->Clearance.TEICOAlb->Enabled());
  }
}

TEST_F(ClearanceTabsTest, TheWeightTypedOnTheCreatinineTabReachesTheCurrentModelOnly) {
  for (int model : {0, 1}) {
    SCOPED_TRACE(model);
    // Every weight is then set to 50 by hand, so only the fields that follow CCbwField change to
    // 64.
    OpenEstimators(model, "50");
    w->Parameters.BodyWeight1->SetText("50");
    w->Parameters.BodyWeight2->SetText("50");
    for (EditField* f : {w->Clearance.DgxBw, w->Clearance.VcmBwt, w->Clearance.CIBBw, w->Clearance.TEICOBw})
      f->SetText("50");
    w->Clearance.CCbwField->SetText("64");
    // For model 0 the new weight reaches BodyWeight1 and DgxBw. For model 1 it reaches
    // BodyWeight2, CIBBw and TEICOBw. VcmBwt takes it under either model.
    const std::string one = model == 0 ? "64" : "50";
    const std::string two = model == 1 ? "64" : "50";
    EXPECT_EQ(Texts({w->Parameters.BodyWeight1, w->Clearance.DgxBw, w->Parameters.BodyWeight2, w->Clearance.CIBBw,
                     w->Clearance.TEICOBw, w->Clearance.VcmBwt}),
              (std::vector<std::string>{one, one, two, two, two, "64"}));
  }
}

// Every calculation through the window, with the numbers of the worked examples.
TEST_F(ClearanceTabsTest, EachTabShowsTheWorkedExamples) {
  // Controls are named by member pointers because Reopen builds a new window for each case. Each
  // pointer is applied to that case's w->Clearance.
  struct Case {
    const char* example;
    int model;
    std::function<void(ClearanceTabs&)> enter;
    PushButton* ClearanceTabs::*button;
    std::vector<EditField* ClearanceTabs::*> fields;
    std::vector<std::string> shown;
  };
  using T = ClearanceTabs;
  const std::vector<Case> cases = {
      {"Cockcroft-Gault female", 0,
       [](T& t) {
         // Female is 0.8 of the male 83.333, giving 66.667 mL/min. Then 66.667 × 60 / 1000 = 4.000
         // L/hr, and 4.000 / 60 = 0.0667 L/hr/kg. The L/hr value is also copied to the vancomycin
         // tab.
         t.FemaleButton->SetValue(true);
         t.CCbwField->SetText("60"), t.CCyearField->SetText("40"), t.CCscField->SetText("1.0");
       },
       &T::calcButton, {&T::CCrmLmin, &T::CCrLhr, &T::CCrLhrkg, &T::CLcrforVCM},
       {"66.667", "4.000", "0.0667", "4.000"}},
      // A serum creatinine typed in µmol/L: a tiny estimate, but a positive one, shown with its digits.
      {"Cockcroft-Gault with a serum creatinine of 150", 0,
       [](T& t) { t.CCbwField->SetText("50"), t.CCyearField->SetText("80"), t.CCscField->SetText("150"); },
       &T::calcButton, {&T::CCrmLmin, &T::CCrLhr, &T::CCrLhrkg, &T::CLcrforVCM},
       {"0.278", "0.0167", "0.000333", "0.0167"}},
      {"Jelliffe male", 0,
       [](T& t) {
         // Index 1 of the equation menu. 70.286 fits 82 × 60 / 70, where 82 = 98 − 0.8 × (40 −
         // 20).
         t.EstEqMenu->SetListIndex(1);
         t.CCbwField->SetText("60"), t.CCyearField->SetText("40"), t.CCscField->SetText("1.0");
       },
       &T::calcButton, {&T::CCrmLmin}, {"70.286"}},
      {"children", 0,
       [](T& t) {
         // Index 2, the children's equation, reads the height. 59.135 mL/min gives 3.548 L/hr, and
         // 0.177 L/hr/kg at 20 kg.
         t.EstEqMenu->SetListIndex(2);
         t.FemaleButton->SetValue(true);  // no part in the children's equation
         t.CCbwField->SetText("20"), t.CCyearField->SetText("5"), t.CCscField->SetText("0.4");
         t.CCHtField->SetText("110");
       },
       &T::calcButton, {&T::CCrmLmin, &T::CCrLhr, &T::CCrLhrkg, &T::CLcrforVCM},
       {"59.135", "3.548", "0.177", "3.548"}},
      {"digoxin", 0, [](T& t) { t.DgxCCr->SetText("80"); }, &T::DxClCalcButton,
       {&T::DgxCLmLmin, &T::DgxCLLhrkg, &T::DgxVdL, &T::DgxVdLkg}, {"128.000", "0.128", "476.000", "7.933"}},
      {"digoxin with heart failure", 0,
       [](T& t) {
         // At 60 kg the digoxin numbers fit 0.8 × 60 + 80 = 128 mL/min without heart failure and
         // 0.33 × 60 + 0.9 × 80 = 91.8 with it. The volume fits 3.8 × 60 + 3.1 × 80 = 476 L in
         // both cases.
         t.CHF->SetValue(true);
         t.DgxCCr->SetText("80");
       },
       &T::DxClCalcButton, {&T::DgxCLmLmin, &T::DgxCLLhrkg, &T::DgxVdL}, {"91.800", "0.0918", "476.000"}},
      {"vancomycin Burton", 0, [](T& t) { t.CLcrforVCM->SetText("6"); }, &T::VCMCalcBtn,
       {&T::VCMClLhr, &T::VCMClLhrkg, &T::VCMVdL, &T::VCMVdLkg}, {"4.190", "0.0698", "28.200", "0.470"}},
      {"vancomycin Ducharme", 0,
       [](T& t) {
         // Ducharme, by the caption set for index 1: 6 L/hr is read as 100 mL/min. So 0.771 × 100
         // + 18.9 = 96 mL/min = 5.760 L/hr, and 0.69 × 60 = 41.4 L.
         t.Comp1PopupMenu->SetListIndex(1);
         t.CLcrforVCM->SetText("6");
       },
       &T::VCMCalcBtn, {&T::VCMClLhr, &T::VCMVdL}, {"5.760", "41.400"}},
      {"vancomycin Matzke", 0,
       [](T& t) {
         // Matzke's volume of 52.2 L is 0.87 L/kg at the set-up weight of 60 kg. Burton and
         // Uaamnuichai both give 28.2 L, which is 0.47 L/kg.
         t.Comp1PopupMenu->SetListIndex(2);
         t.CLcrforVCM->SetText("6");
       },
       &T::VCMCalcBtn, {&T::VCMClLhr, &T::VCMVdL}, {"4.354", "52.200"}},
      {"vancomycin Uaamnuichai", 0,
       [](T& t) {
         t.Comp1PopupMenu->SetListIndex(3);
         t.CLcrforVCM->SetText("6");
       },
       &T::VCMCalcBtn, {&T::VCMClLhr, &T::VCMVdL}, {"2.844", "28.200"}},
      {"vancomycin children at half a year", 0,
       [](T& t) {
         // The children's equation reads this tab's age and the weight from CCbwField: 0.522 L/kg
         // × 20 kg = 10.44 L.
         t.CCbwField->SetText("20");
         t.Comp1PopupMenu->SetListIndex(4);
         t.CLcrforVCM->SetText("6");
         t.AgeOfChild->SetText("0.5");
       },
       &T::VCMCalcBtn, {&T::VCMClLhr, &T::VCMVdL, &T::VCMVdLkg}, {"1.761", "10.440", "0.522"}},
      {"vancomycin children at 11 years", 0,
       [](T& t) {
         // At 11 years the same weight gives a smaller clearance, 1.364 against 1.761 L/hr at half
         // a year, so the age takes part.
         t.CCbwField->SetText("20");
         t.Comp1PopupMenu->SetListIndex(4);
         t.CLcrforVCM->SetText("6");
         t.AgeOfChild->SetText("11");
       },
       &T::VCMCalcBtn, {&T::VCMClLhr}, {"1.364"}},
      {"vancomycin two compartments, TDM society", 1, [](T& t) { t.CLcrforVCM->SetText("6"); }, &T::VCMCalcBtn,
       {&T::VCMClLhr, &T::VCMVdL, &T::VCMVdLkg}, {"4.780", "17.520", "0.292"}},
      {"vancomycin two compartments, Rodvold", 1,
       [](T& t) {
         // Two-compartment volumes at 60 kg are 0.292 L/kg (17.52 L) for the default entry, 0.21
         // for Rodvold (12.6 L) and 0.14 for Hurst (8.4 L).
         t.Comp2PopupMenu->SetListIndex(1);
         t.CLcrforVCM->SetText("6");
       },
       &T::VCMCalcBtn, {&T::VCMClLhr, &T::VCMVdL}, {"4.680", "12.600"}},
      {"vancomycin two compartments, Hurst", 1,
       [](T& t) {
         t.Comp2PopupMenu->SetListIndex(2);
         t.CLcrforVCM->SetText("6");
       },
       &T::VCMCalcBtn, {&T::VCMClLhr, &T::VCMVdL}, {"5.309", "8.400"}},
      {"cibenzoline", 1, [](T& t) { t.CIBCLcr->SetText("50"); }, &T::CIBClCalcBtn, {&T::CIBClLhr, &T::CIBClLhrkg},
       {"20.718", "0.345"}},
      {"teicoplanin", 1,
       [](T& t) {
         // By the caption 0.00498 × Clcr + 0.00426 × weight: 0.2988 + 0.213 = 0.512 L/hr, and
         // 0.512 / 50 = 0.0102 L/hr/kg.
         t.CCbwField->SetText("50");
         t.TEICOCLcr->SetText("60");
       },
       &T::TEICOClCalcBtn, {&T::TEICOClLhr, &T::TEICOClLhrkg}, {"0.512", "0.0102"}},
      {"teicoplanin with albumin", 1,
       [](T& t) {
         // With albumin the caption becomes 0.0117 × Clcr / Alb + 0.00468 × weight: 0.234 + 0.234
         // = 0.468 L/hr.
         t.CCbwField->SetText("50");
         t.TEICOCLcr->SetText("60");
         t.TEICOAlbCB->SetValue(true);
         t.TEICOAlb->SetText("3");
       },
       &T::TEICOClCalcBtn, {&T::TEICOClLhr}, {"0.468"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    // Each case gets a fresh window, so no result, radio or menu choice carries over from an
    // earlier case.
    Reopen();
    OpenEstimators(c.model);
    c.enter(w->Clearance);
    PushButton& button = *(w->Clearance.*c.button);
    // Asserting on Press stops the case at once if the calculation button refused the press.
    ASSERT_TRUE(button.Press());
    std::vector<std::string> shown;
    for (EditField* ClearanceTabs::*field : c.fields) shown.push_back((w->Clearance.*field)->Text());
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(NoMessages());
  }
}

TEST_F(ClearanceTabsTest, TheAdultEquationsWarnBelowEighteenAndStillCalculate) {
  OpenEstimators(0);
  w->Clearance.CCbwField->SetText("60");
  w->Clearance.CCscField->SetText("1.0");
  // At 17 the equation warns and still gives (140 − 17) × 60 / 72 = 102.500. At 18 it gives 122 ×
  // 60 / 72 = 101.667 with no warning.
  w->Clearance.CCyearField->SetText("17");
  // The answer is scripted before the press that shows the note.
  Harness::AcknowledgeMsgBox();
  w->Clearance.calcButton->Press();
  EXPECT_EQ(Shown("MsgBox"), std::vector<std::string>{"小児のクレアチニンクリアランス推定には不適です。"});
  EXPECT_EQ(w->Clearance.CCrmLmin->Text(), "102.500");
  // The warning does not stop the Set button from being offered.
  EXPECT_TRUE(w->Clearance.CLcrSetButton->Enabled());
  w->Clearance.CCyearField->SetText("18");
  w->Clearance.calcButton->Press();  // no second message: none is scripted
  EXPECT_EQ(w->Clearance.CCrmLmin->Text(), "101.667");
}

// A failed check: its message in the warning dialog, the focus in the field, the earlier results and the Set
// button as they were.
TEST_F(ClearanceTabsTest, EachCheckNamesTheMissingEntryAndChangesNothing) {
  // focus is the field where the check must put the focus. result is a field of the same tab that
  // the failed check must leave as "earlier".
  struct Case {
    const char* example;
    int model;
    std::function<void(ClearanceTabs&)> enter;
    PushButton* ClearanceTabs::*button;
    std::string message;
    EditField* ClearanceTabs::*focus;
    EditField* ClearanceTabs::*result;
  };
  using T = ClearanceTabs;
  // Valid adult entries. Each case then empties or spoils one of them.
  const auto adult = [](T& t) {
    t.CCbwField->SetText("60"), t.CCyearField->SetText("40"), t.CCscField->SetText("1");
  };
  // A fresh window leaves the creatinine clearance fields empty, so an empty lambda is enough for
  // those cases. Weight and age typed on the CLcr tab reach the other tabs. That is why an empty
  // CCbwField fails on VcmBwt and a clock time in CCyearField fails on AgeOfChild. 1e400 overflows
  // a double and ∞ is no digit, so both are refused as not numbers.
  const std::vector<Case> cases = {
      {"no weight", 0, [adult](T& t) { adult(t), t.CCbwField->SetText(""); }, &T::calcButton, "体重を入力して下さい",
       &T::CCbwField, &T::CCrmLmin},
      {"no age", 0, [adult](T& t) { adult(t), t.CCyearField->SetText(""); }, &T::calcButton, "年令を入力して下さい",
       &T::CCyearField, &T::CCrmLmin},
      {"no serum creatinine", 0, [adult](T& t) { adult(t), t.CCscField->SetText(""); }, &T::calcButton,
       "血清クレアチニン値を入力して下さい", &T::CCscField, &T::CCrmLmin},
      {"digoxin without weight", 0, [](T& t) { t.DgxBw->SetText(""), t.DgxCCr->SetText("80"); }, &T::DxClCalcButton,
       "体重を入力して下さい", &T::DgxBw, &T::DgxCLmLmin},
      {"digoxin without creatinine clearance", 0, [](T&) {}, &T::DxClCalcButton, kEnterCLcr, &T::DgxCCr,
       &T::DgxCLmLmin},
      {"vancomycin without creatinine clearance", 0, [](T&) {}, &T::VCMCalcBtn, kEnterCLcr, &T::CLcrforVCM,
       &T::VCMClLhr},
      {"children's vancomycin without age", 0,
       [](T& t) { t.Comp1PopupMenu->SetListIndex(4), t.CLcrforVCM->SetText("6"), t.AgeOfChild->SetText(""); },
       &T::VCMCalcBtn, "年齢（Age）を入力してください", &T::AgeOfChild, &T::VCMClLhr},
      {"cibenzoline without creatinine clearance", 1, [](T&) {}, &T::CIBClCalcBtn, kEnterCLcr, &T::CIBCLcr,
       &T::CIBClLhr},
      {"teicoplanin without creatinine clearance", 1, [](T&) {}, &T::TEICOClCalcBtn, kEnterCLcr, &T::TEICOCLcr,
       &T::TEICOClLhr},
      {"teicoplanin without albumin", 1,
       [](T& t) { t.TEICOCLcr->SetText("60"), t.TEICOAlbCB->SetValue(true), t.TEICOAlb->SetText(""); },
       &T::TEICOClCalcBtn, "アルブミン値を入力して下さい", &T::TEICOAlb, &T::TEICOClLhr},
      // An empty number field that the equation reads is asked for (before, it was read as 0 and gave "---").
      {"vancomycin without a body weight", 1, [](T& t) { t.CCbwField->SetText(""), t.CLcrforVCM->SetText("6"); },
       &T::VCMCalcBtn, "体重を入力して下さい", &T::VcmBwt, &T::VCMClLhr},
      {"children's creatinine clearance without a height", 0,
       [adult](T& t) { adult(t), t.EstEqMenu->SetListIndex(2), t.CCHtField->SetText(""); }, &T::calcButton,
       "身長を入力して下さい", &T::CCHtField, &T::CCrmLmin},
      {"cibenzoline without bioavailability", 1, [](T& t) { t.BioA->SetText(""), t.CIBCLcr->SetText("50"); },
       &T::CIBClCalcBtn, "生物学的利用率を入力して下さい", &T::BioA, &T::CIBClLhr},
      // A text that is not wholly a number: before, "1,2" was read as 1 (72.917 mL/min instead of 60.764) and "abc"
      // as an age of 0, which warned of a child and gave a result.
      {"serum creatinine with a decimal comma", 0, [adult](T& t) { adult(t), t.CCscField->SetText("1,2"); },
       &T::calcButton, "血清クレアチニン値には半角の数値を入力して下さい", &T::CCscField, &T::CCrmLmin},
      {"age as a word", 0, [adult](T& t) { adult(t), t.CCyearField->SetText("abc"); }, &T::calcButton,
       "年齢には半角の数値を入力して下さい", &T::CCyearField, &T::CCrmLmin},
      {"weight in full-width digits", 0, [adult](T& t) { adult(t), t.CCbwField->SetText("６０"); }, &T::calcButton,
       "体重には半角の数値を入力して下さい", &T::CCbwField, &T::CCrmLmin},
      {"children's height as a word", 0,
       [adult](T& t) { adult(t), t.EstEqMenu->SetListIndex(2), t.CCHtField->SetText("110cm"); }, &T::calcButton,
       "身長には半角の数値を入力して下さい", &T::CCHtField, &T::CCrmLmin},
      {"digoxin creatinine clearance with two points", 0,
       [](T& t) { t.DgxBw->SetText("60"), t.DgxCCr->SetText("80.1.2"); }, &T::DxClCalcButton,
       "クレアチニン・クリアランスには半角の数値を入力して下さい", &T::DgxCCr, &T::DgxCLmLmin},
      {"vancomycin creatinine clearance beyond every number", 0, [](T& t) { t.CLcrforVCM->SetText("1e400"); },
       &T::VCMCalcBtn, "クレアチニン・クリアランスには半角の数値を入力して下さい", &T::CLcrforVCM, &T::VCMClLhr},
      {"children's vancomycin, age as a clock time", 0,
       [](T& t) { t.Comp1PopupMenu->SetListIndex(4), t.CLcrforVCM->SetText("6"), t.CCyearField->SetText("8:30"); },
       &T::VCMCalcBtn, "年齢には半角の数値を入力して下さい", &T::AgeOfChild, &T::VCMClLhr},
      {"cibenzoline creatinine clearance as infinity", 1, [](T& t) { t.CIBCLcr->SetText("∞"); }, &T::CIBClCalcBtn,
       "クレアチニン・クリアランスには半角の数値を入力して下さい", &T::CIBCLcr, &T::CIBClLhr},
      {"teicoplanin albumin with a decimal comma", 1,
       [](T& t) { t.TEICOCLcr->SetText("60"), t.TEICOAlbCB->SetValue(true), t.TEICOAlb->SetText("3,5"); },
       &T::TEICOClCalcBtn, "アルブミン値には半角の数値を入力して下さい", &T::TEICOAlb, &T::TEICOClLhr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    Reopen();
    OpenEstimators(c.model);
    c.enter(w->Clearance);
    (w->Clearance.*c.result)->SetText("earlier");
    // Shows the tab that holds the focus field. Page() counts tabs from 1 and SetValue counts from
    // 0.
    w->Clearance.CLTabPanel->SetValue((w->Clearance.*c.focus)->Page() - 1);
    PushButton& button = *(w->Clearance.*c.button);
    // Scripts the OK for the one warning the check shows. A second warning would find no answer.
    Harness::PressButton("AlartWindow", "OKButton");
    ASSERT_TRUE(button.Press());
    EXPECT_EQ(Shown("AlartWindow"), std::vector<std::string>{c.message});
    // The failed check has put the focus in the field it names.
    EXPECT_TRUE(HoldsTheFocus(*(w->Clearance.*c.focus)));
    EXPECT_EQ((w->Clearance.*c.result)->Text(), "earlier");
    // The Set buttons stay as OpenEstimators left them: all disabled.
    for (PushButton* b : {w->Clearance.CLcrSetButton, w->Clearance.DgxSetBottum, w->Clearance.VCMSetButton,
                          w->Clearance.CIBSetButton, w->Clearance.TEICOSetButton})
      EXPECT_FALSE(b->Enabled()) << b->Name();
  }
}

TEST_F(ClearanceTabsTest, AnEmptyAgeIsRequiredOnlyByTheChildrensEquation) {
  // The age is never typed here. Neither the two-compartment default nor Uaamnuichai reads it, so
  // both calculate without a warning.
  OpenEstimators(1);
  w->Clearance.CLcrforVCM->SetText("6");
  w->Clearance.VCMCalcBtn->Press();  // two compartments
  EXPECT_EQ(w->Clearance.VCMClLhr->Text(), "4.780");
  w->Clearance.Comp1Button->SetValue(true);
  // Index 3 is Uaamnuichai, which gives 2.844 L/hr as in the worked examples.
  w->Clearance.Comp1PopupMenu->SetListIndex(3);
  w->Clearance.VCMCalcBtn->Press();
  EXPECT_EQ(w->Clearance.VCMClLhr->Text(), "2.844");
  EXPECT_TRUE(NoMessages());
}

// An estimate that is not a finite positive number shows "---", is not offered to the Set button (which an
// earlier valid result had enabled), and the user is told why.
TEST_F(ClearanceTabsTest, ResultsThatAreNoEstimateShowDashesAndCannotBeSet) {
  struct Case {
    const char* example;
    int model;
    std::function<void(ClearanceTabs&)> enter;
    PushButton* ClearanceTabs::*button;
    PushButton* ClearanceTabs::*set;
    std::vector<EditField* ClearanceTabs::*> fields;
    std::vector<std::string> shown;
    std::string message;
  };
  using T = ClearanceTabs;
  // At 30 years the children's clearance is refused, but its volume of 0.522 × 60 = 31.32 L is
  // still shown. A weight of 0 from CCbwField turns only the per-kg results into dashes; the
  // totals stay at 80 mL/min and 248 L. A zero serum creatinine or a zero albumin turns every
  // result into dashes.
  const std::vector<Case> cases = {
      {"children's vancomycin at 30 years", 0,
       [](T& t) { t.Comp1PopupMenu->SetListIndex(4), t.CLcrforVCM->SetText("6"), t.AgeOfChild->SetText("30"); },
       &T::VCMCalcBtn, &T::VCMSetButton, {&T::VCMClLhr, &T::VCMClLhrkg, &T::VCMVdL, &T::VCMVdLkg},
       {"---", "---", "31.320", "0.522"}, kNoEstimateForChildAge},
      {"Cockcroft-Gault with a zero serum creatinine", 0,
       [](T& t) { t.CCbwField->SetText("60"), t.CCyearField->SetText("40"), t.CCscField->SetText("0"); },
       &T::calcButton, &T::CLcrSetButton, {&T::CCrmLmin, &T::CCrLhrkg}, {"---", "---"}, kNoEstimate},
      {"digoxin with a weight of 0", 0, [](T& t) { t.CCbwField->SetText("0"), t.DgxCCr->SetText("80"); },
       &T::DxClCalcButton, &T::DgxSetBottum, {&T::DgxCLmLmin, &T::DgxCLLhrkg, &T::DgxVdL, &T::DgxVdLkg},
       {"80.000", "---", "248.000", "---"}, kNoEstimateForWeight},
      {"teicoplanin with an albumin of 0", 1,
       [](T& t) { t.TEICOCLcr->SetText("60"), t.TEICOAlbCB->SetValue(true), t.TEICOAlb->SetText("0"); },
       &T::TEICOClCalcBtn, &T::TEICOSetButton, {&T::TEICOClLhr, &T::TEICOClLhrkg}, {"---", "---"}, kNoEstimate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    Reopen();
    OpenEstimators(c.model);
    (w->Clearance.*c.set)->SetEnabled(true);
    // The parameter page's clearances before the press, to show that the forced Set press below
    // writes neither of them.
    const std::string clearance1 = w->Parameters.Clearance1->Text(), clearance2 = w->Parameters.Clearance2->Text();
    c.enter(w->Clearance);
    // One scripted answer, for the note that explains the dashes.
    Harness::AcknowledgeMsgBox();
    ASSERT_TRUE((w->Clearance.*c.button)->Press());
    std::vector<std::string> shown;
    for (EditField* ClearanceTabs::*field : c.fields) shown.push_back((w->Clearance.*field)->Text());
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(Shown("MsgBox"), std::vector<std::string>{c.message});
    EXPECT_FALSE((w->Clearance.*c.set)->Enabled());
    // Even pressed by code, a Set button copies no "---".
    (w->Clearance.*c.set)->SetEnabled(true);
    (w->Clearance.*c.set)->Press();
    EXPECT_EQ(w->Parameters.Clearance1->Text(), clearance1);
    EXPECT_EQ(w->Parameters.Clearance2->Text(), clearance2);
  }
}

TEST_F(ClearanceTabsTest, EachSetButtonWritesItsPageWhateverTheModel) {
  OpenEstimators(1);
  // The cibenzoline and teicoplanin Set buttons wait for a result under the two-compartment model.
  EXPECT_FALSE(w->Clearance.CIBSetButton->Press());
  EXPECT_FALSE(w->Clearance.TEICOSetButton->Press());

  // The CLcr Set writes L/hr/kg: 83.333 × 0.06 / 60 = 0.0833.
  CalculateCreatinineClearance();
  ASSERT_TRUE(w->Clearance.CLcrSetButton->Press());
  EXPECT_EQ(w->Parameters.Clearance1->Text(), "0.0833");  // the one-compartment page, under the two-compartment model

  // The digoxin Set writes the per-kg clearance and volume, 0.128 and 476 / 60 = 7.933, to the
  // one-compartment page.
  w->Clearance.DgxCCr->SetText("80");
  w->Clearance.DxClCalcButton->Press();
  ASSERT_TRUE(w->Clearance.DgxSetBottum->Press());
  EXPECT_EQ(Texts({w->Parameters.Clearance1, w->Parameters.VolDistr1}), (std::vector<std::string>{"0.128", "7.933"}));

  // Under the two-compartment radio the vancomycin Set writes the two-compartment page: 4.780 / 60
  // = 0.0797 L/hr/kg, and 0.292 L/kg.
  w->Clearance.CLcrforVCM->SetText("6");
  w->Clearance.VCMCalcBtn->Press();  // two compartments, TDM society
  ASSERT_TRUE(w->Clearance.VCMSetButton->Press());
  EXPECT_EQ(Texts({w->Parameters.Clearance2, w->Parameters.VolDistr2}), (std::vector<std::string>{"0.0797", "0.292"}));
  w->Clearance.Comp1Button->SetValue(true);
  EXPECT_FALSE(w->Clearance.VCMSetButton->Enabled());  // that result was of the other model
  w->Clearance.VCMCalcBtn->Press();                    // Burton
  ASSERT_TRUE(w->Clearance.VCMSetButton->Press());
  EXPECT_EQ(Texts({w->Parameters.Clearance1, w->Parameters.VolDistr1}), (std::vector<std::string>{"0.0698", "0.470"}));
  // The one-compartment Set left the two-compartment page as the earlier press wrote it.
  EXPECT_EQ(Texts({w->Parameters.Clearance2, w->Parameters.VolDistr2}), (std::vector<std::string>{"0.0797", "0.292"}));

  // Back to two compartments, because cibenzoline and teicoplanin compute nothing under the
  // one-compartment radio.
  w->Clearance.Comp2Button->SetValue(true);
  w->Clearance.CIBCLcr->SetText("50");
  w->Clearance.CIBClCalcBtn->Press();
  ASSERT_TRUE(w->Clearance.CIBSetButton->Press());
  EXPECT_EQ(w->Parameters.Clearance2->Text(), "0.345");
  // Teicoplanin at 60 kg gives 0.2988 + 0.2556 = 0.554 L/hr, or 0.00924 per kg. Its Set writes
  // only the clearance, so the volume keeps the vancomycin value of 0.292.
  w->Clearance.TEICOCLcr->SetText("60");
  w->Clearance.TEICOClCalcBtn->Press();
  ASSERT_TRUE(w->Clearance.TEICOSetButton->Press());
  EXPECT_EQ(w->Parameters.Clearance2->Text(), "0.00924");
  EXPECT_EQ(w->Parameters.VolDistr2->Text(), "0.292");
  EXPECT_TRUE(NoMessages());
}

// An estimate goes through its Set button and the parameter page into the committed parameters within 0.5 %: the
// tabs and the page keep three significant digits of each value they compute and write.
TEST_F(ClearanceTabsTest, AnEstimateReachesTheCommittedParametersWithinHalfAPercent) {
  // A relative tolerance: for an estimate of 0.681, the committed value must lie within ±0.0034.
  const auto within = [](double committed, double estimate) {
    return std::abs(committed - estimate) < 0.005 * std::abs(estimate);
  };
  // Forces the end button on and presses it. PKSetFlag then shows that the page committed the
  // values.
  const auto commit = [this] {
    w->Parameters.PkPrmSetEndBtn->SetEnabled(true);
    ASSERT_TRUE(w->Parameters.PkPrmSetEndBtn->Press());
    ASSERT_TRUE(DMdl::PKSetFlag);
  };

  // Digoxin for a woman of 82 years, 45 kg, serum creatinine 1.4, with heart failure: 0.04466 L/hr/kg ("0.045"
  // committed 0.8 % high, and the elimination rate with it).
  {
    SCOPED_TRACE("digoxin");
    ASSERT_TRUE(w->Parameters.OneCompButton->Press());
    OpenEstimators(0, "45");
    // Female Cockcroft-Gault: 0.8 × (140 − 82) × 45 / (72 × 1.4) = 20.714 mL/min. CGClUse then
    // copies this to the digoxin tab.
    w->Clearance.FemaleButton->SetValue(true);
    w->Clearance.CCyearField->SetText("82");
    w->Clearance.CCscField->SetText("1.4");
    w->Clearance.calcButton->Press();
    ASSERT_EQ(w->Clearance.CCrmLmin->Text(), "20.714");
    w->Clearance.CGClUse->Press();
    w->Clearance.CHF->SetValue(true);
    ASSERT_TRUE(w->Clearance.DxClCalcButton->Press());
    // By the same fit as the worked example: 0.33 × 45 + 0.9 × 20.714 = 33.49 mL/min, or 2.010
    // L/hr, which is 0.0447 L/hr/kg at 45 kg. The volume is 3.8 × 45 + 3.1 × 20.714 = 235.2 L, or
    // 5.227 L/kg.
    EXPECT_EQ(Texts({w->Clearance.DgxCLLhrkg, w->Clearance.DgxVdLkg}), (std::vector<std::string>{"0.0447", "5.227"}));
    ASSERT_TRUE(w->Clearance.DgxSetBottum->Press());
    // The page derives Keliminate1 from the texts it shows: 0.0447 / 5.227 = 0.00855.
    EXPECT_EQ(Texts({w->Parameters.Clearance1, w->Parameters.VolDistr1, w->Parameters.Keliminate1}),
              (std::vector<std::string>{"0.0447", "5.227", "0.00855"}));
    w->Parameters.SetNameField1->SetText("digoxin");
    w->Parameters.Kabsorb1->SetText("1.5");
    w->Parameters.BioAvail1->SetText("0.7");
    commit();
    // The expected values come from the unrounded estimator, not from the texts, so the tolerance
    // covers the rounding along the whole path.
    const ClearanceEstimators::DigoxinEstimate estimate = ClearanceEstimators::Digoxin(20.714, 45, true);
    // The committed clearance is per kg, so both sides are compared in L/hr by multiplying by 45.
    EXPECT_PRED2(within, DMdl::Committed.one.Clr * DMdl::Committed.one.BWght, estimate.clearanceLPerHrPerKg * 45);
    EXPECT_PRED2(within, DMdl::Committed.one.Vd, estimate.volumeL);
    EXPECT_PRED2(within, DMdl::Committed.one.Kel, estimate.clearanceLPerHrPerKg / estimate.volumeLPerKg);
  }

  // Teicoplanin for 72 kg, creatinine clearance 75.16 mL/min: 0.681 L/hr ("0.009" per kg committed 0.648 L/hr,
  // 4.8 % low, and k10 and β with it).
  {
    SCOPED_TRACE("teicoplanin");
    ASSERT_TRUE(w->Parameters.TwoCompButton->Press());
    OpenEstimators(1, "72");
    w->Clearance.TEICOCLcr->SetText("75.16");
    ASSERT_TRUE(w->Clearance.TEICOClCalcBtn->Press());
    EXPECT_EQ(Texts({w->Clearance.TEICOClLhr, w->Clearance.TEICOClLhrkg}),
              (std::vector<std::string>{"0.681", "0.00946"}));
    ASSERT_TRUE(w->Clearance.TEICOSetButton->Press());
    EXPECT_EQ(w->Parameters.Clearance2->Text(), "0.00946");
    w->Parameters.SetNameField2->SetText("teicoplanin");
    w->Parameters.Kabsorb2->SetText("1");
    w->Parameters.Rc12->SetText("0.3");
    w->Parameters.Rc21->SetText("0.05");
    w->Parameters.VolDistr2->SetText("0.5");
    // Before the commit, the page derives k10 = 0.00946 / 0.5 = 0.0189 and β from the rates.
    EXPECT_EQ(Texts({w->Parameters.Rc10, w->Parameters.beta}), (std::vector<std::string>{"0.0189", "0.00258"}));
    commit();
    const double estimate = ClearanceEstimators::Teicoplanin(75.16, 72);
    // k10 is the unrounded L/hr estimate, per kg, divided by the per-kg volume of 0.5.
    const double k10 = estimate / 72 / 0.5;
    EXPECT_PRED2(within, DMdl::Committed.two.Clr2 * DMdl::Committed.two.BWght2, estimate);
    EXPECT_PRED2(within, DMdl::Committed.two.k10, k10);
    EXPECT_PRED2(within, DMdl::Committed.two.bt, ParameterFormulas::FromTransferRates(0.3, 0.05, k10).beta);
  }
}

TEST_F(ClearanceTabsTest, ClearEmptiesItsTabAndDisablesItsSetButton) {
  OpenEstimators(0);
  // Both tabs hold results before either Clear is pressed.
  CalculateCreatinineClearance();
  w->Clearance.DgxCCr->SetText("80");
  w->Clearance.DxClCalcButton->Press();
  // The first Clear empties the CLcr tab and the copy on the vancomycin tab. It keeps the weight
  // and leaves the digoxin Set enabled.
  w->Clearance.ClearButton->Press();
  EXPECT_EQ(Texts({w->Clearance.CCyearField, w->Clearance.CCscField, w->Clearance.CCrLhrkg, w->Clearance.CCrLhr,
                   w->Clearance.CCrmLmin, w->Clearance.CLcrforVCM}),
            std::vector<std::string>(6, ""));
  EXPECT_EQ(w->Clearance.CCbwField->Text(), "60");
  EXPECT_FALSE(w->Clearance.CLcrSetButton->Enabled());
  EXPECT_TRUE(w->Clearance.DgxSetBottum->Enabled());
  w->Clearance.ClearButton2->Press();
  EXPECT_EQ(Texts({w->Clearance.DgxCCr, w->Clearance.DgxCLLhrkg, w->Clearance.DgxCLmLmin, w->Clearance.DgxVdL,
                   w->Clearance.DgxVdLkg}),
            std::vector<std::string>(5, ""));
  EXPECT_FALSE(w->Clearance.DgxSetBottum->Enabled());
  // Nothing was ever set on the parameter page, and neither Clear writes to it.
  EXPECT_EQ(w->Parameters.Clearance1->Text(), "");
}

// The digoxin Clear empties a creatinine clearance taken over from the CLcr tab and leaves the box on: the next
// calculation asks for one instead of working from nothing.
TEST_F(ClearanceTabsTest, DigoxinAfterClearAsksForTheCreatinineClearanceEvenWithTheBoxOn) {
  OpenEstimators(0);
  CalculateCreatinineClearance();
  // Copies 83.333 into DgxCCr. The digoxin Clear then empties it while the box stays on.
  w->Clearance.CGClUse->Press();
  w->Clearance.ClearButton2->Press();
  ASSERT_TRUE(w->Clearance.CGClUse->Value());
  Harness::PressButton("AlartWindow", "OKButton");
  // With no clearance, the check refuses the calculation: there is no result and the Set button
  // stays off.
  w->Clearance.DxClCalcButton->Press();
  EXPECT_EQ(Shown("AlartWindow"), std::vector<std::string>{kEnterCLcr});
  EXPECT_EQ(w->Clearance.DgxCLmLmin->Text(), "");
  EXPECT_FALSE(w->Clearance.DgxSetBottum->Enabled());
}

// Cibenzoline and teicoplanin are two-compartment drugs: with the vancomycin tab's one-compartment radio on,
// their calculations give the note and change nothing.
TEST_F(ClearanceTabsTest, TwoCompartmentDrugsComputeNothingUnderTheOneCompartmentRadio) {
  OpenEstimators(1);
  w->Clearance.CIBCLcr->SetText("50");
  w->Clearance.TEICOCLcr->SetText("60");
  // First results under two compartments: 20.718 L/hr, and 0.554 L/hr at 60 kg with a CLcr of 60.
  // These also enable both Set buttons.
  w->Clearance.CIBClCalcBtn->Press();
  w->Clearance.TEICOClCalcBtn->Press();
  // Under the one-compartment radio the new clearances of 10 are not used. Each button shows one
  // note, and both notes are scripted.
  w->Clearance.Comp1Button->SetValue(true);
  w->Clearance.CIBCLcr->SetText("10");
  w->Clearance.TEICOCLcr->SetText("10");
  Harness::AcknowledgeMsgBox();
  Harness::AcknowledgeMsgBox();
  w->Clearance.CIBClCalcBtn->Press();
  w->Clearance.TEICOClCalcBtn->Press();
  EXPECT_EQ(Shown("MsgBox"), (std::vector<std::string>{"Cibenzolineは2-Compartment Modelでシミュレーションします",
                                                         "Teicoplaninは2-Compartment Modelでシミュレーションします"}));
  EXPECT_EQ(Texts({w->Clearance.CIBClLhr, w->Clearance.CIBClLhrkg, w->Clearance.TEICOClLhr}),
            (std::vector<std::string>{"20.718", "0.345", "0.554"}));
  EXPECT_TRUE(w->Clearance.CIBSetButton->Enabled());
  EXPECT_TRUE(w->Clearance.TEICOSetButton->Enabled());
}

// The three use-CLcr boxes take the CLcr tab's mL/min result. Without one, the note shows once (the box clearing
// itself fires its Action again) and the field keeps its text and state.
TEST_F(ClearanceTabsTest, UseCreatinineClearanceBoxesTakeTheResultOrSayItIsMissingOnce) {
  struct Case {
    CheckBox* ClearanceTabs::*box;
    EditField* ClearanceTabs::*field;
  };
  // The same run for each of the three boxes, each in a fresh window.
  for (const Case& c : {Case{&ClearanceTabs::CGClUse, &ClearanceTabs::DgxCCr},
                        Case{&ClearanceTabs::CIBCLcrUse, &ClearanceTabs::CIBCLcr},
                        Case{&ClearanceTabs::TEICOCLcrUse, &ClearanceTabs::TEICOCLcr}}) {
    Reopen();
    OpenEstimators(1);
    CheckBox& box = *(w->Clearance.*c.box);
    EditField& field = *(w->Clearance.*c.field);
    SCOPED_TRACE(box.Name());

    // A value typed by hand, which the refused box must leave editable.
    field.SetText("45");
    Harness::AcknowledgeMsgBox();  // exactly one: a second note would find no answer
    ASSERT_TRUE(box.Press());
    EXPECT_FALSE(box.Value());
    EXPECT_EQ(field.Text(), "45");
    EXPECT_FALSE(field.ReadOnly());
    EXPECT_EQ(Shown("MsgBox"), std::vector<std::string>{kCalculateCLcr});

    // A result of 83.333 now exists, so switching the box on copies it and locks the field.
    CalculateCreatinineClearance();
    box.Press();
    EXPECT_EQ(field.Text(), "83.333");
    EXPECT_TRUE(field.ReadOnly());
    // A new result of (140 − 40) × 60 / (72 × 2) = 41.667 is not copied while the box stays on.
    w->Clearance.CCscField->SetText("2");
    w->Clearance.calcButton->Press();
    EXPECT_EQ(field.Text(), "83.333");  // taken once, at the click
    // Switching the box off empties the field and unlocks it.
    box.Press();
    EXPECT_EQ(field.Text(), "");
    EXPECT_FALSE(field.ReadOnly());

    // Switching off after the CLcr tab was cleared: the note, and the copy stays in place, locked.
    box.Press();
    // The box went back on above and copied 41.667. The CLcr Clear then removes the result that
    // value came from.
    w->Clearance.ClearButton->Press();
    Harness::AcknowledgeMsgBox();
    box.Press();
    EXPECT_FALSE(box.Value());
    EXPECT_EQ(field.Text(), "41.667");
    EXPECT_TRUE(field.ReadOnly());

    // A refused estimate is no result to take.
    w->Clearance.CCyearField->SetText("40");
    w->Clearance.CCscField->SetText("0");
    // First the note for the zero serum creatinine, then one for the box, which finds no result.
    Harness::AcknowledgeMsgBox();
    w->Clearance.calcButton->Press();
    ASSERT_EQ(w->Clearance.CCrmLmin->Text(), "---");
    Harness::AcknowledgeMsgBox();
    box.Press();
    EXPECT_FALSE(box.Value());
    EXPECT_EQ(field.Text(), "41.667");
  }
}

// Tab moves through each tab's controls in the design's order, although the panel makes its rows in one order
// across the tabs: on the CLcr tab the age comes before the weight that stands left of it, and the equation menu
// and the height after the results.
TEST_F(ClearanceTabsTest, KeyboardOrderOfEachTab) {
  // The controls on page `tab` of the panel (inside its group boxes too) that the Tab key reaches, in its order.
  const auto order = [&](int tab) {
    std::vector<std::string> names;
    QWidget* start = w->Content();
    // Walks the window's focus chain from its content widget until it comes back round to it.
    for (QWidget* at = start->nextInFocusChain(); at && at != start; at = at->nextInFocusChain()) {
      Control* c = Control::Of(at);
      // Skips widgets that are not a control's own widget, and those the Tab key does not stop at.
      if (!c || c->Widget() != at || !(at->focusPolicy() & Qt::TabFocus)) continue;
      const Control* on = c;
      while (on->Container() && on->Container() != w->Clearance.CLTabPanel) on = on->Container();
      // Containers are climbed until reaching a direct child of CLTabPanel, whose Page() numbers
      // its tab. A control outside the panel ends with no container and is dropped.
      if (on->Container() && on->Page() == tab) names.push_back(c->Name());
    }
    return names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(order(1), (Names{"calcButton", "ClearButton", "CCyearField", "CCbwField", "CCscField", "FemaleButton",
                             "MaleButton", "CCrmLmin", "CCrLhr", "CCrLhrkg", "EstEqMenu", "CCHtField",
                             "CLcrSetButton"}));
  EXPECT_EQ(order(2), (Names{"DgxBw", "DgxCCr", "CGClUse", "NonCHF", "CHF", "DxClCalcButton", "ClearButton2",
                             "DgxCLLhrkg", "DgxCLmLmin", "DgxVdL", "DgxVdLkg", "DgxSetBottum"}));
  EXPECT_EQ(order(3), (Names{"VcmBwt", "VCMClLhrkg", "VCMClLhr", "Comp1Button", "Comp2Button", "VCMVdL", "VCMVdLkg",
                             "Comp2PopupMenu", "VCMCalcBtn", "VCMSetButton", "Comp1PopupMenu", "CLcrforVCM",
                             "AgeOfChild"}));
  EXPECT_EQ(order(4), (Names{"CIBCLcrUse", "CIBCLcr", "CIBClLhrkg", "CIBClLhr", "CIBClCalcBtn", "CIBSetButton", "BioA",
                             "CIBBw"}));
  EXPECT_EQ(order(5), (Names{"TEICOCLcrUse", "TEICOBw", "TEICOCLcr", "TEICOAlbCB", "TEICOClCalcBtn", "TEICOSetButton",
                             "TEICOClLhrkg", "TEICOClLhr", "TEICOAlb"}));
}

TEST_F(ClearanceTabsTest, ChoicesEnableTheirFieldsAndCaptions) {
  OpenEstimators(0);
  // Showing the vancomycin tab (index 2) copies the CLcr tab's age into AgeOfChild.
  w->Clearance.CCyearField->SetText("7");
  w->Clearance.CLTabPanel->SetValue(2);
  EXPECT_EQ(w->Clearance.AgeOfChild->Text(), "7");

  // The children's equation (index 2) uses the height and not the sex. So it enables the height
  // controls and disables the sex controls.
  w->Clearance.EstEqMenu->SetListIndex(2);
  EXPECT_TRUE(w->Clearance.CCHtField->Enabled() && w->Clearance.HtText->Enabled() && w->Clearance.CmText->Enabled());
  EXPECT_FALSE(w->Clearance.SexGroupBox->Enabled() || w->Clearance.MaleButton->Enabled() ||
               w->Clearance.FemaleButton->Enabled());
  w->Clearance.EstEqMenu->SetListIndex(0);
  EXPECT_FALSE(w->Clearance.CCHtField->Enabled());
  EXPECT_TRUE(w->Clearance.MaleButton->Enabled());

  // Index 4, the children's vancomycin, enables the age. Other entries disable it, as index 1
  // shows with the Ducharme caption.
  w->Clearance.Comp1PopupMenu->SetListIndex(4);
  EXPECT_EQ(w->Clearance.CLCalcEq->Text(), "CL(L/hr) = 年齢と体重にて計算   Vd=0.522(L/kg)");
  EXPECT_TRUE(w->Clearance.AgeOfChild->Enabled() && w->Clearance.AgeText->Enabled() &&
              w->Clearance.YearsText->Enabled());
  w->Clearance.Comp1PopupMenu->SetListIndex(1);
  EXPECT_EQ(w->Clearance.CLCalcEq->Text(), "CL(mL/min) = 0.771 × Clcr(mL/min) + 18.9   Vd=0.69(L/kg)");
  EXPECT_FALSE(w->Clearance.AgeOfChild->Enabled());

  // Each radio enables its own menu and disables the other one.
  w->Clearance.Comp2Button->SetValue(true);
  EXPECT_TRUE(w->Clearance.Comp2PopupMenu->Enabled());
  EXPECT_FALSE(w->Clearance.Comp1PopupMenu->Enabled());

  // The albumin text typed before the box went off is kept. Only the field's state and the caption
  // follow the box.
  w->Clearance.TEICOAlb->SetText("3.5");
  w->Clearance.TEICOAlbCB->SetValue(true);
  EXPECT_TRUE(w->Clearance.TEICOAlb->Enabled());
  EXPECT_EQ(w->Clearance.TEICOCalcEq1->Text(), "CL(L/hr) = 0.0117 × Clcr(mL/min)/Alb値 + 0.00468 × 体重");
  w->Clearance.TEICOAlbCB->SetValue(false);
  EXPECT_FALSE(w->Clearance.TEICOAlb->Enabled());
  EXPECT_EQ(w->Clearance.TEICOAlb->Text(), "3.5");
  EXPECT_EQ(w->Clearance.TEICOCalcEq1->Text(), "CL(L/hr) = 0.00498 × Clcr(mL/min) + 0.00426 × 体重");
}

}  // namespace
