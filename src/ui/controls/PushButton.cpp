#include "ui/controls/PushButton.h"

#include <QPushButton>

PushButton::PushButton(const ControlSite& site) : ControlWithState(site), button_(new QPushButton) {
  button_->setAutoDefault(false);
  Attach(button_);
  QObject::connect(button_, &QPushButton::clicked, Context(), [this] { Fire(Action, "Action"); });
}

void PushButton::SetCaption(const std::string& caption) {
  ChangeState([&](PushButtonState& state) { state.caption = caption; });
}

void PushButton::SetDefault(bool on) {
  ChangeState([&](PushButtonState& state) { state.isDefault = on; });
}

// Cancel is the layer's alone (Escape), nothing the widget shows.
void PushButton::SetCancel(bool on) {
  ChangeState([&](PushButtonState& state) { state.cancel = on; });
}

// Default is the look only; Return is routed by the layer.
void PushButton::Show(const PushButtonState& was) {
  const PushButtonState& now = Now();
  if (now.caption != was.caption) button_->setText(QString::fromStdString(now.caption));
  if (now.isDefault != was.isDefault) button_->setDefault(now.isDefault);
}

bool PushButton::Press() { return Click(button_); }
