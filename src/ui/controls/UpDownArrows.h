#pragma once
// UpDownArrows: a pair of small arrow buttons, one above the other, with an Up and a Down event.
#include <functional>

#include "ui/window/Control.h"

class QToolButton;

class UpDownArrows : public Control {
 public:
  explicit UpDownArrows(const ControlSite& site);

  bool AcceptFocus() const { return acceptFocus_; }
  void SetAcceptFocus(bool on);

  // Press an arrow as a click does (nothing when disabled).
  void PushUp();
  void PushDown();

  std::function<void()> Up;
  std::function<void()> Down;

  std::function<void()> Snapshot() override;

 private:
  QToolButton* up_;
  QToolButton* down_;
  bool acceptFocus_ = false;
};
