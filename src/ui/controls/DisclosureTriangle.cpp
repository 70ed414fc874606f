/*
 * Wraps a checkable tool button whose checked state is the triangle's value; each toggle, by a
 * click or by SetValue, turns the arrow and fires Action.
 */
#include "ui/controls/DisclosureTriangle.h"

#include <QToolButton>

DisclosureTriangle::DisclosureTriangle(const ControlSite& site) : ControlWithState(site), button_(new QToolButton) {
  button_->setCheckable(true);
  button_->setAutoRaise(true);
  button_->setArrowType(Qt::RightArrow);
  button_->setFocusPolicy(Qt::NoFocus);
  Attach(button_);
  QObject::connect(button_, &QToolButton::toggled, Context(), [this](bool open) {
    button_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    Fire(Action, "Action");
  });
}

bool DisclosureTriangle::Value() const { return button_->isChecked(); }
void DisclosureTriangle::SetValue(bool open) { button_->setChecked(open); }

bool DisclosureTriangle::Press() { return Click(button_); }

void DisclosureTriangle::Hold(bool open) {
  // Writes the held value back only when it differs, so an equal value leaves the button and
  // Action untouched.
  if (Value() != open) SetValue(open);
}
