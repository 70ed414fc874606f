#include "dialogs/MessageFit.h"

#include <algorithm>

#include "ui/Control.h"
#include "ui/StaticText.h"
#include "ui/Window.h"

namespace MessageFit {
void Fit(Window& dialog, int dialogHeight, StaticText& message, int messageHeight, std::initializer_list<Below> below) {
  const int more = std::max(0, message.TextHeight() - messageHeight);
  message.SetHeight(messageHeight + more);
  for (const Below& b : below) b.control->SetTop(b.top + more);
  dialog.SetHeight(dialogHeight + more);
}
}  // namespace MessageFit
