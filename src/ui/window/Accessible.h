#pragma once
// Accessible: windows and controls as an accessibility client (a screen reader) meets them. The accessible name is
// what a person sees (a window's title, a caption, a label's text, the label beside a field); the design name is
// the object name and the accessible description. Buttons show as buttons whose press action does what a click
// does. Of and DoAction read and act through Qt's accessibility interface, exactly as a client would.
#include <string>
#include <vector>

class Control;
class QWidget;
class Window;

struct AccessibleView {
  std::string Name;
  std::string Description;
  std::string Role;  // Qt's role name: "PushButton", "StaticText", "EditableText", "Dialog"…
  std::vector<std::string> Actions;  // "Press", "Toggle", "SetFocus"…
  std::string Value;  // a field's text
  bool Checked = false;
  bool ReadOnly = false;
  bool Editable = false;
  bool Focused = false;
};

namespace Accessible {

AccessibleView Of(const Control& control);
AccessibleView Of(const Window& window);
// Runs the named action through the control's interface; false when the control does not offer it now. The
// action returns at once; what it does follows from the event loop, as a click does.
bool DoAction(const Control& control, const std::string& action);
// Sets a field's text through its interface, as an assistive tool does; false when the field takes no text.
bool SetText(const Control& control, const std::string& text);

// Names a field whose design has no label that says what it holds (the name a screen reader speaks), with the
// text of the unit label after it, if one is given.
void NameField(const Control& field, const std::string& name, const Control* unit = nullptr);

// ---- for the layer ----
// Puts the layer's interfaces in place; called before any window is built.
void Install();
// The widget has just become a control's: an interface made for it before (while the control built it) gives way
// to the control's.
void Adopt(QWidget* widget);
// A control's widget gives way to another (a field made multi-line or one-line): the new one keeps the old one's
// name and the labels it follows.
void Replaced(QWidget* old, QWidget* widget);
// Names each field (edit field, popup menu, list, slider) of the window after the label that says what it holds,
// on its left on the same row or just above it (or the caption of a button on its left), with the unit label just
// after it: "投与量 mg". A field with no label of its own is named by its group's caption; arrows as the field they
// step. A radio button or check box that shows no caption is named by the label or caption just after it, or by
// the labels of the caption-less box after it read together ("K12-K21"). Names follow the labels' texts.
void NameFields(const Window& window);
// A label's text changed: the fields it names follow.
void LabelChanged(const Control& label);

}  // namespace Accessible
