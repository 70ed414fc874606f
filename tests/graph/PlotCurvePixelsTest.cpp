// The curve's pixels: the drawing that gathers the segments of a pixel column into one line gives the same
// picture as drawing every segment, and the same as drawing every segment of the direct sum's points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Numbers.h"
#include "graph/PictureDifferences.h"
#include "graph/Plot.h"
#include "graph/PlotScale.h"
#include "model/DMdl.h"
#include "model/Estimates.h"
#include "model/ModelFixture.h"
#include "model/RandomSchedules.h"
#include "model/ScheduleConcentration.h"
#include "model/ScheduleConcentrationFast.h"
#include "ui/drawing/Picture.h"
#include "ui/drawing/RGBSurface.h"
#include "ui/drawing/RecordingGraphics.h"

namespace {
namespace SC = ScheduleConcentration;

constexpr int kWidth = 640, kHeight = 400;

class PlotCurvePixelsTest : public ModelTest {
 protected:
  // The whole schedule on a linear axis up to yMax, with the tenth-hour step.
  static PlotInput Whole(double yMax) {
    PlotInput input;
    input.PKSet = true;
    input.XaxisDays = int(std::ceil(DMdl::Sch(DMdl::DosageNumber + 1).DosePnt / 24));
    input.YaxisMax = yMax;
    input.Grid = {1, 255, 1, false, double(input.XaxisDays) * 24, 1, 0};
    input.Concentration = DMdl::CommittedInput();
    return input;
  }

  static void LogAxis(PlotInput& input, int minIndex) {
    input.LogScale = true;
    input.LogMinIndex = minIndex;
    input.Grid.logMinimum = PlotScale::LogMinimum(minIndex);
  }

  static std::shared_ptr<Picture> Draw(const std::function<void(Graphics&)>& draw) {
    auto picture = NewPicture(kWidth, kHeight, 32);
    draw(picture->Graphics());
    return picture;
  }

  static std::string Differences(Picture& a, Picture& b) { return PictureDifferences(a, b, kWidth, kHeight); }

  // Whether some point of the direct sum lies within a hair of a pixel-rounding boundary in height, where the
  // fast sum's last digits may round it to the neighbouring pixel (the times are the same on both paths).
  static bool PointOnRoundingBoundary(const PlotInput& input) {
    PlotScale::Axes axes;
    axes.width = kWidth;
    axes.height = kHeight;
    axes.yMax = input.YaxisMax;
    axes.log = input.LogScale;
    axes.logMin = PlotScale::LogMinimum(input.LogMinIndex);
    axes.axisHours = double(input.XaxisDays) * 24;
    const PlotScale::Mapping place(axes);
    // Only heights near the picture are rounded; the others are cut at its margin.
    const auto near = [](double v) {
      return std::abs(v) < kHeight + PlotScale::Margin && std::abs(v - std::floor(v) - 0.5) < 1e-6;
    };
    bool found = false;
    SC::ForEachCurvePoint(DMdl::CommittedInput(), input.Grid, [&](const SC::CurvePoint& p) {
      found |= std::isfinite(p.plotted) && near(place.Y(p.plotted));
    });
    return found;
  }

  static std::size_t LineCount(const std::function<void(Graphics&)>& draw) {
    RecordingGraphics g(kWidth, kHeight);
    draw(g);
    return g.Calls().size();
  }

  // A fresh model holding `schedule` under `model`, and what the graph draws of it.
  PlotInput FreshModel(int model, const std::function<void()>& schedule, const std::function<PlotInput()>& makeInput) {
    ModelTest::SetUp();
    DMdl::Committed.CompMdl = model;
    schedule();
    return makeInput();
  }

