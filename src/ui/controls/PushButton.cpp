#include "ui/controls/PushButton.h"

#include <QPushButton>

PushButton::PushButton(const ControlSite& site) : Control(site), button_(new QPushButton) {
  button_->setAutoDefault(false);
  Attach(button_);
  QObject::connect(button_, &QPushButton::clicked, Context(), [this] { Fire(Action, "Action"); });
}

std::string PushButton::Caption() const { return button_->text().toStdString(); }
void PushButton::SetCaption(const std::string& caption) { button_->setText(QString::fromStdString(caption)); }

void PushButton::SetDefault(bool on) {
  default_ = on;
  button_->setDefault(on);  // the look only; Return is routed by the layer
}

void PushButton::SetCancel(bool on) { cancel_ = on; }

bool PushButton::Press() { return Click(button_); }

std::function<void()> PushButton::Snapshot() {
  return [this, common = SnapshotCommon(), caption = Caption(), isDefault = default_, cancel = cancel_] {
    common();
    if (Caption() != caption) SetCaption(caption);
    if (default_ != isDefault) SetDefault(isDefault);
    cancel_ = cancel;
  };
}
