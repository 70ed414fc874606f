// A drawing kept as a picture lands on the screen as the drawing itself would, whatever lies beneath it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QWidget>
#include <functional>
#include <random>
#include <string>
#include <tuple>

#include "support/DovixTest.h"
#include "ui/drawing/qt/KeptPicture.h"

using KeptPictureTest = DovixTest;

namespace {
// A screen of noise, so that anything of it showing through where it should not changes a pixel.
QImage Noise(QSize size, qreal ratio, QImage::Format format) {
  QImage image(size * ratio, format);
  image.setDevicePixelRatio(ratio);
  std::mt19937 random(7);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
  return image;
}

// Empty when the two are the same pixels; else how many differ, and the first.
std::string Differences(const QImage& drawn, const QImage& expected) {
  if (drawn.size() != expected.size()) return "sizes differ";
  int count = 0;
  std::string first;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (drawn.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
        first = " first at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                QColor::fromRgba(drawn.pixel(x, y)).name(QColor::HexArgb).toStdString() + " for " +
                QColor::fromRgba(expected.pixel(x, y)).name(QColor::HexArgb).toStdString();
  return count == 0 ? "" : std::to_string(count) + " pixels differ," + first;
}

struct Drawing {
  const char* what;
  QSize size;
  std::function<void(QPainter&)> draw;
  int rowsKept;  // -1: some, whatever the style gives
};
}  // namespace

TEST_F(KeptPictureTest, LandsAsTheDrawingItselfOverAnyScreenAndCopiesOnlyOpaqueRows) {
  QWidget panel;
  panel.resize(300, 200);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(&panel);
  frame.rect = QRect(0, 0, 300, 180);
  frame.tabBarSize = QSize(300, 21);
  frame.shape = QTabBar::RoundedNorth;
  QStyleOptionTabWidgetFrame disabled = frame;
  disabled.state &= ~QStyle::State_Enabled;
  QStyle* style = panel.style();
  const QColor translucent(255, 255, 255, 30);
  const Drawing drawings[] = {
      {"a tab panel's frame", {300, 180},
       [&](QPainter& p) { style->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, &panel); }, -1},
      {"a disabled tab panel's frame", {300, 180},
       [&](QPainter& p) { style->drawPrimitive(QStyle::PE_FrameTabWidget, &disabled, &p, &panel); }, -1},
      {"opaque through", {120, 90}, [](QPainter& p) { p.fillRect(0, 0, 120, 90, QColor(10, 120, 200)); }, 90},
      {"translucent through", {120, 90},
       [&](QPainter& p) {
         p.fillRect(0, 0, 120, 90, translucent);
         p.setPen(QColor(0, 0, 0, 100));
         p.drawLine(0, 0, 119, 89);
       },
       0},
      {"opaque with a translucent band and an open corner", {120, 90},
       [&](QPainter& p) {
         p.fillRect(0, 0, 120, 30, Qt::darkGreen);
         p.fillRect(0, 30, 120, 20, translucent);
         p.fillRect(0, 50, 100, 40, Qt::darkRed);
         p.setRenderHint(QPainter::Antialiasing);
         p.setPen(QPen(QColor(0, 0, 0, 90), 3));
         p.drawEllipse(QRectF(5.5, 5.5, 100, 75));
       },
       -1},
  };
  const struct Screen {
    const char* what;
    qreal ratio;
    QImage::Format format;
    QRect clip;  // empty: none
  } screens[] = {{"plain", 1, QImage::Format_RGB32, {}},
                 {"with alpha", 1, QImage::Format_ARGB32_Premultiplied, {}},
                 {"clipped", 1, QImage::Format_RGB32, QRect(17, 9, 150, 61)},
                 {"twice the pixels", 2, QImage::Format_RGB32, {}},
                 {"a pixel and a half", 1.5, QImage::Format_RGB32, {}}};
  const QPoint at(13, 7);
  for (const Drawing& drawing : drawings)
    for (const Screen& screen : screens) {
      SCOPED_TRACE(std::string(drawing.what) + ", " + screen.what);
      const QSize size = drawing.size + QSize(30, 20);
      QImage expected = Noise(size, screen.ratio, screen.format);
      {
        QPainter p(&expected);
        if (!screen.clip.isEmpty()) p.setClipRect(screen.clip);
        p.translate(at);
        drawing.draw(p);
      }
      KeptPicture kept;
      // Drawn once to be kept, then from the picture.
      for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        QImage drawn = Noise(size, screen.ratio, screen.format);
        {
          QPainter p(&drawn);
          if (!screen.clip.isEmpty()) p.setClipRect(screen.clip);
          kept.Draw(p, at, drawing.size, screen.ratio, "key", drawing.draw);
        }
        EXPECT_EQ(Differences(drawn, expected), "");
      }
      // At a fractional ratio nothing is kept; at twice the pixels the style's frame reaches past its rectangle.
      const int height = drawing.size.height();
      if (screen.ratio != int(screen.ratio)) {
        EXPECT_EQ(kept.RowsKept(), 0);
      } else if (drawing.rowsKept >= 0) {
        EXPECT_EQ(kept.RowsKept(), drawing.rowsKept);
      } else if (screen.ratio == 1) {
        EXPECT_TRUE(kept.RowsKept() > 0 && kept.RowsKept() < height) << kept.RowsKept();
      }
    }
}

