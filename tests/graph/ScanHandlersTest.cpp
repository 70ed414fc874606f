#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "graph/GraphFixture.h"
#include "model/Route.h"
#include "model/Scan.h"
#include "shell/DovixMain.h"
#include "support/CommitGraph.h"
#include "support/Input.h"
#include "ui/controls/BevelButton.h"
#include "ui/controls/Listbox.h"
#include "ui/drawing/Picture.h"
#include "ui/drawing/RecordingGraphics.h"
#include "ui/window/Accessible.h"

namespace {
constexpr int kBolus = 2;
const std::string kBolusName = DMdl::RouteName(DMdl::Route::Bolus);
constexpr int kOral = 1;

// What a paint of the canvas draws: the picture, and the cursor's line marked blue.
std::vector<std::string> Screen(GraphWindow& g) {
  RecordingGraphics screen(g.Canvas1->Width(), g.Canvas1->Height());
  g.Canvas1->PaintInto(screen);
  std::vector<std::string> lines;
  for (const RecordingGraphics::Call& c : screen.Calls())
    lines.push_back(c.Text + (c.Text.rfind("DrawLine", 0) == 0 && c.ForeColor == RGB(0, 0, 255) ? " blue" : ""));
  return lines;
}

// The concentration scan's read-out: dose, route, hours after it and concentration.
std::vector<std::string> ReadOut(const GraphWindow& g) {
  return {g.DsNo->Text(), g.Root->Text(), g.Tm->Text(), g.Conc->Text()};
}

// A graph of two days with boluses at 0 and 12 h and an oral dose at 24 h (end point at 48 h); the canvas is
// 640 wide, so the plot area is 565 px for 48 h.
class ScanTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    Clock::SetForTests(1000.0);
    DMdl::PKSetFlag = true;
    DMdl::GraphSetFlag = true;
    DMdl::Committed.CompMdl = 0;
    DMdl::Committed.one.Vd = 20, DMdl::Committed.one.Kel = 0.1;
    DMdl::Committed.one.Kab = 1, DMdl::Committed.one.BioA = 1;
    DMdl::Sch(1) = schedule{kBolus, 0, 0, 100, 0, 0, ""};
    DMdl::Sch(2) = schedule{kBolus, 12, 12, 100, 0, 0, ""};
    DMdl::Sch(3) = schedule{kOral, 24, 12, 100, 0, 0, ""};
    DMdl::DosageNumber = 3;
    DMdl::SimEndPnt = 24;
    ASSERT_TRUE(DMdl::SimEnP());
    CommitGraph({.days = 2, .yMax = 10, .firstDose = 1, .lastDose = 3, .unit = DisplayUnits::kMicrogramsPerMl, .plotMeasured = false});
    ModuleGW::Unit = DisplayUnits::kMicrogramsPerMl;
  }

  // The graph shown with the scan started at slider 0 (no wait).
  GraphWindow& Scanning() {
    GraphWindow& g = ShownGraph();
    g.Sl->SetValue(0);
    g.ScanToggleButton->Press();
    EXPECT_TRUE(g.ScanToggle);
    return g;
  }
};

// ---------------------------------------------------------------- the concentration scan

