#pragma once
// Input: the user's input simulated through Qt's event paths, for tests only (the program never simulates input).
#include <string>

class Control;
class EditField;
class Listbox;
class TabPanel;
class Window;

namespace Harness {

// Clicks the control near the middle of its left edge, or at (x, y) in its own coordinates; false when it is hidden or disabled.
bool Click(Control& control);
bool Click(Control& control, int x, int y);
// Clicks the control as Click does, first giving the focus as a click the window system delivers does: to the
// control (or the first container of the widget clicked) that takes the focus on a click, in the active window.
bool ClickFocusing(Control& control);
// Clicks a heading of the list, or the middle of one of its rows (which must be scrolled into view).
bool ClickHeading(Listbox& list, int column);
bool ClickRow(Listbox& list, int row);
// Clicks a tab of the panel.
bool ClickTab(TabPanel& panel, int tab);
// Focuses the field and types the text key by key.
void Type(EditField& field, const std::string& text);
// Presses a key (Qt key sequence text: "Return", "Escape", "Ctrl+N", "A") in the window's focused control.
void PressKey(Window& window, const std::string& key);
// Asks the window to close as the window manager's close box does.
void CloseBox(Window& window);
// Chooses a menu item by name in the window: enabling runs first; false when the item is disabled, std::logic_error
// when the bar does not hold it.
bool ChooseMenuItem(Window& window, const std::string& item);
// Runs what the event loop was handed: the press that an accessibility client's action queued.
void RunQueued();

}  // namespace Harness
