#pragma once
// DisclosureTriangle: a small triangle that flips between closed (pointing right, Value false) and open (pointing
// down, Value true) at each click. Action follows every flip, by a click or by code, once; setting the value it
// has fires nothing.
#include <functional>

#include "ui/window/Control.h"

class QToolButton;

// Code sets nothing of the triangle but its value, which is the user's too.
struct DisclosureTriangleState {
  bool operator==(const DisclosureTriangleState&) const = default;
};

class DisclosureTriangle : public ControlWithState<DisclosureTriangle, DisclosureTriangleState> {
 public:
  explicit DisclosureTriangle(const ControlSite& site);

  bool Value() const;
  void SetValue(bool open);

  // Clicks the triangle (nothing when it is disabled).
  bool Press() override;

  std::function<void()> Action;

 private:
  friend ControlWithState;
  void Show(const DisclosureTriangleState&) {}
  bool Held() const { return Value(); }
  void Hold(bool open);

  QToolButton* button_;
};
