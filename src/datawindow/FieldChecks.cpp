#include "datawindow/FieldChecks.h"

#include "model/EntryChecks.h"
#include "ui/EditField.h"

bool Fails(std::string& message, std::string_view text, Control* focus) {
  message = text;
  if (focus) focus->SetFocus();
  return true;
}

bool FailsAsNumber(std::string& message, std::string_view label, EditField* field) {
  const auto fault = EntryChecks::NumberFault(label, field->Text());
  return fault && Fails(message, *fault, field);
}

bool FailsAsNegative(std::string& message, std::string_view label, EditField* field) {
  const auto fault = EntryChecks::NegativeFault(label, field->Text());
  return fault && Fails(message, *fault, field);
}

bool FailsAsCell(std::string& message, EditField* field) {
  return field->Text().find_first_of(",\r\n") != std::string::npos &&
         Fails(message, "「,」（カンマ）と改行は入力できません", field);
}