// A new key, size or pixel ratio draws the picture anew; the same ones do not draw at all.
TEST_F(KeptPictureTest, DrawsAnewOnlyForANewKeySizeOrRatio) {
  KeptPicture kept;
  int drawn = 0;
  QColor colour = Qt::blue;
  QSize size(40, 30);
  const auto draw = [&](QPainter& p) {
    ++drawn;
    p.fillRect(QRect(QPoint(0, 0), size), colour);
  };
  QImage screen(60, 40, QImage::Format_RGB32);
  QPainter p(&screen);
  kept.Draw(p, {}, size, 1, "blue", draw);
  kept.Draw(p, {}, size, 1, "blue", draw);
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(kept.RowsKept(), 30);
  colour = Qt::red;
  kept.Draw(p, {}, size, 1, "red", draw);
  EXPECT_EQ(drawn, 2);
  EXPECT_EQ(screen.pixel(5, 5), QColor(Qt::red).rgb());
  size = {40, 20};
  kept.Draw(p, {}, size, 1, "red", draw);
  kept.Draw(p, {}, size, 2, "red", draw);
  kept.Draw(p, {}, size, 2, "red", draw);
  EXPECT_EQ(drawn, 4);
}

// Kept whole, a picture is copied only when every row is opaque; otherwise it is drawn afresh, whole, so that a
// drawing that sets clips of its own lands as it would.
TEST_F(KeptPictureTest, KeptWholeOnlyWhenOpaqueThroughAndOtherwiseDrawnWhole) {
  const auto opaque = [](QPainter& p) {
    p.fillRect(0, 0, 50, 120, Qt::darkCyan);
    p.setClipRect(QRect(0, 0, 50, 60), Qt::ReplaceClip);
    p.fillRect(0, 0, 50, 120, QColor(255, 0, 0, 90));
  };
  const auto translucentRow = [](QPainter& p) {
    p.fillRect(0, 0, 50, 119, Qt::darkCyan);
    p.setClipRect(QRect(0, 0, 50, 60), Qt::ReplaceClip);
    p.fillRect(0, 0, 50, 120, QColor(255, 0, 0, 90));
    p.setClipRect(QRect(0, 119, 50, 1), Qt::ReplaceClip);
    p.fillRect(0, 0, 50, 120, QColor(0, 0, 0, 20));
  };
  for (const auto& [what, draw, rows] :
       {std::tuple{"opaque through", std::function<void(QPainter&)>(opaque), 120},
        std::tuple{"a translucent row", std::function<void(QPainter&)>(translucentRow), 0}}) {
    SCOPED_TRACE(what);
    QImage expected = Noise({70, 140}, 1, QImage::Format_RGB32);
    {
      QPainter p(&expected);
      p.translate(9, 11);
      draw(p);
    }
    KeptPicture kept(KeptPicture::Kind{.whole = true});
    for (int time = 1; time <= 2; ++time) {
      QImage drawn = Noise({70, 140}, 1, QImage::Format_RGB32);
      {
        QPainter p(&drawn);
        kept.Draw(p, {9, 11}, {50, 120}, 1, "key", draw);
      }
      EXPECT_EQ(Differences(drawn, expected), "") << time;
    }
    EXPECT_EQ(kept.RowsKept(), rows);
  }
}

// The last few keys are kept: a drawing that goes back and forth between two (a window active and not) is drawn once
// for each.
TEST_F(KeptPictureTest, KeysGoneBackToAreNotDrawnAgain) {
  KeptPicture kept;
  int drawn = 0;
  QImage screen(60, 40, QImage::Format_RGB32);
  QPainter p(&screen);
  for (int time = 0; time < 6; ++time) {
    const bool active = time % 2 == 0;
    kept.Draw(p, {}, {40, 30}, 1, active ? "active" : "inactive", [&](QPainter& on) {
      ++drawn;
      on.fillRect(0, 0, 40, 30, active ? Qt::blue : Qt::gray);
    });
    EXPECT_EQ(screen.pixel(5, 5), QColor(active ? Qt::blue : Qt::gray).rgb()) << time;
  }
  EXPECT_EQ(drawn, 2);
}

// A drawing that reaches past its rectangle, for a painter that stops at the rectangle, is kept: what it puts
// past the edges is not shown either way.
TEST_F(KeptPictureTest, ReachingPastARectangleThePainterStopsAtIsKept) {
  const auto draw = [](QPainter& p) {
    p.fillRect(-2, -2, 54, 34, Qt::darkMagenta);
    p.fillRect(0, 0, 50, 30, QColor(0, 120, 0));
  };
  const QRect rectangle(6, 4, 50, 30);
  QImage expected = Noise({70, 40}, 1, QImage::Format_RGB32);
  {
    QPainter p(&expected);
    p.setClipRect(rectangle);
    p.translate(rectangle.topLeft());
    draw(p);
  }
  for (const bool clipped : {false, true}) {
    SCOPED_TRACE(clipped);
    KeptPicture kept(KeptPicture::Kind{.clippedToRectangle = clipped});
    QImage drawn = Noise({70, 40}, 1, QImage::Format_RGB32);
    {
      QPainter p(&drawn);
      p.setClipRect(rectangle);
      kept.Draw(p, rectangle.topLeft(), rectangle.size(), 1, "key", draw);
    }
    EXPECT_EQ(Differences(drawn, expected), "");
    EXPECT_EQ(kept.RowsKept(), clipped ? 30 : 0);
  }
}
