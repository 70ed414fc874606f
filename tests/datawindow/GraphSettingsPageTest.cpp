// The graph-settings page as the user meets it: the controls that write into the model at once, entering the
// page, the unit relabelling the peak, the dose-range box, the colour swatches and their picker, the marker
// arrows, and the set button: its checks (order, message, focus, nothing stored) and what it stores.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "datawindow/DataWindowFixture.h"
#include "graph/GraphWindow.h"
#include "graph/Plot.h"
#include "model/DMdl.h"
#include "model/Estimates.h"
#include "model/GraphSettings.h"
#include "model/ModelFixture.h"
#include "model/ModuleGW.h"
#include "model/ScheduleConcentration.h"
#include "model/ScheduleConcentrationFast.h"
#include "support/Input.h"
#include "support/TempFolder.h"
#include "ui/app/Harness.h"

namespace {

using Texts = std::vector<std::string>;

// True only when this control's own widget is the focus widget of its top-level window, whether or
// not that window is active.
bool HoldsTheFocus(const Control& c) {
  QWidget* widget = c.Widget();
  return widget->window()->focusWidget() == widget;
}

// Keeps, in order, the text of every harness message of kind "AlartWindow" or "MsgBox" and drops
// all other kinds. The harness keeps every message since its last reset, so a test that compares
// the whole list to one text needs a reset between cases.
Texts Alerts() {
  Texts texts;
  for (const auto& m : Harness::Messages())
    if (m.Kind == "AlartWindow" || m.Kind == "MsgBox") texts.push_back(m.Text);
  return texts;
}

// Each test starts with a data window whose schedule holds three oral doses 12 hours apart, so the
// page's whole dose range is 1 to 3.
class GraphSettingsTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    ThreeOralDoses();
  }

  static void ThreeOralDoses() { ThreeOralDosesEvery12Hours(); }

  // Going through page 0 makes the move to page 3 a real change of page every time, so the refresh
  // done on entering the graph page runs even when page 3 was already shown.
  void EnterPage() {
    w->DataSetPanel->SetValue(0);
    w->DataSetPanel->SetValue(3);
  }

  // Every check of the set button passes.
  void AcceptablePage() {
    // A Y maximum of 10 with the three-dose defaults passes every check of the set button; the
    // refusal cases each spoil one thing on top of this.
    EnterPage();
    w->GraphSettings.Yaxis->SetText("10");
  }
};

// ================================================================ settings written at once

