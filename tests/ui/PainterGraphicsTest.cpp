// A context over a painter the caller owns, as a canvas hands to its Paint event.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "support/DovixTest.h"
#include "ui/drawing/PainterGraphics.h"
#include "ui/drawing/Picture.h"

using PainterGraphicsTest = DovixTest;

namespace {
int NonWhite(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  return count;
}
}  // namespace

TEST_F(PainterGraphicsTest, DrawsThroughTheCallersPainter) {
  QImage screen(60, 40, QImage::Format_RGB32);
  screen.fill(Qt::white);
  auto offscreen = NewPicture(60, 40, 32);
  offscreen->Graphics().FillRect(0, 10, 60, 5);
  {
    QPainter painter(&screen);
    PainterGraphics g(&painter, 60, 40);
    EXPECT_EQ(g.Width(), 60);
    g.DrawPicture(*offscreen, 0, 0);
    g.ForeColor(RGB(0, 0, 255));
    g.DrawLine(50, 20, 50, 35);
  }
  EXPECT_EQ(NonWhite(screen), 60 * 5 + 16);
  EXPECT_EQ(screen.pixel(50, 35) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(PainterGraphicsTest, CautionIconAndAPictureDrawnIntoItself) {
  auto picture = NewPicture(40, 40, 32);
  Graphics& g = picture->Graphics();
  g.DrawCautionIcon(0, 0);
  const QImage drawn = picture->Image().copy();
  EXPECT_GT(NonWhite(drawn), 50);
  EXPECT_EQ(NonWhite(drawn.copy(32, 32, 8, 8)), 0) << "the icon is 32 pixels square";

  g.DrawPicture(*picture, 0, 0, 20, 20, 0, 0, 40, 40);  // reads the pixels as they were before the call
  EXPECT_GT(NonWhite(picture->Image()), 50);
}

namespace {
// "" when both images have the same pixels; otherwise how many differ.
std::string Differences(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count == 0 ? "" : std::to_string(count) + " pixels differ";
}
}  // namespace

// Short labels are drawn from glyphs laid out once; the pixels are those of the text laid out anew, whatever the
// text, font, colour and what lies under it.
TEST_F(PainterGraphicsTest, LaidOutTextDrawsThePixelsOfPlainText) {
  struct Case {
    std::string text;
    int size;
    bool bold;
    Color color;
  };
  const Case cases[] = {
      {"1786", 12, false, RGB(0, 0, 0)},       {"-0.125", 12, false, RGB(200, 0, 0)},
      {"1E+300", 9, true, RGB(0, 0, 255)},     {"Time(day)", 12, false, RGB(0, 0, 0)},
      {"AVAWfi", 18, false, RGB(0, 128, 0)},   {"two words", 12, false, RGB(0, 0, 0)},
      {"Cp(μg/mL)", 12, false, RGB(0, 0, 0)},  {"投与回 3", 14, true, RGB(0, 0, 0)},
  };
  const auto draw = [](const Case& c, bool plainly) {
    PainterGraphics::DrawTextPlainlyForTests(plainly);
    auto picture = NewPicture(160, 60, 32);
    Graphics& g = picture->Graphics();
    // Half of it over a coloured ground, so that smoothed edges blend with something other than white.
    g.ForeColor(RGB(255, 255, 153));
    g.FillRect(0, 0, 80, 60);
    g.TextSize(c.size);
    g.Bold(c.bold);
    g.ForeColor(c.color);
    for (int i = 0; i < 3; ++i) g.DrawString(c.text, 3 + 31 * i, 20 + 13 * i);
    g.DrawString(c.text, 3, 20);  // over itself
    g.DrawString(c.text, -10, 5);  // partly outside
    PainterGraphics::DrawTextPlainlyForTests(false);
    return picture->Image().copy();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QImage plain = draw(c, true);
    EXPECT_GT(NonWhite(plain.copy(80, 0, 80, 60)), 0);
    EXPECT_EQ(Differences(plain, draw(c, false)), "");
    EXPECT_EQ(Differences(plain, draw(c, false)), "");
  }
}

// An area of a picture: its origin at the area's corner, its units finer by the fineness, its drawing cut to it,
// and the picture's own settings as they were once it has gone.
TEST_F(PainterGraphicsTest, AnAreaDrawsFinerUnitsIntoItsRectangleOnly) {
  auto picture = NewPicture(60, 40, 32);
  Graphics& g = picture->Graphics();
  g.TextSize(10);
  {
    const std::unique_ptr<Graphics> area = g.Area(10, 5, 20, 10, 4);
    EXPECT_EQ(area->Width(), 80);
    EXPECT_EQ(area->Height(), 40);
    area->ForeColor(RGB(255, 0, 0));
    area->FillRect(-400, -400, 2000, 2000);  // cut to the area
    area->ForeColor(RGB(0, 0, 255));
    area->FillRect(40, 20, 8, 8);  // (10, 5) of the picture
    area->TextSize(48);
  }
  const QImage& image = picture->Image();
  int red = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      const unsigned rgb = image.pixel(x, y) & 0xFFFFFF;
      const bool inside = x >= 10 && x < 30 && y >= 5 && y < 15;
      if (!inside) {
        EXPECT_EQ(rgb, 0xFFFFFFu) << x << ", " << y;
      }
      red += rgb == 0xFF0000u;
    }
  EXPECT_EQ(image.pixel(20, 10) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(image.pixel(21, 11) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(image.pixel(22, 12) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(red, 20 * 10 - 4);
  EXPECT_EQ(g.TextSize(), 10);
}
