// The recording context lists each drawing call with its coordinates and the settings in force.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "support/DovixTest.h"
#include "ui/drawing/Picture.h"
#include "ui/drawing/RecordingGraphics.h"

using RecordingGraphicsTest = DovixTest;

using testing::ElementsAre;

// Each line is the call's name and its arguments. The short DrawPicture form adds the picture's
// size (16x60). The scaled form lists destination, then source, then size. DrawString puts its
// coordinates before the text.
TEST_F(RecordingGraphicsTest, ListsEveryCallWithItsCoordinates) {
  RecordingGraphics g(640, 400);
  auto title = NewPicture(16, 60, 32);
  g.FillRect(50, 100, 565, 40);
  g.DrawLine(50, 20, 50, 350);
  g.DrawRect(60, 200, 420, 64);
  g.DrawOval(1, 2, 3, 4);
  g.FillOval(97, 197, 6, 6);
  g.ClearRect(0, 0, 640, 400);
  g.DrawString("Time (hr)", 511, 385);
  g.DrawPicture(*title, 6, 165);
  g.DrawPicture(*title, 20, 80, 600, 360, 0, 0, 16, 60);
  g.DrawCautionIcon(0, 0);
  g.NextPage();
  EXPECT_THAT(g.Lines(), ElementsAre("FillRect 50 100 565 40", "DrawLine 50 20 50 350", "DrawRect 60 200 420 64",
                                     "DrawOval 1 2 3 4", "FillOval 97 197 6 6", "ClearRect 0 0 640 400",
                                     "DrawString 511 385 Time (hr)", "DrawPicture 6 165 16x60",
                                     "DrawPicture 20 80 600 360 0 0 16 60 16x60", "DrawCautionIcon 0 0",
                                     "NextPage"));
  g.Clear();
  // Clear empties the recorded calls as well as the lines.
  EXPECT_TRUE(g.Calls().empty());
}

// Each call keeps the settings in force when it was made. The first line records the defaults
// (black, pen 1x1, text 12), which the later changes leave alone. "bold" appears only while bold
// is on.
TEST_F(RecordingGraphicsTest, EachCallKeepsTheSettingsInForce) {
  RecordingGraphics g(100, 100);
  g.DrawLine(0, 0, 1, 1);
  g.ForeColor(RGB(0, 0, 255));
  g.PenWidth(2);
  g.PenHeight(2);
  g.TextSize(10);
  g.Bold(true);
  g.DrawLine(50, 20, 50, 350);
  ASSERT_EQ(g.Calls().size(), 2u);
  EXPECT_EQ(g.Calls()[0].WithState(), "DrawLine 0 0 1 1 | #000000 pen 1x1 text 12");
  EXPECT_EQ(g.Calls()[1].WithState(), "DrawLine 50 20 50 350 | #0000FF pen 2x2 text 10 bold");
  EXPECT_EQ(g.Calls()[1].ForeColor, RGB(0, 0, 255));
  EXPECT_EQ(g.Width(), 100);
}

TEST_F(RecordingGraphicsTest, TextMeasuresHalfItsSizePerCharacter) {
  RecordingGraphics g(100, 100);
  // The measure is half the text size per character: at the default size 12 that is 6 each, so
  // "abc" is 18.
  EXPECT_DOUBLE_EQ(g.StringWidth("abc"), 18);
  g.TextSize(10);
  // Four characters, twelve UTF-8 bytes: 4 × 5 = 20, not 60.
  EXPECT_DOUBLE_EQ(g.StringWidth("投与経路"), 20) << "characters, not bytes";
  EXPECT_DOUBLE_EQ(g.StringWidth(""), 0);
}

// An area of a recording is recorded in the recording's own units, with the settings brought back to them; the
// recording's settings are as before once the area has gone.
TEST_F(RecordingGraphicsTest, AnAreaIsRecordedInTheRecordingsUnits) {
  RecordingGraphics g(200, 100);
  g.TextSize(10);
  {
    // The last argument is the scale, 20 area units to a recording unit. The area is 100 × 20 =
    // 2000 wide, its text size is 10 × 20 = 200, and "ab" measures 2 × 100 = 200.
    const std::unique_ptr<Graphics> area = g.Area(20, 10, 100, 50, 20);
    EXPECT_EQ(area->Width(), 2000);
    EXPECT_EQ(area->TextSize(), 200);
    EXPECT_DOUBLE_EQ(area->StringWidth("ab"), 200);
    area->PenWidth(40);
    area->PenHeight(40);
    // Dividing by 20 and offsetting by (20, 10) maps (0,0)-(1000,510) to (20,10)-(70,35.5),
    // recorded as 36. The pen of 40 becomes 2, and the text size is still 10 because it has not
    // yet changed.
    area->DrawLine(0, 0, 1000, 510);
    // 240 / 20 gives text 12, and (100,100) maps to 5 + 20, 5 + 10 = (25, 15). The 6 by 6 oval,
    // 0.3 units wide, is recorded as 1 by 1 rather than 0.
    area->TextSize(240);
    area->DrawString("3", 100, 100);
    area->FillOval(100, 100, 6, 6);
  }
  std::vector<std::string> calls;
  for (const auto& call : g.Calls()) calls.push_back(call.WithState());
  EXPECT_THAT(calls, ElementsAre("DrawLine 20 10 70 36 | #000000 pen 2x2 text 10",
                                 "DrawString 25 15 3 | #000000 pen 2x2 text 12",
                                 "FillOval 25 15 1 1 | #000000 pen 2x2 text 12"));
  // Once the area is gone, the recording's own text size of 10 and pen of 1 are back.
  EXPECT_EQ(g.TextSize(), 10);
  EXPECT_EQ(g.PenWidth(), 1);
}
