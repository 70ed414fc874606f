#pragma once
// The checks of single fields that every page's entry check is made of. Each returns true when the check failed;
// `message` then holds what to tell the user and the field (when there is one) has the focus.
//
// A page's check runs before what the user entered is added or committed: the first check that fails gives its
// message and puts the focus where the user mends it. An empty field is asked for first (blanks are text); then
// every number field must hold wholly a number, so that no typo ("abc", "8:30", "1,2") enters as 0 or as its
// leading part; numbers are compared only where a limit is stated, and an equal value passes.
#include <string>
#include <string_view>

class Control;
class EditField;

// A failed check with its message; `focus` (if any) takes the focus so that the user mends it there.
bool Fails(std::string& message, std::string_view text, Control* focus);

// Whether the field's text is not wholly a number; then `message` names the field by `label`.
bool FailsAsNumber(std::string& message, std::string_view label, EditField* field);

// Whether the field's text is a number below 0, which the field does not take; then `message` names it by `label`.
bool FailsAsNegative(std::string& message, std::string_view label, EditField* field);

// Whether the field's text would not stay one cell of the schedule data file (a comma or a line break splits it).
bool FailsAsCell(std::string& message, EditField* field);
