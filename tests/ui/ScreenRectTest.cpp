/*
 * MovedInto shifts a window's rectangle into a screen's available area, keeping its size. It is
 * checked against a table of placements in one area and against an area away from the origin.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/window/ScreenRect.h"

namespace {
// A screen's available area of 1600 x 1200 with a 30-pixel panel along the top.
constexpr ScreenRect kArea{0, 30, 1600, 1170};

struct Case {
  std::string name;
  ScreenRect rect;
  ScreenRect expected;
};

// Each axis moves on its own by the least distance. For example, left 1537 plus width 640 ends at
// 2177, past 1600, so left becomes 1600 - 640 = 960. When a rectangle is larger than the area on
// an axis, its near edge goes to the area's edge.
TEST(ScreenRectTest, AWindowMovesIntoTheAreaByTheLeastDistance) {
  const std::vector<Case> cases = {
      {"inside stays", {100, 200, 640, 480}, {100, 200, 640, 480}},
      {"touching every edge stays", {0, 30, 1600, 1170}, {0, 30, 1600, 1170}},
      {"past the right edge", {1537, 200, 640, 480}, {960, 200, 640, 480}},
      {"past the bottom edge", {10, 1161, 771, 600}, {10, 600, 771, 600}},
      {"past the left edge", {-50, 200, 640, 480}, {0, 200, 640, 480}},
      {"above the area, under the panel", {100, 10, 640, 480}, {100, 30, 640, 480}},
      {"past the bottom-right corner", {1500, 1100, 640, 480}, {960, 720, 640, 480}},
      {"past the top-left corner", {-300, -300, 640, 480}, {0, 30, 640, 480}},
      {"past the top-right corner", {1700, -5, 640, 480}, {960, 30, 640, 480}},
      {"past the bottom-left corner", {-1, 1199, 640, 480}, {0, 720, 640, 480}},
      {"wholly on another screen to the right", {2000, 300, 640, 480}, {960, 300, 640, 480}},
      {"wider than the area: its left edge at the area's", {400, 200, 1700, 480}, {0, 200, 1700, 480}},
      {"taller than the area: its top at the area's", {100, 500, 640, 1300}, {100, 30, 640, 1300}},
      {"larger than the area: at its top-left", {-20, 900, 2000, 1500}, {0, 30, 2000, 1500}},
      {"exactly as wide, placed off: moved to the left edge", {5, 100, 1600, 480}, {0, 100, 1600, 480}},
  };
  for (const Case& c : cases) {
    const ScreenRect moved = MovedInto(c.rect, kArea);
    EXPECT_EQ(moved, c.expected) << c.name << ": got " << moved.Left << "," << moved.Top;
    EXPECT_EQ(moved.Width, c.rect.Width) << c.name;
    EXPECT_EQ(moved.Height, c.rect.Height) << c.name;
    // Containment can only hold when the rectangle fits, so oversized cases are checked for
    // position and size alone.
    if (c.rect.Width <= kArea.Width && c.rect.Height <= kArea.Height) {
      EXPECT_TRUE(kArea.Contains(moved)) << c.name;
    }
  }
}

TEST(ScreenRectTest, AnAreaAwayFromTheOriginIsTakenWhereItIs) {
  // A second screen to the right of the first, its panel on the left.
  const ScreenRect second{1648, 0, 1232, 1024};
  // The area spans x from 1648 to 2880 and y from 0 to 1024. The bottom edge 900 + 425 = 1325 lies
  // below 1024, so the top becomes 599. The right edge 3000 + 640 lies past 2880, so the left
  // becomes 2240. A width of 1300 exceeds 1232, so the left goes to 1648.
  EXPECT_EQ(MovedInto({1600, 900, 640, 425}, second), (ScreenRect{1648, 599, 640, 425}));
  EXPECT_EQ(MovedInto({3000, -40, 640, 425}, second), (ScreenRect{2240, 0, 640, 425}));
  EXPECT_EQ(MovedInto({1700, 100, 1300, 425}, second), (ScreenRect{1648, 100, 1300, 425}));
}
}  // namespace
