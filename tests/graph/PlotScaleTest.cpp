/*
 * Checks how PlotScale places concentrations and hours on a 640 × 400 picture whose plot area runs
 * 50..615 across and 20..350 down, how it clips segments and spans to whole pixels, and which text
 * it picks for an axis label. Each test runs a table of cases through one call and names the case
 * when a check fails. A NaN or empty result means the value has no place on the picture.
 */
#include "graph/PlotScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {
// These serve both as inputs and, as NaN, as the expected "no place" result.
const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

TEST(PlotScaleTest, ConcentrationsAndTimesMapOntoThePlotArea) {
  struct Case {
    const char* what;
    PlotScale::Axes axes;
    double conc;
    double y;  // NaN: no place
  };
  // The plot height is 330. With the linear axis at 100, a concentration of 200 gives 350 − 330 ×
  // 2 = −310, so it is not held at the top. The log axis spans four decades from 0.01 to 100, so 1
  // sits halfway up: 350 − 165 = 185.
  const Case cases[] = {
      {"linear zero at the bottom", {640, 400, 100, false, 0.01, 72}, 0, 350},
      {"linear maximum at the top", {640, 400, 100, false, 0.01, 72}, 100, 20},
      {"linear above the maximum is not held", {640, 400, 100, false, 0.01, 72}, 200, -310},
      {"log minimum at the bottom", {640, 400, 100, true, 0.01, 72}, 0.01, 350},
      {"log below the minimum is raised to it", {640, 400, 100, true, 0.01, 72}, 0, 350},
      {"log middle decade", {640, 400, 100, true, 0.01, 72}, 1, 185},
      {"log maximum at the top", {640, 400, 100, true, 0.01, 72}, 100, 20},
      {"linear maximum 0", {640, 400, 0, false, 0.01, 72}, 1, nan},
      {"linear maximum negative", {640, 400, -1, false, 0.01, 72}, 1, nan},
      {"log maximum at its minimum", {640, 400, 0.01, true, 0.01, 72}, 1, nan},
      {"log maximum below its minimum", {640, 400, 0.001, true, 0.01, 72}, 1, nan},
      {"not finite", {640, 400, 100, false, 0.01, 72}, nan, nan},
      {"infinite", {640, 400, 100, false, 0.01, 72}, inf, nan},
      {"log infinite", {640, 400, 100, true, 0.01, 72}, inf, nan},
  };
  for (const Case& c : cases) {
    const double y = c.axes.ConcentrationY(c.conc);
    // NaN never compares equal, so a NaN case is checked with isnan.
    if (std::isnan(c.y)) EXPECT_TRUE(std::isnan(y)) << c.what;
    else EXPECT_NEAR(y, c.y, 1e-9) << c.what;
  }
  const PlotScale::Axes axes{640, 400, 100, false, 0.01, 72};
  // Hours map as 50 + 565 × h / 72. An axis end of 0 or less gives no place.
  EXPECT_DOUBLE_EQ(axes.TimeX(0), 50);
  EXPECT_DOUBLE_EQ(axes.TimeX(72), 615);
  EXPECT_TRUE(std::isnan(axes.TimeX(nan)));
  EXPECT_TRUE(std::isnan((PlotScale::Axes{640, 400, 100, false, 0.01, 0}).TimeX(1)));
  EXPECT_TRUE(std::isnan((PlotScale::Axes{640, 400, 100, false, 0.01, -24}).TimeX(1)));
  // The minimum is 10 to the power of minus the index.
  EXPECT_DOUBLE_EQ(PlotScale::LogMinimum(0), 1);
  EXPECT_DOUBLE_EQ(PlotScale::LogMinimum(2), 0.01);
}

TEST(PlotScaleTest, SegmentsAreClippedBeforeTheyBecomePixels) {
  using Seg = std::optional<std::array<int, 4>>;
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    Seg want;
  };
  // Each end is rounded. Anything farther than 4096 pixels outside the picture is cut there.
  const Case cases[] = {
      {"inside: each end rounded", 50.4, 349.5, 100.6, 20.2, std::array<int, 4>{50, 350, 101, 20}},
      {"far above the picture: cut at the margin", 100, 300, 100, -1e12, std::array<int, 4>{100, 300, 100, -4096}},
      {"far beyond both sides", -1e200, 200, 1e200, 200, std::array<int, 4>{-4096, 200, 640 + 4096, 200}},
      {"wholly outside", 1e9, 1e9, 2e9, 2e9, std::nullopt},
      {"an end not finite", 0, 0, nan, 10, std::nullopt},
      {"an end infinite", 0, 0, 10, -inf, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PlotScale::PixelSegment(c.x1, c.y1, c.x2, c.y2, 640, 400), c.want) << c.what;

  using Span = std::optional<std::array<int, 2>>;
  // The start is rounded and the length kept. Both are held within the 4096 margin, so −1e15
  // becomes −4096 and the length becomes 400 + 8192.
  EXPECT_EQ(PlotScale::PixelSpan(218.4, 66, 400), (Span{std::array<int, 2>{218, 66}}));
  EXPECT_EQ(PlotScale::PixelSpan(-1e15, 2e15, 400), (Span{std::array<int, 2>{-4096, 400 + 2 * 4096}}));
  EXPECT_EQ(PlotScale::PixelSpan(100, inf, 400), Span{});
  EXPECT_EQ(PlotScale::PixelSpan(nan, 1, 400), Span{});
  EXPECT_EQ(PlotScale::PixelAt(1e10, 400), std::nullopt);
  EXPECT_EQ(PlotScale::PixelAt(-0.5, 400), -1);  // halves away from zero
}
}  // namespace

// A label takes the value's own text when it fits, else as many significant digits as fit; measured here at 7.5
// per character in a room of 45, six characters.
TEST(PlotScaleTest, AnAxisLabelTakesAFormThatFits) {
  // At 7.5 per character, the room of 45 holds six characters.
  const auto width = [](const std::string& text) { return 7.5 * double(text.size()); };
  struct Case {
    double value;
    const char* label;
  };
  // "12345.7" would take seven characters, so "12346" is chosen.
  const Case cases[] = {
      {0, "0"},
      {100, "100"},
      {0.1, "0.1"},
      {99999, "99999"},
      {100.0 / 3 * 2, "66.667"},
      {100.0 / 3, "33.333"},
      {10.0 / 3, "3.3333"},
      {12345.678, "12346"},
      {99999.7 / 7 * 6, "85714"},
      {0.001 / 3, "0.0003"},
      {-2.0 / 3, "-0.667"},
      // None fits: the narrowest.
      {1234567.1, "1234567"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlotScale::AxisLabel(c.value, 45, width), c.label) << c.value;
}
