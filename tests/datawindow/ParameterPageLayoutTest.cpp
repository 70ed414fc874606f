// Page 3 of the data window as designed: the controls directly on the page, the two pages of PkPanel and the five
// tabs of CLTabPanel; where each lies and shows, what it binds, the design states the parameter and clearance
// handlers rely on, the radio groups, the keyboard order and which button Return presses.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTabBar>
#include <QWidget>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "datawindow/DataWindowDesign.h"
#include "model/DMdl.h"
#include "support/Input.h"
#include "support/TempFolder.h"

using namespace datawindow_design;

namespace {

class ParameterPageLayoutTest : public DataWindowDesignTest {
 protected:
  // Where on page 3 the control lies: "page" directly, "Pk0"/"Pk1" on a PkPanel page (by its value), "CL1".."CL5"
  // on a CLTabPanel tab; "" elsewhere in the window.
  std::string Where(const Control& c) const {
    auto [panel, page] = PanelPageOf(c);
    if (panel == w->Parameters.PkPanel) return "Pk" + std::to_string(page - 1);
    if (panel == w->Clearance.CLTabPanel) return "CL" + std::to_string(page);
    if (panel == w->DataSetPanel && page == 3) return "page";
    return "";
  }
  std::vector<Control*> Page3() const {
    std::vector<Control*> controls;
    for (const auto& c : w->Controls())
      if (!Where(*c).empty()) controls.push_back(c.get());
    return controls;
  }
  template <class C>
  std::set<std::string> NamesOf(bool (*pick)(const C&)) const {
    std::set<std::string> names;
    for (Control* c : Page3())
      if (auto* typed = dynamic_cast<const C*>(c); typed && pick(*typed)) names.insert(c->Name());
    return names;
  }
};

using Counts = std::map<std::string, int>;

}  // namespace

TEST_F(ParameterPageLayoutTest, EachPanelPageAndTabHoldsItsControlsByKind) {
  std::map<std::string, Counts> kinds;
  for (Control* c : Page3()) ++kinds[Where(*c)][KindOf(*c)];
  EXPECT_EQ(kinds.size(), 8u);
  EXPECT_EQ(kinds["page"], (Counts{{"StaticText", 1}, {"SchFName", 1}, {"PushButton", 1}, {"BevelButton", 2},
                                   {"TabPanel", 1}, {"PagePanel", 1}}));
  EXPECT_EQ(kinds["Pk0"], (Counts{{"StaticText", 15}, {"EditField", 8}, {"PushButton", 4}, {"BevelButton", 1},
                                  {"RadioButton", 3}, {"Listbox", 1}, {"Separator", 2}}));
  EXPECT_EQ(kinds["Pk1"], (Counts{{"StaticText", 21}, {"EditField", 11}, {"PushButton", 4}, {"BevelButton", 1},
                                  {"RadioButton", 2}, {"Listbox", 1}, {"Separator", 2}, {"GroupBox", 2}}));
  EXPECT_EQ(kinds["CL1"], (Counts{{"StaticText", 12}, {"EditField", 7}, {"PushButton", 3}, {"GroupBox", 2},
                                  {"RadioButton", 2}, {"PopupMenu", 1}, {"Separator", 1}}));
  EXPECT_EQ(kinds["CL2"], (Counts{{"StaticText", 12}, {"EditField", 6}, {"PushButton", 3}, {"CheckBox", 1},
                                  {"GroupBox", 1}, {"RadioButton", 2}, {"Separator", 1}}));
  EXPECT_EQ(kinds["CL3"], (Counts{{"StaticText", 14}, {"EditField", 7}, {"RadioButton", 2}, {"PopupMenu", 2},
                                  {"PushButton", 2}, {"Separator", 1}}));
  EXPECT_EQ(kinds["CL4"], (Counts{{"StaticText", 11}, {"EditField", 5}, {"PushButton", 2}, {"CheckBox", 1},
                                  {"Separator", 1}}));
  EXPECT_EQ(kinds["CL5"], (Counts{{"StaticText", 12}, {"EditField", 5}, {"PushButton", 2}, {"CheckBox", 2},
                                  {"Separator", 1}}));
  EXPECT_EQ(Page3().size(), 209u);
}

