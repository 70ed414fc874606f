#pragma once
// PushButton: a push button with a caption. The default button answers Return/Enter and the cancel button
// Escape (see KeyRouter); a focused button never becomes the default one.
#include <functional>
#include <string>

#include "ui/window/Control.h"

class QPushButton;

struct PushButtonState {
  std::string caption;
  bool isDefault = false;
  bool cancel = false;
  bool operator==(const PushButtonState&) const = default;
};

class PushButton : public ControlWithState<PushButton, PushButtonState> {
 public:
  explicit PushButton(const ControlSite& site);

  const std::string& Caption() const { return Now().caption; }
  void SetCaption(const std::string& caption);
  bool Default() const { return Now().isDefault; }
  void SetDefault(bool on);
  bool Cancel() const { return Now().cancel; }
  void SetCancel(bool on);

  // Presses the button as a click does (nothing when it is disabled).
  void Push() { Press(); }
  bool Press() override;

  std::function<void()> Action;

 private:
  friend ControlWithState;
  void Show(const PushButtonState& was);

  QPushButton* button_;
};
