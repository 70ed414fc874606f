#include "ui/controls/CellFit.h"

#include <gtest/gtest.h>

#include <string>

// A text sits in the padded room while it fits, then in the whole cell; a number too wide even for that is drawn
// narrower to the whole cell's width, any other text is cut.
TEST(CellFitTest, TheRoomTheScaleAndTheCutFollowTheWidths) {
  using Room = CellFit::Room;
  const struct {
    double width, padded, whole;
    bool number;
    Room room;
    double scale;
    bool cut;
  } cases[] = {
      {10, 16, 26, false, Room::Padded, 1, false},  // fits the padding
      {16, 16, 26, true, Room::Padded, 1, false},   // exactly
      {23, 16, 26, true, Room::Whole, 1, false},    // "255" in the schedule's number column
      {23, 16, 26, false, Room::Whole, 1, false},
      {26, 16, 26, true, Room::Whole, 1, false},    // the whole cell exactly
      {39, 16, 26, true, Room::Whole, 26.0 / 39, false},
      {39, 16, 26, false, Room::Whole, 1, true},
      {5, 0, 0, true, Room::Whole, 1, true},        // a cell with no room draws nothing of it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " in " + std::to_string(c.padded) + "/" + std::to_string(c.whole));
    const CellFit fit = FitCellText(c.width, c.padded, c.whole, c.number);
    EXPECT_EQ(fit.room, c.room);
    EXPECT_DOUBLE_EQ(fit.scale, c.scale);
    EXPECT_EQ(fit.cut, c.cut);
  }
}
