#pragma once
// Timer: fires Action after Period milliseconds: Mode Off, Single (once) or Multiple (again and again). It starts when its mode
// is set and stops when its window closes.
#include <functional>

#include "ui/window/Control.h"

class QTimer;

enum class TimerMode { Off, Single, Multiple };

struct TimerState {
  TimerMode mode = TimerMode::Off;
  int period = 1000;
  bool operator==(const TimerState&) const = default;
};

// It has no widget: its common part is only kept, for the renew.
class Timer : public ControlWithState<Timer, TimerState> {
 public:
  explicit Timer(const ControlSite& site);

  using RunMode = TimerMode;

  RunMode Mode() const { return Now().mode; }
  // Setting the mode or the period starts the period again, also when it is the one the timer has.
  void SetMode(RunMode mode);
  int Period() const { return Now().period; }
  void SetPeriod(int milliseconds);
  bool Running() const;

  // Fires now, as when the period ends (a single-shot timer is then off).
  void Fire();

  std::function<void()> Action;

  void WindowClosing() override;

 private:
  friend ControlWithState;
  void Show(const TimerState& was);
  void Restart();

  QTimer* timer_;
};
