#pragma once
// PagePanel: a panel of pages without tabs (one until PanelCount says otherwise). Value (from 0) chooses the page
// shown; only the controls of that page are visible. A value that names no page changes nothing.
#include "ui/controls/PanelPages.h"
#include "ui/window/Control.h"

struct PagePanelState {
  int count = 1;
  int value = 0;  // only code chooses the page
  bool operator==(const PagePanelState&) const = default;
};

class PagePanel : public ControlWithState<PagePanel, PagePanelState> {
 public:
  explicit PagePanel(const ControlSite& site);

  int PanelCount() const { return Now().count; }
  void SetPanelCount(int count);
  int Value() const { return Now().value; }
  void SetValue(int value);

  // Page `page` (from 1); pages beyond PanelCount never show.
  QWidget* ChildArea(int page) const override;

 private:
  friend ControlWithState;
  void Show(const PagePanelState& was);

  mutable PanelPages pages_;
};