// Every control is found by its name from inside and outside the program, stands where the design puts it (in
// window coordinates, through panel pages and group boxes), lies within its container, and on CLTabPanel below
// the tabs, which would otherwise hide it.
TEST_F(ParameterPageLayoutTest, EveryControlIsFoundByItsNameAndStandsAtItsDesignPlaceInsideItsContainer) {
  const QTabBar* tabs = w->Clearance.CLTabPanel->Widget()->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  const int belowTabs = tabs->mapTo(w->Content(), QPoint(0, tabs->height())).y();
  for (Control* c : Page3()) {
    SCOPED_TRACE(c->FullName());
    EXPECT_EQ(w->Control(c->Name(), c->Index()), c);
    EXPECT_EQ(c->Widget()->objectName().toStdString(), c->FullName());
    EXPECT_EQ(c->Widget()->accessibleDescription().toStdString(), c->FullName());

    const QPoint at = c->Widget()->mapTo(w->Content(), QPoint(0, 0));
    EXPECT_EQ(at, QPoint(c->Left(), c->Top()));
    EXPECT_EQ(c->Widget()->size(), QSize(c->Width(), c->Height()));

    const Control* box = c->Container();
    ASSERT_NE(box, nullptr);
    EXPECT_GE(c->Left(), box->Left());
    EXPECT_GE(c->Top(), box->Top());
    EXPECT_LE(c->Left() + c->Width(), box->Left() + box->Width());
    EXPECT_LE(c->Top() + c->Height(), box->Top() + box->Height());
    if (Where(*c).starts_with("CL")) {
      EXPECT_GE(c->Top(), belowTabs);
    }
  }
  // The boxes that hold controls on page 3, and what they hold.
  EXPECT_EQ(w->Parameters.StaticText42->Container(), w->Parameters.GroupBox3);
  EXPECT_EQ(w->Parameters.StaticText27->Container(), w->Parameters.GroupBox4);
  EXPECT_EQ(w->Parameters.KRadioButton->Container(), w->Parameters.PkPanel);
  EXPECT_EQ(w->Clearance.MaleButton->Container(), w->Clearance.SexGroupBox);
  EXPECT_EQ(w->Clearance.CCrLhrkg->Container(), w->Clearance.GroupBox6);
  EXPECT_EQ(w->Clearance.CHF->Container(), w->Clearance.GroupBox7);
}

// For every combination of the window's tab, the model page and the clearance tab, exactly the controls whose
// panels all show their pages are visible: 7 on the page, 34 or 44 on the model page, 28/26/28/20/22 on the tab.
TEST_F(ParameterPageLayoutTest, AControlShowsOnlyWithItsPageItsModelPageAndItsTab) {
  const std::vector<int> onTab = {28, 26, 28, 20, 22};
  ASSERT_EQ(w->Parameters.PkPanel->PanelCount(), 2);
  ASSERT_EQ(w->Clearance.CLTabPanel->TabCount(), 5);
  for (int tab = 0; tab < 4; ++tab)
    for (int model = 0; model < 2; ++model)
      for (int cl = 0; cl < 5; ++cl) {
        SCOPED_TRACE("tab " + std::to_string(tab) + ", model page " + std::to_string(model) + ", clearance tab " +
                     std::to_string(cl));
        w->DataSetPanel->SetValue(tab);
        w->Parameters.PkPanel->SetValue(model);
        w->Clearance.CLTabPanel->SetValue(cl);
        int visibleOnPage3 = 0;
        for (const auto& c : w->Controls()) {
          const bool visible = c->Widget()->isVisibleTo(w->Content());
          EXPECT_EQ(visible, ShowsWithCurrentPages(*c)) << c->FullName();
          if (visible && !Where(*c).empty()) ++visibleOnPage3;
        }
        EXPECT_EQ(visibleOnPage3, tab == 2 ? 7 + (model == 0 ? 34 : 44) + onTab[cl] : 0);
      }
}

