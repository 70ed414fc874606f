// The axes' pixels: labels drawn from their laid-out glyphs give the same picture as each label laid out anew by
// the painter, on the longest time axis a schedule can ask for and on small ones.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <vector>

#include "graph/PictureDifferences.h"
#include "graph/Plot.h"
#include "graph/PlotScale.h"
#include "model/GraphSettings.h"
#include "support/DovixTest.h"
#include "ui/drawing/PainterGraphics.h"
#include "ui/drawing/Picture.h"
#include "ui/drawing/RGBSurface.h"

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

// A real drawing context that notes where each text it draws begins and ends, as its own metrics measure it.
class TextExtents : public PainterGraphics {
 public:
  TextExtents(QPainter* painter, int width, int height) : PainterGraphics(painter, width, height) {}
  struct Text {
    std::string text;
    double left, right;
    int baseline;
  };
  void DrawString(const std::string& text, int x, int y) override {
    drawn.push_back({text, double(x), x + StringWidth(text), y});
    PainterGraphics::DrawString(text, x, y);
  }
  std::vector<Text> drawn;
};

// Every concentration label lies wholly between the picture's left edge and 5 units left of the axis, on screen
// and on paper (drawn in units twenty times finer than the page's, as the report draws it), for every axis up to
// the highest maximum the graph settings accept and every tick count they offer.
TEST_F(PlotAxesPixelsTest, ConcentrationLabelsLieWhollyInsideThePicture) {
  struct Medium {
    const char* name;
    int width, height, fineness;
  };
  const Medium media[] = {{"screen", kWidth, kHeight, 1}, {"paper", 600, 360, 20}};
  std::vector<PlotInput> axes;
  for (double yMax : {GraphSettings::kHighestAxisMaximum, 99998.9, 12345.678, 100.0, 10.0, 7.5}) {
    for (int count = 2; count <= 10; ++count) {
      axes.push_back(Committed(3, yMax));
      axes.back().YaxisMajorCnt = count;
    }
    for (int logMin = 0; logMin <= 2; ++logMin) {
      axes.push_back(Committed(3, yMax));
      axes.back().LogScale = true, axes.back().LogMinIndex = logMin;
    }
  }
  for (const Medium& m : media) {
    QImage image(m.width, m.height, QImage::Format_ARGB32);
    for (PlotInput input : axes) {
      SCOPED_TRACE(std::string(m.name) + " up to " + std::to_string(input.YaxisMax) +
                   (input.LogScale ? " log " : " by ") +
                   std::to_string(input.LogScale ? input.LogMinIndex : input.YaxisMajorCnt));
      QPainter painter(&image);
      painter.scale(1.0 / m.fineness, 1.0 / m.fineness);
      TextExtents g(&painter, m.width * m.fineness, m.height * m.fineness);
      input.Unit = m.fineness;
      DrawAxes(g, input);
      const double room = (PlotScale::Left - 5) * input.Unit;
      const double belowAxis = g.Height() - (PlotScale::Bottom - 10) * input.Unit;
      int labels = 0;
      for (const TextExtents::Text& t : g.drawn) {
        if (t.baseline > belowAxis) continue;  // the day numbers and the time axis's title
        ++labels;
        EXPECT_GE(t.left, 0) << t.text;
        EXPECT_LE(t.right, room + 0.5) << t.text;
      }
      if (!input.LogScale) {
        EXPECT_EQ(labels, input.YaxisMajorCnt + 1);
      }
    }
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
