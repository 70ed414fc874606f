#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "support/DovixTest.h"
#include "ui/StaticText.h"
#include "ui/WindowClass.h"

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
