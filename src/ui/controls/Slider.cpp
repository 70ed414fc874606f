#include "ui/controls/Slider.h"

#include <QResizeEvent>
#include <QSlider>

namespace {
// Lies along its longer side.
class SliderWidget : public QSlider {
 protected:
  void resizeEvent(QResizeEvent* event) override {
    setOrientation(event->size().height() > event->size().width() ? Qt::Vertical : Qt::Horizontal);
    QSlider::resizeEvent(event);
  }
};
}  // namespace

Slider::Slider(const ControlSite& site) : Control(site), slider_(new SliderWidget) {
  slider_->setOrientation(Qt::Horizontal);
  slider_->setRange(0, 100);
  Attach(slider_);
  QObject::connect(slider_, &QSlider::valueChanged, Context(), [this] { Fire(ValueChanged, "ValueChanged"); });
}

int Slider::Minimum() const { return slider_->minimum(); }
void Slider::SetMinimum(int minimum) { slider_->setMinimum(minimum); }
int Slider::Maximum() const { return slider_->maximum(); }
void Slider::SetMaximum(int maximum) { slider_->setMaximum(maximum); }
int Slider::Value() const { return slider_->value(); }
void Slider::SetValue(int value) { slider_->setValue(value); }
int Slider::LineStep() const { return slider_->singleStep(); }
void Slider::SetLineStep(int step) { slider_->setSingleStep(step); }
int Slider::PageStep() const { return slider_->pageStep(); }
void Slider::SetPageStep(int step) { slider_->setPageStep(step); }
bool Slider::LiveScroll() const { return slider_->hasTracking(); }
void Slider::SetLiveScroll(bool on) { slider_->setTracking(on); }

std::function<void()> Slider::Snapshot() {
  return [this, common = SnapshotCommon(), minimum = Minimum(), maximum = Maximum(), value = Value(),
          line = LineStep(), page = PageStep(), live = LiveScroll()] {
    common();
    if (Minimum() != minimum) SetMinimum(minimum);
    if (Maximum() != maximum) SetMaximum(maximum);
    if (Value() != value) SetValue(value);
    if (LineStep() != line) SetLineStep(line);
    if (PageStep() != page) SetPageStep(page);
    if (LiveScroll() != live) SetLiveScroll(live);
  };
}
