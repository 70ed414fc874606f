// The clearance-estimator tabs of the open data window: their set-up for each model, the body weight typed on the
// CLcr tab, the calculations with their checks and notes, the use-CLcr boxes, and where each Set button writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "datawindow/DataWindow.h"
#include "model/DMdl.h"
#include "datawindow/DataWindowFixture.h"
#include "support/TempFolder.h"
#include "ui/Harness.h"

namespace {
constexpr const char* kEnterCLcr = "クレアチニン・クリアランスを入力して下さい";
constexpr const char* kCalculateCLcr = "クレアチニンクリアランス推定値を計算して下さい。";
constexpr const char* kNoEstimateForWeight = "体重が正の数ではないため推定できません。体重を確認して下さい。";
constexpr const char* kNoEstimateForChildAge = "この年齢では小児の式で推定できません。年齢を確認して下さい。";
constexpr const char* kNoEstimate = "推定値が正の数になりません。入力値を確認して下さい。";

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

std::vector<std::string> Texts(const std::vector<EditField*>& fields) {
  std::vector<std::string> texts;
  for (const EditField* f : fields) texts.push_back(f->Text());
  return texts;
}

class ClearanceTabsTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    w->DataSetPanel->SetValue(2);
  }

  // A fresh program and data window on the parameter page, for each case of a table.
  void Reopen() {
    DovixTest::ResetProgramState();
    DMdl::DefaultParamFile = folder.File("ParameterSet");
    w = DataWindow::ImplicitInstance();
    w->DataSetPanel->SetValue(2);
  }

  static bool NoMessages() { return Shown("MsgBox").empty() && Shown("AlartWindow").empty(); }

  // The page of `model` with a body weight (and for two compartments a bioavailability), then its clearance
  // button, as the user opens the estimators. The panel is disabled until then.
  void OpenEstimators(int model, const std::string& weight = "60") {
    w->CLTabPanel->SetEnabled(false);
    DMdl::CompMdl = model;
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
    w->CCbwField->SetText("60");
    w->CCyearField->SetText("40");
    w->CCscField->SetText("1.0");
    w->calcButton->Press();
  }
};

TEST_F(ClearanceTabsTest, SetUpPreparesEveryTabForTheCurrentModel) {
  for (int model : {0, 1}) {
    SCOPED_TRACE(model);
    // Leftovers of an earlier use: every Set button enabled, the albumin box on.
    for (PushButton* b : {w->CLcrSetButton, w->DgxSetBottum, w->VCMSetButton, w->CIBSetButton, w->TEICOSetButton})
      b->SetEnabled(true);
    w->TEICOAlbCB->SetValue(true);
    w->TEICOAlb->SetEnabled(false);
    OpenEstimators(model, "72");
    const bool two = model == 1;

    EXPECT_TRUE(w->CLTabPanel->Enabled());
    for (PushButton* b : {w->CLcrSetButton, w->DgxSetBottum, w->VCMSetButton, w->CIBSetButton, w->TEICOSetButton})
      EXPECT_FALSE(b->Enabled()) << b->Name();
    EXPECT_TRUE(w->TEICOAlb->Enabled());  // it follows its box
    EXPECT_EQ(w->Comp1Button->Value(), !two);
    EXPECT_EQ(w->Comp2Button->Value(), two);
    EXPECT_EQ(w->Comp1PopupMenu->Enabled(), !two);
    EXPECT_EQ(w->Comp2PopupMenu->Enabled(), two);
    for (Control* c : std::vector<Control*>{w->CIBCLcrUse, w->CIBCLcr, w->CIBClCalcBtn, w->TEICOClCalcBtn})
      EXPECT_EQ(c->Enabled(), two) << c->Name();
    EXPECT_EQ(Texts({w->CCbwField, w->DgxBw, w->VcmBwt}), std::vector<std::string>(3, "72"));
    if (two) {
      EXPECT_EQ(Texts({w->CIBBw, w->TEICOBw, w->BioA}), (std::vector<std::string>{"72", "72", "0.9"}));
    }
    EXPECT_EQ(w->TEICOCalcEq->Text(), "CL(L/hr) = 0.00498 × Clcr(mL/min) + 0.00426 × 体重");
    EXPECT_EQ(w->Comp1EstEq(3), "CL(mL/min/kg) = 0.0075 ×\u3000Cl(mL/min/kg) + 0.04  Vd=0.47(L/kg)");
    EXPECT_EQ(w->Comp1EstEq(4), "CL(L/hr) = 年齢と体重にて計算   Vd=0.522(L/kg)");
    w->TEICOAlbCB->SetValue(false);
    w->Parameters.CLSetButton1_Action();
    EXPECT_FALSE(w->TEICOAlb->Enabled());
  }
}

