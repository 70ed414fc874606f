#include "ui/controls/CheckBox.h"

#include <QCheckBox>

CheckBox::CheckBox(const ControlSite& site) : Control(site), box_(new QCheckBox) {
  Attach(box_);
  // toggled comes from clicks and from setChecked alike, and only on a real change.
  QObject::connect(box_, &QCheckBox::toggled, Context(), [this] { Fire(Action, "Action"); });
}

std::string CheckBox::Caption() const { return box_->text().toStdString(); }
void CheckBox::SetCaption(const std::string& caption) { box_->setText(QString::fromStdString(caption)); }

bool CheckBox::Value() const { return box_->isChecked(); }
void CheckBox::SetValue(bool checked) { box_->setChecked(checked); }

bool CheckBox::Press() { return Click(box_); }

std::function<void()> CheckBox::Snapshot() {
  return [this, common = SnapshotCommon(), caption = Caption(), value = Value()] {
    common();
    if (Caption() != caption) SetCaption(caption);
    if (Value() != value) SetValue(value);
  };
}