// The 91 bindings of page 3 by where they lie and by event; the handlers' names follow from the bindings (a
// binding without its <control>_<event> handler does not compile).
TEST_F(ParameterPageLayoutTest, EachPartOfThePageBindsItsEvents) {
  std::map<std::string, Counts> events;
  int total = 0;
  for (Control* c : Page3())
    for (const std::string& event : BoundEvents(*c)) {
      ++events[Where(*c)][event];
      ++total;
    }
  EXPECT_EQ(total, 91);
  EXPECT_EQ(events["page"], (Counts{{"Action", 3}, {"Change", 1}}));
  EXPECT_EQ(events["Pk0"], (Counts{{"Action", 8}, {"Change", 1}, {"SelChange", 7}, {"TextChange", 4},
                                   {"LostFocus", 4}, {"KeyDown", 4}}));
  EXPECT_EQ(events["Pk1"], (Counts{{"Action", 7}, {"Change", 1}, {"SelChange", 10}, {"TextChange", 7},
                                   {"LostFocus", 6}, {"KeyDown", 6}}));
  EXPECT_EQ(events["CL1"], (Counts{{"Action", 3}, {"Change", 1}, {"SelChange", 1}, {"TextChange", 1}}));
  EXPECT_EQ(events["CL2"], (Counts{{"Action", 4}}));
  EXPECT_EQ(events["CL3"], (Counts{{"Action", 4}, {"Change", 1}}));
  EXPECT_EQ(events["CL4"], (Counts{{"Action", 3}}));
  EXPECT_EQ(events["CL5"], (Counts{{"Action", 4}}));

  // The cases that differ from their neighbours.
  using Events = std::vector<std::string>;
  const std::map<Control*, Events> cases = {
      {w->Parameters.BodyWeight1, {"SelChange"}},  // no dependants: only the commit button's enabling
      {w->Parameters.BioAvail2, {"SelChange"}},
      {w->Parameters.Clearance1, {"TextChange", "SelChange", "LostFocus", "KeyDown"}},
      {w->Parameters.Rc10, {"TextChange", "SelChange"}},  // computed, never typed
      {w->Parameters.SetNameField1, {}},
      {w->Parameters.SetNameField2, {}},
      {w->Clearance.CCbwField, {"TextChange", "SelChange"}},
      {w->Clearance.CCyearField, {}},
      {w->Clearance.Comp2PopupMenu, {}},
      {w->Clearance.EstEqMenu, {"Change"}},
      {w->Clearance.TEICOAlb, {}},
      {w->Clearance.FemaleButton, {}},
      {w->Clearance.CHF, {}},
      {w->Parameters.CLSetButton1, {"Action"}},
  };
  for (const auto& [control, expected] : cases) EXPECT_EQ(BoundEvents(*control), expected) << control->Name();
}

