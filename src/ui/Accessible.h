#pragma once
// Accessible: windows and controls as an accessibility client (a screen reader) meets them. The accessible name is
// what a person sees (a window's title, a caption, a label's text, the label beside a field); the design name is
// the object name and the accessible description. Buttons show as buttons whose press action does what a click
// does. Of and DoAction read and act through Qt's accessibility interface, exactly as a client would.
#include <string>
#include <vector>

class Control;
class Window;

struct AccessibleView {
  std::string Name;
  std::string Description;
  std::string Role;  // Qt's role name: "PushButton", "StaticText", "EditableText", "Dialog"…
  std::vector<std::string> Actions;  // "Press", "Toggle", "SetFocus"…
  bool Checked = false;
};

namespace Accessible {

AccessibleView Of(const Control& control);
AccessibleView Of(const Window& window);
// Runs the named action through the control's interface; false when the control does not offer it now.
bool DoAction(const Control& control, const std::string& action);

// ---- for the layer ----
// Puts the layer's interfaces in place; called before any window is built.
void Install();
// Names each field (edit field, popup menu, list, slider, up-down arrows) of the window after the label that stands before it:
// on its left on the same row, or else just above it.
void NameFields(const Window& window);

}  // namespace Accessible
