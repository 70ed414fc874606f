/*
 * Keeps a page panel's count and chosen page as state and hands them to PanelPages; Show passes
 * the count on only when it changed, then always shows the chosen page.
 */
#include "ui/controls/PagePanel.h"

#include <algorithm>

PagePanel::PagePanel(const ControlSite& site) : ControlWithState(site) {
  Attach(pages_.Panel());
  pages_.SetCount(Now().count);
  pages_.Show(Now().value);
}

void PagePanel::SetPanelCount(int count) {
  ChangeState([&](PagePanelState& state) {
    state.count = std::max(count, 0);
    // Count 3 with value 5 gives value 2.
    state.value = std::clamp(state.value, 0, std::max(state.count - 1, 0));
  });
}

void PagePanel::SetValue(int value) {
  if (value < 0 || value >= PanelCount()) return;
  ChangeState([&](PagePanelState& state) { state.value = value; });
}

void PagePanel::Show(const PagePanelState& was) {
  if (was.count != Now().count) pages_.SetCount(Now().count);
  pages_.Show(Now().value);
}

QWidget* PagePanel::ChildArea(int page) const { return pages_.Page(page); }