// What the parameter and clearance handlers and the window's Open take for granted before anything has run.
TEST_F(ParameterPageLayoutTest, DesignStatesTheHandlersRelyOn) {
  EXPECT_EQ(w->Parameters.PkPanel->Value(), 0);
  EXPECT_EQ(w->Clearance.CLTabPanel->Value(), 0);
  const std::vector<std::string> tabs = {"CLcr", "Digoxin", "Vancomycin", "Cibenzoline", "Teicoplanin"};
  for (int t = 0; t < 5; ++t) EXPECT_EQ(w->Clearance.CLTabPanel->Caption(t), tabs[t]);
  EXPECT_FALSE(w->Clearance.CLTabPanel->Bold());
  EXPECT_EQ(w->Clearance.CLTabPanel->TextSize(), 12);

  // The three popups: items and the first chosen. The two-compartment popup's design text ends in a line break,
  // which adds no fourth item: the calculation knows the three.
  struct PopupCase {
    PopupMenu* popup;
    std::vector<std::string> items;
  };
  for (const PopupCase& p : std::vector<PopupCase>{
           {w->Clearance.EstEqMenu, {"Cockcroft-Gault", "Jellife", "小　児"}},
           {w->Clearance.Comp1PopupMenu,
            {"Burton 報告値", "Ducharme 報告値", "Matzke 報告値", "Uaamnuichai 報告値", "TDM研究会 日本人小児"}},
           {w->Clearance.Comp2PopupMenu, {"VCM-TDM研究会（成人）", "Rodvold 報告値", "Hurst 報告値"}}}) {
    SCOPED_TRACE(p.popup->Name());
    ASSERT_EQ(p.popup->ListCount(), static_cast<int>(p.items.size()));
    for (int i = 0; i < p.popup->ListCount(); ++i) EXPECT_EQ(p.popup->List(i), p.items[i]);
    EXPECT_EQ(p.popup->ListIndex(), 0);
  }
  EXPECT_EQ(w->Clearance.CLCalcEq->Text(), "CL(L/hr) = 0.69 × CLcr(L/hr) + 0.05    Vd=0.47(L/kg)");

  using Names = std::set<std::string>;
  EXPECT_EQ(NamesOf<RadioButton>([](const RadioButton& r) { return r.Value(); }),
            (Names{"CLRadioButton1", "KRadioButton", "MaleButton", "NonCHF", "Comp2Button"}));
  EXPECT_EQ(NamesOf<CheckBox>([](const CheckBox& b) { return b.Value(); }), Names{});
  EXPECT_EQ(NamesOf<Control>([](const Control& c) { return !c.Enabled(); }),
            (Names{"HtText", "CCHtField", "CmText", "Comp1PopupMenu", "AgeText", "AgeOfChild", "YearsText"}));
  EXPECT_EQ(NamesOf<EditField>([](const EditField& f) { return f.ReadOnly(); }),
            (Names{"Rc10", "CCrmLmin", "CCrLhr", "CCrLhrkg", "DgxCLLhrkg", "DgxCLmLmin", "DgxVdL", "DgxVdLkg",
                   "VCMClLhrkg", "VCMClLhr", "VCMVdL", "VCMVdLkg", "CIBClLhrkg", "CIBClLhr", "TEICOClLhrkg",
                   "TEICOClLhr", "DgxBw", "VcmBwt", "CIBBw", "TEICOBw", "BioA"}));
  // The page's commit button and each tab's calculate button.
  EXPECT_EQ(NamesOf<PushButton>([](const PushButton& b) { return b.Default(); }),
            (Names{"PkPrmSetEndBtn", "calcButton", "DxClCalcButton", "VCMCalcBtn", "CIBClCalcBtn", "TEICOClCalcBtn"}));
  EXPECT_EQ(w->Clearance.DxClCalcButton->Caption(), "計算");
  EXPECT_EQ(w->Clearance.VCMCalcBtn->Caption(), "計　算");

  // Each Part's own defaults: right-aligned fields and bold buttons beside the model pages, centred fields and
  // plain buttons (unless a row says bold) on the tabs.
  for (Control* c : Page3()) {
    SCOPED_TRACE(c->Name());
    const bool onTab = Where(*c).starts_with("CL");
    if (auto* field = dynamic_cast<EditField*>(c)) {
      const bool setName = field == w->Parameters.SetNameField1 || field == w->Parameters.SetNameField2;
      EXPECT_EQ(field->Alignment(), onTab || setName ? Align::Center : Align::Right);
    }
    if (auto* button = dynamic_cast<PushButton*>(c)) {
      EXPECT_EQ(button->Bold(), button != w->Clearance.ClearButton && button != w->Clearance.ClearButton2);
    }
    if (auto* bevel = dynamic_cast<BevelButton*>(c)) {
      EXPECT_FALSE(bevel->AcceptFocus());
      EXPECT_EQ(bevel->Widget()->focusPolicy(), Qt::NoFocus);
      EXPECT_EQ(bevel->Bold(), bevel == w->Parameters.OneCompButton || bevel == w->Parameters.TwoCompButton);
    }
  }
  EXPECT_EQ(w->Parameters.PkPrmSetEndBtn->TextSize(), 16);
  for (Listbox* list : {w->Parameters.ParameterList1, w->Parameters.ParameterList2}) {
    EXPECT_EQ(list->ColumnCount(), 1);
    EXPECT_FALSE(list->HasHeading());
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(list->TextSize(), 11);
  }
  const Color blue = Color::FromRGB24(0x0100C1);
  EXPECT_EQ(w->Parameters.StaticText24->TextColor(), blue);  // field labels of the two-compartment page
  EXPECT_EQ(w->Parameters.StaticText35->TextColor(), blue);
  EXPECT_EQ(w->Parameters.StaticText28->TextColor(), RGB(0, 0, 0));  // its units
  EXPECT_EQ(w->Parameters.StaticText6->TextColor(), RGB(0, 0, 0));   // the one-compartment page's labels

  // Serum albumin is entered in g/dL, the unit of the equation that uses it. The field is enabled in the design
  // although its check box is clear; the panel's initialisation disables it.
  EXPECT_EQ(w->Clearance.StaticText108->Text(), "g/dL");
  EXPECT_TRUE(w->Clearance.TEICOAlb->Enabled());
  EXPECT_FALSE(w->Clearance.TEICOAlbCB->Value());
}

