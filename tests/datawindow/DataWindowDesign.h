#pragma once
// The data window as designed: built with its controls and bindings but without any Open event, so that checks on
// it hold whatever the Open steps later do; and what such checks ask of a control (its kind, its events bound, the
// panel page it shows on).
#include <string>
#include <utility>
#include <vector>

#include "datawindow/DataWindow.h"
#include "support/DovixTest.h"

class DataWindowDesignTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    w = DataWindow::DesignOnlyForTests();
  }
  void TearDown() override {
    w.reset();
    DovixTest::TearDown();
  }

  std::unique_ptr<DataWindow> w;
};

namespace datawindow_design {

// The design class of a control; the file-name labels count apart as "SchFName".
inline std::string KindOf(const Control& c) {
  if (c.Name() == "SchFName") return "SchFName";
  if (dynamic_cast<const StaticText*>(&c)) return "StaticText";
  if (dynamic_cast<const EditField*>(&c)) return "EditField";
  if (dynamic_cast<const PushButton*>(&c)) return "PushButton";
  if (dynamic_cast<const BevelButton*>(&c)) return "BevelButton";
  if (dynamic_cast<const CheckBox*>(&c)) return "CheckBox";
  if (dynamic_cast<const RadioButton*>(&c)) return "RadioButton";
  if (dynamic_cast<const PopupMenu*>(&c)) return "PopupMenu";
  if (dynamic_cast<const Listbox*>(&c)) return "Listbox";
  if (dynamic_cast<const TabPanel*>(&c)) return "TabPanel";
  if (dynamic_cast<const PagePanel*>(&c)) return "PagePanel";
  if (dynamic_cast<const GroupBox*>(&c)) return "GroupBox";
  if (dynamic_cast<const Separator*>(&c)) return "Separator";
  if (dynamic_cast<const Rectangle*>(&c)) return "Rectangle";
  if (dynamic_cast<const UpDownArrows*>(&c)) return "UpDownArrows";
  return "other";
}

// The events of the control that have a handler bound.
inline std::vector<std::string> BoundEvents(const Control& c) {
  std::vector<std::string> bound;
  auto note = [&](const auto& event, const char* name) {
    if (event) bound.emplace_back(name);
  };
  note(c.Open, "Open");
  if (auto* x = dynamic_cast<const PushButton*>(&c)) note(x->Action, "Action");
  if (auto* x = dynamic_cast<const BevelButton*>(&c)) note(x->Action, "Action");
  if (auto* x = dynamic_cast<const CheckBox*>(&c)) note(x->Action, "Action");
  if (auto* x = dynamic_cast<const RadioButton*>(&c)) note(x->Action, "Action");
  if (auto* x = dynamic_cast<const PopupMenu*>(&c)) note(x->Change, "Change");
  if (auto* x = dynamic_cast<const TabPanel*>(&c)) note(x->Change, "Change");
  if (auto* x = dynamic_cast<const Listbox*>(&c)) {
    note(x->Change, "Change");
    note(x->SortColumn, "SortColumn");
    note(x->CompareRows, "CompareRows");
    note(x->RowsReordered, "RowsReordered");
  }
  if (auto* x = dynamic_cast<const EditField*>(&c)) {
    note(x->TextChange, "TextChange");
    note(x->SelChange, "SelChange");
    note(x->GotFocus, "GotFocus");
    note(x->LostFocus, "LostFocus");
    note(x->KeyDown, "KeyDown");
  }
  if (auto* x = dynamic_cast<const Rectangle*>(&c)) note(x->MouseDown, "MouseDown");
  if (auto* x = dynamic_cast<const UpDownArrows*>(&c)) {
    note(x->Up, "Up");
    note(x->Down, "Down");
  }
  return bound;
}

// The innermost tab or page panel holding the control (through its group boxes), with the design page (from 1) the
// control lies on; null and 0 for the window's own tab panel.
inline std::pair<const Control*, int> PanelPageOf(const Control& c) {
  for (const Control* at = &c; at->Container(); at = at->Container()) {
    const Control* box = at->Container();
    if (dynamic_cast<const TabPanel*>(box) || dynamic_cast<const PagePanel*>(box)) return {box, at->Page()};
  }
  return {nullptr, 0};
}

// Whether the control shows with the panels' current pages: every panel up its chain shows the page it lies on.
inline bool ShowsWithCurrentPages(const Control& c) {
  for (const Control* at = &c; at->Container(); at = at->Container()) {
    const Control* box = at->Container();
    if (auto* tabs = dynamic_cast<const TabPanel*>(box); tabs && at->Page() != tabs->Value() + 1) return false;
    if (auto* pages = dynamic_cast<const PagePanel*>(box); pages && at->Page() != pages->Value() + 1) return false;
  }
  return true;
}

}  // namespace datawindow_design