TEST_F(ScanTest, StartAndStop) {
  GraphWindow& g = ShownGraph();
  EXPECT_FALSE(g.Canvas1_MouseDown(100, 100));  // no drags while off
  g.DsNo->SetText("3");
  g.Sl->SetValue(40);
  g.ScanToggleButton->Press();
  EXPECT_TRUE(g.ScanToggle);
  EXPECT_EQ(g.ScanToggleButton->Caption(), "停止");
  EXPECT_EQ(ReadOut(g), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(g.ScnSpd->Text(), "40");
  EXPECT_EQ(g.LincrsLft, 50);
  EXPECT_EQ(g.ScanMaximum, 480);
  EXPECT_EQ(g.ScanStep, 10);  // the menu's design row "1.0 hr"
  EXPECT_TRUE(g.Canvas1_MouseDown(100, 100));
  EXPECT_EQ(Screen(g), (std::vector<std::string>{"DrawPicture 0 0 640x400", "DrawLine 50 20 50 350 blue"}));

  g.ScanToggleButton->Press();
  EXPECT_FALSE(g.ScanToggle);
  EXPECT_EQ(g.ScanToggleButton->Caption(), "開始");
  EXPECT_EQ(g.LincrsLft, 0);
  EXPECT_EQ(Screen(g), (std::vector<std::string>{"DrawPicture 0 0 640x400"}));
}

// At slider 0 the first drag moves, the second waits, the third moves; the cursor is painted over the picture,
// never into it.
TEST_F(ScanTest, DragEventsAlternateBetweenAMoveAndAWait) {
  GraphWindow& g = Scanning();
  const struct {
    int scanValue, x;
    bool moves;
  } expected[] = {{10, 62, false}, {10, 62, true}, {20, 74, false}, {20, 74, true}, {30, 85, false}};
  for (const auto& e : expected) {
    g.Canvas1_MouseDrag(600, 200);
    EXPECT_EQ(g.ScanValue, e.scanValue);
    EXPECT_EQ(g.LincrsLft, e.x);  // 50 + 565 / 48 px per hour
    EXPECT_EQ(g.EscFlag, e.moves);
  }
  EXPECT_EQ(Screen(g), (std::vector<std::string>{"DrawPicture 0 0 640x400", "DrawLine 85 20 85 350 blue"}));
  RGBSurface picture = g.OffBuff->RGBSurface();
  for (int y = 0; y < 400; ++y) EXPECT_NE(picture.Pixel(85, y), RGB(0, 0, 255)) << y;
  EXPECT_EQ(ReadOut(g), (std::vector<std::string>{"1", kBolusName, "3.0", "3.70"}));  // 5 e^{-0.3}
}

// A redraw of the whole picture (the parameter scan's) renews the read-out at its moment and draws the cursor
// there; before the first move, with no read-out, the picture covers the cursor until the next move.
TEST_F(ScanTest, AWholeRedrawDrawsTheCursorAtTheReadOutsMoment) {
  GraphWindow& g = Scanning();
  g.ParameterScanGraph();
  EXPECT_TRUE(g.ScanToggle);
  EXPECT_EQ(Screen(g), (std::vector<std::string>{"DrawPicture 0 0 640x400"}));
  g.Canvas1_MouseDrag(600, 200);
  g.Canvas1_MouseDrag(600, 200);
  ASSERT_EQ(g.LincrsLft, 62);
  const std::vector<std::string> readOut = ReadOut(g);
  g.ParameterScanGraph();
  EXPECT_TRUE(g.ScanToggle);
  EXPECT_EQ(ReadOut(g), readOut);
  EXPECT_EQ(Screen(g), (std::vector<std::string>{"DrawPicture 0 0 640x400", "DrawLine 62 20 62 350 blue"}));
  g.Canvas1_MouseDrag(600, 200);
  g.Canvas1_MouseDrag(600, 200);
  EXPECT_EQ(Screen(g), (std::vector<std::string>{"DrawPicture 0 0 640x400", "DrawLine 74 20 74 350 blue"}));
}

// The user's resize ends a running scan and empties its read-out: its moment was read on the axis before. Nothing
// redrawn after brings the old value back.
TEST_F(ScanTest, AResizeEndsTheScanAndEmptiesItsReadOut) {
  GraphWindow& g = Scanning();
  g.Canvas1_MouseDrag(600, 200);
  ASSERT_NE(ReadOut(g), (std::vector<std::string>{"", "", "", ""}));
  UserResize(g, 100, 50);
  ASSERT_EQ(g.Canvas1->Width(), 740);
  EXPECT_FALSE(g.ScanToggle);
  EXPECT_EQ(g.ScanToggleButton->Caption(), "開始");
  EXPECT_EQ(ReadOut(g), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(Screen(g), (std::vector<std::string>{"DrawPicture 0 0 740x450"}));
  DMdl::Committed.one.Vd = 40;
  g.ParameterScanGraph();
  EXPECT_EQ(ReadOut(g), (std::vector<std::string>{"", "", "", ""}));
  // Started again, it reads the new axis.
  g.ScanToggleButton->Press();
  g.Canvas1_MouseDrag(700, 200);
  EXPECT_EQ(ReadOut(g), (std::vector<std::string>{"1", kBolusName, "1.0", Format(2.5 * std::exp(-0.1), "###.#0")}));
}

// A redraw whose axis no longer holds the read-out's moment (a dose range that starts after it) ends the scan: its
// read-out is emptied and its button offers to start again.
TEST_F(ScanTest, ARedrawThatNoLongerHoldsTheReadOutsMomentEndsTheScan) {
  GraphWindow& g = Scanning();
  g.Canvas1_MouseDrag(600, 200);
  ASSERT_EQ(ReadOut(g), (std::vector<std::string>{"1", kBolusName, "1.0", Format(5 * std::exp(-0.1), "###.#0")}));
  CommitGraph({.firstDose = 2, .lastDose = 3, .pointToPoint = true});
  g.ParameterScanGraph();
  EXPECT_FALSE(g.ScanToggle);
  EXPECT_EQ(g.ScanToggleButton->Caption(), "開始");
  EXPECT_EQ(ReadOut(g), (std::vector<std::string>{"", "", "", ""}));
}

// With the speed slider above 0 the waiting event sets a time; drags before it do nothing, the first after it
// moves. Nothing waits inside the handler.
TEST_F(ScanTest, TheWaitIsPacedByTheClockAndGrowsWithTheSlider) {
  GraphWindow& g = Scanning();
  g.Sl->SetValue(200);
  g.Canvas1_MouseDrag(600, 200);  // moves
  g.Canvas1_MouseDrag(600, 200);  // waits
  const double wait = Scan::WaitSeconds(200);
  ASSERT_GT(wait, 0);
  for (int i = 0; i < 5; ++i) g.Canvas1_MouseDrag(600, 200);
  EXPECT_EQ(g.ScanValue, 10);
  Clock::SetForTests(1000.0 + wait / 2);
  g.Canvas1_MouseDrag(600, 200);
  EXPECT_EQ(g.ScanValue, 10);
  Clock::SetForTests(1000.0 + wait);
  g.Canvas1_MouseDrag(600, 200);
  EXPECT_EQ(g.ScanValue, 20);
  // A doubled slider doubles the wait.
  EXPECT_DOUBLE_EQ(Scan::WaitSeconds(400), 2 * wait);
}

// While the button is held with the pointer still, the canvas repeats the drag: the cursor walks to the pointer
// and then steps around it; the release ends the repeats.
TEST_F(ScanTest, AHeldStillPointerKeepsTheCursorWalking) {
  GraphWindow& g = Scanning();
  ASSERT_TRUE(g.Canvas1->Pressed(100, 200));
  for (int i = 0; i < 8; ++i) g.Canvas1->RepeatDrag();
  EXPECT_EQ(g.ScanValue, 40);
  EXPECT_EQ(g.LincrsLft, 97);
  for (int i = 0; i < 4; ++i) g.Canvas1->RepeatDrag();
  EXPECT_EQ(g.ScanValue, 40);  // 50 + 4 × 11.8 < 100 ≤ 50 + 5 × 11.8: forth to 109, back to 97
  g.Canvas1->Released(100, 200);
  const int value = g.ScanValue;
  for (int i = 0; i < 4; ++i) g.Canvas1->RepeatDrag();
  EXPECT_EQ(g.ScanValue, value);
  // A moved pointer is where the repeats go.
  ASSERT_TRUE(g.Canvas1->Pressed(100, 200));
  g.Canvas1->Dragged(50, 200);
  for (int i = 0; i < 7; ++i) g.Canvas1->RepeatDrag();
  EXPECT_LT(g.ScanValue, value);
}

// A pointer exactly on the cursor's column steps backward; a step past either end stops on it and draws nothing,
// and the next step moves from there.
TEST_F(ScanTest, PointerOnTheCursorStepsBackAndTheEndsClamp) {
  GraphWindow& g = Scanning();
  g.Canvas1_MouseDrag(50, 200);  // on the cursor at the start: backward, clamped
  EXPECT_EQ(g.ScanValue, 0);
  EXPECT_EQ(g.LincrsLft, 50);
  EXPECT_TRUE(g.EscFlag);
  g.Canvas1_MouseDrag(600, 200);
  g.Canvas1_MouseDrag(600, 200);
  g.Canvas1_MouseDrag(600, 200);
  ASSERT_EQ(g.ScanValue, 20);
  g.Canvas1_MouseDrag(600, 200);
  g.Canvas1_MouseDrag(g.LincrsLft, 200);  // on the cursor: backward
  EXPECT_EQ(g.ScanValue, 10);

  g.ScanValue = 475;
  g.ScanStepMenu->SetListIndex(0);  // 0.1 hr, taken at the next move
  g.EscFlag = true;
  g.Canvas1_MouseDrag(639, 200);
  EXPECT_EQ(g.ScanValue, 476);
  g.ScanStepMenu->SetListIndex(4);  // 4.0 hr: off the grid near the end
  g.EscFlag = true;
  const std::vector<std::string> before = ReadOut(g);
  const int x = g.LincrsLft;
  g.Canvas1_MouseDrag(639, 200);
  EXPECT_EQ(g.ScanValue, 480);
  EXPECT_EQ(g.LincrsLft, x);
  EXPECT_EQ(ReadOut(g), before);
  EXPECT_TRUE(g.EscFlag);
  g.Canvas1_MouseDrag(60, 200);
  EXPECT_EQ(g.ScanValue, 440);
}

// The read-out at dose boundaries and past the last interval (the end point at 48 h).
TEST_F(ScanTest, ReadOutAtDoseBoundaries) {
  ASSERT_DOUBLE_EQ(DMdl::Sch(4).DosePnt, 48);
  GraphWindow& g = Scanning();
  g.ScanCpCalc(11.9);
  EXPECT_EQ(ReadOut(g), (std::vector<std::string>{"1", kBolusName, "11.9", "1.52"}));
  g.ScanCpCalc(12);
  EXPECT_EQ(ReadOut(g), (std::vector<std::string>{"2", kBolusName, "0.0", "6.51"}));
  g.ScanCpCalc(47.9);
  EXPECT_EQ(g.DsNo->Text(), "3");
  g.ScanCpCalc(48);
  EXPECT_EQ(ReadOut(g), (std::vector<std::string>{"0", "", "48.0", "0.00"}));
}

// An axis of no length: the scan starts, but every step stops on 0 and nothing is read out.
TEST_F(ScanTest, AnAxisOfNoLengthNeverMoves) {
  ModuleGW::XaxisMaxsize = 0;
  GraphWindow& g = Scanning();
  for (int i = 0; i < 4; ++i) g.Canvas1_MouseDrag(600, 200);
  EXPECT_EQ(g.ScanValue, 0);
  EXPECT_EQ(g.LincrsLft, 50);
  EXPECT_EQ(ReadOut(g), (std::vector<std::string>{"", "", "", ""}));
}

// ---------------------------------------------------------------- the scan area

TEST_F(ScanTest, OpeningTheAreaPreparesBothScansAndClosingStoresTheSpeed) {
  DMdl::CScanSpeed = 700;
  DMdl::ScanMaxValue = 1000;
  ModuleGW::Unit = *DisplayUnits::Named("ng/mL");
  DMdl::Committed.CompMdl = 1;
  GraphWindow& g = ShownGraph();
  const int height = g.Height();
  g.DsNo->SetText("2");
  g.KelBtn->SetValue(true);
  EXPECT_FALSE(g.PrmScnKeArw->Enabled());
  g.CncScnTriangle->Press();
  EXPECT_EQ(g.Height(), height + 175);
  EXPECT_EQ(g.Sl->Maximum(), 1000);
  EXPECT_EQ(g.Sl->Value(), 700);  // kept, though above the design maximum
  EXPECT_EQ(g.Unit->Text(), "ng/mL");
  EXPECT_EQ((std::vector<std::string>{g.DsNo->Text(), g.Tm->Text(), g.Conc->Text(), g.Root->Text(),
                                      g.ScnSpd->Text()}),
            (std::vector<std::string>{"投与回", "時間", "濃度", "投与経路", "移動速度"}));
  EXPECT_EQ(g.ParameterScanPanel->Value(), 1);
  EXPECT_TRUE(g.VdBtn->Value());
  EXPECT_FALSE(g.KelBtn->Value());
  EXPECT_TRUE(g.Vc2Btn->Value());
  for (::Control* c : {static_cast<::Control*>(g.PrmScnVdArw), static_cast<::Control*>(g.PrmScnVdStp),
                       static_cast<::Control*>(g.PrmScnVc2Arw), static_cast<::Control*>(g.PrmScnVc2Stp)})
    EXPECT_FALSE(c->Enabled()) << c->Name();
  for (::Control* c : {static_cast<::Control*>(g.PrmScnKeArw), static_cast<::Control*>(g.PrmScnKeStp),
                       static_cast<::Control*>(g.PrmScnKe2Arw), static_cast<::Control*>(g.PrmScnKe2Stp)})
    EXPECT_TRUE(c->Enabled()) << c->Name();

  g.Sl->SetValue(321);
  g.CncScnTriangle->Press();
  EXPECT_EQ(g.Height(), height);
  EXPECT_EQ(DMdl::CScanSpeed, 321);
  EXPECT_FALSE(g.ScanToggle);
  EXPECT_EQ(g.ScanToggleButton->Caption(), "開始");  // also with no scan running
}

TEST_F(ScanTest, ClosingTheAreaStopsARunningScan) {
  GraphWindow& g = Scanning();
  g.CncScnTriangle->Press();
  g.CncScnTriangle->Press();
  EXPECT_FALSE(g.ScanToggle);
  EXPECT_EQ(Screen(g), (std::vector<std::string>{"DrawPicture 0 0 640x400"}));
}

// The fields start as the parameter page shows them.
TEST_F(ScanTest, SeedingCopiesTheParameterPage) {
  DataWindow& data = *DataWindow::ImplicitInstance();
  const std::vector<std::pair<EditField*, std::string>> page = {
      {data.Parameters.Clearance1, "1.5"}, {data.Parameters.VolDistr1, "0.3"},  {data.Parameters.Kabsorb1, "1.2"},
      {data.Parameters.Clearance2, "0.9"}, {data.Parameters.VolDistr2, "0.25"}, {data.Parameters.Rc12, "0.4"},
      {data.Parameters.Rc21, "0.2"}};
  for (const auto& [field, text] : page) field->SetText(text);
  data.Parameters.Rc10->SetText("3.6");
  const std::vector<std::string> shown = {
      data.Parameters.Clearance1->Text(), data.Parameters.VolDistr1->Text(),  data.Parameters.Keliminate1->Text(),
      data.Parameters.Kabsorb1->Text(),   data.Parameters.Clearance2->Text(), data.Parameters.VolDistr2->Text(),
      data.Parameters.Rc10->Text(),       data.Parameters.Rc12->Text(),       data.Parameters.Rc21->Text()};
  GraphWindow& g = ShownGraph();
  g.CncScnTriangle->Press();
  EXPECT_EQ((std::vector<std::string>{g.PrmScnCL->Text(), g.PrmScnVd->Text(), g.PrmScnKe->Text(), g.PrmScnKa->Text(),
                                      g.PrmScnCL2->Text(), g.PrmScnVc2->Text(), g.PrmScnKe2->Text(),
                                      g.PrmScnK12->Text(), g.PrmScnK21->Text()}),
            shown);
  EXPECT_EQ(g.PrmScnCL->Text(), "1.5");
  EXPECT_EQ(g.PrmScnKe->Text(), "5");
}

// With no data window the fields take the model's values, and no window is built.
TEST_F(ScanTest, SeedingWithoutADataWindowTakesTheModel) {
  DMdl::Committed.one.Clr = 1.5, DMdl::Committed.one.VolD = 0.3;
  DMdl::Committed.one.Kel = 5, DMdl::Committed.one.Kab = 1.2;
  DMdl::Committed.two.Clr2 = 0.9, DMdl::Committed.two.VolD2 = 0.25, DMdl::Committed.two.k10 = 3.6;
  DMdl::Committed.two.k12 = 0.4, DMdl::Committed.two.k21 = 0.2;
  GraphWindow& g = ShownGraph();
  g.CncScnTriangle->Press();
  EXPECT_EQ(DataWindow::Existing(), nullptr);
  EXPECT_EQ((std::vector<std::string>{g.PrmScnCL->Text(), g.PrmScnVd->Text(), g.PrmScnKe->Text(), g.PrmScnKa->Text(),
                                      g.PrmScnCL2->Text(), g.PrmScnVc2->Text(), g.PrmScnKe2->Text(),
                                      g.PrmScnK12->Text(), g.PrmScnK21->Text()}),
            (std::vector<std::string>{"1.5", "0.3", "5", "1.2", "0.9", "0.25", "3.6", "0.4", "0.2"}));
}

// ---------------------------------------------------------------- the read-out's unit

// The unit beside the read-out is the unit of the graph drawn, as the user commits one unit after another with
// the scan area open, and after New Data another patient's: the read-out and its label always agree.
class ScanUnitTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    Clock::SetForTests(1000.0);
    TempFolder::Put(DMdl::DefaultParamFile, "1\nA\n60\n1.2\n0.05\n0.5\n0.1\n0.8\n6.93\n");
    TempFolder::Put(appFolder.File("patient.dxs"), "v2.0\n1,- - - - - - - ,急速静注,0,500,---,---\n");
    DMdl::SimEndPnt = 24;
  }

  // The patient's file opened and its one-compartment set committed.
  DataWindow& OpenPatient() {
    Harness::ChoosePath(appFolder.File("patient.dxs"));
    DataWindow::FileOpen();
    DataWindow& w = *DataWindow::Existing();
    w.DataSetPanel->SetValue(2);
    EXPECT_TRUE(Harness::Click(*w.Parameters.OneCompButton));
    w.Parameters.ParameterList1->SetListIndex(-1);
    w.Parameters.ParameterList1->SetListIndex(0);
    EXPECT_TRUE(Harness::Click(*w.Parameters.PkPrmSetEndBtn));
    return w;
  }

  // The graph settings committed in the unit of the popup's row: the graph comes to the front and is drawn.
  static GraphWindow& CommitUnit(DataWindow& w, int unitRow) {
    w.Show();
    w.DataSetPanel->SetValue(3);
    w.GraphSettings.OrderSlctMenu->SetListIndex(unitRow);
    w.GraphSettings.Yaxis->SetText("100");
    EXPECT_TRUE(Harness::Click(*w.GraphSettings.GrpSetEndBtn));
    return *GraphWindow::Existing();
  }

  // The read-out one step (1 h) into a fresh scan, and its unit.
  static std::pair<std::string, std::string> ReadOutWithUnit(GraphWindow& g) {
    g.Sl->SetValue(0);
    g.ScanToggleButton->Press();
    g.Canvas1_MouseDrag(600, 200);
    const std::pair<std::string, std::string> shown{g.Conc->Text(), g.Unit->Text()};
    g.ScanToggleButton->Press();
    return shown;
  }
};

