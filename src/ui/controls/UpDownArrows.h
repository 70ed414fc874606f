#pragma once
// UpDownArrows: a pair of small arrow buttons, one above the other, with an Up and a Down event.
#include <functional>

#include "ui/window/Control.h"

class QToolButton;

struct UpDownArrowsState {
  bool acceptFocus = false;
  bool operator==(const UpDownArrowsState&) const = default;
};

class UpDownArrows : public ControlWithState<UpDownArrows, UpDownArrowsState> {
 public:
  explicit UpDownArrows(const ControlSite& site);

  bool AcceptFocus() const { return Now().acceptFocus; }
  void SetAcceptFocus(bool on);

  // Press an arrow as a click does (nothing when disabled).
  void PushUp();
  void PushDown();

  std::function<void()> Up;
  std::function<void()> Down;

 private:
  friend ControlWithState;
  void Show(const UpDownArrowsState& was);

  QToolButton* up_;
  QToolButton* down_;
};
