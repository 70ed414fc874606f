#pragma once
// BevelButton: a button with a bevelled face. ButtonType Push is a push button; Toggle flips its pressed state
// (Value) before Action runs. Setting Value by code shows the state and fires nothing.
#include <functional>
#include <string>

#include "ui/window/Control.h"

class QPushButton;

class BevelButton : public Control {
 public:
  // The framework's design codes, in its order. Only the button type acts; the face values are kept for the
  // design, since Qt draws one style.
  enum class Type { Push, Toggle };
  enum class BevelStyle { Small, Normal, Large, Rounded, NoBevel, Round, LargeRound };
  enum class CaptionAlignment { FlushLeft, FlushRight, SystemDirection, Center };
  enum class CaptionPosition { SystemDirection, Normal, RightOfGraphic, LeftOfGraphic, BelowGraphic, AboveGraphic };

  explicit BevelButton(const ControlSite& site);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  Type ButtonType() const { return buttonType_; }
  void SetButtonType(Type type);
  bool Value() const;
  void SetValue(bool pressed);
  bool AcceptFocus() const { return acceptFocus_; }
  void SetAcceptFocus(bool on);
  // Look of the face (kept for the design; Qt draws one style).
  BevelStyle Bevel = BevelStyle::Small;
  CaptionAlignment CaptionAlign = CaptionAlignment::Center;
  CaptionPosition CaptionPlacement = CaptionPosition::Normal;

  void Push() { Press(); }
  bool Press() override;

  std::function<void()> Action;

  std::function<void()> Snapshot() override;

 private:
  QPushButton* button_;
  Type buttonType_ = Type::Push;
  bool pushedValue_ = false;  // a push button's pressed state, set only by code
  bool acceptFocus_ = true;
};
