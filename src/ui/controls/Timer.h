#pragma once
// Timer: fires Action after Period milliseconds: Mode Off, Single (once) or Multiple (again and again). It starts when its mode
// is set and stops when its window closes.
#include <functional>

#include "ui/window/Control.h"

class QTimer;

class Timer : public Control {
 public:
  explicit Timer(const ControlSite& site);

  enum class RunMode { Off, Single, Multiple };

  RunMode Mode() const { return mode_; }
  void SetMode(RunMode mode);
  int Period() const { return period_; }
  void SetPeriod(int milliseconds);
  bool Running() const;

  // Fires now, as when the period ends (a single-shot timer is then off).
  void Fire();

  std::function<void()> Action;

  void WindowClosing() override;

  std::function<void()> Snapshot() override;

 private:
  void Restart();

  QTimer* timer_;
  RunMode mode_ = RunMode::Off;
  int period_ = 1000;
};