TEST_F(GraphSettingsTest, ControlsWriteTheirSettingsAtOnce) {
  // The cases run in order on one page and share its state. Each toggle is clicked twice in a row,
  // first on and then off, so a case's result depends on the one before it.
  EnterPage();
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<void()> expect;
  };
  // The unit cases expect a factor of 1 because the unit is only applied by the set button. The
  // step menu stores tenths of an hour: index 9 gives 240 (24.0 h) and index 2 gives 5 (0.5 h).
  // Index -1 leaves the previous 5 in place.
  const std::vector<Case> cases = {
      {"logarithmic axis", [&] { ASSERT_TRUE(Harness::Click(*w->GraphSettings.logButton)); },
       [&] {
         EXPECT_TRUE(DMdl::logscaleFlag);
         EXPECT_TRUE(w->GraphSettings.YaxisLogMin->Enabled());
         EXPECT_TRUE(w->GraphSettings.YaxMajorCnt->Enabled());
       }},
      {"linear axis", [&] { ASSERT_TRUE(Harness::Click(*w->GraphSettings.sqareButton)); },
       [&] {
         EXPECT_FALSE(DMdl::logscaleFlag);
         EXPECT_FALSE(w->GraphSettings.YaxisLogMin->Enabled());
         EXPECT_TRUE(w->GraphSettings.YaxMajorCnt->Enabled());
       }},
      {"no measured points", [&] { ASSERT_TRUE(Harness::Click(*w->GraphSettings.MsrDataPlot)); },
       [&] { EXPECT_FALSE(ModuleGW::PlotFlag); }},
      {"measured points", [&] { ASSERT_TRUE(Harness::Click(*w->GraphSettings.MsrDataPlot)); },
       [&] { EXPECT_TRUE(ModuleGW::PlotFlag); }},
      {"range band on", [&] { ASSERT_TRUE(Harness::Click(*w->GraphSettings.RangeSet)); },
       [&] {
         EXPECT_TRUE(ModuleGW::RangeSetIs);
         EXPECT_TRUE(w->GraphSettings.UpLvl->Enabled());
         EXPECT_TRUE(w->GraphSettings.LwLvl->Enabled());
         EXPECT_TRUE(HoldsTheFocus(*w->GraphSettings.LwLvl));
       }},
      {"range band off", [&] { ASSERT_TRUE(Harness::Click(*w->GraphSettings.RangeSet)); },
       [&] {
         EXPECT_FALSE(ModuleGW::RangeSetIs);
         EXPECT_FALSE(w->GraphSettings.UpLvl->Enabled());
         EXPECT_FALSE(w->GraphSettings.LwLvl->Enabled());
       }},
      // The unit waits for the set button, with the axes it labels.
      {"ng/mL", [&] { w->GraphSettings.OrderSlctMenu->SetListIndex(1); },
       [&] { EXPECT_EQ(ModuleGW::Unit.factor, 1); }},
      {"mEq/L", [&] { w->GraphSettings.OrderSlctMenu->SetListIndex(2); },
       [&] { EXPECT_EQ(ModuleGW::Unit.factor, 1); }},
      {"μg/mL", [&] { w->GraphSettings.OrderSlctMenu->SetListIndex(0); },
       [&] { EXPECT_EQ(ModuleGW::Unit.factor, 1); }},
      {"step 24.0", [&] { w->GraphSettings.CalcTimeMenu->SetListIndex(9); },
       [&] { EXPECT_EQ(ModuleGW::CalcTimeStep, 240); }},
      {"step 0.5", [&] { w->GraphSettings.CalcTimeMenu->SetListIndex(2); },
       [&] { EXPECT_EQ(ModuleGW::CalcTimeStep, 5); }},
      {"no step chosen", [&] { w->GraphSettings.CalcTimeMenu->SetListIndex(-1); },
       [&] { EXPECT_EQ(ModuleGW::CalcTimeStep, 5); }},
      {"dose range on", [&] { ASSERT_TRUE(Harness::Click(*w->GraphSettings.PointToPoint)); },
       [&] { EXPECT_TRUE(ModuleGW::PointToPointIs); }},
      {"dose range off", [&] { ASSERT_TRUE(Harness::Click(*w->GraphSettings.PointToPoint)); },
       [&] { EXPECT_FALSE(ModuleGW::PointToPointIs); }},
  };
  // Each case acts and then checks at once, under its name, so a failure names the control that
  // broke.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    c.expect();
  }
  // None of them is a commit.
  EXPECT_FALSE(DMdl::GraphSetFlag);
  EXPECT_FALSE(GraphWindow::Existing());
}

// Long schedules: before any parameter commit the sums are not finite and the page shows no peak; after one, the
// tails that underflow between doses 8,000 h apart leave each dose's own peak. Both without summing every dose at
// every tenth of an hour.
TEST_F(GraphSettingsTest, EnteringThePageWithALongScheduleShowsThePeakOrNone) {
  // Builds 255 bolus doses of 100 at root 2, the k-th at gap × (k − 1) hours, and requires SimEnP
  // to accept the schedule.
  const auto boluses = [](double gap) {
    DMdl::DosageNumber = 0;
    for (int k = 1; k <= 255; ++k) DMdl::Sch(k) = schedule{2, gap * (k - 1), gap, 100, 0, 0, ""};
    DMdl::DosageNumber = 255;
    ASSERT_TRUE(DMdl::SimEnP());
  };
  // An all-zero set gives sums that are not finite, so the page must show "---" in place of a
  // peak.
  Commit(OneCompartmentSet{0, 0, 0, 0});
  boluses(1000);
  // DirectSums counts full direct summations. It is read here and compared at the end, so neither
  // page entry may fall back to summing every dose at every point.
  const unsigned long long before = ScheduleConcentration::DirectSums();
  EnterPage();
  EXPECT_EQ(w->GraphSettings.EstMaxCp->Text(), "--- μg/mL");

  Commit(kExampleOne);  // 100 mg in 20 L: 5 mg/L at each dose, gone 8,000 h later
  boluses(8000);
  EnterPage();
  // 100 mg in 20 L gives 5 mg/L at each dose, and doses 8,000 h apart leave no tail, so the peak
  // is exactly 5.0000.
  EXPECT_EQ(w->GraphSettings.EstMaxCp->Text(), "5.0000  μg/mL");
  EXPECT_EQ(ScheduleConcentration::DirectSums(), before);
}

