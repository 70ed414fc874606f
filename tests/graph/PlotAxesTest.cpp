// The axes, the range band and the titles, read from the recorded drawing calls of a 640 × 400 picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <limits>
#include <string>
#include <vector>

#include "graph/Plot.h"
#include "graph/PlotScale.h"
#include "support/DovixTest.h"
#include "ui/drawing/Picture.h"
#include "ui/drawing/RecordingGraphics.h"

namespace {

class PlotAxesTest : public DovixTest {
 protected:
  static PlotInput Committed() {
    PlotInput input;
    input.GraphSet = true;
    input.XStep = 1;
    input.XaxisDays = 3;
    input.YaxisMax = 100;
    input.YaxisMajorCnt = 5;
    input.XaxisTitle = "Time(day)";
    input.YaxisTitle = "Cp(μg/mL)";
    input.RangeColor = RGB(255, 255, 153);
    return input;
  }

  // The recorded calls with their state, those whose text starts with `prefix` and have `color`.
  std::vector<std::string> Calls(const std::string& prefix, Color color) const {
    std::vector<std::string> out;
    for (const auto& call : g.Calls())
      if (call.Text.rfind(prefix, 0) == 0 && call.ForeColor.ToRGB24() == color.ToRGB24()) out.push_back(call.Text);
    return out;
  }

  RecordingGraphics g{640, 400};
};

const Color kBlack = RGB(0, 0, 0);
const Color kGrey = RGB(128, 128, 128);
const Color kSilver = RGB(192, 192, 192);

TEST_F(PlotAxesTest, LinearAxisTicksAndLabelsRunFromTheMaximumDownToZero) {
  DrawAxes(g, Committed());
  EXPECT_EQ(Calls("DrawLine 50 ", kGrey),
            (std::vector<std::string>{"DrawLine 50 20 56 20", "DrawLine 50 86 56 86", "DrawLine 50 152 56 152",
                                      "DrawLine 50 218 56 218", "DrawLine 50 284 56 284", "DrawLine 50 350 56 350"}));
  // Labels end at x = 45 (6 pixels per character here) with their baselines 6 below their ticks.
  const auto labels = Calls("DrawString", kBlack);
  ASSERT_GE(labels.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 6),
            (std::vector<std::string>{"DrawString 27 26 100", "DrawString 33 92 80", "DrawString 33 158 60",
                                      "DrawString 33 224 40", "DrawString 33 290 20", "DrawString 39 356 0"}));
}

TEST_F(PlotAxesTest, LogAxisLabelsOnlyTheDecadesAboveItsMinimum) {
  struct Case {
    int logMinIndex;
    double yMax;
    std::vector<std::string> labels;
    int majorTicks;
    std::string lastMinor;  // value of the last silver tick, by its y
  };
  const Case cases[] = {
      {0, 1000, {"10", "100", "1000"}, 7, ""},  // each decade boundary inside gets its major tick twice
      {2, 100, {"0.1", "1", "10", "100"}, 9, ""},
      {2, 50, {"0.1", "1", "10"}, 7, "50"},
  };
  for (const Case& c : cases) {
    g.Clear();
    PlotInput input = Committed();
    input.LogScale = true;
    input.LogMinIndex = c.logMinIndex;
    input.YaxisMax = c.yMax;
    DrawAxes(g, input);
    std::vector<std::string> labels;
    for (const auto& call : g.Calls()) {
      if (call.Text.rfind("DrawString", 0) != 0) continue;
      const std::string text = call.Text.substr(call.Text.rfind(' ') + 1);
      const int y = std::stoi(call.Text.substr(call.Text.find(' ', 11) + 1));
      if (y < 350) labels.push_back(text);  // not the day numbers or the title below the axis
    }
    EXPECT_EQ(labels, c.labels) << c.yMax;
    const auto major = Calls("DrawLine 50 ", kBlack);
    // Major ticks are 10 long; the bottom line carries one (but no label).
    const long majors = std::count_if(major.begin(), major.end(),
                                      [](const std::string& s) { return s.find(" 60 ") != std::string::npos; });
    EXPECT_EQ(majors, c.majorTicks) << c.yMax;
    EXPECT_NE(std::find(major.begin(), major.end(), "DrawLine 50 350 60 350"), major.end());
    const auto minor = Calls("DrawLine 50 ", kSilver);
    ASSERT_FALSE(minor.empty());
    if (!c.lastMinor.empty()) {
      PlotScale::Axes axes{640, 400, c.yMax, true, PlotScale::LogMinimum(c.logMinIndex), 72};
      const int y = int(std::lround(axes.ConcentrationY(std::stod(c.lastMinor))));
      EXPECT_EQ(minor.back(), "DrawLine 50 " + std::to_string(y) + " 55 " + std::to_string(y));
      EXPECT_EQ(y, 20);
    }
  }
}

