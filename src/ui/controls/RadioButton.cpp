#include "ui/controls/RadioButton.h"

#include <QRadioButton>

RadioButton::RadioButton(const ControlSite& site) : Control(site), button_(new QRadioButton) {
  // Qt groups auto-exclusive buttons by their parent widget: the container or the panel page holding them.
  button_->setAutoExclusive(true);
  Attach(button_);
  QObject::connect(button_, &QRadioButton::toggled, Context(), [this](bool on) {
    if (on) Fire(Action, "Action");
  });
}

std::string RadioButton::Caption() const { return button_->text().toStdString(); }
void RadioButton::SetCaption(const std::string& caption) { button_->setText(QString::fromStdString(caption)); }

bool RadioButton::Value() const { return button_->isChecked(); }

void RadioButton::SetValue(bool selected) {
  if (selected || !button_->isChecked()) {
    button_->setChecked(selected);
    return;
  }
  // An exclusive group refuses to clear its checked button.
  button_->setAutoExclusive(false);
  button_->setChecked(false);
  button_->setAutoExclusive(true);
}

bool RadioButton::Press() { return Click(button_); }

// Qt keeps where Tab enters a group in the buttons' focus policies: the button of the group that last had the focus
// takes Tab, the others lose it. A new window's group has not been entered yet.
std::function<void()> RadioButton::Snapshot() {
  return [this, common = SnapshotCommon(), caption = Caption(), value = Value(), policy = button_->focusPolicy()] {
    common();
    if (Caption() != caption) SetCaption(caption);
    if (Value() != value) SetValue(value);
    button_->setFocusPolicy(policy);
  };
}