// A file of the longest kind: an infusion of 1 mg/hr for 190,000,000 h under a one-compartment set committed (60 kg, CL
// 0.05 L/hr/kg, V 0.5 L/kg), two thousand million points at the tenth-hour step. Entering the page shows the peak,
// the infusion's level at its end, and the set button draws the graph, each from a few sums rather than one per
// point. The times are printed for the record, not checked.
TEST_F(GraphSettingsTest, TheLongestInfusionTakesAFewSumsOnThePageAndTheSetButton) {
  // The schedule is one infusion at root 3, rate 1, running for 1.9e8 hours, under a committed set
  // with the PK flag on.
  Commit(OneCompartmentSet{1.5, 0.1, 1, 30});
  DMdl::PKSetFlag = true;
  DMdl::Sch(1) = schedule{3, 0, 0, 0, 1, 1.9e8, ""};
  DMdl::DosageNumber = 1;
  ASSERT_TRUE(DMdl::SimEnP());
  std::vector<std::string> steps;
  // The observer records the name of each plot step, so "CurveDisp" among them shows that the set
  // button drew the curve.
  SetPlotStepObserverForTests([&](const std::string& step) { steps.push_back(step); });
  const auto now = [] { return std::chrono::steady_clock::now(); };
  const auto ms = [](auto from, auto to) { return std::chrono::duration<double, std::milli>(to - from).count(); };

  // FastSums is read before and after each act, which splits the count into the sums for entering
  // the page and those for the set button. These are bounded by 100 and 1000, where one sum per
  // point would be about two thousand million.
  const unsigned long long before = ScheduleConcentration::FastSums();
  const auto entering = now();
  EnterPage();
  const auto entered = now();
  // With the clearance from the heading, 0.05 L/hr/kg × 60 kg = 3 L/hr, a 1 mg/hr infusion settles
  // at 1/3 mg/L, shown as 0.3333.
  EXPECT_EQ(w->GraphSettings.EstMaxCp->Text(), "0.3333  μg/mL");
  const unsigned long long peak = ScheduleConcentration::FastSums() - before;

  // A Y maximum of 0.5 is above the peak and passes the checks, so the click reaches the drawing.
  w->GraphSettings.Yaxis->SetText("0.5");
  const auto setting = now();
  ASSERT_TRUE(Harness::Click(*w->GraphSettings.GrpSetEndBtn));
  const auto set = now();
  // The observer is cleared before the checks, so no later test records into this vector.
  SetPlotStepObserverForTests({});
  EXPECT_NE(std::find(steps.begin(), steps.end(), "CurveDisp"), steps.end()) << "the set button draws the curve";
  const unsigned long long drawing = ScheduleConcentration::FastSums() - before - peak;
  EXPECT_LT(peak, 100u);
  EXPECT_LT(drawing, 1000u);
  // The times depend on the machine and are only printed; only the sum counts are asserted.
  std::printf("[ timing   ] entering the page %.1f ms (%llu sums), the set button %.1f ms (%llu sums)\n",
              ms(entering, entered), peak, ms(setting, set), drawing);
}

