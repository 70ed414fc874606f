#pragma once
// BevelButton: a button with a bevelled face. ButtonType Push is a push button; Toggle flips its pressed state
// (Value) before Action runs. Setting Value by code shows the state and fires nothing.
#include <functional>
#include <string>

#include "ui/window/Control.h"

class QPushButton;

// The framework's design codes, in its order. Only the button type acts; the face values are kept for the
// design, since Qt draws one style.
enum class BevelButtonType { Push, Toggle };
enum class BevelButtonStyle { Small, Normal, Large, Rounded, NoBevel, Round, LargeRound };
enum class BevelCaptionAlignment { FlushLeft, FlushRight, SystemDirection, Center };
enum class BevelCaptionPosition { SystemDirection, Normal, RightOfGraphic, LeftOfGraphic, BelowGraphic, AboveGraphic };

struct BevelButtonState {
  std::string caption;
  BevelButtonType type = BevelButtonType::Push;
  bool pushedValue = false;  // a push button's pressed state, set only by code
  bool acceptFocus = true;
  BevelButtonStyle bevel = BevelButtonStyle::Small;
  BevelCaptionAlignment captionAlign = BevelCaptionAlignment::Center;
  BevelCaptionPosition captionPlacement = BevelCaptionPosition::Normal;
  bool operator==(const BevelButtonState&) const = default;
};

class BevelButton : public ControlWithState<BevelButton, BevelButtonState> {
 public:
  using Type = BevelButtonType;
  using BevelStyle = BevelButtonStyle;
  using CaptionAlignment = BevelCaptionAlignment;
  using CaptionPosition = BevelCaptionPosition;

  explicit BevelButton(const ControlSite& site);

  const std::string& Caption() const { return Now().caption; }
  void SetCaption(const std::string& caption);
  Type ButtonType() const { return Now().type; }
  void SetButtonType(Type type);
  bool Value() const;
  void SetValue(bool pressed);
  bool AcceptFocus() const { return Now().acceptFocus; }
  void SetAcceptFocus(bool on);
  // Look of the face (kept for the design; Qt draws one style).
  BevelStyle Bevel() const { return Now().bevel; }
  void SetBevel(BevelStyle bevel);
  CaptionAlignment CaptionAlign() const { return Now().captionAlign; }
  void SetCaptionAlign(CaptionAlignment align);
  CaptionPosition CaptionPlacement() const { return Now().captionPlacement; }
  void SetCaptionPlacement(CaptionPosition placement);

  void Push() { Press(); }
  bool Press() override;

  std::function<void()> Action;

 private:
  friend ControlWithState;
  void Show(const BevelButtonState& was);
  bool Held() const { return Value(); }
  void Hold(bool pressed);

  QPushButton* button_;
};
