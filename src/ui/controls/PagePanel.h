#pragma once
// PagePanel: a panel of pages without tabs (one until PanelCount says otherwise). Value (from 0) chooses the page
// shown; only the controls of that page are visible. A value that names no page changes nothing.
#include "ui/window/Control.h"
#include "ui/controls/PanelPages.h"

class PagePanel : public Control {
 public:
  explicit PagePanel(const ControlSite& site);

  int PanelCount() const { return pages_.Count(); }
  void SetPanelCount(int count);
  int Value() const { return value_; }
  void SetValue(int value);

  // Page `page` (from 1); pages beyond PanelCount never show.
  QWidget* ChildArea(int page) const override;

  std::function<void()> Snapshot() override;

 private:
  mutable PanelPages pages_;
  int value_ = 0;
};