  // A fresh model holding `schedule` under `model`: its curve drawn as the graph draws it gives the picture of
  // every segment and, with `againstDirect`, of every segment of the direct sum. Returns what was drawn.
  PlotInput ExpectTheSamePixels(const std::string& name, int model, const std::function<void()>& schedule,
                                const std::function<PlotInput()>& makeInput, bool againstDirect) {
    const PlotInput input = FreshModel(model, schedule, makeInput);
    const auto gathered = Draw([&](Graphics& g) { DrawCurve(g, input); });
    const auto every = Draw([&](Graphics& g) { DrawCurve(g, input, CurvePath::EverySegment); });
    EXPECT_EQ(Differences(*gathered, *every), "") << name;
    if (againstDirect) {
      if (PointOnRoundingBoundary(input)) {
        ADD_FAILURE() << name << ": choose another schedule";
        return input;
      }
      const auto direct = Draw([&](Graphics& g) { DrawCurve(g, input, CurvePath::EverySegmentOfTheDirectSum); });
      EXPECT_EQ(Differences(*gathered, *direct), "") << name << ", against the direct sum";
    }
    return input;
  }
};

TEST_F(PlotCurvePixelsTest, GatheredColumnsDrawTheSamePixelsAsEverySegment) {
  struct Case {
    std::string name;
    int model;
    std::function<void()> schedule;
    std::function<PlotInput()> input;
    bool againstDirect;  // small enough to draw from the direct sum as well
  };
  const auto daily = [] {
    for (int k = 0; k < 255; ++k) Add(1 + k % 4, k == 0 ? 0 : 24, 100, 50, 1.5);
  };
  // Row 2 starts far after row 3, which goes back in time: over dose 3 the two-compartment oral row 2 is summed
  // at large negative times, where its exponentials overflow to a NaN, then to huge values above the picture,
  // before the curve comes back into view.
  const auto breaks = [] {
    Add(1, 0, 100);
    Add(1, 1000, 100);
    Add(2, -990, 100);
    Add(2, 1200, 100);
  };
  // Doses far apart: each tail lies on the bottom line long before the next dose, where the curve is drawn from
  // the first and last points of the flat stretch only.
  const auto apart = [] {
    for (int k = 0; k < 6; ++k) Add(1 + k % 4, k == 0 ? 0 : 2000, 100, 50, 1.5);
  };
  const std::vector<Case> cases = {
      {"doses 2,000 h apart, linear", 1, apart, [] { return Whole(10); }, true},
      {"doses 2,000 h apart, one compartment, log axis", 0, apart,
       [] {
         PlotInput input = Whole(10);
         LogAxis(input, 1);
         return input;
       },
       true},
      {"doses 2,000 h apart, point to point past the axis end", 1, apart,
       [] {
         PlotInput input = Whole(10);
         input.XaxisDays = 100;
         input.Grid = {2, 6, 3, true, 2400, 1000, 0};
         input.YaxisMax = 8000;
         return input;
       },
       true},
      {"largest daily, both models' mixed routes, linear", 1, daily, [] { return Whole(30); }, true},
      {"largest daily, log axis", 0, daily,
       [] {
         PlotInput input = Whole(100);
         LogAxis(input, 1);
         return input;
       },
       true},
      {"largest weekly bolus, log axis down to 0.01", 0,
       [] {
         for (int k = 0; k < 255; ++k) Add(2, k == 0 ? 0 : 168, 100);
       },
       [] {
         PlotInput input = Whole(10);
         LogAxis(input, 2);
         return input;
       },
       false},
      {"axis cut after five days, curve above the axis top", 0,
       [] {
         for (int k = 0; k < 40; ++k) Add(1 + k % 2, k == 0 ? 0.05 : 12, 300);
       },
       [] {
         PlotInput input = Whole(8);
         input.XaxisDays = 5;
         input.Grid.axisEndHours = 120;
         return input;
       },
       true},
      {"point to point from dose 5, past the axis end", 1,
       [] {
         for (int k = 0; k < 40; ++k) Add(1 + k % 4, k == 0 ? 0 : 7.3, 200, 80, 2);
       },
       [] {
         PlotInput input = Whole(40);
         input.XaxisDays = 4;
         input.Grid = {5, 40, 2, true, 96, 1, 0};
         return input;
       },
       true},
      {"NaN breaks and huge values, linear", 1, breaks, [] { return Whole(20); }, true},
      {"NaN breaks and huge values, log", 1, breaks,
       [] {
         PlotInput input = Whole(20);
         LogAxis(input, 2);
         return input;
       },
       true},
  };
  for (const Case& c : cases) ExpectTheSamePixels(c.name, c.model, c.schedule, c.input, c.againstDirect);
}

// Stretches too long to walk come to the drawing as runs over which the curve rises or falls throughout: drawn
// through the ends of their parts in each pixel column, and through their last point once the rest lies on one
// row, they give the picture of every segment, on either side of the margins, where heights overflow and where
// the curve breaks.
TEST_F(PlotCurvePixelsTest, RunsDrawTheSamePixelsAsEverySegment) {
  struct Case {
    std::string name;
    int model;
    std::function<void()> schedule;
    std::function<PlotInput()> input;
  };
  const auto infusion = [] { Add(3, 0, 0, 1, 30000); };
  const auto overDoses = [] {
    Add(3, 0, 0, 40, 3000);
    for (int k = 0; k < 6; ++k) Add(2, 24, 100);
    for (int k = 0; k < 4; ++k) Add(1, 4000, 300);
  };
  // Under two compartments the curve falls, rises and falls again after the oral dose.
  const auto twoTurns = [] {
    Commit(TwoCompartmentSet{0.0105, 0.756, 0.7163, 0.083, 1, 20});
    Add(2, 0, 100);
    Add(1, 3.3, 8.4);
    Add(1, 1500, 8.4);
  };
  // The same stretch long enough for its turns to be found rather than walked.
  const auto twoTurnsLong = [] {
    Commit(TwoCompartmentSet{0.0105, 0.756, 0.7163, 0.083, 1, 20});
    Add(2, 0, 100);
    Add(1, 3.3, 8.4);
    Add(1, 8000, 8.4);
  };
  // The level grows until it overflows: heights too large to be numbers, then no number at all.
  const auto overflows = [] {
    DMdl::Committed.one.Kel = -0.047;
    DMdl::Committed.two.bt = -0.047;
    Add(2, 0, 100);
    Add(3, 5, 0, 10, 30000);
  };
  // The same within the first pixel column: from the axis to heights too large to be numbers in one column.
  const auto overflowsAtOnce = [] {
    DMdl::Committed.one.Kel = -10;
    DMdl::Committed.two.bt = -10;
    Add(2, 0, 100);
    Add(2, 100000, 100);
  };
  const auto withAxis = [](double yMax, std::function<void(PlotInput&)> change = {}) {
    return [yMax, change] {
      PlotInput input = Whole(yMax);
      if (change) change(input);
      return input;
    };
  };
  const std::vector<Case> cases = {
      {"an infusion of 30,000 h, one compartment", 0, infusion, withAxis(0.5)},
      {"an infusion of 30,000 h, two compartments, log axis", 1, infusion,
       withAxis(1, [](PlotInput& input) { LogAxis(input, 2); })},
      {"an infusion of 30,000 h just above the axis top", 0, infusion, withAxis(0.32)},
      {"an infusion of 30,000 h far above the axis top", 1, infusion, withAxis(0.002)},
      {"an infusion of 30,000 h point to point past the axis end", 0, infusion,
       withAxis(0.5, [](PlotInput& input) {
         input.XaxisDays = 30;
         input.Grid = {1, 1, 3, true, 720, 1, 0};
       })},
      {"an infusion over later doses, then oral doses far apart", 1, overDoses, withAxis(60)},
      {"an infusion over later doses, log axis", 0, overDoses,
       withAxis(60, [](PlotInput& input) { LogAxis(input, 1); })},
      {"two turns in a stretch", 1, twoTurns, withAxis(6)},
      {"two turns in a long stretch", 1, twoTurnsLong, withAxis(6)},
      {"an overflowing level", 0, overflows, withAxis(21)},
      {"an overflowing level, two compartments, log axis", 1, overflows,
       withAxis(21, [](PlotInput& input) { LogAxis(input, 2); })},
      {"a level that overflows in one column", 0, overflowsAtOnce, withAxis(21)},
      {"a level that overflows in one column, two compartments", 1, overflowsAtOnce, withAxis(21)},
  };
  for (const Case& c : cases) {
    const PlotInput input = ExpectTheSamePixels(c.name, c.model, c.schedule, c.input, true);
    // Drawn from a few points per column, not one per point.
    EXPECT_LT(LineCount([&](Graphics& g) { DrawCurve(g, input); }), 4u * kWidth) << c.name;
  }
}

// A file of the longest kind, an infusion of 1 mg/hr for 190,000,000 h under V 30 L and kel 0.1/hr: two thousand million
// points, drawn from a few sums. The level rises to 1/3 mg/L in the first column and stays there to the axis end.
TEST_F(PlotCurvePixelsTest, TheLongestInfusionIsDrawnFromAFewSums) {
  Commit(OneCompartmentSet{1.5, 0.1, 1, 30});
  Add(3, 0, 0, 1, 1.9e8);
  const PlotInput input = Whole(0.5);
  const unsigned long long before = SC::FastSums();
  const auto picture = Draw([&](Graphics& g) { DrawCurve(g, input); });
  // A few sums for the infusion; the day after its end is cheaper walked.
  EXPECT_LT(SC::FastSums() - before, 400u);
  const double level = kHeight - PlotScale::Bottom - (1.0 / 3) * (kHeight - PlotScale::Top - PlotScale::Bottom) / 0.5;
  RGBSurface pixels = picture->RGBSurface();
  for (const auto& [x, y] : {std::pair{PlotScale::Left, 200}, std::pair{300, ToInteger(level)},
                            std::pair{kWidth - PlotScale::Right - 1, ToInteger(level)}})
    EXPECT_EQ(pixels.Pixel(x, y).ToRGB24(), 0u) << x << "," << y;
  EXPECT_LT(LineCount([&](Graphics& g) { DrawCurve(g, input); }), 20u);
}

// The NaN case does break the curve and come back: the comparison above covers the breaks.
TEST_F(PlotCurvePixelsTest, TheBreakingScheduleHasNaNPointsThenVisibleOnes) {
  DMdl::Committed.CompMdl = 1;
  Add(1, 0, 100);
  Add(1, 1000, 100);
  Add(2, -990, 100);
  Add(2, 1200, 100);
  bool nan = false, visibleAfter = false;
  SC::ForEachCurvePointFast(DMdl::CommittedInput(), {1, 255, 1, false, 1e9, 1, 0}, [&](const SC::CurvePoint& p) {
    if (std::isnan(p.plotted)) nan = true;
    else if (nan && std::abs(p.plotted) < 20) visibleAfter = true;
  });
  EXPECT_TRUE(nan);
  EXPECT_TRUE(visibleAfter);
}

// The largest weekly schedule puts hundreds of points in each pixel column: gathered, it takes a few lines per
// column rather than one per point.
TEST_F(PlotCurvePixelsTest, ColumnsAreGatheredIntoFewLines) {
  for (int k = 0; k < 255; ++k) Add(1 + k % 4, k == 0 ? 0 : 168, 100, 50, 1.5);
  const PlotInput input = Whole(10);
  const std::size_t gathered = LineCount([&](Graphics& g) { DrawCurve(g, input); });
  const std::size_t every = LineCount([&](Graphics& g) { DrawCurve(g, input, CurvePath::EverySegment); });
  EXPECT_GT(every, 400000u);
  EXPECT_LT(gathered, 4u * (kWidth - PlotScale::Left - PlotScale::Right));
}
}  // namespace