TEST_F(PlotAxesTest, TimeAxisHasDayTicksNumbersAndMinorTicksInsideEachDay) {
  DrawAxes(g, Committed());
  // Day width (640 − 75) / 3 = 188.33: ticks at 50, 238, 427, 615.
  EXPECT_EQ(Calls("DrawLine", kBlack).size(), 4u + 2u);  // four day ticks and the two axis lines
  for (const char* tick : {"DrawLine 50 350 50 356", "DrawLine 238 350 238 356", "DrawLine 427 350 427 356",
                           "DrawLine 615 350 615 356"})
    EXPECT_EQ(Calls(tick, kBlack).size(), 1u) << tick;
  EXPECT_EQ(Calls("DrawLine", kGrey).size(), 6u + 3u);  // six concentration ticks, one minor tick per day
  EXPECT_EQ(Calls("DrawLine 144 350 144 354", kGrey).size(), 1u);
  for (const char* day : {"DrawString 47 371 0", "DrawString 235 371 1", "DrawString 424 371 2",
                          "DrawString 612 371 3"})
    EXPECT_EQ(Calls(day, kBlack).size(), 1u) << day;
}

// A recording that measures text as a picture's font does.
class FontMeasuredRecording : public RecordingGraphics {
 public:
  FontMeasuredRecording(int width, int height) : RecordingGraphics(width, height), font_(NewPicture(8, 8, 32)) {}
  double StringWidth(const std::string& text) const override {
    font_->Graphics().TextSize(TextSize());
    return font_->Graphics().StringWidth(text);
  }

 private:
  std::shared_ptr<Picture> font_;
};