TEST_F(GraphSettingsTest, EnteringThePageRefreshesTheRangeThePeakAndTheAxisLength) {
  // These are the expected texts for the whole schedule, doses 1 to 3 with no range chosen, in the
  // page-entry format "#.##00 ".
  const std::string peakAll = GraphSettings::PeakText(Estimates::Peak(DMdl::CommittedInput(), 1, 3, 1), 1, "#.##00 ", "μg/mL");
  const std::string days = Str(Estimates::AxisDays(DMdl::CommittedInput(), 1, 3, false));

  // The range follows the schedule while no range is chosen.
  w->GraphSettings.DosageFrom->SetText("2");
  w->GraphSettings.DosageTo->SetText("2");
  w->GraphSettings.Xaxis->SetText("99");
  EnterPage();
  EXPECT_EQ((Texts{w->GraphSettings.DosageFrom->Text(), w->GraphSettings.DosageTo->Text()}), (Texts{"1", "3"}));
  EXPECT_EQ(w->GraphSettings.EstMaxCp->Text(), peakAll);
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), days);

  // A chosen range is kept and the peak is that of the range.
  w->GraphSettings.PointToPoint->SetValue(true);
  w->GraphSettings.DosageFrom->SetText("2");
  w->GraphSettings.DosageTo->SetText("3");
  EnterPage();
  EXPECT_EQ((Texts{w->GraphSettings.DosageFrom->Text(), w->GraphSettings.DosageTo->Text()}), (Texts{"2", "3"}));
  EXPECT_EQ(w->GraphSettings.EstMaxCp->Text(),
            GraphSettings::PeakText(Estimates::Peak(DMdl::CommittedInput(), 2, 3, 1), 1, "#.##00 ", "μg/mL"));
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), Str(Estimates::AxisDays(DMdl::CommittedInput(), 2, 3, true)));
  w->GraphSettings.PointToPoint->SetValue(false);

  // Overwrite mode keeps the committed axis length and the whole schedule.
  DMdl::OverWriteFlag = true;
  w->GraphSettings.Xaxis->SetText("7");
  w->GraphSettings.EstMaxCp->SetText("");
  EnterPage();
  EXPECT_EQ((Texts{w->GraphSettings.DosageFrom->Text(), w->GraphSettings.DosageTo->Text()}), (Texts{"1", "3"}));
  EXPECT_EQ(w->GraphSettings.EstMaxCp->Text(), peakAll);
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), "7");
  DMdl::OverWriteFlag = false;

  // The schedule and parameter pages refresh nothing here.
  for (int page : {0, 2}) {
    w->GraphSettings.DosageFrom->SetText("5");
    w->GraphSettings.Xaxis->SetText("8");
    w->DataSetPanel->SetValue(page);
    EXPECT_EQ(w->GraphSettings.DosageFrom->Text(), "5");
    EXPECT_EQ(w->GraphSettings.Xaxis->Text(), "8");
  }
}

TEST_F(GraphSettingsTest, TheUnitRelabelsThePeakFoundWithoutSeekingItAgain) {
  EnterPage();
  // The value put into MxCp differs from the schedule's true peak, so any search for the peak
  // again would show a different number.
  w->GraphSettings.MxCp = 1.5;  // not the schedule's peak: a new search would show another value
  w->GraphSettings.OrderSlctMenu->SetListIndex(1);
  // The switch relabels the stored 1.5 at once: 1.5 × 1000 gives 1500.0000 ng/mL. MxCp stays 1.5,
  // which shows no new search was made.
  EXPECT_EQ(w->GraphSettings.EstMaxCp->Text(), "1500.0000  ng/mL");
  w->GraphSettings.OrderSlctMenu->SetListIndex(2);
  EXPECT_EQ(w->GraphSettings.EstMaxCp->Text(), "0.0405  mEq/L");
  EXPECT_EQ(w->GraphSettings.MxCp, 1.5);
}

TEST_F(GraphSettingsTest, TheDoseRangeBoxOpensTheDoseFieldsAndHoldsOverlaysBack) {
  EnterPage();
  // Overlays are enabled by hand, as a commit would do, so the test can see the dose-range box
  // turn them off.
  w->GraphSettings.OverWriteMode->SetEnabled(true);  // as after a commit
  ASSERT_TRUE(Harness::Click(*w->GraphSettings.PointToPoint));
  EXPECT_TRUE(w->GraphSettings.DosageFrom->Enabled());
  EXPECT_TRUE(w->GraphSettings.DosageTo->Enabled());
  EXPECT_FALSE(w->GraphSettings.OverWriteMode->Enabled());
  // The peak shown after the box is clicked uses the format "#.## ", which differs from the
  // "#.##00 " used on entering the page.
  EXPECT_EQ(w->GraphSettings.EstMaxCp->Text(), GraphSettings::PeakText(Estimates::Peak(DMdl::CommittedInput(), 1, 3, 1), 1, "#.## ", "μg/mL"));
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), Str(Estimates::AxisDays(DMdl::CommittedInput(), 1, 3, true)));

  // A last dose past the schedule is taken back to its last dose as it is typed.
  w->GraphSettings.DosageTo->SetText("");
  Harness::Type(*w->GraphSettings.DosageTo, "9");
  EXPECT_EQ(w->GraphSettings.DosageTo->Text(), "3");
  w->GraphSettings.DosageFrom->SetText("");
  Harness::Type(*w->GraphSettings.DosageFrom, "2");
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), Str(Estimates::AxisDays(DMdl::CommittedInput(), 2, 3, true)));

  // Turning the box off puts the range back to 1..3 and disables both dose fields. Overlays stay
  // off until the next commit, and the axis is computed for the whole schedule again.
  ASSERT_TRUE(Harness::Click(*w->GraphSettings.PointToPoint));
  EXPECT_EQ((Texts{w->GraphSettings.DosageFrom->Text(), w->GraphSettings.DosageTo->Text()}), (Texts{"1", "3"}));
  EXPECT_FALSE(w->GraphSettings.DosageFrom->Enabled());
  EXPECT_FALSE(w->GraphSettings.DosageTo->Enabled());
  EXPECT_FALSE(w->GraphSettings.OverWriteMode->Enabled());  // only the next commit offers overlays again
  EXPECT_EQ(w->GraphSettings.Xaxis->Text(), Str(Estimates::AxisDays(DMdl::CommittedInput(), 1, 3, false)));
}

