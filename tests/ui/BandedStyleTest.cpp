// A tall group box drawn in bands, or a tall scroll bar kept as a picture, is drawn as the style draws it, under
// every style the platform offers, and so with the drawing caches switched off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "support/DovixTest.h"
#include "ui/drawing/DrawingCaches.h"
#include "ui/drawing/qt/BandedStyle.h"

using BandedStyleTest = DovixTest;

namespace {
// Compares QRgb values, alpha included, and counts the positions that differ. It returns -1 for
// images of different sizes, so a size mismatch can never equal the expected 0.
int DifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}
}  // namespace

TEST_F(BandedStyleTest, DrawsGroupBoxesAndScrollBarsAsTheStyleDrawsThem) {
  // Each entry pairs a trace label with a factory, so every style and cache setting gets two
  // freshly built, identical widgets. The cases range from 40 to 331 pixels high, with and without
  // a title, enabled and disabled, and with scroll bars at the start, middle and end of their
  // range.
  const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> widgets[] = {
      {"a titled group box",
       [] {
         auto box = std::make_unique<QGroupBox>("投与間隔");
         box->resize(220, 203);
         return box;
       }},
      {"a group box without a title",
       [] {
         auto box = std::make_unique<QGroupBox>();
         box->resize(90, 301);
         return box;
       }},
      {"a checked group box, disabled",
       [] {
         auto box = std::make_unique<QGroupBox>("範囲");
         box->setCheckable(true);
         box->setEnabled(false);
         box->resize(180, 140);
         return box;
       }},
      {"a short group box",
       [] {
         auto box = std::make_unique<QGroupBox>("x");
         box->resize(100, 40);
         return box;
       }},
      {"a scroll bar at its top",
       [] {
         auto bar = std::make_unique<QScrollBar>(Qt::Vertical);
         bar->setRange(0, 235);
         bar->resize(14, 331);
         return bar;
       }},
      {"a scroll bar part way, disabled",
       [] {
         auto bar = std::make_unique<QScrollBar>(Qt::Vertical);
         bar->setRange(0, 235);
         bar->setValue(117);
         bar->setEnabled(false);
         bar->resize(16, 200);
         return bar;
       }},
      {"a scroll bar at its end",
       [] {
         auto bar = std::make_unique<QScrollBar>(Qt::Vertical);
         bar->setRange(0, 20);
         bar->setValue(20);
         bar->resize(14, 129);
         return bar;
       }},
  };
  // Saved so the application's style can be put back at the end for later tests.
  const QString before = QApplication::style()->name();
  // A widget given the style before the application's style changes follows the change.
  const std::unique_ptr<QWidget> early = widgets[0].second();
  // Styled once before any style change, then compared with a fresh plain widget at the end of
  // each style's pass.
  early->setStyle(BandedStyle::Instance());
  const QStringList styles = QStyleFactory::keys();
  // An empty list would let the loop pass without checking anything.
  ASSERT_FALSE(styles.isEmpty());
  for (const QString& name : styles) {
    SCOPED_TRACE(name.toStdString());
    QApplication::setStyle(name);
    for (const auto& [what, make] : widgets)
      for (const bool caches : {true, false}) {
        SCOPED_TRACE(std::string(what) + (caches ? "" : ", the caches off"));
        DrawingCaches::Set(caches ? DrawingCaches::All : 0);
        // Both widgets are built after this pass's style and cache setting are in place, so
        // neither has been drawn under an earlier setting.
        const std::unique_ptr<QWidget> plain = make(), banded = make();
        banded->setStyle(BandedStyle::Instance());
        const QImage expected = plain->grab().toImage(), drawn = banded->grab().toImage();
        EXPECT_EQ(DifferentPixels(drawn, expected), 0);
        // Drawn again as it was, and after a change of what it shows.
        EXPECT_EQ(DifferentPixels(banded->grab().toImage(), expected), 0);
        // Both widgets get the same change, so they must still match. A scroll bar at 0 moves to
        // its maximum and any other goes to 0 (235, 0 and 0 for the three cases), and a group
        // box's title gains a suffix.
        for (QWidget* each : {plain.get(), banded.get()}) {
          if (auto* bar = qobject_cast<QScrollBar*>(each)) bar->setValue(bar->value() == 0 ? bar->maximum() : 0);
          if (auto* box = qobject_cast<QGroupBox*>(each)) box->setTitle(box->title() + "変更");
        }
        // Grabbing both again checks that the banded widget's drawing follows the change and does
        // not repeat what it drew before.
        EXPECT_EQ(DifferentPixels(banded->grab().toImage(), plain->grab().toImage()), 0) << "after a change";
      }
    // The inner loop's last pass leaves the caches off, so they are switched back on before the
    // early widget is checked.
    DrawingCaches::Set(DrawingCaches::All);
    const std::unique_ptr<QWidget> plain = widgets[0].second();
    EXPECT_EQ(DifferentPixels(early->grab().toImage(), plain->grab().toImage()), 0) << "given the style before";
  }
  QApplication::setStyle(before);
}
