#include "ui/controls/BevelButton.h"

#include <QPushButton>
#include <QSignalBlocker>

BevelButton::BevelButton(const ControlSite& site) : Control(site), button_(new QPushButton) {
  button_->setAutoDefault(false);
  Attach(button_);
  // So that the pressed state shows; a push button keeps it through a click. Accessibility clients still meet a
  // push button (see Accessible), which the checkable widget alone would hide behind a check box.
  button_->setCheckable(true);
  QObject::connect(button_, &QPushButton::clicked, Context(), [this] {
    if (buttonType_ == Type::Push) SetValue(pushedValue_);
    Fire(Action, "Action");
  });
}

std::string BevelButton::Caption() const { return button_->text().toStdString(); }
void BevelButton::SetCaption(const std::string& caption) { button_->setText(QString::fromStdString(caption)); }

void BevelButton::SetButtonType(Type type) { buttonType_ = type; }

bool BevelButton::Value() const { return button_->isChecked(); }

void BevelButton::SetValue(bool pressed) {
  pushedValue_ = pressed;
  const QSignalBlocker quiet(button_);
  button_->setChecked(pressed);
}

void BevelButton::SetAcceptFocus(bool on) {
  acceptFocus_ = on;
  button_->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

bool BevelButton::Press() { return Click(button_); }

std::function<void()> BevelButton::Snapshot() {
  return [this, common = SnapshotCommon(), caption = Caption(), type = buttonType_, value = Value(),
          pushed = pushedValue_, acceptFocus = acceptFocus_, bevel = Bevel, align = CaptionAlign,
          placement = CaptionPlacement] {
    common();
    if (Caption() != caption) SetCaption(caption);
    buttonType_ = type;
    if (Value() != value) SetValue(value);
    pushedValue_ = pushed;
    if (acceptFocus_ != acceptFocus) SetAcceptFocus(acceptFocus);
    Bevel = bevel;
    CaptionAlign = align;
    CaptionPlacement = placement;
  };
}