TEST_F(ScanUnitTest, TheReadOutsUnitIsTheUnitOfTheGraphDrawn) {
  // 500 mg by bolus into 60 kg × 0.5 L/kg at kel 0.1 /h, an hour later: mg/L.
  const double oneHour = 500 / 30.0 * std::exp(-0.1);
  struct Commit {
    bool newData;  // New Data and the patient opened again first, the unit popup back at its first row
    int unitRow;
    const char* unit;
    double factor;
  };
  const Commit commits[] = {
      {true, 0, "μg/mL", 1}, {false, 2, "mEq/L", 0.027}, {false, 1, "ng/mL", 1000}, {true, 0, "μg/mL", 1}};
  // ng/mL with the area opened.
  DataWindow* w = &OpenPatient();
  GraphWindow* g = &CommitUnit(*w, 1);
  g->CncScnTriangle->Press();
  ASSERT_TRUE(g->CncScnTriangle->Value());
  ASSERT_EQ(ReadOutWithUnit(*g), (std::pair<std::string, std::string>{Format(oneHour * 1000, "###.#0"), "ng/mL"}));
  for (const Commit& c : commits) {
    SCOPED_TRACE(std::string(c.newData ? "New Data, then " : "") + c.unit);
    if (c.newData) {
      DovixMain::ImplicitInstance()->ControlOf<BevelButton>("NewData")->Push();
      w = &OpenPatient();
      ASSERT_EQ(w->GraphSettings.OrderSlctMenu->ListIndex(), 0);
    }
    g = &CommitUnit(*w, c.unitRow);
    ASSERT_TRUE(g->Visible());
    ASSERT_TRUE(g->CncScnTriangle->Value());  // the area stays open throughout
    EXPECT_EQ(g->Unit->Text(), c.unit);
    EXPECT_EQ(ReadOutWithUnit(*g), (std::pair<std::string, std::string>{Format(oneHour * c.factor, "###.#0"), c.unit}));
  }
}

