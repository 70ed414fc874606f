// The data window as a screen reader and a keyboard-only user meet it: every entry field named by the label that
// says what it holds with its unit after it, computed fields read-only, text set by an assistive tool raising the
// events of typing, and a press that opens a warning answered at once.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "datawindow/DataWindowFixture.h"
#include "model/DMdl.h"
#include "model/Estimates.h"
#include "model/ModelFixture.h"
#include "support/Input.h"
#include "support/TempFolder.h"
#include "ui/app/Harness.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/RadioButton.h"
#include "ui/window/Accessible.h"

namespace {

class DataWindowAccessibilityTest : public DataWindowTest {
 protected:
  bool ReadOnly(const Control& field) { return Accessible::Of(field).ReadOnly; }
};

struct Heard {
  std::string name;
  bool readOnly;
};

}  // namespace

// Every edit field of every page, with what a screen reader hears (the unit after the label) and whether it
// reports read-only as the window opens (clearance typed, Kel and t1/2 computed; k10 and α, β computed).
TEST_F(DataWindowAccessibilityTest, EveryEntryFieldIsHeardByItsLabelAndUnit) {
  const std::map<std::string, Heard> expected = {
      // the schedule: the headings above, the units after
      {"DoseInt", {"投与間隔 hr", false}},
      {"Dose", {"投与量 mg", false}},
      {"DoseRate", {"点滴速度 mg/hr", false}},
      {"InfTime", {"点滴時間 hr", false}},
      // the measured data: the list's headings
      {"time", {"時間後", false}},
      {"conc", {"実測値", false}},
      {"SumOfSqr", {"残差平方和", true}},
      // one compartment: the clearance row's label is its button
      {"SetNameField1", {"セット名", false}},
      {"BodyWeight1", {"体 重（BW） kg", false}},
      {"Kabsorb1", {"吸収速度定数 (Ka) 1/hr", false}},
      {"Clearance1", {"クリアランス (CL) L/hr/kg", false}},
      {"VolDistr1", {"分布容積 (Vd) L/kg", false}},
      {"Keliminate1", {"消失速度定数 (Ke) 1/hr", true}},
      {"BioAvail1", {"生物学的利用率(F) =< 1", false}},
      {"HalfLife1", {"半減期（t1/2） hr", true}},
      // two compartments: the rate labels stand in small boxes beside the fields
      {"SetNameField2", {"セット名", false}},
      {"BodyWeight2", {"体 重（BW） kg", false}},
      {"Clearance2", {"クリアランス (CL) L/hr/kg", false}},
      {"VolDistr2", {"分布容積 (Vc) L/kg", false}},
      {"Rc10", {"Ke (k10) 1/hr", true}},
      {"Rc12", {"K12 1/hr", false}},
      {"Rc21", {"K21 1/hr", false}},
      {"alpha", {"α 1/hr", true}},
      {"beta", {"β 1/hr", true}},
      {"Kabsorb2", {"吸収速度定数 (Ka) 1/hr", false}},
      {"BioAvail2", {"生物学的利用率(F) =< 1", false}},
      // the clearance estimators: a second field of a row is the same value in another unit
      {"CCbwField", {"体重 kg", false}},
      {"CCyearField", {"年齢 才", false}},
      {"CCHtField", {"身長 cm", false}},
      {"CCscField", {"血清クレアチニン値 mg/dL", false}},
      {"CCrLhrkg", {"クレアチニン･クリアランス値 L/hr/kg", true}},
      {"CCrLhr", {"クレアチニン･クリアランス値 L/hr", true}},
      {"CCrmLmin", {"クレアチニン･クリアランス値 mL/min", true}},
      {"DgxBw", {"体重 kg", true}},
      {"DgxCCr", {"クレアチニン･クリアランス mL/min", false}},
      {"DgxCLmLmin", {"クリアランス mL/min", true}},
      {"DgxCLLhrkg", {"クリアランス L/hr/kg", true}},
      {"DgxVdL", {"分布容積(Vd) L", true}},
      {"DgxVdLkg", {"分布容積(Vd) L/kg", true}},
      {"VcmBwt", {"体重 kg", true}},
      {"CLcrforVCM", {"CLcr L/hr", false}},
      {"AgeOfChild", {"Age ys", false}},
      {"VCMClLhr", {"クリアランス L/hr", true}},
      {"VCMClLhrkg", {"クリアランス L/hr/kg", true}},
      {"VCMVdL", {"分布容積(Vd) L", true}},
      {"VCMVdLkg", {"分布容積(Vd) L/kg", true}},
      {"CIBBw", {"体重 kg", true}},
      {"BioA", {"生物学的利用率 (F)", true}},
      {"CIBCLcr", {"クレアチニン･クリアランス(CLcr) mL/min", false}},
      {"CIBClLhr", {"クリアランス L/hr", true}},
      {"CIBClLhrkg", {"クリアランス L/hr/kg", true}},
      {"TEICOBw", {"体重 kg", true}},
      {"TEICOCLcr", {"クレアチニン･クリアランス(CLcr) mL/min", false}},
      {"TEICOAlb", {"Albumin値 g/dL", false}},
      {"TEICOClLhr", {"クリアランス L/hr", true}},
      {"TEICOClLhrkg", {"クリアランス L/hr/kg", true}},
      // the graph settings
      {"YaxisEditField", {"Ｙ軸タイトル", false}},
      {"Yaxis", {"Ｙ軸最大値設定", false}},
      {"LwLvl", {"下限値", false}},
      {"UpLvl", {"上限値", false}},
      {"XaxisEditField", {"Ｘ軸タイトル", false}},
      {"DosageFrom", {"投与 回目から", false}},
      {"DosageTo", {"投与 回目まで", false}},
      {"plotph", {"直径", false}},
  };
  int fields = 0;
  for (const auto& control : w->Controls()) {
    if (!dynamic_cast<EditField*>(control.get())) continue;
    ++fields;
    SCOPED_TRACE(control->FullName());
    const auto found = expected.find(control->FullName());
    ASSERT_NE(found, expected.end()) << "a field the table does not list";
    const AccessibleView heard = Accessible::Of(*control);
    EXPECT_EQ(heard.Name, found->second.name);
    EXPECT_EQ(heard.Description, control->FullName());  // the design name stays the description
    EXPECT_EQ(heard.Role, "EditableText");
    EXPECT_EQ(heard.ReadOnly, found->second.readOnly);
    EXPECT_EQ(heard.Editable, !found->second.readOnly);
  }
  EXPECT_EQ(fields, static_cast<int>(expected.size()));
}

