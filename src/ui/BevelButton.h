#pragma once
// BevelButton: a button with a bevelled face. ButtonType 0 is a push button; 1 a toggle that flips its pressed
// state (Value) before Action runs. Setting Value by code shows the state and fires nothing.
#include <functional>
#include <string>

#include "ui/Control.h"

class QPushButton;

class BevelButton : public Control {
 public:
  explicit BevelButton(const ControlSite& site);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  int ButtonType() const { return buttonType_; }
  void SetButtonType(int type);  // 0 push, 1 toggle
  bool Value() const;
  void SetValue(bool pressed);
  bool AcceptFocus() const { return acceptFocus_; }
  void SetAcceptFocus(bool on);
  // Look of the face (kept for the design; Qt draws one style).
  int Bevel = 0;
  int CaptionAlign = 3;
  int CaptionPlacement = 1;

  void Push() { Press(); }
  bool Press() override;

  std::function<void()> Action;

 private:
  QPushButton* button_;
  int buttonType_ = 0;
  bool pushedValue_ = false;  // a push button's pressed state, set only by code
  bool acceptFocus_ = true;
};
