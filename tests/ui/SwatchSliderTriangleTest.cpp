/*
 * Tests the rectangle swatch, the slider and the disclosure triangle through one window class,
 * Others, whose controls each push a line onto its fired list from their callbacks. Each test gets
 * the window from Others::ImplicitInstance and drives a control by code or by a harness click. It
 * then compares the control's state, its Qt widget or the whole fired list with what it expects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QImage>
#include <QSlider>
#include <QWidget>

#include "support/DovixTest.h"
#include "support/Input.h"
#include "ui/app/Harness.h"
#include "ui/controls/DisclosureTriangle.h"
#include "ui/controls/Rectangle.h"
#include "ui/controls/Slider.h"
#include "ui/window/WindowClass.h"

using SwatchTest = DovixTest;
using SliderTest = DovixTest;
using DisclosureTriangleTest = DovixTest;

namespace {
class Others : public WindowClass<Others> {
 public:
  Rectangle* Swatch = nullptr;
  Slider* Speed = nullptr;
  DisclosureTriangle* Triangle = nullptr;
  // One entry per callback in the order they ran, such as "Speed:500" or "MouseDown:5,7"; the
  // tests compare the whole list, so an extra or a missing notification fails them.
  std::vector<std::string> fired;

 protected:
  void CreateControls() override {
    // The swatch is 40 by 20 with a two-pixel border: columns 0 and 1 are its left edge, 38 and 39
    // its right edge, and the fill lies in between, which the pixel checks below rely on.
    Swatch = &Create<Rectangle>("Swatch", {10, 10, 40, 20});
    Swatch->SetFillColor(RGB(255, 0, 0));
    Swatch->SetBorderWidth(2);
    Swatch->SetTopLeftColor(RGB(0xD7, 0xD7, 0xD7));
    Swatch->MouseDown = [this](int x, int y) {
      fired.push_back("MouseDown:" + std::to_string(x) + "," + std::to_string(y));
      return false;
    };
    Speed = &Create<Slider>("Speed", {10, 40, 120, 18});
    Speed->SetMaximum(500);
    Speed->ValueChanged = [this] { fired.push_back("Speed:" + std::to_string(Speed->Value())); };
    Triangle = &Create<DisclosureTriangle>("Triangle", {10, 70, 24, 18});
    Triangle->Action = [this] { fired.push_back(std::string("Triangle:") + (Triangle->Value() ? "open" : "closed")); };
  }
};
}  // namespace

TEST_F(SwatchTest, PaintsItsFillInsideItsBevelledBorderAndReportsClicksInItsOwnCoordinates) {
  Others* w = Others::ImplicitInstance();
  w->Swatch->SetFillColor(RGB(0, 153, 153));
  const QImage image = w->Swatch->Widget()->grab().toImage();
  EXPECT_EQ(image.pixelColor(20, 10), QColor(0, 153, 153));
  EXPECT_EQ(image.pixelColor(1, 10), QColor(0xD7, 0xD7, 0xD7));   // left edge, two pixels wide
  EXPECT_EQ(image.pixelColor(38, 10), QColor(0, 0, 0));           // right edge
  EXPECT_EQ(image.pixelColor(2, 10), QColor(0, 153, 153));
  // The click at 5,7 reaches MouseDown with those same coordinates, measured from the swatch's own
  // corner.
  EXPECT_TRUE(Harness::Click(*w->Swatch, 5, 7));
  EXPECT_EQ(w->fired, (std::vector<std::string>{"MouseDown:5,7"}));
}

TEST_F(SliderTest, ValueChangedFollowsEveryChangeAndTheValueStaysInTheRange) {
  Others* w = Others::ImplicitInstance();
  Slider& speed = *w->Speed;
  // Setting 100 twice records one change. 900 is clamped to the maximum 500 and records 500.
  // Lowering the maximum to 300 pulls the value down and records 300, so three entries in all.
  speed.SetValue(100);
  speed.SetValue(100);
  speed.SetValue(900);  // limited to the maximum
  EXPECT_EQ(speed.Value(), 500);
  speed.SetMaximum(300);  // narrowing the range moves the value
  EXPECT_EQ(speed.Value(), 300);
  EXPECT_EQ(w->fired, (std::vector<std::string>{"Speed:100", "Speed:500", "Speed:300"}));
}

// The slider keeps what code set of it; what it reports is what the widget it shows uses, also where an end passes
// the other or a step is negative.
TEST_F(SliderTest, ReportsTheRangeAndStepsTheWidgetUses) {
  struct Case {
    const char* what;
    std::function<void(Slider&)> set;
  };
  const std::vector<Case> cases = {
      {"as built", [](Slider&) {}},
      {"a minimum past the maximum", [](Slider& s) { s.SetMinimum(600); }},
      {"a maximum below the minimum", [](Slider& s) { s.SetMaximum(-5); }},
      {"both ends in turn",
       [](Slider& s) {
         s.SetMinimum(20);
         s.SetMaximum(10);
         s.SetMinimum(30);
       }},
      {"negative steps",
       [](Slider& s) {
         s.SetLineStep(-3);
         s.SetPageStep(-40);
       }},
      {"steps and tracking",
       [](Slider& s) {
         s.SetLineStep(7);
         s.SetPageStep(0);
         s.SetLiveScroll(false);
       }},
  };
  // Each case gets its own window: the Close at the end of the loop makes the next
  // ImplicitInstance build a new one with the slider as designed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Others* w = Others::ImplicitInstance();
    Slider& speed = *w->Speed;
    c.set(speed);
    const auto* widget = qobject_cast<const QSlider*>(speed.Widget());
    ASSERT_NE(widget, nullptr);
    // Every getter must match the QSlider, so crossed ends and negative steps are judged by what
    // Qt holds. The value must also lie inside that range.
    EXPECT_EQ(speed.Minimum(), widget->minimum());
    EXPECT_EQ(speed.Maximum(), widget->maximum());
    EXPECT_EQ(speed.LineStep(), widget->singleStep());
    EXPECT_EQ(speed.PageStep(), widget->pageStep());
    EXPECT_EQ(speed.LiveScroll(), widget->hasTracking());
    EXPECT_GE(speed.Value(), speed.Minimum());
    EXPECT_LE(speed.Value(), speed.Maximum());
    w->Close();
  }
}

TEST_F(DisclosureTriangleTest, FlipsAtEachClickAndActionFollowsEveryFlip) {
  Others* w = Others::ImplicitInstance();
  EXPECT_FALSE(w->Triangle->Value());
  EXPECT_TRUE(Harness::Click(*w->Triangle));
  EXPECT_TRUE(w->Triangle->Value());
  w->Triangle->SetValue(true);  // the value it has
  w->Triangle->SetValue(false);
  // The list has one entry per real flip, the click and then SetValue(false); SetValue(true) on a
  // triangle that is already open adds none.
  EXPECT_EQ(w->fired, (std::vector<std::string>{"Triangle:open", "Triangle:closed"}));
}