TEST_F(ScanUnitTest, AUnitChosenButNotSetLeavesTheReadOutInTheUnitDrawn) {
  const double oneHour = 500 / 30.0 * std::exp(-0.1);
  DataWindow& w = OpenPatient();
  GraphWindow& g = CommitUnit(w, 0);
  g.CncScnTriangle->Press();
  g.Sl->SetValue(0);
  g.ScanToggleButton->Press();
  // Chosen while the scan runs, never set: the graph on screen is still in μg/mL.
  w.GraphSettings.OrderSlctMenu->SetListIndex(1);
  g.Canvas1_MouseDrag(600, 200);
  EXPECT_EQ(g.Conc->Text(), Format(oneHour, "###.#0"));
  EXPECT_EQ(g.Unit->Text(), "μg/mL");
  g.ScanToggleButton->Press();
  // The set button takes it.
  GraphWindow& set = CommitUnit(w, 1);
  EXPECT_EQ(ReadOutWithUnit(set), (std::pair<std::string, std::string>{Format(oneHour * 1000, "###.#0"), "ng/mL"}));
}

// Whatever redraws the picture from other parameters or settings (a parameter-scan step, a commit with the set
// button, a curve laid over the others), the read-out is found again at its moment from the curve now drawn, in
// the unit committed; a commit without the set button redraws nothing and leaves it the drawn curve's. Page 4's
// estimated peak follows each change of the committed set, as re-entering the page would find it.
TEST_F(ScanUnitTest, TheReadOutAndThePeakFollowEveryRedrawFromOtherParameters) {
  const auto atOneHour = [] { return 500 / DMdl::Committed.one.Vd * std::exp(-DMdl::Committed.one.Kel); };
  DataWindow& w = OpenPatient();
  GraphWindow& g = CommitUnit(w, 0);
  g.CncScnTriangle->Press();
  g.Sl->SetValue(0);
  g.ScanToggleButton->Press();
  g.Canvas1_MouseDrag(600, 200);
  const std::string before = Format(atOneHour(), "###.#0");
  ASSERT_EQ(g.Conc->Text(), before);
  ASSERT_EQ(g.Tm->Text(), "1.0");
  const std::string peakBefore = w.GraphSettings.EstMaxCp->Text();

  // A parameter-scan step: the volume up, the rate held, so the clearance follows.
  g.KelBtn->SetValue(true);
  g.KelBtn_Action();
  g.PrmScnVdArw_Up();
  ASSERT_NE(DMdl::Committed.one.Vd, 30);
  EXPECT_EQ(g.Conc->Text(), Format(atOneHour(), "###.#0"));
  EXPECT_NE(g.Conc->Text(), before);
  EXPECT_EQ(g.Tm->Text(), "1.0");
  EXPECT_EQ(g.ScanToggleButton->Caption(), "停止");
  const std::string peakStepped = w.GraphSettings.EstMaxCp->Text();
  w.DataSetPanel->SetValue(0);
  w.DataSetPanel->SetValue(3);
  EXPECT_EQ(w.GraphSettings.EstMaxCp->Text(), peakStepped);
  EXPECT_NE(peakStepped, peakBefore);

  // The cursor stands at the read-out's moment in the picture redrawn.
  EXPECT_EQ(Screen(g).back(), "DrawLine " + std::to_string(g.LincrsLft) + " 20 " + std::to_string(g.LincrsLft) + " " +
                                  std::to_string(g.Canvas1->Height() - 50) + " blue");

  // The stored set committed again: the graph drawn from the stepped set steps aside until the set button, and its
  // scan ends with its read-out, so that only the committed set shows.
  w.DataSetPanel->SetValue(2);
  w.Parameters.ParameterList1->SetListIndex(-1);
  w.Parameters.ParameterList1->SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w.Parameters.PkPrmSetEndBtn));
  ASSERT_EQ(DMdl::Committed.one.Vd, 30);
  EXPECT_EQ(w.GraphSettings.EstMaxCp->Text(), peakBefore);
  EXPECT_FALSE(g.Visible());
  EXPECT_EQ(g.ScanToggleButton->Caption(), "開始");
  EXPECT_EQ(g.Conc->Text(), "");
  g.Canvas1_MouseDrag(600, 200);
  EXPECT_EQ(g.Conc->Text(), "");

  // The set button in ng/mL: the committed set, drawn, read in the unit committed.
  CommitUnit(w, 1);
  EXPECT_TRUE(g.Visible());
  g.ScanToggleButton->Press();
  g.Canvas1_MouseDrag(600, 200);
  EXPECT_EQ(g.Tm->Text(), "1.0");
  EXPECT_EQ(g.Conc->Text(), Format(atOneHour() * 1000, "###.#0"));
  EXPECT_EQ(g.Unit->Text(), "ng/mL");

  // In overwrite mode a commit lays a curve over the others: the read-out is the newest curve's.
  ASSERT_TRUE(Harness::Click(*w.GraphSettings.OverWriteMode));
  DMdl::Committed.one.Kel = 0.2;  // as a commit of another set stores it
  CommitUnit(w, 1);
  EXPECT_EQ(g.ScanToggleButton->Caption(), "停止");
  EXPECT_EQ(g.Conc->Text(), Format(atOneHour() * 1000, "###.#0"));
}

