#include "ui/controls/PagePanel.h"

#include <algorithm>

PagePanel::PagePanel(const ControlSite& site) : Control(site) {
  Attach(pages_.Panel());
  pages_.SetCount(1);
  pages_.Show(value_);
}

void PagePanel::SetPanelCount(int count) {
  pages_.SetCount(count);
  value_ = std::clamp(value_, 0, std::max(PanelCount() - 1, 0));
  pages_.Show(value_);
}

void PagePanel::SetValue(int value) {
  if (value < 0 || value >= PanelCount()) return;
  value_ = value;
  pages_.Show(value);
}

QWidget* PagePanel::ChildArea(int page) const { return pages_.Page(page); }

std::function<void()> PagePanel::Snapshot() {
  return [this, common = SnapshotCommon(), count = PanelCount(), value = value_] {
    common();
    if (PanelCount() != count) SetPanelCount(count);
    if (value_ != value) SetValue(value);
  };
}