// ================================================================ colours and marker

TEST_F(GraphSettingsTest, SwatchesPickTheirColoursOnlyWhileTheirSwitchIsOnAndACancelChangesNothing) {
  EnterPage();
  // Each swatch is paired with the page colour it edits, the graph colour it writes and the switch
  // that lets it open the picker: measured points, the range band, and the global overwrite flag.
  struct Swatch {
    const char* prompt;
    Rectangle* swatch;
    Color* page;
    Color* graph;
    std::function<void(bool)> setSwitch;
  };
  const std::vector<Swatch> swatches = {
      {"実測値表示色の設定", w->GraphSettings.PlotColor, &w->GraphSettings.PltColor, &ModuleGW::PlotColor,
       [&](bool on) { w->GraphSettings.MsrDataPlot->SetValue(on); }},
      {"濃度範囲色の設定", w->GraphSettings.SetColor, &w->GraphSettings.RngColor, &ModuleGW::RangeColor,
       [&](bool on) { w->GraphSettings.RangeSet->SetValue(on); }},
      {"重ね書き色の設定", w->GraphSettings.LineColor, &w->GraphSettings.OvrWrtColor, &ModuleGW::OverWriteColor,
       [&](bool on) { DMdl::OverWriteFlag = on; }},
  };
  // The graph colour is set apart from the page colour, so a copy from page to graph would show up
  // in the checks.
  const Color graphBefore = RGB(9, 9, 9);  // the graph may hold another colour than the page
  for (const Swatch& s : swatches) {
    SCOPED_TRACE(s.prompt);
    const Color pageBefore = *s.page;
    *s.graph = graphBefore;

    // With the switch off the click must not open a picker; none is scripted, and the graph colour
    // stays as it was.
    s.setSwitch(false);
    ASSERT_TRUE(Harness::Click(*s.swatch));  // no picker: none is scripted
    EXPECT_EQ(*s.graph, graphBefore);

    s.setSwitch(true);
    // A scripted cancel: the picker opens at the page's current colour, and the page, the swatch
    // and the graph all keep their colours.
    Harness::CancelDialog();
    ASSERT_TRUE(Harness::Click(*s.swatch));
    EXPECT_EQ(Harness::LastColorPickerStart(), pageBefore);
    EXPECT_EQ(*s.page, pageBefore);
    EXPECT_EQ(s.swatch->FillColor(), pageBefore);
    EXPECT_EQ(*s.graph, graphBefore);

    const Color chosen = RGB(10, 200, 30);
    // A scripted choice is written to the page field, the swatch fill and the graph colour
    // together, and the picker's prompt is the last message.
    Harness::ChooseColor(chosen);
    ASSERT_TRUE(Harness::Click(*s.swatch));
    EXPECT_EQ(*s.page, chosen);
    EXPECT_EQ(s.swatch->FillColor(), chosen);
    EXPECT_EQ(*s.graph, chosen);
    EXPECT_EQ(Harness::Messages().back().Text, s.prompt);
    // The switch is turned off again so the global overwrite flag does not carry over into the
    // next swatch or the next test.
    s.setSwitch(false);
  }
}

