#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/ControlStates.h"
#include "support/DovixTest.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/DesignRows.h"
#include "ui/controls/PagePanel.h"
#include "ui/controls/Rectangle.h"
#include "ui/controls/TabPanel.h"
#include "ui/controls/Timer.h"
#include "ui/drawing/Graphics.h"
#include "ui/drawing/Picture.h"
#include "ui/window/Window.h"

using PanelsSwatchTimerStateTest = DovixTest;

namespace {
int paints = 0;

// The panels, the swatch, the canvas and the timer with design values of their own.
class Panels : public Window {
 public:
  TabPanel* Tabs = nullptr;
  PagePanel* Pages = nullptr;
  Rectangle* Swatch = nullptr;
  Canvas* Board = nullptr;
  Timer* Tick = nullptr;

  // One picture for every window: the state holds the picture itself.
  static const std::shared_ptr<Picture>& Backdrop() {
    static const std::shared_ptr<Picture> picture = NewPicture(8, 6, 32);
    return picture;
  }

 protected:
  void Layout() override {
    SetWidth(400);
    SetHeight(300);
  }
  void CreateControls() override {
    DesignRows rows{*this, {}};
    DOVIX_ROW(rows, Tabs, {10, 10, 200, 100}, {.Tabs = "投与\r採血\r設定", .Value = 1});
    DOVIX_ROW(rows, Pages, {10, 120, 200, 80}, {.PanelCount = 3, .Value = 2});
    DOVIX_ROW(rows, Swatch, {220, 10, 40, 20},
              {.FillColor = RGB(0, 153, 153), .BorderWidth = 2, .TopLeftColor = RGB(215, 215, 215),
               .BottomRightColor = RGB(64, 64, 64)});
    DOVIX_ROW(rows, Board, {220, 40, 120, 80}, {.Backdrop = Backdrop(), .AcceptFocus = true});
    Board->MouseDown = [](int, int) { return true; };
    Board->Paint = [](Graphics&) { ++paints; };
    // Long enough never to run out during a test.
    DOVIX_ROW(rows, Tick, {}, {.Mode = Timer::RunMode::Multiple, .Period = 600000});
  }
};

// Two windows of the class open at once, under types of their own.
template <int N>
class PanelsOf : public Panels {
 public:
  static PanelsOf* New() {
    auto* built = new PanelsOf;
    built->Build(typeid(PanelsOf));
    return built;
  }
};

struct Change {
  std::string what;
  std::function<void(Panels&)> apply;
};

std::vector<Change> Changes() {
  return {
      {"tab captions", [](Panels& w) { w.Tabs->SetCaption(0, "一"); }},
      {"tabs replaced", [](Panels& w) { w.Tabs->SetTabs("一\r二"); }},
      {"tab chosen", [](Panels& w) { w.Tabs->SetValue(2); }},
      {"page count", [](Panels& w) { w.Pages->SetPanelCount(5); }},
      {"page", [](Panels& w) { w.Pages->SetValue(0); }},
      {"fill", [](Panels& w) { w.Swatch->SetFillColor(RGB(255, 255, 0)); }},
      {"border width", [](Panels& w) { w.Swatch->SetBorderWidth(5); }},
      {"top-left colour", [](Panels& w) { w.Swatch->SetTopLeftColor(RGB(1, 2, 3)); }},
      {"bottom-right colour", [](Panels& w) { w.Swatch->SetBottomRightColor(RGB(4, 5, 6)); }},
      {"backdrop", [](Panels& w) { w.Board->SetBackdrop(nullptr); }},
      {"canvas focus", [](Panels& w) { w.Board->SetAcceptFocus(false); }},
      {"canvas pressed", [](Panels& w) { w.Board->Pressed(3, 4); }},
      {"timer mode", [](Panels& w) { w.Tick->SetMode(Timer::RunMode::Off); }},
      {"timer period", [](Panels& w) { w.Tick->SetPeriod(50); }},
      {"timer run out", [](Panels& w) {
         w.Tick->SetMode(Timer::RunMode::Single);
         w.Tick->Fire();
       }},
      // The timer has no widget: its common part is kept all the same.
      {"timer place", [](Panels& w) { w.Tick->SetPlace(1, 2, 3, 4); }},
      {"timer locks", [](Panels& w) { w.Tick->SetLockRight(true); }},
      {"timer disabled", [](Panels& w) { w.Tick->SetEnabled(false); }},
      {"timer hidden", [](Panels& w) { w.Tick->SetVisible(false); }},
      {"timer font", [](Panels& w) { w.Tick->SetBold(true); }},
      {"timer help", [](Panels& w) { w.Tick->SetHelpTag("時計"); }},
  };
}

// The controls of `w` that are not in the state of their fellows in `other`.
std::string Unlike(const Window& w, const Window& other) { return StateDifferences(StatesOf(other), w); }
}  // namespace

// Every setter writes the state the renew keeps: the change shows in the state, and a renewed window's controls
// are in the state of a new window's, also with every change at once.
TEST_F(PanelsSwatchTimerStateTest, EverySetterChangesTheStateAndRenewPutsItBack) {
  PanelsOf<1>* fresh = PanelsOf<1>::New();
  PanelsOf<0>* w = PanelsOf<0>::New();
  ASSERT_EQ(Unlike(*w, *fresh), "");
  for (const Change& change : Changes()) {
    SCOPED_TRACE(change.what);
    change.apply(*w);
    EXPECT_NE(Unlike(*w, *fresh), "") << "the change shows in the state";
    ASSERT_TRUE(w->Renew());
    EXPECT_EQ(Unlike(*w, *fresh), "");
  }
  for (const Change& change : Changes()) change.apply(*w);
  ASSERT_TRUE(w->Renew());
  EXPECT_EQ(Unlike(*w, *fresh), "");
  EXPECT_TRUE(w->Tick->Running());
  w->Close();
  fresh->Close();
}

// A picture drawn on and given again is painted again, as a new one is.
TEST_F(PanelsSwatchTimerStateTest, TheSameBackdropGivenAgainIsPaintedAgain) {
  PanelsOf<0>* w = PanelsOf<0>::New();
  w->Show();
  QApplication::processEvents();
  paints = 0;
  w->Board->SetBackdrop(Panels::Backdrop());
  QApplication::processEvents();
  EXPECT_GT(paints, 0);
  w->Close();
}
