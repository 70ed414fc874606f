// The two parameter pages as the user and the code meet them: the recomputations of each input mode with the
// results' formats and the unrounded values they keep, the zero divisors and negative roots that show "---", texts
// that are not numbers, emptied inputs, the cascade from k10 to the other rates, the chains that code writes fire
// (as the clearance estimators and the parameter scan write these fields), the enabling of the commit button, the
// mode radios, the model buttons and the New buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "datawindow/DataWindow.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "model/DMdl.h"
#include "model/ParameterSetFile.h"
#include "datawindow/DataWindowFixture.h"
#include "support/Input.h"
#include "support/TempFolder.h"

namespace {

class ParameterPageTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    w->DataSetPanel->SetValue(2);
    // The pages as a freshly opened window has them: CL and k12/k21 input modes, nothing to commit.
    w->Parameters.CLRadioButton1->SetValue(true);
    w->Parameters.CLRadioButton1_Action();
    w->Parameters.KRadioButton->SetValue(true);
    w->Parameters.KRadioButton_Action();
    w->Parameters.PkPrmSetEndBtn->SetEnabled(false);
  }

  // The one-compartment page emptied of CL, Vd, Ke and t1/2, then `mode` chosen, the volume typed and `text` typed
  // into `typed`.
  void TypeOneComp(RadioButton* ParameterPage::*mode, EditField* ParameterPage::*typed, const std::string& volume,
                   const std::string& text) {
    for (EditField* f :
         {w->Parameters.Clearance1, w->Parameters.VolDistr1, w->Parameters.Keliminate1, w->Parameters.HalfLife1})
      f->SetText("");
    (w->Parameters.*mode)->SetValue(true);
    w->Parameters.VolDistr1->SetText(volume);
    (w->Parameters.*typed)->SetText(text);
  }

  // The two-compartment page emptied of CL, Vc and the rates, then `mode` chosen, CL and Vc typed, and then the
  // mode's two rates: k12 and k21 (KRadioButton) or α and β (ERadioButton).
  void TypeTwoComp(RadioButton* ParameterPage::*mode, const std::string& clearance, const std::string& volume,
                   const std::string& first, const std::string& second) {
    ParameterPage& p = w->Parameters;
    for (EditField* f : {p.Clearance2, p.VolDistr2, p.Rc10, p.Rc12, p.Rc21, p.alpha, p.beta}) f->SetText("");
    (p.*mode)->SetValue(true);
    p.Clearance2->SetText(clearance);
    p.VolDistr2->SetText(volume);
    const bool transferRates = mode == &ParameterPage::KRadioButton;
    (transferRates ? p.Rc12 : p.alpha)->SetText(first);
    (transferRates ? p.Rc21 : p.beta)->SetText(second);
  }

  // The two-compartment page of the k12/k21 mode that the two-compartment tests start from: CL 0.1 and Vc 0.4, k12
  // 0.45 and k21 0.4 typed, from which k10 0.25, α 1 and β 0.1 (kExampleRates).
  void TypeTwoCompExample() { TypeTwoComp(&ParameterPage::KRadioButton, "0.1", "0.4", "0.45", "0.4"); }
  inline static const std::vector<std::string> kExampleRates = {"0.25", "0.45", "0.4", "1", "0.1"};

  // The one-compartment fields CL, Ke, t1/2.
  std::vector<std::string> OneComp() const {
    return {w->Parameters.Clearance1->Text(), w->Parameters.Keliminate1->Text(), w->Parameters.HalfLife1->Text()};
  }
  // The two-compartment rates k10, k12, k21, α, β.
  std::vector<std::string> Rates() const {
    return {w->Parameters.Rc10->Text(), w->Parameters.Rc12->Text(), w->Parameters.Rc21->Text(),
            w->Parameters.alpha->Text(), w->Parameters.beta->Text()};
  }
};

using Texts = std::vector<std::string>;

// ================================================================ one-compartment page

