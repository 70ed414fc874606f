#pragma once
// Separator: a thin line across its place, horizontal unless it is taller than wide.
#include "ui/window/Control.h"

class QFrame;

// A separator has nothing of its own that code sets: its common part is all.
struct SeparatorState {
  bool operator==(const SeparatorState&) const = default;
};

class Separator : public ControlWithState<Separator, SeparatorState> {
 public:
  explicit Separator(const ControlSite& site);

 private:
  friend ControlWithState;
  void Show(const SeparatorState&) {}

  QFrame* line_;
};
