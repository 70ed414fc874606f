#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "support/DovixTest.h"
#include "ui/controls/StaticText.h"
#include "ui/window/WindowClass.h"

namespace {
// A window whose four labels are locked to different edges, recording its resize events.
class Sized : public WindowClass<Sized> {
 public:
  std::vector<std::string> events;
  StaticText *TopLeft = nullptr, *Right = nullptr, *Bottom = nullptr, *Stretch = nullptr;

 protected:
  void Layout() override {
    SetWidth(300);
    SetHeight(200);
  }
  void CreateControls() override {
    TopLeft = &Create<StaticText>("TopLeft", {10, 10, 50, 20});
    TopLeft->SetLockLeft(true);
    TopLeft->SetLockTop(true);
    Right = &Create<StaticText>("Right", {200, 10, 50, 20});
    Right->SetLockRight(true);
    Bottom = &Create<StaticText>("Bottom", {10, 150, 50, 20});
    Bottom->SetLockBottom(true);
    Stretch = &Create<StaticText>("Stretch", {10, 50, 100, 50});
    for (auto set : {&Control::SetLockLeft, &Control::SetLockTop, &Control::SetLockRight, &Control::SetLockBottom})
      (Stretch->*set)(true);
  }
  void Event_Resizing() override { events.push_back("Resizing " + Size()); }
  void Event_Resized() override { events.push_back("Resized " + Size()); }

 private:
  std::string Size() const { return std::to_string(Width()) + "x" + std::to_string(Height()); }
};

using WindowResize = DovixTest;
}  // namespace

// The user's resize raises Resizing and Resized, and the controls follow the edges they are locked to; a size
// set by code raises neither, so a Resized that sets the size starts no loop.
TEST_F(WindowResize, OnlyTheUsersResizeRaisesTheEventsAndMovesLockedControls) {
  Sized& w = *Sized::ImplicitInstance();
  w.Show();
  QWidget* frame = w.Content()->window();
  frame->resize(frame->width() + 40, frame->height() + 30);
  EXPECT_EQ(w.events, (std::vector<std::string>{"Resizing 340x230", "Resized 340x230"}));
  EXPECT_EQ(w.TopLeft->Left(), 10);
  EXPECT_EQ(w.TopLeft->Top(), 10);
  EXPECT_EQ(w.Right->Left(), 240);
  EXPECT_EQ(w.Bottom->Top(), 180);
  EXPECT_EQ(w.Stretch->Width(), 140);
  EXPECT_EQ(w.Stretch->Height(), 80);

  w.events.clear();
  w.SetWidth(500);
  w.SetHeight(400);
  EXPECT_TRUE(w.events.empty());
  EXPECT_EQ(w.Content()->width(), 500);
  EXPECT_EQ(w.Right->Left(), 240);
  EXPECT_EQ(w.Stretch->Height(), 80);
}

// A minimum size holds the user's resize, a size set by code and a window manager that ignores it; a window smaller
// than a new minimum grows to it. Without a minimum, a window may be made as small as the user likes.
TEST_F(WindowResize, AMinimumSizeHoldsEveryResize) {
  Sized& w = *Sized::ImplicitInstance();
  w.Show();
  QWidget* frame = w.Content()->window();
  w.SetMinWidth(250);
  w.SetMinHeight(150);
  EXPECT_EQ(w.MinWidth(), 250);
  EXPECT_EQ(w.MinHeight(), 150);
  EXPECT_EQ(w.Width(), 300);

  frame->resize(frame->width() - 100, frame->height() - 100);
  EXPECT_EQ(w.Width(), 250);
  EXPECT_EQ(w.Height(), 150);
  EXPECT_EQ(w.Content()->width(), 250);
  EXPECT_EQ(w.Content()->height(), 150);
  EXPECT_EQ(w.events, (std::vector<std::string>{"Resizing 250x150", "Resized 250x150"}));
  EXPECT_EQ(w.Right->Left(), 150);  // followed the right edge by what it really moved

  // The platform window made smaller behind the widget's back, as a window manager may do.
  w.events.clear();
  frame->setMinimumSize(0, 0);
  frame->resize(200, frame->height());
  EXPECT_EQ(w.Width(), 250);
  EXPECT_EQ(w.Content()->width(), 250);
  EXPECT_TRUE(w.events.empty());

  w.SetWidth(100);
  EXPECT_EQ(w.Width(), 250);
  EXPECT_EQ(w.Content()->width(), 250);
  w.SetMinWidth(400);
  EXPECT_EQ(w.Width(), 400);
  EXPECT_EQ(w.Content()->width(), 400);

  w.SetMinWidth(0);
  w.SetMinHeight(0);
  w.events.clear();
  frame->resize(120, 90);
  EXPECT_EQ(w.Width(), 120);
  EXPECT_EQ(w.Height(), 90);
}