TEST_F(ParameterPageTest, OneCompartmentRecomputesPerModeWithItsFormatsAndStoresUnroundedValues) {
  struct Case {
    const char* what;
    RadioButton* ParameterPage::*mode;
    EditField* ParameterPage::*typed;
    const char* volume;
    const char* text;
    Texts shown;  // CL, Ke, t1/2
    double clr, kel, thalf;
  };
  using W = ParameterPage;
  const double inf = INFINITY;
  const std::vector<Case> cases = {
      {"CL mode", &W::CLRadioButton1, &W::Clearance1, "2", "0.5", {"0.5", "0.25", "2.77"}, 0.5, 0.25, 2.772},
      {"Ke mode", &W::KdRadioButton1, &W::Keliminate1, "2", "0.25", {"0.5000", "0.25", "2.77"}, 0.5, 0.25, 2.772},
      {"t1/2 mode", &W::ThRadioButton1, &W::HalfLife1, "2", "2.772", {"0.5000", "0.25", "2.772"}, 0.5, 0.25, 2.772},
      {"CL mode, rounding", &W::CLRadioButton1, &W::Clearance1, "0.7", "0.1", {"0.1", "0.1429", "4.85"}, 0.1,
       0.1 / 0.7, 0.693 / (0.1 / 0.7)},
      {"CL mode, negative clearance", &W::CLRadioButton1, &W::Clearance1, "2", "-0.5", {"-0.5", "-0.25", "-2.77"},
       -0.5, -0.25, -2.772},
      // A zero divisor shows "---", and so does the half-life formed from the infinite Kel (never 0.693/inf = 0).
      {"CL mode, Vd 0", &W::CLRadioButton1, &W::Clearance1, "0", "0.5", {"0.5", "---", "---"}, 0.5, inf, NAN},
      {"CL mode, CL 0", &W::CLRadioButton1, &W::Clearance1, "2", "0", {"0", "0", "---"}, 0, 0, inf},
      {"Ke mode, Kel 0", &W::KdRadioButton1, &W::Keliminate1, "2", "0", {"0.0000", "0", "---"}, 0, 0, inf},
      {"t1/2 mode, t1/2 0", &W::ThRadioButton1, &W::HalfLife1, "2", "0", {"---", "---", "0"}, inf, inf, 0},
      {"t1/2 mode, t1/2 0, Vd 0", &W::ThRadioButton1, &W::HalfLife1, "0", "0", {"---", "---", "0"}, NAN, inf, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TypeOneComp(c.mode, c.typed, c.volume, c.text);
    EXPECT_EQ(OneComp(), c.shown);
    EXPECT_EQ(w->Parameters.Recomputed.VolD, Val(c.volume));
    const ParameterPage::Values& r = w->Parameters.Recomputed;
    for (auto [stored, expected] : std::vector<std::pair<double, double>>{{r.Clr, c.clr}, {r.Kel, c.kel}, {r.Thalf, c.thalf}}) {
      if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(stored));
      } else if (std::isinf(expected)) {
        EXPECT_EQ(stored, expected);
      } else {
        EXPECT_NEAR(stored, expected, 1e-12);
      }
    }
  }
}

TEST_F(ParameterPageTest, TheVolumeRecomputesInEveryModeAndTheOtherFieldsOnlyInTheirOwn) {
  w->Parameters.VolDistr1->SetText("2");
  w->Parameters.Clearance1->SetText("0.5");
  ASSERT_EQ(OneComp(), (Texts{"0.5", "0.25", "2.77"}));

  // Switching modes changes no text; the next event recomputes from the displayed, rounded value.
  w->Parameters.KdRadioButton1->SetValue(true);
  EXPECT_EQ(OneComp(), (Texts{"0.5", "0.25", "2.77"}));
  w->Parameters.VolDistr1->SetText("4");
  EXPECT_EQ(OneComp(), (Texts{"1.0000", "0.25", "2.77"}));
  w->Parameters.HalfLife1->SetText("10");  // not an input in this mode
  w->Parameters.Clearance1->SetText("3");
  EXPECT_EQ(OneComp(), (Texts{"3", "0.25", "10"}));

  w->Parameters.ThRadioButton1->SetValue(true);
  w->Parameters.VolDistr1->SetText("2");
  EXPECT_EQ(OneComp(), (Texts{"0.1386", "0.0693", "10"}));
  EXPECT_DOUBLE_EQ(w->Parameters.Recomputed.Kel, 0.0693);
  w->Parameters.Keliminate1->SetText("1");  // nor this one
  EXPECT_EQ(OneComp(), (Texts{"0.1386", "1", "10"}));

  w->Parameters.CLRadioButton1->SetValue(true);
  w->Parameters.VolDistr1->SetText("0.5");
  EXPECT_EQ(OneComp(), (Texts{"0.1386", "0.2772", "2.50"}));
}

