/*
 * Wraps a slider widget whose range, steps and live-scroll setting come from the kept state, while
 * its value lives only in the widget. Held and Hold read and restore that value, and every value
 * change reaches ValueChanged through the widget's signal.
 */
#include "ui/controls/Slider.h"

#include <algorithm>
#include <cstdlib>

#include <QResizeEvent>
#include <QSlider>

namespace {
// Lies along its longer side.
class SliderWidget : public QSlider {
 protected:
  void resizeEvent(QResizeEvent* event) override {
    // The orientation follows the shape on every resize: 30 wide by 200 tall turns vertical.
    setOrientation(event->size().height() > event->size().width() ? Qt::Vertical : Qt::Horizontal);
    QSlider::resizeEvent(event);
  }
};
}  // namespace

Slider::Slider(const ControlSite& site) : ControlWithState(site), slider_(new SliderWidget) {
  slider_->setOrientation(Qt::Horizontal);
  slider_->setRange(Now().minimum, Now().maximum);
  slider_->setSingleStep(Now().lineStep);
  slider_->setPageStep(Now().pageStep);
  slider_->setTracking(Now().liveScroll);
  Attach(slider_);
  // Connected after the initial settings, so the setup itself fires nothing.
  QObject::connect(slider_, &QSlider::valueChanged, Context(), [this] { Fire(ValueChanged, "ValueChanged"); });
}

// Each end moves the other along when it passes it, as Qt's range does.
void Slider::SetMinimum(int minimum) {
  ChangeState([&](SliderState& state) {
    state.minimum = minimum;
    // With range 0..100, SetMinimum(150) gives 150..150.
    state.maximum = std::max(state.maximum, minimum);
  });
}
void Slider::SetMaximum(int maximum) {
  ChangeState([&](SliderState& state) {
    state.maximum = maximum;
    state.minimum = std::min(state.minimum, maximum);
  });
}

int Slider::Value() const { return slider_->value(); }
void Slider::SetValue(int value) { slider_->setValue(value); }

// Qt keeps a step without its sign.
void Slider::SetLineStep(int step) {
  // SetLineStep(-5) keeps 5.
  ChangeState([&](SliderState& state) { state.lineStep = std::abs(step); });
}
void Slider::SetPageStep(int step) {
  ChangeState([&](SliderState& state) { state.pageStep = std::abs(step); });
}
void Slider::SetLiveScroll(bool on) {
  ChangeState([&](SliderState& state) { state.liveScroll = on; });
}

// A narrower range limits the value, which fires ValueChanged as the widget's own change.
void Slider::Show(const SliderState& was) {
  const SliderState& now = Now();
  // The range is reset only when an end changed, and setRange pulls the value inside it.
  if (now.minimum != was.minimum || now.maximum != was.maximum) slider_->setRange(now.minimum, now.maximum);
  if (now.lineStep != was.lineStep) slider_->setSingleStep(now.lineStep);
  if (now.pageStep != was.pageStep) slider_->setPageStep(now.pageStep);
  if (now.liveScroll != was.liveScroll) slider_->setTracking(now.liveScroll);
}

void Slider::Hold(int value) {
  // Setting only on a difference keeps a renew that finds the same value from firing ValueChanged.
  if (Value() != value) SetValue(value);
}
