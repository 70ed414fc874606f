/*
 * Drives a Qt timer from the kept mode and period. Every shown state change restarts it, Off
 * leaves it stopped, and each timeout goes through Fire to Action.
 */
#include "ui/controls/Timer.h"

#include <QTimer>

Timer::Timer(const ControlSite& site) : ControlWithState(site), timer_(new QTimer(Context())) {
  QObject::connect(timer_, &QTimer::timeout, Context(), [this] { Fire(); });
}

void Timer::SetMode(RunMode mode) {
  const bool same = Now().mode == mode;
  ChangeState([&](TimerState& state) { state.mode = mode; });
  // With the same mode the state does not differ, so Restart is called here to start the period
  // again.
  if (same) Restart();
}

void Timer::SetPeriod(int milliseconds) {
  const bool same = Now().period == milliseconds;
  ChangeState([&](TimerState& state) { state.period = milliseconds; });
  if (same) Restart();
}

void Timer::Show(const TimerState&) { Restart(); }

void Timer::Restart() {
  // Stopping first makes every start begin a full period anew.
  timer_->stop();
  if (Now().mode == RunMode::Off) return;
  timer_->setSingleShot(Now().mode == RunMode::Single);
  timer_->start(Now().period);
}

bool Timer::Running() const { return timer_->isActive(); }

void Timer::Fire() {
  // A single-shot timer is set off before Action runs, so Action sees it off and may start it
  // again.
  if (Now().mode == RunMode::Single) ChangeState([](TimerState& state) { state.mode = RunMode::Off; });
  Control::Fire(Action, "Action");
}

void Timer::WindowClosing() {
  ChangeState([](TimerState& state) { state.mode = RunMode::Off; });
}