// A text that is not a number is not taken as 0: its results show "---", the page holds NaN for it and for them
// (never a number a curve could be drawn with), and no field keeps the result of the text it replaced.
TEST_F(ParameterPageTest, ATextThatIsNotANumberLeavesNoStaleResultOnTheOneCompartmentPage) {
  w->Parameters.VolDistr1->SetText("2");
  for (const char* text : {"abc", "-", ".", "---", " ", "1,2", "0.5abc", "8:30", "０.５", "1e400"}) {
    SCOPED_TRACE(text);
    w->Parameters.Clearance1->SetText("0.5");
    ASSERT_EQ(OneComp(), (Texts{"0.5", "0.25", "2.77"}));
    w->Parameters.Clearance1->SetText(text);
    EXPECT_EQ(OneComp(), (Texts{text, "---", "---"}));
    EXPECT_TRUE(std::isnan(w->Parameters.Recomputed.Clr));
    EXPECT_TRUE(std::isnan(w->Parameters.Recomputed.Kel));
    EXPECT_TRUE(std::isnan(w->Parameters.Recomputed.Thalf));
  }
  // The volume likewise, in the Ke mode.
  w->Parameters.KdRadioButton1->SetValue(true);
  w->Parameters.Keliminate1->SetText("0.25");
  w->Parameters.VolDistr1->SetText("x");
  EXPECT_EQ(OneComp(), (Texts{"---", "0.25", "2.77"}));
  // A number followed by anything is no number either, never its leading part.
  w->Parameters.VolDistr1->SetText("2kg");
  EXPECT_EQ(OneComp(), (Texts{"---", "0.25", "2.77"}));
  w->Parameters.VolDistr1->SetText(" 2 ");
  EXPECT_EQ(OneComp(), (Texts{"0.5000", "0.25", "2.77"}));
}

// An empty input computes nothing and keeps nothing; the fields it would compute are emptied rather than left
// with the results of the text that was removed.
TEST_F(ParameterPageTest, AnEmptiedInputEmptiesItsResultsAndKeepsTheModel) {
  w->Parameters.Clearance1->SetText("0.5");
  EXPECT_EQ(OneComp(), (Texts{"0.5", "", ""}));  // no volume yet: nothing computed
  EXPECT_EQ(w->Parameters.Recomputed.Clr, 0);

  w->Parameters.VolDistr1->SetText("2");
  ASSERT_EQ(OneComp(), (Texts{"0.5", "0.25", "2.77"}));
  w->Parameters.Clearance1->SetText("");
  EXPECT_EQ(OneComp(), (Texts{"", "", ""}));
  EXPECT_EQ(w->Parameters.Recomputed.Clr, 0.5);
  EXPECT_EQ(w->Parameters.Recomputed.Kel, 0.25);

  w->Parameters.ThRadioButton1->SetValue(true);
  w->Parameters.HalfLife1->SetText("2.772");
  ASSERT_EQ(OneComp(), (Texts{"0.5000", "0.25", "2.772"}));
  w->Parameters.VolDistr1->SetText("");
  EXPECT_EQ(OneComp(), (Texts{"", "", "2.772"}));
  EXPECT_EQ(w->Parameters.Recomputed.VolD, 2);
}

// The user's path: each key runs the recomputation at KeyDown on the text before it and again at the TextChange
// and SelChange after it, so the results always match the text shown.
TEST_F(ParameterPageTest, TypingRecomputesKeyByKeyAndEnablesTheCommitButton) {
  w->Parameters.VolDistr1->SetText("2");
  EXPECT_FALSE(w->Parameters.PkPrmSetEndBtn->Enabled());
  Harness::Type(*w->Parameters.Clearance1, "0.5");
  EXPECT_EQ(OneComp(), (Texts{"0.5", "0.25", "2.77"}));
  EXPECT_TRUE(w->Parameters.PkPrmSetEndBtn->Enabled());
  Harness::PressKey(*w, "Backspace");
  EXPECT_EQ(OneComp(), (Texts{"0.", "0", "---"}));
  Harness::PressKey(*w, "Backspace");
  Harness::PressKey(*w, "Backspace");
  EXPECT_EQ(OneComp(), (Texts{"", "", ""}));

  w->Parameters.KdRadioButton1->SetValue(true);
  Harness::Type(*w->Parameters.Keliminate1, "0.1");
  EXPECT_EQ(OneComp(), (Texts{"0.2000", "0.1", "6.93"}));

  // Leaving an input field recomputes too: here after a mode change, which recomputes nothing by itself.
  w->Parameters.CLRadioButton1->SetValue(true);
  w->Parameters.HalfLife1->SetText("6.93");
  Harness::Type(*w->Parameters.VolDistr1, "");
  w->Parameters.ThRadioButton1->SetValue(true);
  EXPECT_EQ(OneComp(), (Texts{"0.2000", "0.1", "6.93"}));
  Harness::Type(*w->Parameters.BodyWeight1, "");
  EXPECT_EQ(OneComp(), (Texts{"0.2000", "0.1", "6.93"}));
  EXPECT_DOUBLE_EQ(w->Parameters.Recomputed.Kel, 0.1);
}

