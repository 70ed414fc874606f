/*
 * Turns EntryChecks' single-field checks into refusals that carry the field at fault. A refusal is
 * shown by giving its field the focus and then telling the user, through the warning dialog or a
 * message box.
 */
#include "datawindow/FieldChecks.h"

#include "dialogs/AlartWindow.h"
#include "model/EntryChecks.h"
#include "ui/controls/EditField.h"
#include "ui/dialogs/MsgBox.h"

namespace {
std::optional<Refusal> Refused(std::optional<std::string> message, EditField* field) {
  // An absent message means the field passed its check.
  if (!message) return std::nullopt;
  return Refusal{std::move(*message), field};
}
}  // namespace

std::optional<Refusal> NumberRefusal(std::string_view label, EditField* field) {
  return Refused(EntryChecks::NumberFault(label, field->Text()), field);
}

std::optional<Refusal> NegativeRefusal(std::string_view label, EditField* field) {
  return Refused(EntryChecks::NegativeFault(label, field->Text()), field);
}

std::optional<Refusal> CellRefusal(std::string_view label, EditField* field) {
  // Any comma, carriage return or line feed in the text refuses the field.
  if (field->Text().find_first_of(",\r\n") == std::string::npos) return std::nullopt;
  return Refusal{std::string(label) + "に「,」（カンマ）と改行は入力できません", field};
}

void Focus(const Refusal& refusal) {
  // A refusal with no field moves the focus nowhere.
  if (refusal.field) refusal.field->SetFocus();
}

void Warn(const Refusal& refusal) {
  Focus(refusal);
  AlartWindow::Warn(refusal.message);
}

void Tell(const Refusal& refusal) {
  Focus(refusal);
  MsgBox(refusal.message);
}
