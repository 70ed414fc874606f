/*
 * Records a dialog's design sizes once, then sizes the dialog from them for each message.
 */
#include "dialogs/MessageFit.h"

#include <algorithm>

#include "ui/controls/StaticText.h"
#include "ui/window/Control.h"
#include "ui/window/Window.h"

namespace MessageFit {
Design RecordDesign(const Window& dialog, const StaticText& message, std::initializer_list<Control*> below) {
  Design design{dialog.Height(), message.Height(), {}};
  for (Control* control : below) design.below.emplace_back(control, control->Top());
  return design;
}

void Fit(Window& dialog, StaticText& message, const Design& design) {
  // The growth is never negative, so a short message brings back the design. With a 52-high
  // message, text needing 80 gives more = 28: the OK button moves from top 78 to 106, and a
  // 110-high dialog becomes 138.
  const int more = std::max(0, message.TextHeight() - design.messageHeight);
  message.SetHeight(design.messageHeight + more);
  for (const auto& [control, top] : design.below) control->SetTop(top + more);
  dialog.SetHeight(design.dialogHeight + more);
}
}  // namespace MessageFit
