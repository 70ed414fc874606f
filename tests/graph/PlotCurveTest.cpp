// The concentration curve, read from the recorded lines of a 640 × 400 picture (plot area 50..615 × 20..350).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <string>
#include <vector>

#include "datawindow/DataWindow.h"
#include "graph/GraphWindow.h"
#include "graph/Plot.h"
#include "model/DMdl.h"
#include "model/ModelFixture.h"
#include "model/ModuleGW.h"
#include "support/CommitGraph.h"
#include "ui/drawing/Picture.h"
#include "ui/drawing/RecordingGraphics.h"

namespace {

struct Line {
  int x1, y1, x2, y2;
  bool operator==(const Line&) const = default;
};

class PlotCurveTest : public ModelTest {
 protected:
  void Add(int route, double interval, double dose) {
    const int k = ++DMdl::DosageNumber;
    const double previous = k == 1 ? 0 : DMdl::Sch(k - 1).DosePnt;
    DMdl::Sch(k) = schedule{route, previous + interval, interval, dose, 0, 0, ""};
    ASSERT_TRUE(DMdl::SimEnP());
  }

  // Kel 0.1 /h, Vd 20 L: a 100 mg bolus gives 5 mg/L. A linear axis up to 10 (33 pixels per mg/L), 2 days.
  static PlotInput Input(int first, int last, int step, bool pointToPoint = false) {
    PlotInput input;
    input.PKSet = true;
    input.XaxisDays = 2;
    input.YaxisMax = 10;
    input.OverWriteColor = RGB(0, 153, 153);
    input.Grid = {first, last, step, pointToPoint, 48, 1, 0};
    input.Concentration = DMdl::CommittedInput();
    return input;
  }

  std::vector<Line> Lines(const PlotInput& input) {
    RecordingGraphics g(640, 400);
    DrawCurve(g, input);
    std::vector<Line> lines;
    for (const auto& call : g.Calls()) {
      Line l{};
      EXPECT_EQ(std::sscanf(call.Text.c_str(), "DrawLine %d %d %d %d", &l.x1, &l.y1, &l.x2, &l.y2), 4) << call.Text;
      EXPECT_EQ(call.ForeColor.ToRGB24(), input.Overwrite ? 0x009999u : 0u);
      lines.push_back(l);
    }
    return lines;
  }

  static int Y(double conc) { return int(std::lround(350 - 33 * conc)); }
  static int X(double hours) { return int(std::lround(50 + 565 * hours / 48)); }
};

TEST_F(PlotCurveTest, FirstDoseStartsFromTheCorner) {
  Add(2, 0, 100);
  auto lines = Lines(Input(1, 1, 10));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], (Line{50, 350, 50, Y(5)}));  // a bolus: straight up at time 0
  EXPECT_EQ(lines[1], (Line{50, Y(5), X(1), Y(5 * std::exp(-0.1))}));

  DMdl::Sch(1).Root = 1;  // oral: nothing in the blood yet at time 0
  lines = Lines(Input(1, 1, 10));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], (Line{50, 350, 50, 350}));
}

TEST_F(PlotCurveTest, BolusJumpsAtItsDoseTimeAndTheGridRestarts) {
  Add(2, 0, 100);
  Add(2, 5, 100);
  // With a 2.5 h step the dose time is on the grid: 0, 2.5 and 5 h of dose 1 (without dose 2), then 5 h again
  // with it, a vertical jump.
  const int at5 = X(5);
  const double before = 5 * std::exp(-0.5);
  auto lines = Lines(Input(1, 2, 25));
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[2].x2, at5);
  EXPECT_EQ(lines[3], (Line{at5, Y(before), at5, Y(before + 5)}));
  EXPECT_EQ(lines[4].x2, X(7.5));
  // With a 2 h step the grid restarts at the dose: 0, 2, 4, then 5, 7 h.
  lines = Lines(Input(1, 2, 20));
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[3], (Line{X(4), Y(5 * std::exp(-0.4)), at5, Y(before + 5)}));
  EXPECT_EQ(lines[4].x2, X(7));

  // A step longer than the dosing interval draws only the first point of it.
  const auto wide = Lines(Input(1, 2, 80));
  ASSERT_GE(wide.size(), 3u);
  EXPECT_EQ(wide[1].x2, at5);
  EXPECT_EQ(wide[2].x2, X(13));
}

TEST_F(PlotCurveTest, CurveEndsAtTheAxisEndUnlessPointToPoint) {
  Add(2, 0, 100);
  Add(2, 12, 100);  // the simulation runs to 60 h
  PlotInput input = Input(1, 2, 10);
  input.XaxisDays = 1;
  input.Grid.axisEndHours = 24;
  auto lines = Lines(input);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().x2, 615);  // the point exactly at the end is drawn, nothing after it
  for (const Line& l : lines) EXPECT_LE(l.x2, 615);

  // Point to point from dose 2: it stands at the left end, dose 1 still adds, the curve runs past the axis end.
  input.Grid = {2, 2, 10, true, 24, 1, 0};
  lines = Lines(input);
  ASSERT_FALSE(lines.empty());
  const double first = 5 * std::exp(-1.2) + 5;
  EXPECT_EQ(lines[0], (Line{50, 350, 50, int(std::lround(350 - 33 * first))}));
  EXPECT_EQ(lines.back().x2, int(std::lround(50 + 565 * 48.0 / 24)));
}

