#include "ui/controls/BevelButton.h"

#include <QPushButton>
#include <QSignalBlocker>

BevelButton::BevelButton(const ControlSite& site) : ControlWithState(site), button_(new QPushButton) {
  button_->setAutoDefault(false);
  Attach(button_);
  // So that the pressed state shows; a push button keeps it through a click. Accessibility clients still meet a
  // push button (see Accessible), which the checkable widget alone would hide behind a check box.
  button_->setCheckable(true);
  QObject::connect(button_, &QPushButton::clicked, Context(), [this] {
    if (Now().type == Type::Push) SetValue(Now().pushedValue);
    Fire(Action, "Action");
  });
}

void BevelButton::SetCaption(const std::string& caption) {
  ChangeState([&](BevelButtonState& state) { state.caption = caption; });
}

void BevelButton::SetButtonType(Type type) {
  ChangeState([&](BevelButtonState& state) { state.type = type; });
}

bool BevelButton::Value() const { return button_->isChecked(); }

void BevelButton::SetValue(bool pressed) {
  ChangeState([&](BevelButtonState& state) { state.pushedValue = pressed; });
  Hold(pressed);
}

// A toggle button's pressed state is the user's; code and a push button's click set it without an event.
void BevelButton::Hold(bool pressed) {
  const QSignalBlocker quiet(button_);
  button_->setChecked(pressed);
}

void BevelButton::SetAcceptFocus(bool on) {
  ChangeState([&](BevelButtonState& state) { state.acceptFocus = on; });
}

void BevelButton::SetBevel(BevelStyle bevel) {
  ChangeState([&](BevelButtonState& state) { state.bevel = bevel; });
}
void BevelButton::SetCaptionAlign(CaptionAlignment align) {
  ChangeState([&](BevelButtonState& state) { state.captionAlign = align; });
}
void BevelButton::SetCaptionPlacement(CaptionPosition placement) {
  ChangeState([&](BevelButtonState& state) { state.captionPlacement = placement; });
}

// The pressed state is the widget's own (Hold); the type and the face values tell Qt nothing.
void BevelButton::Show(const BevelButtonState& was) {
  const BevelButtonState& now = Now();
  if (now.caption != was.caption) button_->setText(QString::fromStdString(now.caption));
  if (now.acceptFocus != was.acceptFocus) button_->setFocusPolicy(now.acceptFocus ? Qt::StrongFocus : Qt::NoFocus);
}

bool BevelButton::Press() { return Click(button_); }
