#include "ui/controls/RadioButton.h"

#include <QRadioButton>

RadioButton::RadioButton(const ControlSite& site) : ControlWithState(site), button_(new QRadioButton) {
  // Qt groups auto-exclusive buttons by their parent widget: the container or the panel page holding them.
  button_->setAutoExclusive(true);
  Attach(button_);
  QObject::connect(button_, &QRadioButton::toggled, Context(), [this](bool on) {
    if (on) Fire(Action, "Action");
  });
}

void RadioButton::SetCaption(const std::string& caption) {
  ChangeState([&](RadioButtonState& state) { state.caption = caption; });
}

void RadioButton::Show(const RadioButtonState&) { button_->setText(QString::fromStdString(Now().caption)); }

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
RadioButton::Selection RadioButton::Held() const { return {Value(), static_cast<int>(button_->focusPolicy())}; }

void RadioButton::Hold(const Selection& selection) {
  if (Value() != selection.selected) SetValue(selection.selected);
  button_->setFocusPolicy(static_cast<Qt::FocusPolicy>(selection.focusPolicy));
}