TEST_F(GraphSettingsTest, MarkerArrowsWriteTheFieldAndTheGraphAndNeverGoBelowOne) {
  EnterPage();
  struct Case {
    const char* typed;
    bool up;
    int size;
  };
  // Each arrow steps by one with a floor of one: 1, 0 and −4 going down all give 1, and −4 going
  // up gives 1 rather than −3. The largest int going up stays at that value instead of
  // overflowing.
  const std::vector<Case> cases = {
      {"6", true, 7}, {"6", false, 5}, {"1", false, 1}, {"0", false, 1}, {"-4", false, 1}, {"-4", true, 1},
      {"2147483647", true, 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.up ? " up" : " down"));
    w->GraphSettings.plotph->SetText(c.typed);
    if (c.up)
      w->GraphSettings.plotphaiArrows->PushUp();
    else
      w->GraphSettings.plotphaiArrows->PushDown();
    EXPECT_EQ(w->GraphSettings.plotph->Text(), Str(c.size));
    EXPECT_EQ(ModuleGW::plotphai, c.size);
  }
  // A diameter that is not a number is refused, not stepped from 0.
  for (const bool up : {true, false}) {
    w->GraphSettings.plotph->SetText("6");
    w->GraphSettings.plotphaiArrows->PushUp();
    w->GraphSettings.plotph->SetText("7mm");
    // OK is scripted ahead of time for the alert that the arrow push raises.
    Harness::PressButton("AlartWindow", "OKButton");
    if (up)
      w->GraphSettings.plotphaiArrows->PushUp();
    else
      w->GraphSettings.plotphaiArrows->PushDown();
    // A text that is not a number raises the diameter alert and puts the focus back on the field.
    // The field text is kept, and plotphai keeps its last good value of 7.
    EXPECT_EQ(Alerts().back(), "直径には半角の数値を入力して下さい");
    EXPECT_TRUE(HoldsTheFocus(*w->GraphSettings.plotph));
    EXPECT_EQ(w->GraphSettings.plotph->Text(), "7mm");
    EXPECT_EQ(ModuleGW::plotphai, 7);
  }
}

// ================================================================ the set button