TEST_F(ParameterPageTest, CommitButtonIsEnabledByWorkInTheParameterFieldsOnly) {
  // Typing in the set name or writing a field by code without a recomputation enables nothing.
  Harness::Type(*w->Parameters.SetNameField1, "set");
  w->Parameters.BodyWeight1->SetText("60");
  w->Parameters.Clearance2->SetText("0.1");
  w->Parameters.Rc12->SetText("0.4");
  EXPECT_FALSE(w->Parameters.PkPrmSetEndBtn->Enabled());

  // Every parameter field enables it when the user works in it, moving the caret even in a read-only field.
  struct Field {
    EditField* field;
    int page;
  };
  for (const Field& f : std::vector<Field>{{w->Parameters.BodyWeight1, 0},
                                           {w->Parameters.Kabsorb1, 0},
                                           {w->Parameters.Clearance1, 0},
                                           {w->Parameters.VolDistr1, 0},
                                           {w->Parameters.Keliminate1, 0},
                                           {w->Parameters.BioAvail1, 0},
                                           {w->Parameters.HalfLife1, 0},
                                           {w->Parameters.BodyWeight2, 1},
                                           {w->Parameters.Clearance2, 1},
                                           {w->Parameters.VolDistr2, 1},
                                           {w->Parameters.Rc10, 1},
                                           {w->Parameters.Rc12, 1},
                                           {w->Parameters.Rc21, 1},
                                           {w->Parameters.alpha, 1},
                                           {w->Parameters.beta, 1},
                                           {w->Parameters.Kabsorb2, 1},
                                           {w->Parameters.BioAvail2, 1}}) {
    SCOPED_TRACE(f.field->Name());
    w->Parameters.PkPanel->SetValue(f.page);
    f.field->SetText("12");
    w->Parameters.PkPrmSetEndBtn->SetEnabled(false);
    ASSERT_TRUE(Harness::Click(*f.field));
    EXPECT_TRUE(w->Parameters.PkPrmSetEndBtn->Enabled());
  }

  // A Kel written by a recomputation enables it, even when its text stays the same.
  TypeOneComp(&ParameterPage::CLRadioButton1, &ParameterPage::Clearance1, "2", "0.5");
  w->Parameters.PkPrmSetEndBtn->SetEnabled(false);
  w->Parameters.Clearance1->SetText("0.50001");
  EXPECT_EQ(w->Parameters.Keliminate1->Text(), "0.25");
  EXPECT_TRUE(w->Parameters.PkPrmSetEndBtn->Enabled());
}

TEST_F(ParameterPageTest, ModeRadiosChooseTheTypedFieldsAndTheClearanceButton) {
  struct Case {
    RadioButton* radio;
    bool clReadOnly, keReadOnly, thReadOnly, clButton;
  };
  for (const Case& c : std::vector<Case>{{w->Parameters.KdRadioButton1, true, false, true, false},
                                         {w->Parameters.ThRadioButton1, true, true, false, false},
                                         {w->Parameters.CLRadioButton1, false, true, true, true}}) {
    SCOPED_TRACE(c.radio->Name());
    ASSERT_TRUE(Harness::Click(*c.radio));
    EXPECT_EQ(w->Parameters.Clearance1->ReadOnly(), c.clReadOnly);
    EXPECT_EQ(w->Parameters.Keliminate1->ReadOnly(), c.keReadOnly);
    EXPECT_EQ(w->Parameters.HalfLife1->ReadOnly(), c.thReadOnly);
    EXPECT_EQ(w->Parameters.CLSetButton1->Enabled(), c.clButton);
    for (EditField* f :
         {w->Parameters.VolDistr1, w->Parameters.BodyWeight1, w->Parameters.Kabsorb1, w->Parameters.BioAvail1})
      EXPECT_FALSE(f->ReadOnly());
  }

  w->Parameters.PkPanel->SetValue(1);
  ASSERT_TRUE(Harness::Click(*w->Parameters.ERadioButton));
  EXPECT_EQ((std::vector<bool>{w->Parameters.Rc12->ReadOnly(), w->Parameters.Rc21->ReadOnly(),
                               w->Parameters.alpha->ReadOnly(), w->Parameters.beta->ReadOnly()}),
            (std::vector<bool>{true, true, false, false}));
  ASSERT_TRUE(Harness::Click(*w->Parameters.KRadioButton));
  EXPECT_EQ((std::vector<bool>{w->Parameters.Rc12->ReadOnly(), w->Parameters.Rc21->ReadOnly(),
                               w->Parameters.alpha->ReadOnly(), w->Parameters.beta->ReadOnly()}),
            (std::vector<bool>{false, false, true, true}));
  EXPECT_TRUE(w->Parameters.CLSetButton2->Enabled());
  EXPECT_TRUE(w->Parameters.Rc10->ReadOnly());
}

// ================================================================ two-compartment page

