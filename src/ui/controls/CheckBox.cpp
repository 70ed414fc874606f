#include "ui/controls/CheckBox.h"

#include <QCheckBox>

CheckBox::CheckBox(const ControlSite& site) : ControlWithState(site), box_(new QCheckBox) {
  Attach(box_);
  // toggled comes from clicks and from setChecked alike, and only on a real change.
  QObject::connect(box_, &QCheckBox::toggled, Context(), [this] { Fire(Action, "Action"); });
}

void CheckBox::SetCaption(const std::string& caption) {
  ChangeState([&](CheckBoxState& state) { state.caption = caption; });
}

void CheckBox::Show(const CheckBoxState&) { box_->setText(QString::fromStdString(Now().caption)); }

bool CheckBox::Value() const { return box_->isChecked(); }
void CheckBox::SetValue(bool checked) { box_->setChecked(checked); }

bool CheckBox::Press() { return Click(box_); }
