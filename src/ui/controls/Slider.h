#pragma once
// Slider: a horizontal slider (vertical when taller than wide) over Minimum..Maximum. ValueChanged follows every
// change of Value: dragged (while dragging with LiveScroll, else when released), stepped, or set by code. A value
// outside the range is limited to it, and narrowing the range limits the value too.
#include <functional>

#include "ui/window/Control.h"

class QSlider;

struct SliderState {
  int minimum = 0, maximum = 100;
  int lineStep = 1, pageStep = 10;
  bool liveScroll = true;
  bool operator==(const SliderState&) const = default;
};

class Slider : public ControlWithState<Slider, SliderState> {
 public:
  explicit Slider(const ControlSite& site);

  int Minimum() const { return Now().minimum; }
  void SetMinimum(int minimum);
  int Maximum() const { return Now().maximum; }
  void SetMaximum(int maximum);
  int Value() const;
  void SetValue(int value);
  int LineStep() const { return Now().lineStep; }
  void SetLineStep(int step);
  int PageStep() const { return Now().pageStep; }
  void SetPageStep(int step);
  bool LiveScroll() const { return Now().liveScroll; }
  void SetLiveScroll(bool on);

  std::function<void()> ValueChanged;

 private:
  friend ControlWithState;
  void Show(const SliderState& was);
  int Held() const { return Value(); }
  void Hold(int value);

  QSlider* slider_;
};