TEST_F(ParameterPageTest, TwoCompartmentRecomputesPerModeWithItsFormat) {
  TypeTwoCompExample();
  EXPECT_EQ(Rates(), kExampleRates);
  EXPECT_NEAR(w->Parameters.Recomputed.alp, 1.0, 1e-15);
  EXPECT_NEAR(w->Parameters.Recomputed.bt, 0.1, 1e-15);
  EXPECT_EQ(w->Parameters.Recomputed.k12, 0.45);
  EXPECT_EQ(w->Parameters.Recomputed.k21, 0.4);

  w->Parameters.ERadioButton->SetValue(true);
  EXPECT_EQ(Rates(), kExampleRates);  // switching recomputes nothing
  w->Parameters.alpha->SetText("1.2");
  EXPECT_EQ(Rates(), (Texts{"0.25", "0.57", "0.48", "1.2", "0.1"}));
  EXPECT_NEAR(w->Parameters.Recomputed.k21, 0.48, 1e-15);
  EXPECT_NEAR(w->Parameters.Recomputed.k12, 0.57, 1e-15);

  // Back in the k12/k21 mode the computed k21 is read as shown; α and β are rounded to four places.
  w->Parameters.KRadioButton->SetValue(true);
  w->Parameters.Rc12->SetText("0.3");
  EXPECT_EQ(Rates(), (Texts{"0.25", "0.3", "0.48", "0.8961", "0.1339"}));
  EXPECT_NEAR(w->Parameters.Recomputed.alp, 0.8960839802458246, 1e-15);
}

// k10 follows CL and Vc in both modes; in the k12/k21 mode α and β follow it at once, from k10 as shown (rounded),
// which the page then holds; in the α/β mode k21 and k12 follow it the same way.
TEST_F(ParameterPageTest, KTenCascadesToTheRatesOfTheCurrentMode) {
  TypeTwoComp(&ParameterPage::KRadioButton, "0.1", "", "0.45", "0.4");
  EXPECT_EQ(Rates(), (Texts{"", "0.45", "0.4", "", ""}));
  w->Parameters.VolDistr2->SetText("0.4");
  EXPECT_EQ(Rates(), kExampleRates);

  w->Parameters.VolDistr2->SetText("0.3");
  EXPECT_EQ(w->Parameters.Rc10->Text(), "0.3333");
  EXPECT_EQ(w->Parameters.Recomputed.k10, 0.3333);
  EXPECT_EQ(w->Parameters.alpha->Text(), "1.0572");
  // A k10 that rounds to the text already shown still leaves the rounded value on the page.
  w->Parameters.Clearance2->SetText("0.10000001");
  EXPECT_EQ(w->Parameters.Rc10->Text(), "0.3333");
  EXPECT_EQ(w->Parameters.Recomputed.k10, 0.3333);

  w->Parameters.ERadioButton->SetValue(true);
  w->Parameters.alpha->SetText("1");
  w->Parameters.beta->SetText("0.1");
  w->Parameters.VolDistr2->SetText("0.4");
  EXPECT_EQ(Rates(), kExampleRates);
  w->Parameters.Clearance2->SetText("0.05");
  EXPECT_EQ(Rates(), (Texts{"0.125", "0.175", "0.8", "1", "0.1"}));
  EXPECT_EQ(w->Parameters.Recomputed.k10, 0.125);
  EXPECT_NEAR(w->Parameters.Recomputed.k21, 0.8, 1e-15);
}

TEST_F(ParameterPageTest, ZeroDivisorsNegativeRootsAndTextsThatAreNotNumbersShowDashesOnTheTwoCompartmentPage) {
  TypeTwoCompExample();
  ASSERT_EQ(Rates(), kExampleRates);

  // Vc 0: k10 is infinite and α and β are not computed from the "---" as if it were 0.
  w->Parameters.VolDistr2->SetText("0");
  EXPECT_EQ(Rates(), (Texts{"---", "0.45", "0.4", "---", "---"}));
  EXPECT_FALSE(std::isfinite(w->Parameters.Recomputed.k10));
  EXPECT_TRUE(std::isnan(w->Parameters.Recomputed.alp));
  // Another CL leaves k10's text as it is: α and β still follow it.
  w->Parameters.Clearance2->SetText("0.2");
  EXPECT_EQ(Rates(), (Texts{"---", "0.45", "0.4", "---", "---"}));

  w->Parameters.VolDistr2->SetText("0.4");
  w->Parameters.Rc12->SetText("-0.9");  // a negative rate under the root
  EXPECT_EQ(Rates(), (Texts{"0.5", "-0.9", "0.4", "---", "---"}));
  w->Parameters.Rc12->SetText("abc");
  EXPECT_EQ(Rates(), (Texts{"0.5", "abc", "0.4", "---", "---"}));
  EXPECT_TRUE(std::isnan(w->Parameters.Recomputed.k12));
  w->Parameters.Rc12->SetText("0.45");
  EXPECT_EQ(Rates(), (Texts{"0.5", "0.45", "0.4", "1.1806", "0.1694"}));

  w->Parameters.ERadioButton->SetValue(true);
  w->Parameters.alpha->SetText("1");
  w->Parameters.beta->SetText("0.1");
  ASSERT_EQ(Rates(), (Texts{"0.5", "0.4", "0.2", "1", "0.1"}));
  w->Parameters.Clearance2->SetText("0");  // k10 0: k21 = αβ/0
  EXPECT_EQ(Rates(), (Texts{"0", "---", "---", "1", "0.1"}));
  EXPECT_TRUE(std::isinf(w->Parameters.Recomputed.k21));
  w->Parameters.Clearance2->SetText("x");  // no stale k12 and k21 from the k10 before
  EXPECT_EQ(Rates(), (Texts{"---", "---", "---", "1", "0.1"}));
  w->Parameters.Clearance2->SetText("0.2");
  w->Parameters.beta->SetText("-");
  EXPECT_EQ(Rates(), (Texts{"0.5", "---", "---", "1", "-"}));
  w->Parameters.beta->SetText("");
  EXPECT_EQ(Rates(), (Texts{"0.5", "", "", "1", ""}));
}