// Each page of PkPanel and each tab (or its group box) is a radio group of its own.
TEST_F(ParameterPageLayoutTest, EachModelPageAndEachTabIsItsOwnRadioGroup) {
  w->Parameters.ThRadioButton1->SetValue(true);
  EXPECT_FALSE(w->Parameters.CLRadioButton1->Value());
  EXPECT_FALSE(w->Parameters.KdRadioButton1->Value());
  EXPECT_TRUE(w->Parameters.KRadioButton->Value());

  w->Parameters.ERadioButton->SetValue(true);
  EXPECT_FALSE(w->Parameters.KRadioButton->Value());
  EXPECT_TRUE(w->Parameters.ThRadioButton1->Value());

  w->Clearance.Comp1Button->SetValue(true);
  EXPECT_FALSE(w->Clearance.Comp2Button->Value());
  w->Clearance.FemaleButton->SetValue(true);
  EXPECT_FALSE(w->Clearance.MaleButton->Value());
  w->Clearance.CHF->SetValue(true);
  EXPECT_FALSE(w->Clearance.NonCHF->Value());
  // None of them reached another group.
  EXPECT_TRUE(w->Clearance.Comp1Button->Value());
  EXPECT_TRUE(w->Clearance.FemaleButton->Value());
  EXPECT_TRUE(w->Parameters.ERadioButton->Value());
  EXPECT_TRUE(w->Parameters.ThRadioButton1->Value());
}

// On the CLcr tab Tab goes from the age to the weight (which stands left of it), then the serum creatinine, and
// to the height last.
TEST_F(ParameterPageLayoutTest, KeyboardOrderOfTheCreatinineClearanceTab) {
  std::vector<std::string> fields;
  QWidget* start = w->Content();
  for (QWidget* at = start->nextInFocusChain(); at && at != start; at = at->nextInFocusChain()) {
    auto* field = dynamic_cast<EditField*>(Control::Of(at));
    if (field && field->Widget() == at && !field->ReadOnly() && Where(*field) == "CL1") fields.push_back(field->Name());
  }
  EXPECT_EQ(fields, (std::vector<std::string>{"CCyearField", "CCbwField", "CCscField", "CCHtField"}));
}

