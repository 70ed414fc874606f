#include <gtest/gtest.h>

#include "support/DovixTest.h"
#include "support/Input.h"
#include "ui/app/Harness.h"
#include "ui/controls/EditField.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/PushButton.h"
#include "ui/window/WindowClass.h"

using KeysTest = DovixTest;

namespace {
// OK is the window's default button, Cancel its cancel button; the box holds a field and its own default button.
class Keys : public WindowClass<Keys> {
 public:
  EditField* Outer = nullptr;
  EditField* Inner = nullptr;
  PushButton* Ok = nullptr;
  std::vector<std::string> pressed;

 protected:
  void Layout() override { SetFrame(FrameType::MovableModal); }
  void CreateControls() override {
    Outer = &Create<EditField>("Outer", {10, 10, 100, 20});
    auto& box = Create<GroupBox>("Box", {10, 40, 200, 80});
    Inner = &Create<EditField>("Inner", {20, 60, 100, 20}, &box);
    auto& calc = Create<PushButton>("Calc", {130, 60, 60, 20}, &box);
    calc.SetDefault(true);
    calc.Action = [this] { pressed.push_back("Calc"); };
    Ok = &Create<PushButton>("OK", {150, 130, 60, 20});
    Ok->SetDefault(true);
    Ok->Action = [this] { pressed.push_back("OK"); };
    auto& cancel = Create<PushButton>("Cancel", {80, 130, 60, 20});
    cancel.SetCancel(true);
    cancel.Action = [this] { pressed.push_back("Cancel"); };
  }
};

// A dialog with buttons that are neither default nor cancel.
class Plain : public WindowClass<Plain> {
 public:
  int presses = 0;

 protected:
  void Layout() override {
    SetFrame(FrameType::ModalDialog);
    SetCloseButton(false);
  }
  void CreateControls() override {
    auto& ok = Create<PushButton>("OK", {10, 10, 60, 20});
    ok.Action = [this] { ++presses; };
  }
};
}  // namespace

TEST_F(KeysTest, ReturnPressesTheDefaultButtonOfTheInnermostContainerHoldingTheFocus) {
  Keys* w = Keys::ImplicitInstance();
  w->Outer->SetFocus();
  Harness::PressKey(*w, "Return");
  w->Inner->SetFocus();
  Harness::PressKey(*w, "Enter");
  w->Ok->SetEnabled(false);
  w->Outer->SetFocus();
  Harness::PressKey(*w, "Return");  // a disabled default button does not answer
  EXPECT_EQ(w->pressed, (std::vector<std::string>{"OK", "Calc"}));
}

TEST_F(KeysTest, EscapeAndCtrlPeriodPressTheCancelButton) {
  Keys* w = Keys::ImplicitInstance();
  w->Inner->SetFocus();
  Harness::PressKey(*w, "Escape");
  Harness::PressKey(*w, "Ctrl+.");
  EXPECT_EQ(w->pressed, (std::vector<std::string>{"Cancel", "Cancel"}));
}

TEST_F(KeysTest, AWindowWithoutDefaultOrCancelButtonIgnoresThemAndStaysOpen) {
  Plain* w = Plain::ImplicitInstance();
  w->Control("OK")->SetFocus();  // a focused push button does not become the default one
  Harness::PressKey(*w, "Return");
  Harness::PressKey(*w, "Escape");
  Harness::CloseBox(*w);  // no close box: the window manager's request is ignored
  EXPECT_EQ(w->presses, 0);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(Plain::Existing(), w);
}