namespace {
// Doses far enough apart for every exponential to fall to 0 before the next one: each dose's rise and fall is
// drawn, not passed over as one run from its start to the next dose.
TEST_F(PlotCurvePixelsTest, ADoseBeforeALongGapKeepsItsHump) {
  struct Case {
    std::string name;
    int model;
    std::function<void()> schedule;
    double yMax;
    bool everySegment;  // few enough points to draw one by one
  };
  const auto oneSet = [] { Commit(OneCompartmentSet{1.5, 0.1, 1, 30}); };
  const std::vector<Case> cases = {
      {"1000 mg, then 100 mg 10,000 h later", 0,
       [oneSet] {
         oneSet();
         Add(1, 0, 1000);
         Add(1, 10000, 100);
       },
       30, true},
      {"255 oral doses 100,000 h apart, one compartment", 0,
       [] {
         Commit(OneCompartmentSet{1.5, 1, 1, 30});
         for (int k = 0; k < 255; ++k) Add(1, k == 0 ? 0 : 100000, 100);
       },
       3, false},
      {"255 oral doses 100,000 h apart, two compartments", 1,
       [] {
         Commit(TwoCompartmentSet{1, 0.8, 1.3, 2, 0.6, 17});
         for (int k = 0; k < 255; ++k) Add(1, k == 0 ? 0 : 100000, 20);
       },
       0.5, false},
  };
  for (const Case& c : cases) {
    const PlotInput input = c.everySegment
                                ? ExpectTheSamePixels(c.name, c.model, c.schedule, [&c] { return Whole(c.yMax); }, false)
                                : FreshModel(c.model, c.schedule, [&c] { return Whole(c.yMax); });
    // Every hump is drawn: the curve reaches above a twentieth of the axis next to the column of each dose.
    const auto picture = Draw([&](Graphics& g) { DrawCurve(g, input); });
    RGBSurface pixels = picture->RGBSurface();
    PlotScale::Axes axes;
    axes.width = kWidth;
    axes.height = kHeight;
    axes.yMax = input.YaxisMax;
    axes.axisHours = double(input.XaxisDays) * 24;
    const PlotScale::Mapping place(axes);
    const int high20 = ToInteger(place.Y(c.yMax / 20));
    for (int k = 1; k <= DMdl::DosageNumber; ++k) {
      const int column = ToInteger(place.X(DMdl::Sch(k).DosePnt));
      bool high = false;
      for (int x = std::max(column - 1, 0); x <= std::min(column + 2, kWidth - 1) && !high; ++x)
        for (int y = PlotScale::Top; y < high20 && !high; ++y) high = pixels.Pixel(x, y).ToRGB24() == 0u;
      EXPECT_TRUE(high) << c.name << ": no hump for dose " << k;
    }
  }
}

// Seeded random schedules with long gaps, extreme rate constants and doses off the grid, on linear and log axes:
// the curve the graph draws is the picture of every segment.
TEST_F(PlotCurvePixelsTest, RandomSchedulesDrawTheSamePixelsAsEverySegment) {
  RandomSchedules cases(20261216);
  for (int n = 0; n < 40; ++n) {
    const RandomSchedule c = cases.Next(1.5e5);
    const std::string name = "case " + std::to_string(n) + ": " + c.description;
    PlotInput input;
    input.PKSet = true;
    input.Concentration = c.in;
    const double end = c.in.Sch(c.in.DosageNumber + 1).DosePnt;
    input.XaxisDays = std::max(1, int(std::ceil(end / 24)));
    const double peak = Estimates::Peak(c.in, 1, 255, c.grid.stepTenths);
    // Some curves run over the axis top, some stay well below it.
    input.YaxisMax = peak > 0 ? peak * (n % 3 == 0 ? 0.7 : 1.3) : 1;
    input.Grid = {1, 255, c.grid.stepTenths, false, double(input.XaxisDays) * 24, 1, 0};
    if (n % 4 == 3) LogAxis(input, 2);
    const auto gathered = Draw([&](Graphics& g) { DrawCurve(g, input); });
    const auto every = Draw([&](Graphics& g) { DrawCurve(g, input, CurvePath::EverySegment); });
    EXPECT_EQ(Differences(*gathered, *every), "") << name;
  }
}
}  // namespace