// The printed heading names the stored set only over that set's values: once the parameter scan has stepped them it
// says so, and a fresh commit of the set prints its bare name again; in overwrite mode too, over the last curve.
TEST_F(ScanUnitTest, TheReportNamesAStoredSetOnlyOverItsOwnValues) {
  DataWindow& w = OpenPatient();
  GraphWindow& g = CommitUnit(w, 0);
  EXPECT_EQ(g.PrintedReport().SetName, "A");
  g.CncScnTriangle->Press();
  g.PrmScnCLArw_Up();
  EXPECT_EQ(g.PrintedReport().SetName, "A (scanned)");
  // Copied back to the page, the values are shown under the marked name too, and committed under it.
  g.ScanValSet1_Action();
  EXPECT_EQ(w.Parameters.SetNameField1->Text(), "A (scanned)");
  w.DataSetPanel->SetValue(2);
  // Stored under the marked name, the stepped values would print as a stored set's: Append refuses it.
  ASSERT_TRUE(Harness::Click(*w.Parameters.NewButton1));
  const int sets = w.Parameters.ParameterList1->ListCount();
  Harness::AcknowledgeMsgBox();
  ASSERT_TRUE(Harness::Click(*w.Parameters.PKSet1AppendButton));
  EXPECT_EQ(Harness::Messages().back().Text, "セット名の末尾の「(scanned)」は、プログラムが付ける印のため使えません。");
  EXPECT_EQ(w.Parameters.ParameterList1->ListCount(), sets);
  ASSERT_TRUE(Harness::Click(*w.Parameters.PkPrmSetEndBtn));
  EXPECT_EQ(g.PrintedReport().SetName, "A (scanned)");
  w.Parameters.ParameterList1->SetListIndex(-1);
  w.Parameters.ParameterList1->SetListIndex(0);
  ASSERT_TRUE(Harness::Click(*w.Parameters.PkPrmSetEndBtn));
  EXPECT_EQ(g.PrintedReport().SetName, "A");

  CommitUnit(w, 0);
  ASSERT_TRUE(Harness::Click(*w.GraphSettings.OverWriteMode));
  g.PrmScnCLArw_Up();
  CommitUnit(w, 0);
  EXPECT_EQ(g.PrintedReport().SetName, "A (scanned)");
}