// The one-compartment radio buttons choose which of CL, Kel and t1/2 is typed: the other two are computed and
// say so; a client cannot write into them.
TEST_F(DataWindowAccessibilityTest, TheComputedParametersReportReadOnlyInEachMode) {
  using Modes = std::vector<bool>;
  auto modes = [&] {
    return Modes{ReadOnly(*w->Parameters.Clearance1), ReadOnly(*w->Parameters.Keliminate1),
                 ReadOnly(*w->Parameters.HalfLife1)};
  };
  EXPECT_EQ(modes(), (Modes{false, true, true}));
  w->Parameters.KdRadioButton1->SetValue(true);
  EXPECT_EQ(modes(), (Modes{true, false, true}));
  w->Parameters.ThRadioButton1->SetValue(true);
  EXPECT_EQ(modes(), (Modes{true, true, false}));
  EXPECT_FALSE(Accessible::SetText(*w->Parameters.Keliminate1, "0.2"));
  EXPECT_EQ(w->Parameters.Keliminate1->Text(), "");

  w->Parameters.ERadioButton->SetValue(true);  // α and β typed, k12 and k21 computed
  EXPECT_EQ((Modes{ReadOnly(*w->Parameters.Rc12), ReadOnly(*w->Parameters.Rc21), ReadOnly(*w->Parameters.alpha),
                   ReadOnly(*w->Parameters.beta)}),
            (Modes{true, true, false, false}));
}

// Every choice is heard by what it chooses: the input-mode buttons, which show no caption, by the label after them
// (the clearance row's is its button) or by the labels of the small box beside them.
TEST_F(DataWindowAccessibilityTest, EveryChoiceIsHeardByItsCaptionOrLabel) {
  const std::map<std::string, std::string> modes = {
      {"CLRadioButton1", "クリアランス (CL)"},
      {"KdRadioButton1", "消失速度定数 (Ke)"},
      {"ThRadioButton1", "半減期（t1/2）"},
      {"KRadioButton", "K12-K21"},
      {"ERadioButton", "α-β"},
  };
  int found = 0;
  for (const auto& control : w->Controls()) {
    const bool radio = dynamic_cast<RadioButton*>(control.get()) != nullptr;
    if (!radio && !dynamic_cast<CheckBox*>(control.get())) continue;
    SCOPED_TRACE(control->FullName());
    const AccessibleView heard = Accessible::Of(*control);
    EXPECT_FALSE(heard.Name.empty());
    EXPECT_EQ(heard.Description, control->FullName());
    EXPECT_EQ(heard.Role, radio ? "RadioButton" : "CheckBox");
    if (const auto mode = modes.find(control->FullName()); mode != modes.end()) {
      ++found;
      EXPECT_EQ(heard.Name, mode->second);
    }
  }
  EXPECT_EQ(found, static_cast<int>(modes.size()));
}

// An assistive tool writing the dose range updates the x axis's day count as typing does.
TEST_F(DataWindowAccessibilityTest, TheDoseRangeSetByAToolUpdatesTheAxisDays) {
  ThreeOralDosesEvery12Hours();
  w->DataSetPanel->SetValue(0);
  w->DataSetPanel->SetValue(3);
  ASSERT_TRUE(Harness::Click(*w->GraphSettings.PointToPoint));
  ASSERT_TRUE(Accessible::SetText(*w->GraphSettings.DosageFrom, "2"));
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), Str(Estimates::AxisDays(DMdl::CommittedInput(), 2, 3, true)));
  ASSERT_TRUE(Accessible::SetText(*w->GraphSettings.DosageTo, "9"));  // past the schedule: taken back to its last dose
  EXPECT_EQ(w->GraphSettings.DosageTo->Text(), "3");
  ASSERT_TRUE(Accessible::SetText(*w->GraphSettings.DosageFrom, "3"));
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), Str(Estimates::AxisDays(DMdl::CommittedInput(), 3, 3, true)));
}

// Committing a parameter page with a missing field warns; pressed through the accessibility action, the press
// returns before the warning is shown (here, with no answer scripted yet, showing it at once would fail).
TEST_F(DataWindowAccessibilityTest, APressThatWarnsReturnsBeforeTheWarning) {
  w->DataSetPanel->SetValue(2);
  w->Parameters.PkPrmSetEndBtn->SetEnabled(true);
  ASSERT_TRUE(Accessible::DoAction(*w->Parameters.PkPrmSetEndBtn, "Press"));
  EXPECT_TRUE(Harness::Messages().empty());
  Harness::PressButton("AlartWindow", "OKButton");
  Harness::RunQueued();
  int warnings = 0;
  for (const auto& m : Harness::Messages()) warnings += m.Kind == "AlartWindow";
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(Harness::PendingAnswers(), 0u);
}