// Code writes fields as the parameter scan does: CL, Vc, k10, k12, k21 of the two-compartment page and CL, Vd,
// Ke, Ka of the one-compartment page, in that order, and each write runs the field's chain as typing would.
TEST_F(ParameterPageTest, ChainsRunWhenCodeWritesTheFieldsInTheScansOrder) {
  w->Parameters.Clearance2->SetText("0.1");
  w->Parameters.VolDistr2->SetText("0.4");
  w->Parameters.Rc10->SetText("0.3");  // a k10 that the user cannot type still moves α and β
  w->Parameters.Rc12->SetText("0.45");
  w->Parameters.Rc21->SetText("0.4");
  EXPECT_EQ(Rates(), (Texts{"0.3", "0.45", "0.4", "1.0339", "0.1161"}));
  EXPECT_EQ(w->Parameters.Recomputed.k10, 0.3);
  EXPECT_FALSE(w->Parameters.PkPrmSetEndBtn->Enabled());  // no two-compartment text change enables it

  w->Parameters.VolDistr1->SetText("1");
  w->Parameters.Clearance1->SetText("0.2");
  w->Parameters.VolDistr1->SetText("2");
  w->Parameters.Keliminate1->SetText("0.3");  // in the CL mode a write that stands until the next recomputation
  w->Parameters.Kabsorb1->SetText("1.5");
  EXPECT_EQ(OneComp(), (Texts{"0.2", "0.3", "6.93"}));
  EXPECT_EQ(w->Parameters.Recomputed.Kel, 0.1);
  EXPECT_TRUE(w->Parameters.PkPrmSetEndBtn->Enabled());  // Keliminate1's text change
}

// ================================================================ digits of computed values

