#pragma once
// Timer: fires Action after Period milliseconds: Mode 0 off, 1 once, 2 again and again. It starts when its mode
// is set and stops when its window closes.
#include <functional>

#include "ui/Control.h"

class QTimer;

class Timer : public Control {
 public:
  explicit Timer(const ControlSite& site);

  int Mode() const { return mode_; }
  void SetMode(int mode);
  int Period() const { return period_; }
  void SetPeriod(int milliseconds);
  bool Running() const;

  // Fires now, as when the period ends (a single-shot timer is then off).
  void Fire();

  std::function<void()> Action;

  void WindowClosing() override;

 private:
  void Restart();

  QTimer* timer_;
  int mode_ = 0;
  int period_ = 1000;
};
