// The commit of a page into the model: what the model refuses, and what it takes.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/DMdl.h"
#include "model/ParameterCommit.h"
#include "support/DovixTest.h"

using namespace ParameterCommit;

namespace {

using ParameterCommitTest = DovixTest;

Parameter OnePage() {
  Parameter p;
  p.BW = "60";
  p.Ka = "1.2";
  p.CL = "0.05";
  p.Vdst = "0.5";
  p.Ke = "0.1";
  p.BA = "0.8";
  p.Thlf = "6.93";
  return p;
}

Parameter2 TwoPage() {
  Parameter2 p;
  p.BW2 = "50";
  p.CL2 = "0.06";
  p.VolD2 = "0.2";
  p.K12 = "0.5";
  p.K21 = "0.3";
  p.K10 = "0.3";
  p.alpha = "1.02";
  p.beta = "0.08";
  p.Ka2 = "0.9";
  p.BA2 = "0.7";
  return p;
}

TEST_F(ParameterCommitTest, TheModelRefusesValuesThatCouldNotBeComputedAndNoPositiveWeightOrVolume) {
  struct Case {
    const char* what;
    std::string Parameter::*field;
    const char* text;
    std::string Parameter::*refused;  // nullptr: taken
    const char* message;
  };
  const std::vector<Case> cases = {
      {"a whole page", &Parameter::Ka, "1.2", nullptr, ""},
      {"half-life not computable", &Parameter::Thlf, "---", &Parameter::Thlf,
       "半減期の値が計算できません。入力を確認して下さい。"},
      {"Kel not computable", &Parameter::Ke, "---", &Parameter::Ke,
       "消失速度定数の値が計算できません。入力を確認して下さい。"},
      {"weight 0", &Parameter::BW, "0", &Parameter::BW, "体重には0より大きい値を入力して下さい。"},
      {"weight negative", &Parameter::BW, "-60", &Parameter::BW, "体重には0より大きい値を入力して下さい。"},
      {"weight not a number", &Parameter::BW, "abc", &Parameter::BW, "体重には半角の数値を入力して下さい"},
      {"weight empty", &Parameter::BW, "", &Parameter::BW, "体重を入力して下さい"},
      {"weight with a decimal comma", &Parameter::BW, "60,5", &Parameter::BW, "体重には半角の数値を入力して下さい"},
      {"volume 0", &Parameter::Vdst, "0", &Parameter::Vdst, "分布容積には0より大きい値を入力して下さい。"},
      {"volume \"---\"", &Parameter::Vdst, "---", &Parameter::Vdst,
       "分布容積の値が計算できません。入力を確認して下さい。"},
      // Every value must be wholly a number: no typo enters as 0 or as its leading part.
      {"absorption not a number", &Parameter::Ka, "abc", &Parameter::Ka, "吸収速度定数には半角の数値を入力して下さい"},
      {"bioavailability with a trailing word", &Parameter::BA, "0.8x", &Parameter::BA,
       "生物学的利用率には半角の数値を入力して下さい"},
      {"clearance in full-width digits", &Parameter::CL, "０.０５", &Parameter::CL,
       "クリアランスには半角の数値を入力して下さい"},
      {"clearance negative", &Parameter::CL, "-0.5", nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Parameter page = OnePage();
    page.*c.field = c.text;
    const auto refusal = RefuseForModel(page);
    if (!c.refused) {
      EXPECT_FALSE(refusal.has_value());
      continue;
    }
    ASSERT_TRUE(refusal.has_value());
    EXPECT_TRUE(refusal->field == c.refused);
    EXPECT_EQ(refusal->message, c.message);
  }

  // The first refused field in page order is the one named.
  Parameter page = OnePage();
  page.Thlf = "---";
  page.BW = "0";
  EXPECT_TRUE(RefuseForModel(page)->field == &Parameter::BW);
}

TEST_F(ParameterCommitTest, TheTwoCompartmentModelRefusesTheSame) {
  struct Case {
    std::string Parameter2::*field;
    const char* text;
    const char* message;
  };
  const std::vector<Case> cases = {
      {&Parameter2::alpha, "---", "αの値が計算できません。入力を確認して下さい。"},
      {&Parameter2::K10, "---", "K10の値が計算できません。入力を確認して下さい。"},
      {&Parameter2::BW2, "0", "体重には0より大きい値を入力して下さい。"},
      {&Parameter2::VolD2, "-1", "分布容積には0より大きい値を入力して下さい。"},
  };
  EXPECT_FALSE(RefuseForModel(TwoPage()).has_value());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Parameter2 page = TwoPage();
    page.*c.field = c.text;
    const auto refusal = RefuseForModel(page);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_TRUE(refusal->field == c.field);
    EXPECT_EQ(refusal->message, c.message);
  }
}

TEST_F(ParameterCommitTest, CommittingAOneCompartmentPageFormsTheTotalVolumeAndLeavesTheOtherModel) {
  DMdl::ParameterSet& c = DMdl::Committed;
  c.two.BWght2 = 1; c.two.Clr2 = 2; c.two.Kab2 = 3; c.two.VolD2 = 4; c.two.BioA2 = 5; c.two.k10 = 6;
  c.two.k12 = 7; c.two.k21 = 8; c.two.alp = 9; c.two.bt = 10; c.two.Vd2 = 11;
  Parameter page = OnePage();
  page.Ka = "1.2 /hr";  // the number at the start of the text
  CommitToModel(page, "A", false);
  EXPECT_EQ((std::vector<double>{c.one.BWght, c.one.Clr, c.one.Kab, c.one.VolD, c.one.Kel, c.one.BioA, c.one.Thalf}),
            (std::vector<double>{60, 0.05, 1.2, 0.5, 0.1, 0.8, 6.93}));
  EXPECT_DOUBLE_EQ(c.one.Vd, 30);  // 60 kg × 0.5 L/kg; the clearance stays per kg
  EXPECT_EQ((std::vector<double>{c.two.BWght2, c.two.Clr2, c.two.Kab2, c.two.VolD2, c.two.BioA2, c.two.k10,
                                 c.two.k12, c.two.k21, c.two.alp, c.two.bt, c.two.Vd2}),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(ParameterCommitTest, CommittingATwoCompartmentPageFormsTheCentralVolumeAndLeavesTheOtherModel) {
  DMdl::ParameterSet& c = DMdl::Committed;
  c.one.BWght = 1; c.one.Clr = 2; c.one.Kab = 3; c.one.VolD = 4; c.one.Kel = 5; c.one.BioA = 6; c.one.Thalf = 7;
  c.one.Vd = 8;
  CommitToModel(TwoPage(), "T", false);
  EXPECT_EQ((std::vector<double>{c.two.BWght2, c.two.Clr2, c.two.Kab2, c.two.VolD2, c.two.BioA2, c.two.k10,
                                 c.two.k12, c.two.k21, c.two.alp, c.two.bt}),
            (std::vector<double>{50, 0.06, 0.9, 0.2, 0.7, 0.3, 0.5, 0.3, 1.02, 0.08}));
  EXPECT_DOUBLE_EQ(c.two.Vd2, 10);
  EXPECT_EQ((std::vector<double>{c.one.BWght, c.one.Clr, c.one.Kab, c.one.VolD, c.one.Kel, c.one.BioA, c.one.Thalf,
                                 c.one.Vd}),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Whether a page committed under a name is typed over the stored set of that name, so that the name is marked:
// the stored sets as the file holds them, and the set last chosen with the page as choosing it left it.
TEST(TypedOverTest, ANameHeadsBareOnlyTheValuesAStoredSetOfThatNameHolds) {
  Parameter a = OnePage();
  Parameter typed = a;
  typed.BW = "72";
  Parameter rewritten = a;
  rewritten.Ke = "0.100";  // a recomputation's text of the same value
  const NamedParameter storedA{"A", a};
  Parameter corrected = a;
  corrected.CL = "0.1";
  const NamedParameter correctedA{"A", corrected};
  using Chosen = std::optional<ChosenSet<NamedParameter, Parameter>>;
  struct Case {
    const char* what;
    Parameter page;
    std::string name;
    std::vector<NamedParameter> stored;
    Chosen chosen;
    bool typedOver;
  };
  const std::vector<Case> cases = {
      {"the stored set as chosen", a, "A", {storedA}, Chosen{{storedA, a}}, false},
      {"the stored set's values, none chosen", a, "A", {storedA}, std::nullopt, false},
      {"the same value in another text", rewritten, "A", {storedA}, std::nullopt, false},
      {"a value typed over the chosen set", typed, "A", {storedA}, Chosen{{storedA, a}}, true},
      {"a value typed over a set of the name, none chosen", typed, "A", {storedA}, std::nullopt, true},
      {"a second set of the name holds the page", typed, "A", {storedA, {"A", typed}}, std::nullopt, false},
      {"a name no set has ever had", typed, "New", {storedA}, std::nullopt, false},
      {"a new name over the chosen set", typed, "New", {storedA}, Chosen{{storedA, a}}, false},
      {"the chosen set deleted by another writer", a, "A", {}, Chosen{{storedA, a}}, true},
      {"the chosen set renamed by another writer", a, "A", {{"A old", a}}, Chosen{{storedA, a}}, true},
      {"the chosen set corrected by another writer, the page as chosen", a, "A", {correctedA},
       Chosen{{storedA, a}}, true},
      {"the corrected set chosen again, the page as it shows", corrected, "A", {correctedA},
       Chosen{{correctedA, corrected}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TypedOver(c.page, c.name, c.stored, c.chosen), c.typedOver);
  }
  // The two-compartment page by the same rule.
  const NamedParameter2 t{"T", TwoPage()};
  Parameter2 typed2 = TwoPage();
  typed2.K12 = "0.6";
  EXPECT_FALSE(TypedOver(TwoPage(), "T", {t}, std::nullopt));
  EXPECT_TRUE(TypedOver(typed2, "T", {t}, std::nullopt));
  EXPECT_TRUE(TypedOver(TwoPage(), "T", {}, ChosenSet<NamedParameter2, Parameter2>{t, TwoPage()}));
}

// The heading over the committed values names a stored set only above that set's values. A stored name may end in
// one of the program's marks (written by hand or by an older release): committed untouched it heads its own values
// as stored, and typed over or stepped it is marked again, so that it differs from the stored name.
TEST_F(ParameterCommitTest, AHeadingNamesAStoredSetOnlyAboveItsValuesAlsoWhenTheNameEndsInAMark) {
  struct Case {
    const char* name;
    bool edited;
    bool scanned;
    const char* heading;
  };
  const std::vector<Case> cases = {
      {"AMK fit 58M", false, false, "AMK fit 58M"},
      {"AMK fit 58M", true, false, "AMK fit 58M (edited)"},
      {"AMK fit 58M", false, true, "AMK fit 58M (scanned)"},
      {"AMK fit 58M", true, true, "AMK fit 58M (edited) (scanned)"},
      {"AMK fit 58M (edited)", false, false, "AMK fit 58M (edited)"},
      {"AMK fit 58M (edited)", true, false, "AMK fit 58M (edited) (edited)"},
      {"AMK fit 58M (edited)", false, true, "AMK fit 58M (edited) (scanned)"},
      {"T (scanned)", false, true, "T (scanned) (scanned)"},
      {"T (scanned)", true, true, "T (scanned) (edited) (scanned)"},
      {"", true, false, "(edited)"},
      {"", false, true, "(scanned)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.edited ? ", edited" : "") + (c.scanned ? ", scanned" : ""));
    DMdl::CommitModel(DMdl::OneCompartmentValues{}, c.name, c.edited);
    DMdl::CommittedScanned = c.scanned;
    EXPECT_EQ(DMdl::SetHeading(), c.heading);
  }
}

}  // namespace
