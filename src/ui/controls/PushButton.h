#pragma once
// PushButton: a push button with a caption. The default button answers Return/Enter and the cancel button
// Escape (see KeyRouter); a focused button never becomes the default one.
#include <functional>
#include <string>

#include "ui/window/Control.h"

class QPushButton;

class PushButton : public Control {
 public:
  explicit PushButton(const ControlSite& site);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Default() const { return default_; }
  void SetDefault(bool on);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool on);

  // Presses the button as a click does (nothing when it is disabled).
  void Push() { Press(); }
  bool Press() override;

  std::function<void()> Action;

  std::function<void()> Snapshot() override;

 private:
  QPushButton* button_;
  bool default_ = false;
  bool cancel_ = false;
};