TEST_F(GraphSettingsTest, SetButtonRefusesAPageThatFailsACheckAndStoresNothing) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    const char* message;
    // This is a member pointer to the field that must hold the focus after the alert, applied to
    // the live page in the loop.
    EditField* GraphSettingsPage::*focus;
  };
  const auto range = [&](const char* up, const char* low) {
    w->GraphSettings.RangeSet->SetValue(true);
    w->GraphSettings.UpLvl->SetText(up);
    w->GraphSettings.LwLvl->SetText(low);
  };
  const auto doses = [&](const char* first, const char* last) {
    w->GraphSettings.PointToPoint->SetValue(true);
    w->GraphSettings.DosageFrom->SetText(first);
    w->GraphSettings.DosageTo->SetText(last);
  };
  // The cases also fix the order of the checks. A negative Y maximum with an empty X title reports
  // only the Y-axis message, so the Y maximum is checked first. Values of 99999.5 and 1e9 are both
  // over 99999, and a decimal comma counts as not a number.
  const std::vector<Case> cases = {
      {"no y maximum", [&] { w->GraphSettings.Yaxis->SetText(""); }, "Ｙ軸最大値が入力されていません", &GraphSettingsPage::Yaxis},
      {"y maximum 0", [&] { w->GraphSettings.Yaxis->SetText("0"); }, "Ｙ軸最大値には0より大きい数値を入力して下さい",
       &GraphSettingsPage::Yaxis},
      {"y maximum not a number", [&] { w->GraphSettings.Yaxis->SetText("abc"); }, "Ｙ軸最大値には半角の数値を入力して下さい",
       &GraphSettingsPage::Yaxis},
      {"y maximum with a decimal comma", [&] { w->GraphSettings.Yaxis->SetText("12,5"); }, "Ｙ軸最大値には半角の数値を入力して下さい",
       &GraphSettingsPage::Yaxis},
      {"y maximum 1e9", [&] { w->GraphSettings.Yaxis->SetText("1e9"); }, "Ｙ軸最大値には99999以下の数値を入力して下さい",
       &GraphSettingsPage::Yaxis},
      {"y maximum just past five digits", [&] { w->GraphSettings.Yaxis->SetText("99999.5"); },
       "Ｙ軸最大値には99999以下の数値を入力して下さい", &GraphSettingsPage::Yaxis},
      {"upper level as a word", [&] { range("eight", "1"); }, "Upper Levelには半角の数値を入力して下さい",
       &GraphSettingsPage::UpLvl},
      {"y maximum negative, no x title",
       [&] {
         w->GraphSettings.Yaxis->SetText("-5");
         w->GraphSettings.XaxisEditField->SetText("");
       },
       "Ｙ軸最大値には0より大きい数値を入力して下さい", &GraphSettingsPage::Yaxis},
      {"no x title", [&] { w->GraphSettings.XaxisEditField->SetText(""); }, "Ｘ軸タイトルが入力されていません",
       &GraphSettingsPage::XaxisEditField},
      {"no y title", [&] { w->GraphSettings.YaxisEditField->SetText(""); }, "Ｙ軸タイトルが入力されていません",
       &GraphSettingsPage::YaxisEditField},
      {"no upper level", [&] { range("", "1"); }, "Upper Levelの設定値を入力して下さい。", &GraphSettingsPage::UpLvl},
      {"no lower level", [&] { range("5", ""); }, "Lower Levelの設定値を入力して下さい。", &GraphSettingsPage::LwLvl},
      {"upper level above the axis", [&] { range("12", "1"); }, "濃度範囲表示のUpper LevelがＹ軸最大値を越えています。",
       &GraphSettingsPage::UpLvl},
      {"lower level above the upper", [&] { range("5", "6"); },
       "濃度範囲表示のLower LevelはUpper Level以上の数値は設定できません", &GraphSettingsPage::LwLvl},
      {"no last dose", [&] { doses("1", ""); }, "計算終了の投与回を入力し下さい", &GraphSettingsPage::DosageTo},
      {"no first dose", [&] { doses("", "2"); }, "計算開始の投与回を入力して下さい。", &GraphSettingsPage::DosageFrom},
      {"first dose 0", [&] { doses("0", "2"); }, "計算開始の投与回には1以上の数値を設定して下さい",
       &GraphSettingsPage::DosageFrom},
      {"first dose not a number", [&] { doses("x", "2"); }, "計算開始の投与回には半角の数値を入力して下さい",
       &GraphSettingsPage::DosageFrom},
      {"last dose in full-width digits", [&] { doses("1", "２"); }, "計算終了の投与回には半角の数値を入力して下さい",
       &GraphSettingsPage::DosageTo},
      {"last dose past the schedule", [&] { doses("1", "4"); }, "計算終了の投与回が投与回数を越えています",
       &GraphSettingsPage::DosageTo},
      {"first dose after the last", [&] { doses("3", "2"); },
       "投与回範囲指定の計算開始回は、計算終了回以上の数値を設定できません", &GraphSettingsPage::DosageTo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcceptablePage();
    c.spoil();
    // Sentinel values placed in the graph settings reveal whether a refused click stored anything.
    ModuleGW::YaxisMaxsize = -1;
    ModuleGW::XaxisTitle = "kept";
    ModuleGW::CalcStrtDoseNum = -1;
    Harness::PressButton("AlartWindow", "OKButton");
    ASSERT_TRUE(Harness::Click(*w->GraphSettings.GrpSetEndBtn));
    // The whole alert list must be exactly this one message. That works only because the harness
    // is reset at the end of every case.
    EXPECT_EQ(Alerts(), Texts{c.message});
    EXPECT_TRUE(HoldsTheFocus(*(w->GraphSettings.*c.focus)));
    EXPECT_EQ(ModuleGW::YaxisMaxsize, -1);
    EXPECT_EQ(ModuleGW::XaxisTitle, "kept");
    EXPECT_EQ(ModuleGW::CalcStrtDoseNum, -1);
    EXPECT_FALSE(DMdl::GraphSetFlag);
    EXPECT_FALSE(GraphWindow::Existing());
    // A refused set must not offer overlays; only a successful set enables them.
    EXPECT_FALSE(w->GraphSettings.OverWriteMode->Enabled());
    // Back to a clean page.
    Harness::Reset();
    // After the harness reset, the window is taken again from ImplicitInstance and the three doses
    // are put back, so each case starts as SetUp left the first one.
    w = DataWindow::ImplicitInstance();
    ThreeOralDoses();
  }
}

// This covers the edges the checks allow: a lower level equal to the upper, and a range of one
// dose, 3 to 3.
TEST_F(GraphSettingsTest, EqualLevelsAndAOneDoseRangePass) {
  AcceptablePage();
  w->GraphSettings.RangeSet->SetValue(true);
  w->GraphSettings.UpLvl->SetText("10");
  w->GraphSettings.LwLvl->SetText("10");
  w->GraphSettings.PointToPoint->SetValue(true);
  w->GraphSettings.DosageFrom->SetText("3");
  w->GraphSettings.DosageTo->SetText("3");
  ASSERT_TRUE(Harness::Click(*w->GraphSettings.GrpSetEndBtn));
  EXPECT_TRUE(Alerts().empty());
  EXPECT_TRUE(DMdl::GraphSetFlag);
  EXPECT_EQ(ModuleGW::RngLwLvl, 10);
  EXPECT_EQ(ModuleGW::CalcStrtDoseNum, 3);
}

