#pragma once
// The checks of single fields that every page's entry check is made of, and the one way a refusal reaches the user.
//
// A page's check runs before what the user entered is added or committed: the first check that fails gives the
// refusal, its message and the field where the user mends it. The check itself shows nothing and moves nothing;
// its caller shows the message and puts the focus on the field (Warn, Tell). An empty field is asked for first
// (blanks are text); then every number field must hold wholly a number, so that no typo ("abc", "8:30", "1,2")
// enters as 0 or as its leading part; numbers are compared only where a limit is stated, and an equal value passes.
#include <optional>
#include <string>
#include <string_view>

class Control;
class EditField;

// Why an entry was refused: what to tell the user, and the control where it is mended (none when no field is at
// fault, as for a full list).
struct Refusal {
  std::string message;
  Control* field = nullptr;
};

// The field's text is not wholly a number: the refusal names the field by `label`.
std::optional<Refusal> NumberRefusal(std::string_view label, EditField* field);

// The field's text is a number below 0, which the field does not take: the refusal names the field by `label`.
std::optional<Refusal> NegativeRefusal(std::string_view label, EditField* field);

// The field's text would not stay one cell of the schedule data file (a comma or a line break splits it): the
// refusal names the field by `label`.
std::optional<Refusal> CellRefusal(std::string_view label, EditField* field);

// The refusal's field takes the focus.
void Focus(const Refusal& refusal);
// The refusal's field takes the focus and its message is shown in the warning dialog.
void Warn(const Refusal& refusal);
// The refusal's field takes the focus and its message is shown in a message box.
void Tell(const Refusal& refusal);