// Day labels of any axis length: every day keeps its tick's column; day 0 is labelled and then every step-th day, the step
// 1, 2, 5, 7, 14, 28 or a doubling of 28, and no two labels touch, whether text is measured by the recording's
// rule or by the picture's font; the labels keep the design's text size.
TEST_F(PlotAxesTest, DayLabelsNeverTouchAndEveryDayKeepsItsTick) {
  struct Case {
    int days, width;
    bool font;
    int step;  // 0: whatever fits
  };
  for (const Case& c : {Case{3, 640, false, 1}, Case{7, 640, true, 1}, Case{30, 640, false, 0},
                        Case{30, 640, true, 0}, Case{100, 900, true, 0}, Case{365, 640, true, 0},
                        Case{1780, 640, false, 0}, Case{1780, 640, true, 0}, Case{1780, 1900, true, 0}}) {
    FontMeasuredRecording font(c.width, 400);
    RecordingGraphics plain(c.width, 400);
    RecordingGraphics& rg = c.font ? static_cast<RecordingGraphics&>(font) : plain;
    PlotInput input = Committed();
    input.XaxisDays = c.days;
    DrawAxes(rg, input);
    const std::string where = std::to_string(c.days) + " days on " + std::to_string(c.width);
    std::vector<int> ticks;
    struct Label {
      int left;
      double right;
      int day;
    };
    std::vector<Label> labels;
    for (const auto& call : rg.Calls()) {
      int x1, y1, x2, y2;
      if (call.ForeColor.ToRGB24() == 0 && std::sscanf(call.Text.c_str(), "DrawLine %d %d %d %d", &x1, &y1, &x2, &y2) == 4 &&
          x1 == x2 && y1 == 350 && y2 == 356)
        ticks.push_back(x1);
      int x, y, n;
      char text[32];
      if (std::sscanf(call.Text.c_str(), "DrawString %d %d %31s%n", &x, &y, text, &n) == 3 && y == 371) {
        EXPECT_EQ(call.TextSize, 12) << where;
        labels.push_back({x, x + rg.StringWidth(text), std::atoi(text)});
      }
    }
    // Each column that holds a day's tick is drawn once, left to right; where days lie a pixel or more apart,
    // every day has a column of its own.
    std::vector<int> dayColumns;
    for (int i = 0; i <= c.days; ++i) dayColumns.push_back(int(std::round((c.width - 75.0) / c.days * i + 50)));
    dayColumns.erase(std::unique(dayColumns.begin(), dayColumns.end()), dayColumns.end());
    EXPECT_EQ(ticks, dayColumns) << where;
    if ((c.width - 75.0) / c.days >= 1) {
      EXPECT_EQ(ticks.size(), std::size_t(c.days + 1)) << where << ": every day its own tick";
    }
    ASSERT_GE(labels.size(), 2u) << where;
    EXPECT_EQ(labels[0].day, 0) << where;
    const int step = labels[1].day;
    if (c.step) {
      EXPECT_EQ(step, c.step) << where;
    }
    const bool known = step == 1 || step == 2 || step == 5 || step == 7 || step == 14 ||
                       (step % 28 == 0 && ((step / 28) & (step / 28 - 1)) == 0);
    EXPECT_TRUE(known) << where << ": step " << step;
    EXPECT_EQ(labels.size(), std::size_t(c.days / step + 1)) << where;
    for (std::size_t i = 1; i < labels.size(); ++i) {
      EXPECT_EQ(labels[i].day, int(i) * step) << where;
      EXPECT_GT(labels[i].left, labels[i - 1].right) << where << ": labels " << labels[i - 1].day << " and "
                                                      << labels[i].day << " touch";
    }
  }
}

TEST_F(PlotAxesTest, AxisLinesAreTwoPixelsWideAndTheTitlesStandBesideThem) {
  DrawAxes(g, Committed());
  std::vector<std::string> tail;
  for (auto it = g.Calls().end() - 4; it != g.Calls().end(); ++it) tail.push_back(it->WithState());
  // "Cp(μg/mL)" has 9 characters, 54 pixels: centred on y = 185. "Time(day)" ends at 565.
  EXPECT_EQ(tail, (std::vector<std::string>{"DrawLine 50 20 50 350 | #000000 pen 2x2 text 12",
                                            "DrawLine 50 350 615 350 | #000000 pen 2x2 text 12",
                                            "DrawRotatedString 6 158 0 Cp(μg/mL) | #000000 pen 1x1 text 12",
                                            "DrawString 511 385 Time(day) | #000000 pen 1x1 text 12"}));
}

TEST_F(PlotAxesTest, RangeBandIsFilledFirstAndIsNotClipped) {
  struct Case {
    bool log;
    double up, low;
    std::string fill;
  };
  const Case cases[] = {
      {false, 40, 20, "FillRect 50 218 565 66"},
      {false, 30, 30, "FillRect 50 251 565 0"},     // equal levels: nothing shows
      {false, 20, -10, "FillRect 50 284 565 99"},   // runs below the time axis
      {true, 10, 1, "FillRect 50 240 565 110"},     // m = 1, ymax 1000: a decade is 110 pixels
      {true, 10, 0, ""},                            // a level of 0 has no place on a log axis
      {true, -1, 1, ""},
  };
  for (const Case& c : cases) {
    g.Clear();
    PlotInput input = Committed();
    input.RangeSet = true;
    input.RangeUp = c.up;
    input.RangeLow = c.low;
    if (c.log) {
      input.LogScale = true;
      input.LogMinIndex = 0;
      input.YaxisMax = 1000;
    }
    DrawAxes(g, input);
    const auto fills = Calls("FillRect", RGB(255, 255, 153));
    if (c.fill.empty()) {
      EXPECT_TRUE(fills.empty()) << c.up << " " << c.low;
      continue;
    }
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0], c.fill);
    EXPECT_EQ(g.Calls().front().Text, c.fill);
  }
}

