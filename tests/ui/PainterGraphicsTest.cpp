// A context over a painter the caller owns, as a canvas hands to its Paint event.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/PainterGraphics.h"
#include "ui/Picture.h"
#include "support/DovixTest.h"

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
