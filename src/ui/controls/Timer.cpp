#include "ui/controls/Timer.h"

#include <QTimer>

Timer::Timer(const ControlSite& site) : Control(site), timer_(new QTimer(Context())) {
  QObject::connect(timer_, &QTimer::timeout, Context(), [this] { Fire(); });
}

void Timer::SetMode(RunMode mode) {
  mode_ = mode;
  Restart();
}

void Timer::SetPeriod(int milliseconds) {
  period_ = milliseconds;
  Restart();
}

void Timer::Restart() {
  timer_->stop();
  if (mode_ == RunMode::Off) return;
  timer_->setSingleShot(mode_ == RunMode::Single);
  timer_->start(period_);
}

bool Timer::Running() const { return timer_->isActive(); }

void Timer::Fire() {
  if (mode_ == RunMode::Single) {
    mode_ = RunMode::Off;
    timer_->stop();
  }
  Control::Fire(Action, "Action");
}

void Timer::WindowClosing() {
  mode_ = RunMode::Off;
  timer_->stop();
}

std::function<void()> Timer::Snapshot() {
  return [this, common = SnapshotCommon(), mode = mode_, period = period_] {
    common();
    if (period_ != period) SetPeriod(period);
    SetMode(mode);
  };
}
