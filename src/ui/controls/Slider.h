#pragma once
// Slider: a horizontal slider (vertical when taller than wide) over Minimum..Maximum. ValueChanged follows every
// change of Value: dragged (while dragging with LiveScroll, else when released), stepped, or set by code. A value
// outside the range is limited to it, and narrowing the range limits the value too.
#include <functional>

#include "ui/window/Control.h"

class QSlider;

class Slider : public Control {
 public:
  explicit Slider(const ControlSite& site);

  int Minimum() const;
  void SetMinimum(int minimum);
  int Maximum() const;
  void SetMaximum(int maximum);
  int Value() const;
  void SetValue(int value);
  int LineStep() const;
  void SetLineStep(int step);
  int PageStep() const;
  void SetPageStep(int step);
  bool LiveScroll() const;
  void SetLiveScroll(bool on);

  std::function<void()> ValueChanged;

  std::function<void()> Snapshot() override;

 private:
  QSlider* slider_;
};
