/*
 * Tests of tab panels, page panels and radio buttons in one window whose controls nest: four tabs,
 * a page panel and a second tab panel on tab 3. The Panels class appends a name to `fired` from
 * every Change and Action handler, so the tests can compare both which events ran and their order.
 * Each test gets the window from ImplicitInstance, drives it with setters, Harness clicks and key
 * presses, and then checks visibility, values, names and which default button answers Return.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "support/DovixTest.h"
#include "support/Input.h"
#include "ui/app/Harness.h"
#include "ui/controls/EditField.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/PagePanel.h"
#include "ui/controls/PushButton.h"
#include "ui/controls/RadioButton.h"
#include "ui/controls/StaticText.h"
#include "ui/controls/TabPanel.h"
#include "ui/window/WindowClass.h"

using PanelsTest = DovixTest;

namespace {
// Nested panels in the manner of the data window: four tabs (and a control on a fifth page that does not exist),
// a page panel and a tab panel of calculators on tab 3, whose commit button sits on tab 3 itself.
class Panels : public WindowClass<Panels> {
 public:
  TabPanel* Tabs = nullptr;
  PagePanel* Pk = nullptr;
  TabPanel* Calc = nullptr;
  StaticText* Caption1 = nullptr;
  StaticText* Overflow = nullptr;
  EditField* ScheduleField = nullptr;
  EditField* PkField = nullptr;
  EditField* CalcField1 = nullptr;
  EditField* CalcField2 = nullptr;
  // Th and Kd sit on page 1 of Pk and K and E on page 2, while Male and Female sit in the group
  // box, so there are three separate groups of buttons that exclude each other.
  RadioButton *Th = nullptr, *Kd = nullptr, *K = nullptr, *E = nullptr, *Male = nullptr, *Female = nullptr;
  PushButton* Commit = nullptr;
  PushButton* Calc1 = nullptr;
  // The events in the order their handlers ran; tests clear it before the part they check.
  std::vector<std::string> fired;

 protected:
  void CreateControls() override {
    Tabs = &Create<TabPanel>("Tabs", {10, 5, 600, 400});
    Tabs->SetTabs("1. 投与スケジュール\r2. 実測値入力\r3. PK-パラメータ設定\r4. グラフ設定");
    // Records Value after the switch, so a move to the fourth tab appends "Tabs:3".
    Tabs->Change = [this] { fired.push_back("Tabs:" + std::to_string(Tabs->Value())); };
    // Builds the control array "Caption" with indices 0 to 3, where index i lies on page i + 1;
    // Caption(1) is therefore on page 2, which shows when Tabs' Value is 1.
    for (int page = 1; page <= 4; ++page)
      Create<StaticText>("Caption", {50, 40, 100, 16}, Tabs, page - 1, page);
    Caption1 = ControlOf<StaticText>("Caption", 1);
    // Page 5 lies beyond the four tabs, so this control never becomes visible.
    Overflow = &Create<StaticText>("Overflow", {50, 60, 100, 16}, Tabs, -1, 5);
    ScheduleField = &Create<EditField>("ScheduleField", {20, 80, 80, 20}, Tabs, -1, 1);
    // Append is the default button of page 1 of Tabs, reached from ScheduleField.
    auto& append = Create<PushButton>("Append", {500, 80, 80, 24}, Tabs, -1, 1);
    append.SetDefault(true);
    append.Action = [this] { fired.push_back("Append"); };

    // The page panel lies on page 3 of Tabs and has two panels; PkField, Th, Kd and the group box
    // are on its page 1.
    Pk = &Create<PagePanel>("Pk", {20, 50, 280, 300}, Tabs, -1, 3);
    Pk->SetPanelCount(2);
    PkField = &Create<EditField>("PkField", {30, 80, 80, 20}, Pk, -1, 1);
    Th = &Create<RadioButton>("Th", {30, 110, 80, 20}, Pk, -1, 1);
    Kd = &Create<RadioButton>("Kd", {30, 130, 80, 20}, Pk, -1, 1);
    K = &Create<RadioButton>("K", {30, 110, 80, 20}, Pk, -1, 2);
    E = &Create<RadioButton>("E", {30, 130, 80, 20}, Pk, -1, 2);
    auto& sex = Create<GroupBox>("Sex", {30, 160, 200, 60}, Pk, -1, 1);
    Male = &Create<RadioButton>("Male", {40, 180, 80, 20}, &sex);
    Female = &Create<RadioButton>("Female", {120, 180, 80, 20}, &sex);
    for (RadioButton* radio : {Th, Kd, K, E, Male, Female})
      radio->Action = [this, radio] { fired.push_back(radio->Name()); };
    // Commit belongs to page 3 of Tabs itself rather than to Pk, so it answers Return for fields
    // in Pk, which holds no default button.
    Commit = &Create<PushButton>("Commit", {480, 360, 100, 30}, Tabs, -1, 3);
    Commit->SetDefault(true);
    Commit->Action = [this] { fired.push_back("Commit"); };

    // Both calculator tabs put a field and a default button at the same places; only the current
    // tab's pair is shown.
    Calc = &Create<TabPanel>("Calc", {310, 50, 290, 300}, Tabs, -1, 3);
    Calc->SetTabs("CLcr\rDigoxin");
    CalcField1 = &Create<EditField>("CalcField1", {320, 90, 80, 20}, Calc, -1, 1);
    Calc1 = &Create<PushButton>("Calc1", {500, 90, 80, 24}, Calc, -1, 1);
    CalcField2 = &Create<EditField>("CalcField2", {320, 90, 80, 20}, Calc, -1, 2);
    auto& calc2 = Create<PushButton>("Calc2", {500, 90, 80, 24}, Calc, -1, 2);
    for (PushButton* button : {Calc1, &calc2}) {
      button->SetDefault(true);
      button->Action = [this, button] { fired.push_back(button->Name()); };
    }
  }
};

// Uses the widget's Qt visibility, which is false when any enclosing panel page is hidden.
bool Shows(Control* control) { return control->Widget()->isVisible(); }
}  // namespace

// Pages are numbered from 1 and Value from 0, so page p shows while Value is p - 1. Pk is on page
// 3 and shows only at Value 2.
TEST_F(PanelsTest, ControlsShowOnlyWhileTheirPageIsCurrentAndPagesBeyondTheTabsNever) {
  Panels* w = Panels::ImplicitInstance();
  const auto members = w->ControlArray("Caption");
  ASSERT_EQ(members.size(), 4u);
  for (int value = 0; value < 4; ++value) {
    w->Tabs->SetValue(value);
    for (int member = 0; member < 4; ++member) EXPECT_EQ(Shows(members[member]), member == value) << value;
    EXPECT_EQ(Shows(w->Pk), value == 2);
    EXPECT_FALSE(Shows(w->Overflow));
  }
  // A control on a page that is not shown still holds what code writes into it.
  w->Overflow->SetText("written");
  EXPECT_EQ(w->Overflow->Text(), "written");

  // Pk's Value 0 shows its page 1, holding PkField; Value 1 shows page 2, holding K.
  w->Tabs->SetValue(2);
  EXPECT_TRUE(Shows(w->PkField));
  EXPECT_FALSE(Shows(w->K));
  w->Pk->SetValue(1);
  EXPECT_FALSE(Shows(w->PkField));
  EXPECT_TRUE(Shows(w->K));
  w->Pk->SetValue(2);  // names no page
  // Pk has two panels, so its Value stays at 1.
  EXPECT_EQ(w->Pk->Value(), 1);
  EXPECT_TRUE(Shows(w->K));
}

// Left and Top return the place given at creation, and the widget lands on that same point of
// Content even inside nested panels; CalcField2 is two tab panels deep.
TEST_F(PanelsTest, PlacesOnPagesAreWindowCoordinatesAndArrayMembersCarryTheirIndexInTheirName) {
  Panels* w = Panels::ImplicitInstance();
  EXPECT_EQ(w->Caption1->Left(), 50);
  EXPECT_EQ(w->Caption1->Top(), 40);
  EXPECT_EQ(w->Caption1->Page(), 2);
  EXPECT_EQ(w->Caption1->Widget()->mapTo(w->Content(), QPoint(0, 0)), QPoint(50, 40));
  EXPECT_EQ(w->CalcField2->Widget()->mapTo(w->Content(), QPoint(0, 0)), QPoint(320, 90));
  EXPECT_EQ(w->Caption1->Widget()->objectName().toStdString(), "Caption(1)");
  // A name used for an array finds nothing without an index, and index 4 lies past the four
  // members.
  EXPECT_EQ(w->FindControl("Caption"), nullptr);
  EXPECT_EQ(w->FindControl("Caption", 4), nullptr);
}

// Twice gives the same name and index twice. Mixed uses "Label" both as a single control and as an
// array member. Building either window throws std::logic_error.
TEST_F(PanelsTest, NamesAreGivenOnceAndANameIsEitherAnArrayOrASingleControl) {
  class Twice : public WindowClass<Twice> {
   protected:
    void CreateControls() override {
      Create<StaticText>("Label", {0, 0, 10, 10}, nullptr, 0);
      Create<StaticText>("Label", {0, 0, 10, 10}, nullptr, 0);
    }
  };
  class Mixed : public WindowClass<Mixed> {
   protected:
    void CreateControls() override {
      Create<StaticText>("Label", {0, 0, 10, 10});
      Create<StaticText>("Label", {0, 0, 10, 10}, nullptr, 1);
    }
  };
  EXPECT_THROW(Twice::ImplicitInstance(), std::logic_error);
  EXPECT_THROW(Mixed::ImplicitInstance(), std::logic_error);
}

// Value is 0 at this point, so SetValue(0) fires nothing. The repeated 3 also fires nothing, and 4
// and -1 name no tab, so only "Tabs:3" is recorded.
TEST_F(PanelsTest, TabChangeFiresOnceForCodeAndClicksAndNothingForTheCurrentOrAMissingTab) {
  Panels* w = Panels::ImplicitInstance();
  w->Tabs->SetValue(0);
  w->Tabs->SetValue(3);
  w->Tabs->SetValue(3);
  w->Tabs->SetValue(4);
  w->Tabs->SetValue(-1);
  EXPECT_EQ(w->fired, (std::vector<std::string>{"Tabs:3"}));

  // A click on the second tab of the bar.
  w->fired.clear();
  EXPECT_TRUE(Harness::ClickTab(*w->Tabs, 1));
  EXPECT_EQ(w->fired, (std::vector<std::string>{"Tabs:1"}));
  EXPECT_EQ(w->Tabs->Value(), 1);
  EXPECT_EQ(w->Tabs->TabCount(), 4);
  EXPECT_EQ(w->Tabs->Caption(1), "2. 実測値入力");

  // A disabled panel takes no clicks and disables what its pages hold.
  w->fired.clear();
  // With the panel disabled, a click on tab 2 fires no Change, and ScheduleField on page 1 reports
  // disabled.
  w->Tabs->SetEnabled(false);
  Harness::ClickTab(*w->Tabs, 2);
  EXPECT_TRUE(w->fired.empty());
  EXPECT_FALSE(w->ScheduleField->Widget()->isEnabled());
}

// Th and K share Pk but lie on different pages, so both stay selected; exclusion covers one
// container and page.
TEST_F(PanelsTest, RadioButtonsExcludeEachOtherWithinTheirContainerOnly) {
  Panels* w = Panels::ImplicitInstance();
  w->Tabs->SetValue(2);
  w->fired.clear();
  w->Th->SetValue(true);
  w->K->SetValue(true);
  w->Male->SetValue(true);
  EXPECT_TRUE(w->Th->Value());
  EXPECT_TRUE(w->K->Value());
  EXPECT_TRUE(w->Male->Value());

  w->Kd->SetValue(true);  // clears Th only
  EXPECT_FALSE(w->Th->Value());
  EXPECT_TRUE(w->K->Value());
  EXPECT_TRUE(w->Male->Value());
  w->Kd->SetValue(true);  // the value it has: nothing

  EXPECT_TRUE(Harness::Click(*w->Female));
  EXPECT_FALSE(w->Male->Value());
  EXPECT_TRUE(w->Kd->Value());
  // Action for the button that becomes selected, once; none for the one cleared.
  EXPECT_EQ(w->fired, (std::vector<std::string>{"Th", "K", "Male", "Kd", "Female"}));

  // Code may clear the selected button; the group then has none.
  w->fired.clear();
  w->Female->SetValue(false);
  EXPECT_FALSE(w->Female->Value());
  EXPECT_FALSE(w->Male->Value());
  EXPECT_TRUE(w->fired.empty());
}

// Return and Enter go to the default button of the innermost page holding one: CalcField1 reaches
// Calc1, CalcField2 reaches Calc2 and PkField reaches Commit. `fired` is not cleared here, so the
// tab changes appear in the list as well.
TEST_F(PanelsTest, ReturnPressesTheDefaultButtonOfTheFocusedFieldsPage) {
  Panels* w = Panels::ImplicitInstance();
  w->Tabs->SetValue(2);
  w->CalcField1->SetFocus();
  Harness::PressKey(*w, "Return");
  w->Calc->SetValue(1);
  w->CalcField2->SetFocus();
  Harness::PressKey(*w, "Return");
  w->PkField->SetFocus();  // the page panel holds no default button: the tab's own answers
  Harness::PressKey(*w, "Return");
  w->Tabs->SetValue(0);
  w->ScheduleField->SetFocus();
  Harness::PressKey(*w, "Enter");
  EXPECT_EQ(w->fired, (std::vector<std::string>{"Tabs:2", "Calc1", "Calc2", "Commit", "Tabs:0", "Append"}));
}

// Calc1 is disabled, so Return from CalcField1 fires nothing, and Commit on the enclosing tab does
// not answer either.
TEST_F(PanelsTest, ADisabledDefaultButtonOfTheFocusedPageDoesNotPassReturnToAnOuterOne) {
  Panels* w = Panels::ImplicitInstance();
  w->Tabs->SetValue(2);
  w->fired.clear();
  w->Calc1->SetEnabled(false);
  w->CalcField1->SetFocus();
  Harness::PressKey(*w, "Return");
  EXPECT_TRUE(w->fired.empty());
}