// The commit reads the computed fields, so each keeps three significant digits where its pattern would show fewer:
// a Kel of 0.0003465 shown as "0.0003" would commit an elimination 13 % slow.
TEST_F(ParameterPageTest, ComputedFieldsKeepThreeSignificantDigits) {
  struct Case {
    const char* what;
    RadioButton* ParameterPage::*mode;
    EditField* ParameterPage::*typed;
    const char* volume;
    const char* text;
    Texts shown;  // CL, Ke, t1/2
  };
  using W = ParameterPage;
  const std::vector<Case> cases = {
      {"CL mode, slow elimination", &W::CLRadioButton1, &W::Clearance1, "2", "0.0006428",
       {"0.0006428", "0.000321", "2156.19"}},
      {"CL mode, short half-life", &W::CLRadioButton1, &W::Clearance1, "0.1", "14", {"14", "140", "0.00495"}},
      {"Ke mode, small clearance", &W::KdRadioButton1, &W::Keliminate1, "0.05", "0.0173",
       {"0.000865", "0.0173", "40.06"}},
      {"t1/2 mode, long half-life", &W::ThRadioButton1, &W::HalfLife1, "1", "2000", {"0.000347", "0.000347", "2000"}},
      {"t1/2 mode, half-life of half an hour", &W::ThRadioButton1, &W::HalfLife1, "1", "0.5",
       {"1.3860", "1.386", "0.5"}},
      {"CL mode, a half-life of half an hour", &W::CLRadioButton1, &W::Clearance1, "1", "1.386",
       {"1.386", "1.386", "0.500"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TypeOneComp(c.mode, c.typed, c.volume, c.text);
    EXPECT_EQ(OneComp(), c.shown);
  }

  // The last case committed: the model's Kel is within 0.5 % of the one computed.
  w->Parameters.ThRadioButton1->SetValue(true);
  w->Parameters.HalfLife1->SetText("2000");
  w->Parameters.SetNameField1->SetText("slow");
  w->Parameters.BodyWeight1->SetText("60");
  w->Parameters.Kabsorb1->SetText("1");
  w->Parameters.BioAvail1->SetText("1");
  w->Parameters.PkPrmSetEndBtn->SetEnabled(true);
  ASSERT_TRUE(w->Parameters.PkPrmSetEndBtn->Press());
  ASSERT_TRUE(DMdl::PKSetFlag);
  EXPECT_NEAR(DMdl::Committed.one.Kel, 0.693 / 2000, 0.005 * 0.693 / 2000);

  // Two compartments: k10 from CL and Vc, β from the rates, k21 from α and β.
  TypeTwoComp(&ParameterPage::KRadioButton, "0.00946", "5", "0.3", "0.05");
  EXPECT_EQ(Rates(), (Texts{"0.00189", "0.3", "0.05", "0.3516", "0.000269"}));
  w->Parameters.VolDistr2->SetText("0.5");
  EXPECT_EQ(Rates(), (Texts{"0.0189", "0.3", "0.05", "0.3663", "0.00258"}));
  w->Parameters.ERadioButton->SetValue(true);
  w->Parameters.beta->SetText("0.00123");
  w->Parameters.alpha->SetText("1");
  w->Parameters.VolDistr2->SetText("0.03784");
  w->Parameters.alpha->SetText("1.0");
  EXPECT_EQ(Rates(), (Texts{"0.25", "0.7463", "0.00492", "1.0", "0.00123"}));
}

// ================================================================ model buttons and New

TEST_F(ParameterPageTest, ModelButtonsShowTheirPageAndChooseTheModelAtOnce) {
  w->Parameters.PkPrmSetEndBtn->SetEnabled(true);
  w->Parameters.Clearance1->SetText("0.5");
  ASSERT_TRUE(Harness::Click(*w->Parameters.TwoCompButton));
  EXPECT_EQ(w->Parameters.PkPanel->Value(), 1);
  EXPECT_TRUE(w->Parameters.TwoCompButton->Value());
  EXPECT_FALSE(w->Parameters.OneCompButton->Value());
  EXPECT_EQ(w->Parameters.ShownModel(), 1);
  EXPECT_FALSE(DMdl::PKSetFlag);
  EXPECT_TRUE(w->Parameters.PkPrmSetEndBtn->Enabled());
  EXPECT_EQ(w->Parameters.Clearance1->Text(), "0.5");

  w->Parameters.PkPrmSetEndBtn->SetEnabled(false);
  ASSERT_TRUE(Harness::Click(*w->Parameters.OneCompButton));
  EXPECT_EQ(w->Parameters.PkPanel->Value(), 0);
  EXPECT_TRUE(w->Parameters.OneCompButton->Value());
  EXPECT_FALSE(w->Parameters.TwoCompButton->Value());
  EXPECT_EQ(w->Parameters.ShownModel(), 0);
  EXPECT_FALSE(w->Parameters.PkPrmSetEndBtn->Enabled());
  EXPECT_TRUE(w->Parameters.CLRadioButton1->Value());
}

// The parameter scan reads and writes the page's fields through the rows of the field table: each row reaches the
// field that shows its value, and no two rows share one.
TEST_F(ParameterPageTest, EachScanRowReachesTheFieldOfItsParameter) {
  using Scan::Row;
  const ParameterPage& p = w->Parameters;
  const std::vector<std::pair<Row, EditField*>> rows = {
      {Row::CL, p.Clearance1}, {Row::Kel, p.Keliminate1}, {Row::V, p.VolDistr1},   {Row::Ka, p.Kabsorb1},
      {Row::CL2, p.Clearance2}, {Row::K10, p.Rc10},       {Row::Vc, p.VolDistr2}, {Row::K12, p.Rc12},
      {Row::K21, p.Rc21}};
  for (const auto& [row, field] : rows) {
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(p.ScanField(row), field) << int(row);
  }
  w->SetParameterText(Row::Vc, "0.35");
  EXPECT_EQ(w->Parameters.VolDistr2->Text(), "0.35");
  EXPECT_EQ(w->ParameterText(Row::Vc), "0.35");
}

TEST_F(ParameterPageTest, NewButtonsPrepareTheAppendOfANewSet) {
  struct Case {
    BevelButton* model;
    PushButton* newButton;
    PushButton *append, *edit, *kill;
    EditField *name, *field;
  };
  for (const Case& c :
       std::vector<Case>{{w->Parameters.OneCompButton, w->Parameters.NewButton1, w->Parameters.PKSet1AppendButton,
                          w->Parameters.PKSet1EditButton, w->Parameters.PKSet1KillButton, w->Parameters.SetNameField1,
                          w->Parameters.Clearance1},
                         {w->Parameters.TwoCompButton, w->Parameters.NewButton2, w->Parameters.PKSet2AppendButton,
                          w->Parameters.PKSet2EditButton, w->Parameters.PKSet2KillButton, w->Parameters.SetNameField2,
                          w->Parameters.Clearance2}}) {
    SCOPED_TRACE(c.newButton->Name());
    c.model->Push();
    c.append->SetEnabled(false);
    c.edit->SetEnabled(true);
    c.kill->SetEnabled(true);
    c.field->SetFocus();
    ASSERT_TRUE(Harness::Click(*c.newButton));
    EXPECT_TRUE(c.append->Enabled());
    EXPECT_FALSE(c.edit->Enabled());
    EXPECT_FALSE(c.kill->Enabled());
    EXPECT_TRUE(c.name->HasFocus());
  }
}

TEST_F(ParameterPageTest, OneCompartmentNewKeepsTheFieldsSoThatASetCanBeDerived) {
  w->Parameters.VolDistr1->SetText("2");
  w->Parameters.Clearance1->SetText("0.5");
  w->Parameters.SetNameField1->SetText("VCM");
  ASSERT_TRUE(Harness::Click(*w->Parameters.NewButton1));
  EXPECT_EQ(OneComp(), (Texts{"0.5", "0.25", "2.77"}));
  EXPECT_EQ(w->Parameters.SetNameField1->Text(), "VCM");
}

}  // namespace

namespace {
// A value as a user types it: one to four significant digits, log-uniform between `low` and `high`.
std::string TypedValue(std::mt19937& rng, double low, double high) {
  const double value = low * std::pow(high / low, std::uniform_real_distribution<double>(0, 1)(rng));
  const int digits = std::uniform_int_distribution<int>(1, 4)(rng);
  const int decimals = std::max(0, digits - 1 - int(std::floor(std::log10(value))));
  return Format(value, decimals == 0 ? "#" : "#." + std::string(std::size_t(decimals), '#'));
}
}  // namespace

// What the page holds after typing in any mode, and after the mode is changed and the volume typed again, is a set
// whose values agree as a reader of a damaged parameter-set file checks them: such a set is listed from it.
TEST_F(ParameterPageTest, EverySetThePageComputesHasValuesThatAgree) {
  using W = ParameterPage;
  std::mt19937 rng(4242);
  const auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const std::vector<std::pair<RadioButton* W::*, EditField* W::*>> oneModes = {
      {&W::CLRadioButton1, &W::Clearance1}, {&W::KdRadioButton1, &W::Keliminate1}, {&W::ThRadioButton1, &W::HalfLife1}};
  const std::vector<std::pair<double, double>> oneRanges = {{0.002, 10}, {0.001, 3}, {0.2, 700}};
  for (int i = 0; i < 300; ++i) {
    const std::size_t mode = std::size_t(i % 3);
    TypeOneComp(oneModes[mode].first, oneModes[mode].second, TypedValue(rng, 0.05, 5),
                TypedValue(rng, oneRanges[mode].first, oneRanges[mode].second));
    w->Parameters.BioAvail1->SetText("1");
    if (below(2) == 0) {
      (w->Parameters.*oneModes[std::size_t(below(3))].first)->SetValue(true);
      w->Parameters.VolDistr1->SetText(TypedValue(rng, 0.05, 5));
    }
    const Parameter set = w->Parameters.PageValues<Parameter>();
    ASSERT_TRUE(ValuesAgree(set)) << set.CL << " " << set.Vdst << " " << set.Ke << " " << set.Thlf;
  }
  for (int i = 0; i < 300; ++i) {
    const bool transferRates = i % 2 == 0;
    const std::string alpha = TypedValue(rng, 0.05, 20);
    std::string beta;
    do beta = TypedValue(rng, 0.001, Val(alpha));
    while (Val(beta) > Val(alpha));
    TypeTwoComp(transferRates ? &W::KRadioButton : &W::ERadioButton, TypedValue(rng, 0.002, 10),
                TypedValue(rng, 0.05, 5), transferRates ? TypedValue(rng, 0.005, 5) : alpha,
                transferRates ? TypedValue(rng, 0.005, 5) : beta);
    w->Parameters.BioAvail2->SetText("0.8");
    if (below(2) == 0) w->Parameters.Clearance2->SetText(TypedValue(rng, 0.002, 10));
    const Parameter2 set = w->Parameters.PageValues<Parameter2>();
    ASSERT_TRUE(ValuesAgree(set)) << set.CL2 << " " << set.VolD2 << " " << set.K10 << " " << set.K12 << " "
                                  << set.K21 << " " << set.alpha << " " << set.beta;
  }
}