TEST_F(PlotAxesTest, DegenerateSettingsDrawNothingWhereTheyOccur) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    bool log;
    double yMax;
    int days;
    bool concentrationTicks, dayTicks;
  };
  const Case cases[] = {
      {"y maximum 0", false, 0, 3, false, true},
      {"y maximum below 0", false, -5, 3, false, true},
      {"y maximum NaN", false, nan, 3, false, true},
      {"y maximum infinite", false, inf, 3, false, true},
      {"log maximum at its minimum", true, 0.01, 3, false, true},
      {"log maximum below its minimum", true, 0.001, 3, false, true},
      {"no days", false, 100, 0, true, false},
      {"negative days", false, 100, -2, true, false},
      {"huge log maximum", true, 1e300, 3, true, true},
  };
  for (const Case& c : cases) {
    g.Clear();
    PlotInput input = Committed();
    input.LogScale = c.log;
    input.YaxisMax = c.yMax;
    input.XaxisDays = c.days;
    input.RangeSet = true;
    input.RangeUp = 40;
    input.RangeLow = 20;
    DrawAxes(g, input);
    bool yTicks = false, xTicks = false;
    for (const auto& line : g.Lines()) {
      if (line.rfind("DrawLine 50 ", 0) == 0 && line.find(" 50 350") == std::string::npos &&
          line.find(" 50 20 ") == std::string::npos)
        yTicks = true;
      if (line.rfind("DrawLine", 0) == 0 && line.find(" 350 ") != std::string::npos &&
          line.find(" 356") != std::string::npos)
        xTicks = true;
    }
    EXPECT_EQ(yTicks, c.concentrationTicks) << c.what;
    EXPECT_EQ(xTicks, c.dayTicks) << c.what;
    // The axis lines and the titles are always there.
    const auto lines = g.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DrawLine 50 20 50 350"), lines.end()) << c.what;
    if (!c.concentrationTicks) {
      EXPECT_TRUE(Calls("FillRect", RGB(255, 255, 153)).empty()) << c.what;
    }
  }
}

TEST_F(PlotAxesTest, NothingIsDrawnUntilTheGraphSettingsAreCommitted) {
  PlotInput input = Committed();
  input.GraphSet = false;
  DrawAxes(g, input);
  EXPECT_TRUE(g.Calls().empty());
}

// The turned title: the upright text turned whole, so every pixel of the turned box is a pixel of the upright one.
TEST_F(PlotAxesTest, RotatedTextIsTheUprightTextTurnedAQuarterTurn) {
  const std::string text = "Cp(mg/L)";
  auto upright = NewPicture(200, 40, 32);
  Graphics& u = upright->Graphics();
  const int breadth = u.TurnedTextBreadth();
  const int length = int(std::lround(u.StringWidth(text) + 2));
  EXPECT_EQ(breadth, 16);
  u.DrawString(text, 0, 12);
  for (int direction : {0, 1, 2}) {
    auto turned = NewPicture(40, 200, 32);
    turned->Graphics().DrawRotatedString(text, 0, 0, direction);
    RGBSurface src = upright->RGBSurface();
    RGBSurface dst = turned->RGBSurface();
    int dark = 0, differ = 0;
    for (int i = 0; i < breadth; ++i) {
      for (int j = 0; j < length; ++j) {
        const Color want = direction == 0 ? src.Pixel(length - 1 - j, i)
                           : direction == 1 ? src.Pixel(j, breadth - 1 - i)
                                            : RGB(255, 255, 255);
        const Color got = dst.Pixel(i, j);
        if (want.ToRGB24() != 0xFFFFFF) ++dark;
        if (got.ToRGB24() != want.ToRGB24()) ++differ;
      }
    }
    if (direction != 2) {
      EXPECT_GT(dark, 20) << direction;
    }
    EXPECT_EQ(differ, 0) << direction;
  }
}

}  // namespace
