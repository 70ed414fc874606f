// The axes' pixels: labels drawn from their laid-out glyphs give the same picture as each label laid out anew by
// the painter, on the longest time axis a schedule can ask for and on small ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graph/Plot.h"
#include "graph/PictureDifferences.h"
#include "support/DovixTest.h"
#include "ui/PainterGraphics.h"
#include "ui/Picture.h"
#include "ui/RGBSurface.h"

namespace {

constexpr int kWidth = 640, kHeight = 400;

class PlotAxesPixelsTest : public DovixTest {
 protected:
  void TearDown() override {
    PainterGraphics::DrawTextPlainlyForTests(false);
    SetTickColumnsForTests(true);
    DovixTest::TearDown();
  }

  static std::shared_ptr<Picture> Axes(const PlotInput& input, bool plainly) {
    PainterGraphics::DrawTextPlainlyForTests(plainly);
    auto picture = NewPicture(kWidth, kHeight, 32);
    DrawAxes(picture->Graphics(), input);
    PainterGraphics::DrawTextPlainlyForTests(false);
    return picture;
  }

  static std::string Differences(Picture& a, Picture& b) { return PictureDifferences(a, b, kWidth, kHeight); }

  // Pixels of the band below the time axis that are not white: the day labels are there.
  static int LabelPixels(Picture& picture) {
    RGBSurface surface = picture.RGBSurface();
    int count = 0;
    for (int y = kHeight - 40; y < kHeight - 22; ++y)
      for (int x = 0; x < kWidth; ++x) count += surface.Pixel(x, y).ToRGB24() != 0xFFFFFF;
    return count;
  }
};

PlotInput Committed(int days, double yMax) {
  PlotInput input;
  input.GraphSet = true;
  input.XStep = 1;
  input.XaxisDays = days;
  input.YaxisMax = yMax;
  input.YaxisMajorCnt = 5;
  input.XaxisTitle = "Time(day)";
  input.YaxisTitle = "Cp(μg/mL)";
  input.RangeColor = RGB(255, 255, 153);
  return input;
}

TEST_F(PlotAxesPixelsTest, LaidOutLabelsDrawTheSamePixelsAsPlainText) {
  struct Case {
    std::string name;
    PlotInput input;
  };
  std::vector<Case> cases;
  // 255 doses a week apart: 1,787 day labels, overlapping one another many times over.
  cases.push_back({"largest weekly schedule", Committed(1786, 20)});
  cases.back().input.RangeSet = true, cases.back().input.RangeUp = 15, cases.back().input.RangeLow = 5;
  cases.push_back({"three days, minor ticks", Committed(3, 100)});
  cases.back().input.XStep = 3;
  cases.push_back({"two months, fractional labels", Committed(60, 7.5)});
  cases.back().input.YaxisMajorCnt = 4;
  cases.back().input.XaxisTitle = "時間(日)";
  cases.push_back({"log axis from 0.01", Committed(10, 1000)});
  cases.back().input.LogScale = true, cases.back().input.LogMinIndex = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto plain = Axes(c.input, true);
    const auto laidOut = Axes(c.input, false);
    EXPECT_GT(LabelPixels(*plain), 20);
    EXPECT_EQ(Differences(*plain, *laidOut), "");
    // Drawn again from the labels kept since.
    EXPECT_EQ(Differences(*plain, *Axes(c.input, false)), "");
  }
}

// The time axis's ticks drawn a pixel column at a time give the picture of every tick drawn in turn: days wider
// than a pixel, a few to a pixel, thousands to a pixel with and without minor ticks, and minor ticks that reach the
// next column before the next day's tick comes back to the one before.
TEST_F(PlotAxesPixelsTest, TicksGatheredByColumnDrawTheSamePixelsAsEveryTick) {
  struct Case {
    int days, xStep;
  };
  for (const Case& c : {Case{3, 3}, Case{60, 11}, Case{600, 0}, Case{600, 1}, Case{629, 11}, Case{1786, 5},
                        Case{41679, 0}, Case{41679, 11}, Case{100000, 3}}) {
    SCOPED_TRACE(std::to_string(c.days) + " days, " + std::to_string(c.xStep) + " minor ticks a day");
    PlotInput input = Committed(c.days, 20);
    input.XStep = c.xStep;
    SetTickColumnsForTests(false);
    const auto everyTick = Axes(input, false);
    SetTickColumnsForTests(true);
    EXPECT_EQ(Differences(*everyTick, *Axes(input, false)), "");
  }
}
}  // namespace