TEST_F(GraphSettingsTest, SetButtonStoresThePageAndShowsTheGraph) {
  AcceptablePage();
  w->GraphSettings.Yaxis->SetText("12.5");
  w->GraphSettings.XaxisEditField->SetText("Hours");
  w->GraphSettings.YaxisEditField->SetText("Conc");
  w->GraphSettings.OrderSlctMenu->SetListIndex(1);
  w->GraphSettings.RangeSet->SetValue(true);
  w->GraphSettings.UpLvl->SetText("8");
  w->GraphSettings.LwLvl->SetText("2.5");
  w->GraphSettings.RngColor = RGB(1, 2, 3);
  w->GraphSettings.PltColor = RGB(4, 5, 6);
  // Menu indexes are chosen by position; the stored results are 7 major ticks and an XStep of 3.
  w->GraphSettings.YaxMajorCnt->SetListIndex(5);  // "7"
  w->GraphSettings.XaxisStep->SetListIndex(2);    // "6 hr"
  // The axis length is read from the field before the click, because the set button stores that
  // shown value as XaxisMaxsize.
  const int days = ToInteger(Val(w->GraphSettings.Xaxis->Text()));
  ASSERT_GT(days, 0);
  ASSERT_TRUE(Harness::Click(*w->GraphSettings.GrpSetEndBtn));

  EXPECT_EQ(ModuleGW::YaxisMaxsize, 12.5);
  EXPECT_EQ(ModuleGW::XaxisMaxsize, days);
  EXPECT_EQ(ModuleGW::XaxisTitle, "Hours");
  EXPECT_EQ(ModuleGW::YaxisTitleWithUnit(), "Conc(ng/mL)");
  EXPECT_EQ(ModuleGW::Unit.name, "ng/mL");
  // The ng/mL unit chosen in the menu takes effect only now, with a factor of 1000, and its name
  // is added to the Y title.
  EXPECT_EQ(ModuleGW::Unit.factor, 1000);
  EXPECT_EQ(ModuleGW::RngUpLvl, 8);
  EXPECT_EQ(ModuleGW::RngLwLvl, 2.5);
  EXPECT_EQ(ModuleGW::CalcStrtDoseNum, 1);
  EXPECT_EQ(ModuleGW::CalcEndDoseNum, 3);
  EXPECT_EQ(ModuleGW::RangeColor, RGB(1, 2, 3));
  EXPECT_EQ(ModuleGW::PlotColor, RGB(4, 5, 6));
  EXPECT_EQ(ModuleGW::YaxisMajorCnt, 7);
  EXPECT_EQ(DMdl::XStep, 3);
  EXPECT_TRUE(DMdl::GraphSetFlag);
  GraphWindow* graph = GraphWindow::Existing();
  ASSERT_TRUE(graph);
  EXPECT_TRUE(graph->Visible());
  // A successful set shows the graph window and offers overlays.
  EXPECT_TRUE(w->GraphSettings.OverWriteMode->Enabled());

  // Without the band its empty levels are stored as 0, as is a level that is not a number, never its leading
  // part; with a chosen range, overlays are not offered.
  w->GraphSettings.RangeSet->SetValue(false);
  w->GraphSettings.UpLvl->SetText("");
  w->GraphSettings.LwLvl->SetText("2,5");
  w->GraphSettings.PointToPoint->SetValue(true);
  w->GraphSettings.DosageFrom->SetText("2");
  w->GraphSettings.DosageTo->SetText("3");
  ASSERT_TRUE(Harness::Click(*w->GraphSettings.GrpSetEndBtn));
  EXPECT_EQ(ModuleGW::RngUpLvl, 0);
  EXPECT_EQ(ModuleGW::RngLwLvl, 0);
  EXPECT_EQ(ModuleGW::CalcStrtDoseNum, 2);
  EXPECT_EQ(ModuleGW::CalcEndDoseNum, 3);
  EXPECT_FALSE(w->GraphSettings.OverWriteMode->Enabled());
  EXPECT_TRUE(Alerts().empty());
}

}  // namespace