// Values typed over the stored set and committed under its name, then stepped by the parameter scan, carry both
// marks in the order they left the set, on screen, on paper and in overwrite mode; a copy-back names them so on
// the page, whatever set the page shows since the commit.
TEST_F(ScanUnitTest, ValuesTypedOverAndThenScannedCarryBothMarks) {
  DataWindow& w = OpenPatient();
  Harness::Type(*w.Parameters.BodyWeight1, "5");
  ASSERT_TRUE(Harness::Click(*w.Parameters.PkPrmSetEndBtn));
  GraphWindow& g = CommitUnit(w, 0);
  EXPECT_EQ(g.PrintedReport().SetName, "A (edited)");
  g.CncScnTriangle->Press();
  g.PrmScnCLArw_Up();
  EXPECT_EQ(g.PrintedReport().SetName, "A (edited) (scanned)");
  // The page shows another name since; the copy-back names the values it writes by their commit.
  w.Parameters.SetNameField1->SetText("B");
  g.ScanValSet1_Action();
  EXPECT_EQ(w.Parameters.SetNameField1->Text(), "A (edited) (scanned)");
  EXPECT_EQ(g.PrintedReport().SetName, "A (edited) (scanned)");

  ASSERT_TRUE(Harness::Click(*w.GraphSettings.OverWriteMode));
  w.Parameters.ParameterList1->SetListIndex(-1);
  w.Parameters.ParameterList1->SetListIndex(0);
  w.Parameters.Kabsorb1->SetText("1.5");
  w.DataSetPanel->SetValue(2);
  ASSERT_TRUE(Harness::Click(*w.Parameters.PkPrmSetEndBtn));
  CommitUnit(w, 0);
  w.Parameters.ParameterList1->SetListIndex(-1);
  w.Parameters.ParameterList1->SetListIndex(0);
  EXPECT_EQ(g.PrintedReport().SetName, "A (edited)");
  g.PrmScnCLArw_Up();
  CommitUnit(w, 0);
  EXPECT_EQ(g.PrintedReport().SetName, "A (edited) (scanned)");
}

// A page browsed or typed on after the commit changes nothing the scan steps: its fields start from the drawn set,
// and a step changes that set's one value.
TEST_F(ScanUnitTest, TheScanStepsTheCommittedSetWhateverThePageShowsSince) {
  DataWindow& w = OpenPatient();
  GraphWindow& g = CommitUnit(w, 0);
  const DMdl::OneCompartmentValues committed = DMdl::Committed.one;
  w.Parameters.SetNameField1->SetText("B");
  w.Parameters.Clearance1->SetText("0.2");
  w.Parameters.VolDistr1->SetText("0.9");
  g.CncScnTriangle->Press();
  EXPECT_EQ(g.PrmScnCL->Text(), "0.05");
  EXPECT_EQ(g.PrmScnVd->Text(), "0.5");
  g.PrmScnCLArw_Up();
  EXPECT_GT(DMdl::Committed.one.Clr, committed.Clr);
  EXPECT_LT(DMdl::Committed.one.Clr, 0.2);
  EXPECT_EQ(DMdl::Committed.one.VolD, committed.VolD);
  EXPECT_EQ(DMdl::Committed.one.BWght, committed.BWght);
  EXPECT_EQ(g.PrintedReport().SetName, "A (scanned)");
}

