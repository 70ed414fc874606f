// The canvas repeats its drag event at the pointer's last position while a taken press lasts, so that what
// follows the pointer keeps going when the pointer stands still.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "support/DovixTest.h"
#include "ui/Canvas.h"
#include "ui/WindowClass.h"

using CanvasDragRepeatTest = DovixTest;

namespace {
std::vector<std::string> drags;
bool takeThePress = false;

class DragPad : public WindowClass<DragPad> {
 public:
  Canvas* Pad = nullptr;

 protected:
  void Layout() override {
    SetWidth(100);
    SetHeight(80);
  }
  void CreateControls() override {
    Pad = &Create<Canvas>("Pad", {10, 20, 40, 30});
    Pad->MouseDown = [](int, int) { return takeThePress; };
    Pad->MouseDrag = [](int x, int y) { drags.push_back(std::to_string(x) + "," + std::to_string(y)); };
  }
};

void Mouse(QWidget* widget, QEvent::Type type, int x, int y, Qt::MouseButtons held) {
  const QPointF at(x, y);
  QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}
}  // namespace

TEST_F(CanvasDragRepeatTest, AHeldPressRepeatsTheDragAtTheLastPositionUntilItsRelease) {
  Canvas& pad = *DragPad::ImplicitInstance()->Pad;
  QWidget* w = pad.Widget();
  drags.clear();
  takeThePress = true;
  Mouse(w, QEvent::MouseButtonPress, 2, 3, Qt::LeftButton);
  pad.RepeatDrag();
  pad.RepeatDrag();
  Mouse(w, QEvent::MouseMove, 6, 4, Qt::LeftButton);
  pad.RepeatDrag();
  Mouse(w, QEvent::MouseButtonRelease, 7, 5, Qt::NoButton);
  pad.RepeatDrag();
  EXPECT_EQ(drags, (std::vector<std::string>{"2,3", "2,3", "6,4", "6,4"}));

  // A press the canvas did not take gets no drags, repeated or not.
  drags.clear();
  takeThePress = false;
  Mouse(w, QEvent::MouseButtonPress, 2, 3, Qt::LeftButton);
  pad.RepeatDrag();
  Mouse(w, QEvent::MouseMove, 6, 4, Qt::LeftButton);
  Mouse(w, QEvent::MouseButtonRelease, 7, 5, Qt::NoButton);
  EXPECT_TRUE(drags.empty());
}
