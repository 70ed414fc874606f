// The curve's pixels: the drawing that gathers the segments of a pixel column into one line gives the same
// picture as drawing every segment, and the same as drawing every segment of the direct sum's points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "graph/Plot.h"
#include "graph/PictureDifferences.h"
#include "graph/PlotScale.h"
#include "model/DMdl.h"
#include "model/ModelFixture.h"
#include "model/ScheduleConcentration.h"
#include "ui/Picture.h"
#include "ui/RecordingGraphics.h"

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
  for (const Case& c : cases) {
    ModelTest::SetUp();
    DMdl::Committed.CompMdl = c.model;
    c.schedule();
    const PlotInput input = c.input();
    const auto gathered = Draw([&](Graphics& g) { DrawCurve(g, input); });
    const auto every = Draw([&](Graphics& g) { DrawCurveSegmentBySegmentForTests(g, input, false); });
    EXPECT_EQ(Differences(*gathered, *every), "") << c.name;
    if (c.againstDirect) {
      ASSERT_FALSE(PointOnRoundingBoundary(input)) << c.name << ": choose another schedule";
      const auto direct = Draw([&](Graphics& g) { DrawCurveSegmentBySegmentForTests(g, input, true); });
      EXPECT_EQ(Differences(*gathered, *direct), "") << c.name << ", against the direct sum";
    }
  }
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
  const std::size_t every = LineCount([&](Graphics& g) { DrawCurveSegmentBySegmentForTests(g, input, false); });
  EXPECT_GT(every, 400000u);
  EXPECT_LT(gathered, 4u * (kWidth - PlotScale::Left - PlotScale::Right));
}
}  // namespace