// When the document goes (New Data, Open Data, the data window closed, or another file taken into the lists in
// overwrite mode), a running scan stops and its read-out goes with it: it was another patient's. Another case finds
// the read-outs' captions, as a fresh start does. The parameter scan shows the committed set, or nothing while none
// is committed for the data in the window.
TEST_F(ScanUnitTest, ARunningScanAndItsReadOutEndWithTheDocument) {
  struct Case {
    const char* what;
    std::function<void(DataWindow&)> replace;
    bool committed;  // a set stays committed for the data in the window
    bool anotherCase;
  };
  const std::vector<Case> cases = {
      {"New Data", [](DataWindow&) { DovixMain::ImplicitInstance()->ControlOf<BevelButton>("NewData")->Push(); },
       false, true},
      {"Open Data",
       [&](DataWindow&) {
         Harness::ChoosePath(appFolder.File("patient.dxs"));
         DataWindow::FileOpen();
       },
       false, true},
      {"the data window closed", [](DataWindow& w) { ASSERT_TRUE(w.Close()); }, true, false},
      {"Open Data in overwrite mode",
       [&](DataWindow& w) {
         ASSERT_TRUE(Harness::Click(*w.GraphSettings.OverWriteMode));
         Harness::ChoosePath(appFolder.File("patient.dxs"));
         DataWindow::FileOpen();
       },
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DMdl::OverWriteFlag = false;
    if (DataWindow* open = DataWindow::Existing()) {
      ASSERT_TRUE(open->Close());
    }
    DataWindow& w = OpenPatient();
    GraphWindow& g = CommitUnit(w, 0);
    if (!g.CncScnTriangle->Value()) g.CncScnTriangle->Press();
    g.Sl->SetValue(0);
    g.ScanToggleButton->Press();
    g.Canvas1_MouseDrag(600, 200);
    ASSERT_NE(g.Conc->Text(), "");
    ASSERT_EQ(g.PrmScnCL->Text(), "0.05");

    c.replace(w);
    EXPECT_FALSE(g.ScanToggle);
    EXPECT_EQ(g.ScanToggleButton->Caption(), c.anotherCase ? "開  始" : "開始");
    EXPECT_EQ(ReadOut(g), c.anotherCase ? (std::vector<std::string>{"投与回", "投与経路", "時間", "濃度"})
                                        : (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(g.PrmScnCL->Text(), c.committed ? "0.05" : "");
    // A drag scans no more.
    const std::vector<std::string> shown = ReadOut(g);
    g.Canvas1_MouseDrag(100, 200);
    EXPECT_EQ(ReadOut(g), shown);
  }
}

// ---------------------------------------------------------------- the parameter scan

class ParameterScanTest : public ScanTest {
 protected:
  GraphWindow& Opened() {
    DMdl::Committed.one.BWght = 60;
    DMdl::Committed.one.Clr = 2, DMdl::Committed.one.VolD = 0.5, DMdl::Committed.one.Kel = 4;
    DMdl::Committed.one.Vd = 30, DMdl::Committed.one.Thalf = 0.17325;
    DMdl::Committed.two.BWght2 = 50, DMdl::Committed.two.Clr2 = 0.3, DMdl::Committed.two.VolD2 = 0.6;
    DMdl::Committed.two.k10 = 0.5, DMdl::Committed.two.k12 = 0.4, DMdl::Committed.two.k21 = 0.2;
    DMdl::Committed.two.Vd2 = 30;
    GraphWindow& g = ShownGraph();
    g.CncScnTriangle->Press();
    steps.clear();
    return g;
  }
};

// The moving value starts from its field; the model takes exactly what the field shows; what follows is
// rewritten with its pattern and the graph is redrawn at once.
TEST_F(ParameterScanTest, AnArrowStepsTheFieldTheModelAndRedraws) {
  GraphWindow& g = Opened();
  g.PrmScnCLStp->SetListIndex(2);  // 0.1
  g.PrmScnCLArw->PushUp();
  EXPECT_EQ(g.PrmScnCL->Text(), "2.1");
  EXPECT_EQ(DMdl::Committed.one.Clr, 2.1);
  EXPECT_DOUBLE_EQ(DMdl::Committed.one.Kel, 4.2);  // V held
  EXPECT_EQ(g.PrmScnKe->Text(), "4.2");
  EXPECT_DOUBLE_EQ(DMdl::Committed.one.Thalf, 0.693 / 4.2);  // the half-life follows kel
  EXPECT_EQ(DMdl::Committed.one.VolD, 0.5);
  EXPECT_EQ(TakeSteps(), (std::vector<std::string>{"GraphXY", "CurveDisp", "Show"}));

  // kel held: the clearance moves the volume instead.
  g.KelBtn->Press();
  EXPECT_FALSE(g.PrmScnKeArw->Enabled());
  EXPECT_TRUE(g.PrmScnVdArw->Enabled());
  g.PrmScnCLArw->PushDown();
  EXPECT_EQ(g.PrmScnCL->Text(), "2");
  EXPECT_DOUBLE_EQ(DMdl::Committed.one.VolD, 2 / DMdl::Committed.one.Kel);
  EXPECT_DOUBLE_EQ(DMdl::Committed.one.Vd, 60 * DMdl::Committed.one.VolD);
  EXPECT_EQ(g.PrmScnVd->Text(), Format(DMdl::Committed.one.VolD, "###.####"));

  // The step menus hold per row: kel's is still .001.
  g.PrmScnVdArw->PushUp();
  EXPECT_DOUBLE_EQ(DMdl::Committed.one.VolD, CDbl(Format(2 / 4.2, "###.####")) + 0.001);
}

// A rate constant the scan computes and writes, whose field the Set button copies to the parameter page, keeps
// three significant digits where its pattern would show fewer: seeded from the committed set, and followed.
TEST_F(ParameterScanTest, ASeededRateKeepsItsDigits) {
  DMdl::Committed.one.Kel = 0.00855;
  DMdl::Committed.two.k10 = 0.0189;
  GraphWindow& g = ShownGraph();
  g.CncScnTriangle->Press();
  EXPECT_EQ(g.PrmScnKe->Text(), "0.00855");
  EXPECT_EQ(g.PrmScnKe2->Text(), "0.0189");
}

TEST_F(ParameterScanTest, AFollowedRateKeepsItsDigits) {
  GraphWindow& g = Opened();
  DMdl::Committed.one.VolD = 330;
  g.PrmScnCLStp->SetListIndex(2);  // 0.1
  g.PrmScnCLArw->PushUp();         // V held: kel = 2.1 / 330
  EXPECT_EQ(g.PrmScnKe->Text(), "0.00636");
}

TEST_F(ParameterScanTest, DownStopsAtExactlyZero) {
  GraphWindow& g = Opened();
  g.PrmScnKa->SetText("0.001");
  g.PrmScnKaArw->PushDown();
  EXPECT_EQ(g.PrmScnKa->Text(), "0");
  EXPECT_EQ(DMdl::Committed.one.Kab, 0);
  g.PrmScnKaArw->PushDown();
  EXPECT_EQ(g.PrmScnKa->Text(), "0");
  EXPECT_EQ(g.PrmScnCL->Text(), "2");  // ka moves nothing else
}

// k12, k21 and k10 move α and β at once; the central volume does not.
TEST_F(ParameterScanTest, TwoCompartmentArrowsMoveAlphaAndBeta) {
  DMdl::Committed.CompMdl = 1;
  GraphWindow& g = Opened();
  Scan::Parameters expected;
  expected.two.k10 = 0.5, expected.two.k12 = 0.401, expected.two.k21 = 0.2;
  Scan::AlphaBeta(expected);
  g.PrmScnK12->SetText("0.4");
  g.PrmScnK12Arw->PushUp();
  EXPECT_DOUBLE_EQ(DMdl::Committed.two.alp, expected.two.alp);
  EXPECT_DOUBLE_EQ(DMdl::Committed.two.bt, expected.two.bt);
  const double alpha = DMdl::Committed.two.alp;
  g.PrmScnVc2->SetText("0.6");
  g.Ke2Btn->Press();
  g.PrmScnVc2Arw->PushUp();
  EXPECT_DOUBLE_EQ(DMdl::Committed.two.VolD2, 0.601);
  EXPECT_DOUBLE_EQ(DMdl::Committed.two.Vd2, 50 * 0.601);
  EXPECT_DOUBLE_EQ(DMdl::Committed.two.Clr2, 0.5 * 0.601);
  EXPECT_EQ(DMdl::Committed.two.alp, alpha);
}

// A volume stepped to 0 leaves what cannot be computed as "---", draws no curve and goes on working.
TEST_F(ParameterScanTest, ZeroDivisorsShowDashesAndNeverCrash) {
  GraphWindow& g = Opened();
  g.KelBtn->Press();
  g.PrmScnVd->SetText("0.001");
  g.PrmScnVdArw->PushDown();
  EXPECT_EQ(DMdl::Committed.one.VolD, 0);
  EXPECT_EQ(DMdl::Committed.one.Vd, 0);
  EXPECT_EQ(g.PrmScnCL->Text(), "0");
  g.VdBtn->Press();
  g.PrmScnCLArw->PushUp();
  EXPECT_EQ(g.PrmScnKe->Text(), "---");
  EXPECT_FALSE(std::isfinite(DMdl::Committed.one.Kel));
  EXPECT_FALSE(std::isfinite(DMdl::Committed.one.Thalf));
  EXPECT_EQ(TakeSteps().back(), "Show");
  // The kel field's dashes read as 0: the next step starts from there.
  g.PrmScnKeArw->PushUp();
  EXPECT_EQ(g.PrmScnKe->Text(), "0.001");
  EXPECT_EQ(DMdl::Committed.one.Kel, 0.001);
}

// The copy-back writes the fields' texts into the parameter page, whose own recalculation follows; it may open the
// data window.
TEST_F(ParameterScanTest, CopyBackFillsTheParameterPage) {
  GraphWindow& g = Opened();
  ASSERT_EQ(DataWindow::Existing(), nullptr);
  g.PrmScnCL->SetText("1.2");
  g.PrmScnVd->SetText("0.4");
  g.PrmScnKe->SetText("3");
  g.PrmScnKa->SetText("0.7");
  g.ScanValSet1->Press();
  DataWindow* data = DataWindow::Existing();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->Parameters.Clearance1->Text(), "1.2");
  EXPECT_EQ(data->Parameters.VolDistr1->Text(), "0.4");
  EXPECT_EQ(data->Parameters.Keliminate1->Text(), "3");
  EXPECT_EQ(data->Parameters.Kabsorb1->Text(), "0.7");
  EXPECT_DOUBLE_EQ(data->Parameters.Recomputed.Kel, 3);
  EXPECT_DOUBLE_EQ(data->Parameters.Recomputed.Thalf, 0.231);

  g.PrmScnCL2->SetText("0.6");
  g.PrmScnVc2->SetText("0.3");
  g.PrmScnKe2->SetText("2");
  g.PrmScnK12->SetText("0.5");
  g.PrmScnK21->SetText("0.25");
  g.ScanValSet2->Press();
  EXPECT_EQ(data->Parameters.Rc12->Text(), "0.5");
  EXPECT_DOUBLE_EQ(data->Parameters.Recomputed.k10, 2);
  EXPECT_DOUBLE_EQ(data->Parameters.Recomputed.k21, 0.25);
  Scan::Parameters expected;
  expected.two.k10 = 2, expected.two.k12 = 0.5, expected.two.k21 = 0.25;
  Scan::AlphaBeta(expected);
  EXPECT_DOUBLE_EQ(data->Parameters.Recomputed.alp, expected.two.alp);
}

}  // namespace

// The scan's fields as a screen reader hears them: the read-outs by what they show with their units (the unit
// follows the concentration unit chosen), the parameter fields by the buttons or labels before them; the
// read-outs and parameter fields are written by the scan only and say they are read-only.
TEST_F(ScanTest, TheScanFieldsAreHeardByTheirLabelsAndReadOnly) {
  GraphWindow& g = ShownGraph();
  struct Heard {
    const char* field;
    const char* name;
    bool readOnly;
  };
  const Heard table[] = {
      {"Root", "投与経路", true},          {"DsNo", "投与回 回目", true},      {"Tm", "時間 hr後", true},
      {"Conc", "濃度 μg/mL", true},        {"ScnSpd", "移動速度", true},       {"Sl", "移動速度", false},
      {"PrmScnCL", "Clearance", true},     {"PrmScnKe", "Kel", true},          {"PrmScnVd", "Vd", true},
      {"PrmScnKa", "Ka", true},            {"PrmScnCLArw", "Clearance", false}, {"PrmScnKaArw", "Ka", false},
      {"PrmScnCL2", "Clearance", true},    {"PrmScnKe2", "Ke(k10)", true},     {"PrmScnVc2", "Vc", true},
      {"PrmScnK12", "K12", true},          {"PrmScnK21", "K21", true},         {"PrmScnK21Arw", "K21", false},
  };
  for (const Heard& h : table) {
    SCOPED_TRACE(h.field);
    ::Control* control = g.Control(h.field);
    ASSERT_NE(control, nullptr);
    const AccessibleView heard = Accessible::Of(*control);
    EXPECT_EQ(heard.Name, h.name);
    EXPECT_EQ(heard.Description, h.field);
    EXPECT_EQ(heard.ReadOnly, h.readOnly);
  }
  g.Unit->SetText("ng/mL");
  EXPECT_EQ(Accessible::Of(*g.Conc).Name, "濃度 ng/mL");
}
