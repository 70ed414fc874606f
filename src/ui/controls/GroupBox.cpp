#include "ui/controls/GroupBox.h"

#include <QGroupBox>

#include "ui/drawing/qt/BandedStyle.h"

GroupBox::GroupBox(const ControlSite& site) : Control(site), box_(new QGroupBox) {
  box_->setStyle(BandedStyle::Instance());
  Attach(box_);
}

std::string GroupBox::Caption() const { return box_->title().toStdString(); }
void GroupBox::SetCaption(const std::string& caption) { box_->setTitle(QString::fromStdString(caption)); }

QWidget* GroupBox::ChildArea(int) const { return box_; }

std::function<void()> GroupBox::Snapshot() {
  return [this, common = SnapshotCommon(), caption = Caption()] {
    common();
    if (Caption() != caption) SetCaption(caption);
  };
}
