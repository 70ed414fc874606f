/*
 * Drives a Canvas inside a small Sketch window: how its backdrop and Paint handler are drawn,
 * whether a press goes to the canvas or to the window, and what RepeatDrag does. Each handler
 * writes a line to the shared events list, and MouseDown returns takePress. A test therefore sets
 * takePress, sends mouse events in canvas coordinates through Mouse, and compares the whole log.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include "support/DovixTest.h"
#include "ui/app/Harness.h"
#include "ui/controls/Canvas.h"
#include "ui/drawing/Graphics.h"
#include "ui/drawing/Picture.h"
#include "ui/window/WindowClass.h"

using CanvasTest = DovixTest;

namespace {
// Every canvas and window handler appends a tagged line here; each test clears it first and then
// compares the full sequence.
std::vector<std::string> events;
// The MouseDown handler reads this at each press, so a test sets it before pressing to decide
// whether the canvas keeps the press.
bool takePress = false;

class Sketch : public WindowClass<Sketch> {
 public:
  Canvas* Pad = nullptr;

 protected:
  void Layout() override {
    SetWidth(100);
    SetHeight(80);
  }
  void CreateControls() override {
    Pad = &Create<Canvas>("Pad", {10, 20, 40, 30});
    // The 5 by 5 square covers canvas points 30 to 34 across and 20 to 24 down, which is where the
    // first test samples (32, 22).
    Pad->Paint = [](Graphics& g) {
      g.ForeColor(RGB(0, 0, 255));
      g.FillRect(30, 20, 5, 5);
    };
    Pad->MouseDown = [](int x, int y) {
      events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
      return takePress;
    };
    Pad->MouseDrag = [](int x, int y) { events.push_back("drag " + std::to_string(x) + "," + std::to_string(y)); };
    Pad->MouseUp = [](int x, int y) { events.push_back("up " + std::to_string(x) + "," + std::to_string(y)); };
  }
  bool Event_MouseDown(int x, int y) override {
    events.push_back("window " + std::to_string(x) + "," + std::to_string(y));
    return false;
  }
};

void Mouse(QWidget* widget, QEvent::Type type, int x, int y, Qt::MouseButtons held) {
  const QPointF at(x, y);
  // The button that changed is always LeftButton, and held gives the buttons still down after the
  // event, so a release passes NoButton.
  QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

void PressDragRelease(Canvas& canvas) {
  QWidget* w = canvas.Widget();
  Mouse(w, QEvent::MouseButtonPress, 2, 3, Qt::LeftButton);
  Mouse(w, QEvent::MouseMove, 6, 3, Qt::LeftButton);
  Mouse(w, QEvent::MouseButtonRelease, 7, 4, Qt::NoButton);
}
}  // namespace

TEST_F(CanvasTest, DrawsTheBackdropUnscaledThenItsPaintEvent) {
  Sketch* sketch = Sketch::ImplicitInstance();
  auto backdrop = NewPicture(10, 10, 32);
  backdrop->Graphics().ForeColor(RGB(255, 0, 0));
  backdrop->Graphics().FillRect(0, 0, 10, 10);
  sketch->Pad->SetBackdrop(backdrop);
  const QImage shot = sketch->Pad->Widget()->grab().toImage();
  // (9, 9) is the backdrop's last pixel, and (12, 12) lies outside a 10 by 10 picture on a 40 by
  // 30 canvas.
  EXPECT_EQ(shot.pixelColor(9, 9), QColor(255, 0, 0));
  EXPECT_NE(shot.pixelColor(12, 12), QColor(255, 0, 0));  // not stretched over the canvas
  EXPECT_EQ(shot.pixelColor(32, 22), QColor(0, 0, 255));
}

TEST_F(CanvasTest, ATakenPressGetsTheDragsAndTheReleaseOthersGoToTheWindow) {
  Sketch* sketch = Sketch::ImplicitInstance();
  events.clear();
  takePress = true;
  PressDragRelease(*sketch->Pad);
  EXPECT_EQ(events, (std::vector<std::string>{"down 2,3", "drag 6,3", "up 7,4"}));

  events.clear();
  takePress = false;
  PressDragRelease(*sketch->Pad);
  // The canvas logs the press it declines, and the press then reaches the window shifted by the
  // canvas origin: (2, 3) plus (10, 20) gives (12, 23). The move and the release log nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"down 2,3", "window 12,23"}));
}

// The canvas repeats its drag event at the pointer's last position while a taken press lasts, so that what
// follows the pointer keeps going when the pointer stands still.
TEST_F(CanvasTest, AHeldPressRepeatsTheDragAtTheLastPositionUntilItsRelease) {
  Canvas& pad = *Sketch::ImplicitInstance()->Pad;
  QWidget* w = pad.Widget();
  // Keeps only the lines that begin with "drag ", because the handlers also log presses and
  // releases.
  const auto drags = [] {
    std::vector<std::string> only;
    for (const std::string& e : events)
      if (e.rfind("drag ", 0) == 0) only.push_back(e);
    return only;
  };
  events.clear();
  takePress = true;
  Mouse(w, QEvent::MouseButtonPress, 2, 3, Qt::LeftButton);
  // Two repeats before any move replay the press point (2, 3). The move logs (6, 4), one repeat
  // replays it, and the repeat after the release adds nothing, which makes four drags.
  pad.RepeatDrag();
  pad.RepeatDrag();
  Mouse(w, QEvent::MouseMove, 6, 4, Qt::LeftButton);
  pad.RepeatDrag();
  Mouse(w, QEvent::MouseButtonRelease, 7, 5, Qt::NoButton);
  pad.RepeatDrag();
  EXPECT_EQ(drags(), (std::vector<std::string>{"drag 2,3", "drag 2,3", "drag 6,4", "drag 6,4"}));

  // A press the canvas did not take gets no drags, repeated or not.
  events.clear();
  takePress = false;
  Mouse(w, QEvent::MouseButtonPress, 2, 3, Qt::LeftButton);
  pad.RepeatDrag();
  Mouse(w, QEvent::MouseMove, 6, 4, Qt::LeftButton);
  Mouse(w, QEvent::MouseButtonRelease, 7, 5, Qt::NoButton);
  EXPECT_TRUE(drags().empty());
}
