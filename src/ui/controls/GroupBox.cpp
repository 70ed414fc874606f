/*
 * A QGroupBox drawn with the shared banded style; SetCaption goes through the state, and Show
 * writes the current caption as its title.
 */
#include "ui/controls/GroupBox.h"

#include <QGroupBox>

#include "ui/drawing/qt/BandedStyle.h"

GroupBox::GroupBox(const ControlSite& site) : ControlWithState(site), box_(new QGroupBox) {
  box_->setStyle(BandedStyle::Instance());
  Attach(box_);
}

void GroupBox::SetCaption(const std::string& caption) {
  ChangeState([&](GroupBoxState& state) { state.caption = caption; });
}

void GroupBox::Show(const GroupBoxState&) { box_->setTitle(QString::fromStdString(Now().caption)); }

// Any page index gives the box itself.
QWidget* GroupBox::ChildArea(int) const { return box_; }
