#pragma once
// Separator: a thin line across its place, horizontal unless it is taller than wide.
#include "ui/window/Control.h"

class QFrame;

class Separator : public Control {
 public:
  explicit Separator(const ControlSite& site);

  std::function<void()> Snapshot() override;

 private:
  QFrame* line_;
};
