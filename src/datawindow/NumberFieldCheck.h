#pragma once
// The data window's check of a number field, shared by every page's entry check.
#include <string>
#include <string_view>

class EditField;

// Whether the field's text is not wholly a number; then `message` names the field by `label` and the field takes
// the focus.
bool FailsAsNumber(std::string& message, std::string_view label, EditField* field);