TEST_F(PlotCurveTest, LogAxisRaisesLowConcentrationsToItsBottom) {
  Add(1, 0, 100);
  PlotInput input = Input(1, 1, 10);
  input.LogScale = true;
  input.LogMinIndex = 2;
  input.YaxisMax = 100;
  input.Grid.logMinimum = 0.01;
  const auto lines = Lines(input);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], (Line{50, 350, 50, 350}));  // 0 at the first oral point lies on the bottom line
  for (const Line& l : lines) EXPECT_LE(l.y2, 350);
}

TEST_F(PlotCurveTest, DisplayUnitScalesTheCurveWithItsAxis) {
  Add(2, 0, 100);
  Add(1, 8, 300);
  PlotInput ng = Input(1, 2, 5);
  ng.YaxisMax = 10000;
  ng.Grid.unitFactor = 1000;
  EXPECT_EQ(Lines(ng), Lines(Input(1, 2, 5)));
}

TEST_F(PlotCurveTest, OverwriteDrawsInItsColourOverTheEarlierCurve) {
  Add(2, 0, 100);
  auto picture = NewPicture(640, 400, 32);
  DrawCurve(picture->Graphics(), Input(1, 1, 10));
  DMdl::Sch(1).Dose = 200;
  PlotInput again = Input(1, 1, 10);
  again.Overwrite = true;
  DrawCurve(picture->Graphics(), again);
  RGBSurface pixels = picture->RGBSurface();
  EXPECT_EQ(pixels.Pixel(50, 100).ToRGB24(), 0x009999u);               // only the new curve reaches y = 100
  EXPECT_EQ(pixels.Pixel(615, Y(5 * std::exp(-4.8))).ToRGB24(), 0u);   // the earlier curve's end stays
  EXPECT_EQ(pixels.Pixel(615, Y(10 * std::exp(-4.8))).ToRGB24(), 0x009999u);
}

TEST_F(PlotCurveTest, DegenerateInputsDrawNothingAndNeverFail) {
  Add(2, 0, 100);
  struct Case {
    const char* what;
    void (*change)(PlotInput&);
  };
  const Case cases[] = {
      {"parameters not committed", [](PlotInput& i) { i.PKSet = false; }},
      {"no days", [](PlotInput& i) { i.XaxisDays = 0; }},
      {"negative days", [](PlotInput& i) { i.XaxisDays = -1; }},
      {"y maximum 0", [](PlotInput& i) { i.YaxisMax = 0; }},
      {"y maximum negative", [](PlotInput& i) { i.YaxisMax = -10; }},
      {"log maximum at its minimum", [](PlotInput& i) { i.LogScale = true, i.LogMinIndex = 0, i.YaxisMax = 1; }},
      {"dose range reversed", [](PlotInput& i) { i.Grid.firstDose = 2, i.Grid.lastDose = 1; }},
      {"dose range past the schedule", [](PlotInput& i) { i.Grid.firstDose = 5, i.Grid.lastDose = 9; }},
  };
  for (const Case& c : cases) {
    PlotInput input = Input(1, 1, 10);
    c.change(input);
    EXPECT_TRUE(Lines(input).empty()) << c.what;
  }

  // A volume of 0 makes every concentration non-finite: no line, no failure.
  DMdl::Committed.one.Vd = 0;
  EXPECT_TRUE(Lines(Input(1, 1, 10)).empty());
  // A volume near 0 puts the curve far above the picture: it is cut near it, not converted raw.
  DMdl::Committed.one.Vd = 1e-300;
  const auto lines = Lines(Input(1, 1, 10));
  ASSERT_FALSE(lines.empty());
  for (const Line& l : lines) {
    EXPECT_GE(std::min(l.y1, l.y2), -4096);
    EXPECT_LE(std::max(l.x1, l.x2), 640 + 4096);
  }
}

// The graph window gives the drawing the committed settings, and the log minimum last seen without making a data
// window.
TEST_F(PlotCurveTest, WindowFillsTheInputFromTheCommittedSettings) {
  DMdl::GraphSetFlag = true;
  DMdl::PKSetFlag = true;
  CommitGraph({.days = 3, .yMax = 50, .firstDose = 1, .lastDose = 4, .stepTenths = 5, .unit = DisplayUnits::Named("ng/mL"),
               .logScale = true});
  const PlotInput input = GraphWindow::CurrentPlotInput(false);
  EXPECT_TRUE(input.GraphSet && input.PKSet && input.LogScale);
  EXPECT_EQ(input.XaxisDays, 3);
  EXPECT_EQ(input.YaxisMax, 50);
  EXPECT_EQ(input.LogMinIndex, 2);
  EXPECT_EQ(input.Grid.logMinimum, 0.01);
  EXPECT_EQ(input.Grid.axisEndHours, 72);
  EXPECT_EQ(input.Grid.unitFactor, 1000);
  EXPECT_EQ(input.Grid.lastDose, 4);
  EXPECT_EQ(DataWindow::Existing(), nullptr);
}

}  // namespace