TEST_F(ClearanceTabsTest, TheWeightTypedOnTheCreatinineTabReachesTheCurrentModelOnly) {
  for (int model : {0, 1}) {
    SCOPED_TRACE(model);
    OpenEstimators(model, "50");
    w->Parameters.BodyWeight1->SetText("50");
    w->Parameters.BodyWeight2->SetText("50");
    for (EditField* f : {w->DgxBw, w->VcmBwt, w->CIBBw, w->TEICOBw}) f->SetText("50");
    w->CCbwField->SetText("64");
    const std::string one = model == 0 ? "64" : "50";
    const std::string two = model == 1 ? "64" : "50";
    EXPECT_EQ(Texts({w->Parameters.BodyWeight1, w->DgxBw, w->Parameters.BodyWeight2, w->CIBBw, w->TEICOBw, w->VcmBwt}),
              (std::vector<std::string>{one, one, two, two, two, "64"}));
  }
}

// Every calculation through the window, with the numbers of the worked examples.
TEST_F(ClearanceTabsTest, EachTabShowsTheWorkedExamples) {
  struct Case {
    const char* example;
    int model;
    std::function<void(DataWindow&)> enter;
    PushButton* DataWindow::*button;
    std::vector<EditField* DataWindow::*> fields;
    std::vector<std::string> shown;
  };
  using W = DataWindow;
  const std::vector<Case> cases = {
      {"Cockcroft-Gault female", 0,
       [](W& w) {
         w.FemaleButton->SetValue(true);
         w.CCbwField->SetText("60"), w.CCyearField->SetText("40"), w.CCscField->SetText("1.0");
       },
       &W::calcButton, {&W::CCrmLmin, &W::CCrLhr, &W::CCrLhrkg, &W::CLcrforVCM},
       {"66.667", "4.000", "0.067", "4.000"}},
      {"Jelliffe male", 0,
       [](W& w) {
         w.EstEqMenu->SetListIndex(1);
         w.CCbwField->SetText("60"), w.CCyearField->SetText("40"), w.CCscField->SetText("1.0");
       },
       &W::calcButton, {&W::CCrmLmin}, {"70.286"}},
      {"children", 0,
       [](W& w) {
         w.EstEqMenu->SetListIndex(2);
         w.FemaleButton->SetValue(true);  // no part in the children's equation
         w.CCbwField->SetText("20"), w.CCyearField->SetText("5"), w.CCscField->SetText("0.4");
         w.CCHtField->SetText("110");
       },
       &W::calcButton, {&W::CCrmLmin, &W::CCrLhr, &W::CCrLhrkg, &W::CLcrforVCM},
       {"59.135", "3.548", "0.177", "3.548"}},
      {"digoxin", 0, [](W& w) { w.DgxCCr->SetText("80"); }, &W::DxClCalcButton,
       {&W::DgxCLmLmin, &W::DgxCLLhrkg, &W::DgxVdL, &W::DgxVdLkg}, {"128.000", "0.128", "476.000", "7.933"}},
      {"digoxin with heart failure", 0,
       [](W& w) {
         w.CHF->SetValue(true);
         w.DgxCCr->SetText("80");
       },
       &W::DxClCalcButton, {&W::DgxCLmLmin, &W::DgxCLLhrkg, &W::DgxVdL}, {"91.800", "0.092", "476.000"}},
      {"vancomycin Burton", 0, [](W& w) { w.CLcrforVCM->SetText("6"); }, &W::VCMCalcBtn,
       {&W::VCMClLhr, &W::VCMClLhrkg, &W::VCMVdL, &W::VCMVdLkg}, {"4.190", "0.070", "28.200", "0.470"}},
      {"vancomycin Ducharme", 0,
       [](W& w) {
         w.Comp1PopupMenu->SetListIndex(1);
         w.CLcrforVCM->SetText("6");
       },
       &W::VCMCalcBtn, {&W::VCMClLhr, &W::VCMVdL}, {"5.760", "41.400"}},
      {"vancomycin Matzke", 0,
       [](W& w) {
         w.Comp1PopupMenu->SetListIndex(2);
         w.CLcrforVCM->SetText("6");
       },
       &W::VCMCalcBtn, {&W::VCMClLhr, &W::VCMVdL}, {"4.354", "52.200"}},
      {"vancomycin Uaamnuichai", 0,
       [](W& w) {
         w.Comp1PopupMenu->SetListIndex(3);
         w.CLcrforVCM->SetText("6");
       },
       &W::VCMCalcBtn, {&W::VCMClLhr, &W::VCMVdL}, {"2.844", "28.200"}},
      {"vancomycin children at half a year", 0,
       [](W& w) {
         w.CCbwField->SetText("20");
         w.Comp1PopupMenu->SetListIndex(4);
         w.CLcrforVCM->SetText("6");
         w.AgeOfChild->SetText("0.5");
       },
       &W::VCMCalcBtn, {&W::VCMClLhr, &W::VCMVdL, &W::VCMVdLkg}, {"1.761", "10.440", "0.522"}},
      {"vancomycin children at 11 years", 0,
       [](W& w) {
         w.CCbwField->SetText("20");
         w.Comp1PopupMenu->SetListIndex(4);
         w.CLcrforVCM->SetText("6");
         w.AgeOfChild->SetText("11");
       },
       &W::VCMCalcBtn, {&W::VCMClLhr}, {"1.364"}},
      {"vancomycin two compartments, TDM society", 1, [](W& w) { w.CLcrforVCM->SetText("6"); }, &W::VCMCalcBtn,
       {&W::VCMClLhr, &W::VCMVdL, &W::VCMVdLkg}, {"4.780", "17.520", "0.292"}},
      {"vancomycin two compartments, Rodvold", 1,
       [](W& w) {
         w.Comp2PopupMenu->SetListIndex(1);
         w.CLcrforVCM->SetText("6");
       },
       &W::VCMCalcBtn, {&W::VCMClLhr, &W::VCMVdL}, {"4.680", "12.600"}},
      {"vancomycin two compartments, Hurst", 1,
       [](W& w) {
         w.Comp2PopupMenu->SetListIndex(2);
         w.CLcrforVCM->SetText("6");
       },
       &W::VCMCalcBtn, {&W::VCMClLhr, &W::VCMVdL}, {"5.309", "8.400"}},
      {"cibenzoline", 1, [](W& w) { w.CIBCLcr->SetText("50"); }, &W::CIBClCalcBtn, {&W::CIBClLhr, &W::CIBClLhrkg},
       {"20.718", "0.345"}},
      {"teicoplanin", 1,
       [](W& w) {
         w.CCbwField->SetText("50");
         w.TEICOCLcr->SetText("60");
       },
       &W::TEICOClCalcBtn, {&W::TEICOClLhr, &W::TEICOClLhrkg}, {"0.512", "0.010"}},
      {"teicoplanin with albumin", 1,
       [](W& w) {
         w.CCbwField->SetText("50");
         w.TEICOCLcr->SetText("60");
         w.TEICOAlbCB->SetValue(true);
         w.TEICOAlb->SetText("3");
       },
       &W::TEICOClCalcBtn, {&W::TEICOClLhr}, {"0.468"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    Reopen();
    OpenEstimators(c.model);
    c.enter(*w);
    PushButton& button = *(w->*c.button);
    ASSERT_TRUE(button.Press());
    std::vector<std::string> shown;
    for (EditField* DataWindow::*field : c.fields) shown.push_back((w->*field)->Text());
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(NoMessages());
  }
}

TEST_F(ClearanceTabsTest, TheAdultEquationsWarnBelowEighteenAndStillCalculate) {
  OpenEstimators(0);
  w->CCbwField->SetText("60");
  w->CCscField->SetText("1.0");
  w->CCyearField->SetText("17");
  Harness::AcknowledgeMsgBox();
  w->calcButton->Press();
  EXPECT_EQ(Shown("MsgBox"), std::vector<std::string>{"小児のクレアチニンクリアランス推定には不適です。"});
  EXPECT_EQ(w->CCrmLmin->Text(), "102.500");
  EXPECT_TRUE(w->CLcrSetButton->Enabled());
  w->CCyearField->SetText("18");
  w->calcButton->Press();  // no second message: none is scripted
  EXPECT_EQ(w->CCrmLmin->Text(), "101.667");
}

// A failed check: its message in the warning dialog, the focus in the field, the earlier results and the Set
// button as they were.
TEST_F(ClearanceTabsTest, EachCheckNamesTheMissingEntryAndChangesNothing) {
  struct Case {
    const char* example;
    int model;
    std::function<void(DataWindow&)> enter;
    PushButton* DataWindow::*button;
    std::string message;
    EditField* DataWindow::*focus;
    EditField* DataWindow::*result;
  };
  using W = DataWindow;
  const auto adult = [](W& w) {
    w.CCbwField->SetText("60"), w.CCyearField->SetText("40"), w.CCscField->SetText("1");
  };
  const std::vector<Case> cases = {
      {"no weight", 0, [adult](W& w) { adult(w), w.CCbwField->SetText(""); }, &W::calcButton, "体重を入力して下さい",
       &W::CCbwField, &W::CCrmLmin},
      {"no age", 0, [adult](W& w) { adult(w), w.CCyearField->SetText(""); }, &W::calcButton, "年令を入力して下さい",
       &W::CCyearField, &W::CCrmLmin},
      {"no serum creatinine", 0, [adult](W& w) { adult(w), w.CCscField->SetText(""); }, &W::calcButton,
       "血清クレアチニン値を入力して下さい", &W::CCscField, &W::CCrmLmin},
      {"digoxin without weight", 0, [](W& w) { w.DgxBw->SetText(""), w.DgxCCr->SetText("80"); }, &W::DxClCalcButton,
       "体重を入力して下さい", &W::DgxBw, &W::DgxCLmLmin},
      {"digoxin without creatinine clearance", 0, [](W&) {}, &W::DxClCalcButton, kEnterCLcr, &W::DgxCCr,
       &W::DgxCLmLmin},
      {"vancomycin without creatinine clearance", 0, [](W&) {}, &W::VCMCalcBtn, kEnterCLcr, &W::CLcrforVCM,
       &W::VCMClLhr},
      {"children's vancomycin without age", 0,
       [](W& w) { w.Comp1PopupMenu->SetListIndex(4), w.CLcrforVCM->SetText("6"), w.AgeOfChild->SetText(""); },
       &W::VCMCalcBtn, "年齢（Age）を入力してください", &W::AgeOfChild, &W::VCMClLhr},
      {"cibenzoline without creatinine clearance", 1, [](W&) {}, &W::CIBClCalcBtn, kEnterCLcr, &W::CIBCLcr,
       &W::CIBClLhr},
      {"teicoplanin without creatinine clearance", 1, [](W&) {}, &W::TEICOClCalcBtn, kEnterCLcr, &W::TEICOCLcr,
       &W::TEICOClLhr},
      {"teicoplanin without albumin", 1,
       [](W& w) { w.TEICOCLcr->SetText("60"), w.TEICOAlbCB->SetValue(true), w.TEICOAlb->SetText(""); },
       &W::TEICOClCalcBtn, "アルブミン値を入力して下さい", &W::TEICOAlb, &W::TEICOClLhr},
      // An empty number field that the equation reads is asked for (before, it was read as 0 and gave "---").
      {"vancomycin without a body weight", 1, [](W& w) { w.CCbwField->SetText(""), w.CLcrforVCM->SetText("6"); },
       &W::VCMCalcBtn, "体重を入力して下さい", &W::VcmBwt, &W::VCMClLhr},
      {"children's creatinine clearance without a height", 0,
       [adult](W& w) { adult(w), w.EstEqMenu->SetListIndex(2), w.CCHtField->SetText(""); }, &W::calcButton,
       "身長を入力して下さい", &W::CCHtField, &W::CCrmLmin},
      {"cibenzoline without bioavailability", 1, [](W& w) { w.BioA->SetText(""), w.CIBCLcr->SetText("50"); },
       &W::CIBClCalcBtn, "生物学的利用率を入力して下さい", &W::BioA, &W::CIBClLhr},
      // A text that is not wholly a number: before, "1,2" was read as 1 (72.917 mL/min instead of 60.764) and "abc"
      // as an age of 0, which warned of a child and gave a result.
      {"serum creatinine with a decimal comma", 0, [adult](W& w) { adult(w), w.CCscField->SetText("1,2"); },
       &W::calcButton, "血清クレアチニン値には半角の数値を入力して下さい", &W::CCscField, &W::CCrmLmin},
      {"age as a word", 0, [adult](W& w) { adult(w), w.CCyearField->SetText("abc"); }, &W::calcButton,
       "年齢には半角の数値を入力して下さい", &W::CCyearField, &W::CCrmLmin},
      {"weight in full-width digits", 0, [adult](W& w) { adult(w), w.CCbwField->SetText("６０"); }, &W::calcButton,
       "体重には半角の数値を入力して下さい", &W::CCbwField, &W::CCrmLmin},
      {"children's height as a word", 0,
       [adult](W& w) { adult(w), w.EstEqMenu->SetListIndex(2), w.CCHtField->SetText("110cm"); }, &W::calcButton,
       "身長には半角の数値を入力して下さい", &W::CCHtField, &W::CCrmLmin},
      {"digoxin creatinine clearance with two points", 0,
       [](W& w) { w.DgxBw->SetText("60"), w.DgxCCr->SetText("80.1.2"); }, &W::DxClCalcButton,
       "クレアチニン・クリアランスには半角の数値を入力して下さい", &W::DgxCCr, &W::DgxCLmLmin},
      {"vancomycin creatinine clearance beyond every number", 0, [](W& w) { w.CLcrforVCM->SetText("1e400"); },
       &W::VCMCalcBtn, "クレアチニン・クリアランスには半角の数値を入力して下さい", &W::CLcrforVCM, &W::VCMClLhr},
      {"children's vancomycin, age as a clock time", 0,
       [](W& w) { w.Comp1PopupMenu->SetListIndex(4), w.CLcrforVCM->SetText("6"), w.CCyearField->SetText("8:30"); },
       &W::VCMCalcBtn, "年齢には半角の数値を入力して下さい", &W::AgeOfChild, &W::VCMClLhr},
      {"cibenzoline creatinine clearance as infinity", 1, [](W& w) { w.CIBCLcr->SetText("∞"); }, &W::CIBClCalcBtn,
       "クレアチニン・クリアランスには半角の数値を入力して下さい", &W::CIBCLcr, &W::CIBClLhr},
      {"teicoplanin albumin with a decimal comma", 1,
       [](W& w) { w.TEICOCLcr->SetText("60"), w.TEICOAlbCB->SetValue(true), w.TEICOAlb->SetText("3,5"); },
       &W::TEICOClCalcBtn, "アルブミン値には半角の数値を入力して下さい", &W::TEICOAlb, &W::TEICOClLhr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    Reopen();
    OpenEstimators(c.model);
    c.enter(*w);
    (w->*c.result)->SetText("earlier");
    w->CLTabPanel->SetValue((w->*c.focus)->Page() - 1);
    PushButton& button = *(w->*c.button);
    Harness::PressButton("AlartWindow", "OKButton");
    ASSERT_TRUE(button.Press());
    EXPECT_EQ(Shown("AlartWindow"), std::vector<std::string>{c.message});
    EXPECT_TRUE(HoldsTheFocus(*(w->*c.focus)));
    EXPECT_EQ((w->*c.result)->Text(), "earlier");
    for (PushButton* b : {w->CLcrSetButton, w->DgxSetBottum, w->VCMSetButton, w->CIBSetButton, w->TEICOSetButton})
      EXPECT_FALSE(b->Enabled()) << b->Name();
  }
}

TEST_F(ClearanceTabsTest, AnEmptyAgeIsRequiredOnlyByTheChildrensEquation) {
  OpenEstimators(1);
  w->CLcrforVCM->SetText("6");
  w->VCMCalcBtn->Press();  // two compartments
  EXPECT_EQ(w->VCMClLhr->Text(), "4.780");
  w->Comp1Button->SetValue(true);
  w->Comp1PopupMenu->SetListIndex(3);
  w->VCMCalcBtn->Press();
  EXPECT_EQ(w->VCMClLhr->Text(), "2.844");
  EXPECT_TRUE(NoMessages());
}

// An estimate that is not a finite positive number shows "---", is not offered to the Set button (which an
// earlier valid result had enabled), and the user is told why.
TEST_F(ClearanceTabsTest, ResultsThatAreNoEstimateShowDashesAndCannotBeSet) {
  struct Case {
    const char* example;
    int model;
    std::function<void(DataWindow&)> enter;
    PushButton* DataWindow::*button;
    PushButton* DataWindow::*set;
    std::vector<EditField* DataWindow::*> fields;
    std::vector<std::string> shown;
    std::string message;
  };
  using W = DataWindow;
  const std::vector<Case> cases = {
      {"children's vancomycin at 30 years", 0,
       [](W& w) { w.Comp1PopupMenu->SetListIndex(4), w.CLcrforVCM->SetText("6"), w.AgeOfChild->SetText("30"); },
       &W::VCMCalcBtn, &W::VCMSetButton, {&W::VCMClLhr, &W::VCMClLhrkg, &W::VCMVdL, &W::VCMVdLkg},
       {"---", "---", "31.320", "0.522"}, kNoEstimateForChildAge},
      {"Cockcroft-Gault with a zero serum creatinine", 0,
       [](W& w) { w.CCbwField->SetText("60"), w.CCyearField->SetText("40"), w.CCscField->SetText("0"); },
       &W::calcButton, &W::CLcrSetButton, {&W::CCrmLmin, &W::CCrLhrkg}, {"---", "---"}, kNoEstimate},
      {"digoxin with a weight of 0", 0, [](W& w) { w.CCbwField->SetText("0"), w.DgxCCr->SetText("80"); },
       &W::DxClCalcButton, &W::DgxSetBottum, {&W::DgxCLmLmin, &W::DgxCLLhrkg, &W::DgxVdL, &W::DgxVdLkg},
       {"80.000", "---", "248.000", "---"}, kNoEstimateForWeight},
      {"teicoplanin with an albumin of 0", 1,
       [](W& w) { w.TEICOCLcr->SetText("60"), w.TEICOAlbCB->SetValue(true), w.TEICOAlb->SetText("0"); },
       &W::TEICOClCalcBtn, &W::TEICOSetButton, {&W::TEICOClLhr, &W::TEICOClLhrkg}, {"---", "---"}, kNoEstimate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    Reopen();
    OpenEstimators(c.model);
    (w->*c.set)->SetEnabled(true);
    const std::string clearance1 = w->Parameters.Clearance1->Text(), clearance2 = w->Parameters.Clearance2->Text();
    c.enter(*w);
    Harness::AcknowledgeMsgBox();
    ASSERT_TRUE((w->*c.button)->Press());
    std::vector<std::string> shown;
    for (EditField* DataWindow::*field : c.fields) shown.push_back((w->*field)->Text());
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(Shown("MsgBox"), std::vector<std::string>{c.message});
    EXPECT_FALSE((w->*c.set)->Enabled());
    // Even pressed by code, a Set button copies no "---".
    (w->*c.set)->SetEnabled(true);
    (w->*c.set)->Press();
    EXPECT_EQ(w->Parameters.Clearance1->Text(), clearance1);
    EXPECT_EQ(w->Parameters.Clearance2->Text(), clearance2);
  }
}

TEST_F(ClearanceTabsTest, EachSetButtonWritesItsPageWhateverTheModel) {
  OpenEstimators(1);
  // The cibenzoline and teicoplanin Set buttons wait for a result under the two-compartment model.
  EXPECT_FALSE(w->CIBSetButton->Press());
  EXPECT_FALSE(w->TEICOSetButton->Press());

  CalculateCreatinineClearance();
  ASSERT_TRUE(w->CLcrSetButton->Press());
  EXPECT_EQ(w->Parameters.Clearance1->Text(), "0.083");  // the one-compartment page, under the two-compartment model

  w->DgxCCr->SetText("80");
  w->DxClCalcButton->Press();
  ASSERT_TRUE(w->DgxSetBottum->Press());
  EXPECT_EQ(Texts({w->Parameters.Clearance1, w->Parameters.VolDistr1}), (std::vector<std::string>{"0.128", "7.933"}));

  w->CLcrforVCM->SetText("6");
  w->VCMCalcBtn->Press();  // two compartments, TDM society
  ASSERT_TRUE(w->VCMSetButton->Press());
  EXPECT_EQ(Texts({w->Parameters.Clearance2, w->Parameters.VolDistr2}), (std::vector<std::string>{"0.080", "0.292"}));
  w->Comp1Button->SetValue(true);
  EXPECT_FALSE(w->VCMSetButton->Enabled());  // that result was of the other model
  w->VCMCalcBtn->Press();                    // Burton
  ASSERT_TRUE(w->VCMSetButton->Press());
  EXPECT_EQ(Texts({w->Parameters.Clearance1, w->Parameters.VolDistr1}), (std::vector<std::string>{"0.070", "0.470"}));
  EXPECT_EQ(Texts({w->Parameters.Clearance2, w->Parameters.VolDistr2}), (std::vector<std::string>{"0.080", "0.292"}));

  w->Comp2Button->SetValue(true);
  w->CIBCLcr->SetText("50");
  w->CIBClCalcBtn->Press();
  ASSERT_TRUE(w->CIBSetButton->Press());
  EXPECT_EQ(w->Parameters.Clearance2->Text(), "0.345");
  w->TEICOCLcr->SetText("60");
  w->TEICOClCalcBtn->Press();
  ASSERT_TRUE(w->TEICOSetButton->Press());
  EXPECT_EQ(w->Parameters.Clearance2->Text(), "0.009");
  EXPECT_EQ(w->Parameters.VolDistr2->Text(), "0.292");
  EXPECT_TRUE(NoMessages());
}

TEST_F(ClearanceTabsTest, ClearEmptiesItsTabAndDisablesItsSetButton) {
  OpenEstimators(0);
  CalculateCreatinineClearance();
  w->DgxCCr->SetText("80");
  w->DxClCalcButton->Press();
  w->ClearButton->Press();
  EXPECT_EQ(Texts({w->CCyearField, w->CCscField, w->CCrLhrkg, w->CCrLhr, w->CCrmLmin, w->CLcrforVCM}),
            std::vector<std::string>(6, ""));
  EXPECT_EQ(w->CCbwField->Text(), "60");
  EXPECT_FALSE(w->CLcrSetButton->Enabled());
  EXPECT_TRUE(w->DgxSetBottum->Enabled());
  w->ClearButton2->Press();
  EXPECT_EQ(Texts({w->DgxCCr, w->DgxCLLhrkg, w->DgxCLmLmin, w->DgxVdL, w->DgxVdLkg}), std::vector<std::string>(5, ""));
  EXPECT_FALSE(w->DgxSetBottum->Enabled());
  EXPECT_EQ(w->Parameters.Clearance1->Text(), "");
}

// The digoxin Clear empties a creatinine clearance taken over from the CLcr tab and leaves the box on: the next
// calculation asks for one instead of working from nothing.
TEST_F(ClearanceTabsTest, DigoxinAfterClearAsksForTheCreatinineClearanceEvenWithTheBoxOn) {
  OpenEstimators(0);
  CalculateCreatinineClearance();
  w->CGClUse->Press();
  w->ClearButton2->Press();
  ASSERT_TRUE(w->CGClUse->Value());
  Harness::PressButton("AlartWindow", "OKButton");
  w->DxClCalcButton->Press();
  EXPECT_EQ(Shown("AlartWindow"), std::vector<std::string>{kEnterCLcr});
  EXPECT_EQ(w->DgxCLmLmin->Text(), "");
  EXPECT_FALSE(w->DgxSetBottum->Enabled());
}

// Cibenzoline and teicoplanin are two-compartment drugs: with the vancomycin tab's one-compartment radio on,
// their calculations give the note and change nothing.
TEST_F(ClearanceTabsTest, TwoCompartmentDrugsComputeNothingUnderTheOneCompartmentRadio) {
  OpenEstimators(1);
  w->CIBCLcr->SetText("50");
  w->TEICOCLcr->SetText("60");
  w->CIBClCalcBtn->Press();
  w->TEICOClCalcBtn->Press();
  w->Comp1Button->SetValue(true);
  w->CIBCLcr->SetText("10");
  w->TEICOCLcr->SetText("10");
  Harness::AcknowledgeMsgBox();
  Harness::AcknowledgeMsgBox();
  w->CIBClCalcBtn->Press();
  w->TEICOClCalcBtn->Press();
  EXPECT_EQ(Shown("MsgBox"), (std::vector<std::string>{"Cibenzolineは2-Compartment Modelでシミュレーションします",
                                                         "Teicoplaninは2-Compartment Modelでシミュレーションします"}));
  EXPECT_EQ(Texts({w->CIBClLhr, w->CIBClLhrkg, w->TEICOClLhr}), (std::vector<std::string>{"20.718", "0.345", "0.554"}));
  EXPECT_TRUE(w->CIBSetButton->Enabled());
  EXPECT_TRUE(w->TEICOSetButton->Enabled());
}

// The three use-CLcr boxes take the CLcr tab's mL/min result. Without one, the note shows once (the box clearing
// itself fires its Action again) and the field keeps its text and state.
TEST_F(ClearanceTabsTest, UseCreatinineClearanceBoxesTakeTheResultOrSayItIsMissingOnce) {
  struct Case {
    CheckBox* DataWindow::*box;
    EditField* DataWindow::*field;
  };
  for (const Case& c : {Case{&DataWindow::CGClUse, &DataWindow::DgxCCr}, Case{&DataWindow::CIBCLcrUse, &DataWindow::CIBCLcr},
                        Case{&DataWindow::TEICOCLcrUse, &DataWindow::TEICOCLcr}}) {
    Reopen();
    OpenEstimators(1);
    CheckBox& box = *(w->*c.box);
    EditField& field = *(w->*c.field);
    SCOPED_TRACE(box.Name());

    field.SetText("45");
    Harness::AcknowledgeMsgBox();  // exactly one: a second note would find no answer
    ASSERT_TRUE(box.Press());
    EXPECT_FALSE(box.Value());
    EXPECT_EQ(field.Text(), "45");
    EXPECT_FALSE(field.ReadOnly());
    EXPECT_EQ(Shown("MsgBox"), std::vector<std::string>{kCalculateCLcr});

    CalculateCreatinineClearance();
    box.Press();
    EXPECT_EQ(field.Text(), "83.333");
    EXPECT_TRUE(field.ReadOnly());
    w->CCscField->SetText("2");
    w->calcButton->Press();
    EXPECT_EQ(field.Text(), "83.333");  // taken once, at the click
    box.Press();
    EXPECT_EQ(field.Text(), "");
    EXPECT_FALSE(field.ReadOnly());

    // Switching off after the CLcr tab was cleared: the note, and the copy stays in place, locked.
    box.Press();
    w->ClearButton->Press();
    Harness::AcknowledgeMsgBox();
    box.Press();
    EXPECT_FALSE(box.Value());
    EXPECT_EQ(field.Text(), "41.667");
    EXPECT_TRUE(field.ReadOnly());

    // A refused estimate is no result to take.
    w->CCyearField->SetText("40");
    w->CCscField->SetText("0");
    Harness::AcknowledgeMsgBox();
    w->calcButton->Press();
    ASSERT_EQ(w->CCrmLmin->Text(), "---");
    Harness::AcknowledgeMsgBox();
    box.Press();
    EXPECT_FALSE(box.Value());
    EXPECT_EQ(field.Text(), "41.667");
  }
}

TEST_F(ClearanceTabsTest, ChoicesEnableTheirFieldsAndCaptions) {
  OpenEstimators(0);
  w->CCyearField->SetText("7");
  w->CLTabPanel->SetValue(2);
  EXPECT_EQ(w->AgeOfChild->Text(), "7");

  w->EstEqMenu->SetListIndex(2);
  EXPECT_TRUE(w->CCHtField->Enabled() && w->HtText->Enabled() && w->CmText->Enabled());
  EXPECT_FALSE(w->SexGroupBox->Enabled() || w->MaleButton->Enabled() || w->FemaleButton->Enabled());
  w->EstEqMenu->SetListIndex(0);
  EXPECT_FALSE(w->CCHtField->Enabled());
  EXPECT_TRUE(w->MaleButton->Enabled());

  w->Comp1PopupMenu->SetListIndex(4);
  EXPECT_EQ(w->CLCalcEq->Text(), "CL(L/hr) = 年齢と体重にて計算   Vd=0.522(L/kg)");
  EXPECT_TRUE(w->AgeOfChild->Enabled() && w->AgeText->Enabled() && w->YearsText->Enabled());
  w->Comp1PopupMenu->SetListIndex(1);
  EXPECT_EQ(w->CLCalcEq->Text(), "CL(mL/min) = 0.771 × Clcr(mL/min) + 18.9   Vd=0.69(L/kg)");
  EXPECT_FALSE(w->AgeOfChild->Enabled());

  w->Comp2Button->SetValue(true);
  EXPECT_TRUE(w->Comp2PopupMenu->Enabled());
  EXPECT_FALSE(w->Comp1PopupMenu->Enabled());

  w->TEICOAlb->SetText("3.5");
  w->TEICOAlbCB->SetValue(true);
  EXPECT_TRUE(w->TEICOAlb->Enabled());
  EXPECT_EQ(w->TEICOCalcEq1->Text(), "CL(L/hr) = 0.0117 × Clcr(mL/min)/Alb値 + 0.00468 × 体重");
  w->TEICOAlbCB->SetValue(false);
  EXPECT_FALSE(w->TEICOAlb->Enabled());
  EXPECT_EQ(w->TEICOAlb->Text(), "3.5");
  EXPECT_EQ(w->TEICOCalcEq1->Text(), "CL(L/hr) = 0.00498 × Clcr(mL/min) + 0.00426 × 体重");
}

}  // namespace