// Tab follows one order across the page: the model pages' controls (the design interleaves the two pages, which
// never show together), then the clearance tabs' in their one sequence, which interleaves the tabs, and the commit
// button last. Shown as the runs of consecutive controls on the same part of the page.
TEST_F(ParameterPageLayoutTest, KeyboardOrderRunsAcrossTheModelPagesAndTheTabsAsDesigned) {
  std::vector<std::string> runs;
  QWidget* start = w->Content();
  for (QWidget* at = start->nextInFocusChain(); at && at != start; at = at->nextInFocusChain()) {
    Control* c = Control::Of(at);
    if (!c || c->Widget() != at || !(at->focusPolicy() & Qt::TabFocus) || Where(*c).empty()) continue;
    const std::string where = Where(*c);
    if (runs.empty() || runs.back() != where) runs.push_back(where);
  }
  EXPECT_EQ(runs, (std::vector<std::string>{"Pk0", "Pk1", "Pk0", "CL1", "CL2", "CL1", "CL2", "CL3", "CL1",
                                            "CL3", "CL1", "CL4", "CL5", "page"}));
}

// Return presses the default button of the innermost page holding the focus: in a parameter field the commit
// button, which rewrites the parameter-set file; in a clearance tab that tab's calculate button, never the commit
// button; and nothing when the tab's calculate button is disabled. Keys go through the open window, so this one
// is the shared window, with the panel and buttons enabled as a user finds them after choosing the clearance
// estimators.
TEST_F(ParameterPageLayoutTest, ReturnPressesTheCommitButtonInTheParametersAndTheTabsOwnButtonInATab) {
  TempFolder folder;
  DMdl::DefaultParamFile = folder.File("ParameterSet");
  TempFolder::Put(DMdl::DefaultParamFile, "0\n");
  DataWindow* open = DataWindow::ImplicitInstance();
  std::vector<std::string> pressed;
  for (PushButton* b : {open->Parameters.PkPrmSetEndBtn, open->Clearance.calcButton, open->Clearance.DxClCalcButton,
                        open->Clearance.VCMCalcBtn, open->Clearance.CIBClCalcBtn, open->Clearance.TEICOClCalcBtn}) {
    b->SetEnabled(true);
    b->Action = [&pressed, b] { pressed.push_back(b->Name()); };
  }
  open->Clearance.CLTabPanel->SetEnabled(true);
  open->DataSetPanel->SetValue(2);

  struct Case {
    int modelPage;
    int tab;
    EditField* focus;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{{0, 0, open->Parameters.Clearance1, "PkPrmSetEndBtn"},
                                         {1, 0, open->Parameters.alpha, "PkPrmSetEndBtn"},
                                         {0, 0, open->Clearance.CCbwField, "calcButton"},
                                         {0, 0, open->Clearance.CCrLhr, "calcButton"},  // inside the results box
                                         {0, 1, open->Clearance.DgxCCr, "DxClCalcButton"},
                                         {1, 2, open->Clearance.CLcrforVCM, "VCMCalcBtn"},
                                         {1, 3, open->Clearance.CIBCLcr, "CIBClCalcBtn"},
                                         {1, 4, open->Clearance.TEICOAlb, "TEICOClCalcBtn"}}) {
    SCOPED_TRACE(c.focus->Name());
    pressed.clear();
    open->Parameters.PkPanel->SetValue(c.modelPage);
    open->Clearance.CLTabPanel->SetValue(c.tab);
    c.focus->SetEnabled(true);
    c.focus->SetFocus();
    ASSERT_TRUE(c.focus->HasFocus());
    Harness::PressKey(*open, "Return");
    EXPECT_EQ(pressed, std::vector<std::string>{c.expected});
  }

  // The one-compartment model disables the cibenzoline calculation: Return there presses nothing at all.
  pressed.clear();
  open->Clearance.CLTabPanel->SetValue(3);
  open->Clearance.CIBClCalcBtn->SetEnabled(false);
  open->Clearance.CIBCLcr->SetFocus();
  Harness::PressKey(*open, "Return");
  EXPECT_TRUE(pressed.empty());
}
