/*
 * Asks whether to save changed data, with Save as the default and Cancel as the cancel button.
 * When Save is chosen, it runs the caller's save. Choose closes the dialog only after a successful
 * Save or a Don't Save. Ask then clears the model's unsaved state unless the answer was Cancel.
 */
#include "dialogs/SaveChanges.h"

#include "model/DMdl.h"
#include "ui/controls/DesignRows.h"
#include "ui/drawing/Graphics.h"

void SaveChanges::Layout() {
  SetFrame(FrameType::ModalDialog);
  SetTitle("保存確認ダイアログ");
  SetWidth(380);
  SetHeight(120);
  SetCloseButton(false);
  SetResizeable(false);
  SetVisible(false);
}

void SaveChanges::CreateControls() {
  DesignRows rows{*this};
  DOVIX_ROW(rows, Canvas1, {12, 12, 46, 46});
  DOVIX_BIND(Canvas1, Paint);
  DOVIX_ROW(rows, StaticText1, {74, 35, 202, 19}, {.Text = "保存しますか?", .MultiLine = true});
  DOVIX_ROW(rows, DontSave, {22, 78, 90, 20}, {.Caption = "保存しない"});
  DOVIX_BIND(DontSave, Action);
  DOVIX_ROW(rows, Cancel, {179, 78, 80, 20}, {.Caption = "キャンセル", .Cancel = true});
  DOVIX_BIND(Cancel, Action);
  DOVIX_ROW(rows, Save, {285, 78, 69, 20}, {.Caption = "保存", .Default = true});
  DOVIX_BIND(Save, Action);
  // A single-line field with no recorded design, so the dialog keeps its size whatever the
  // message.
  DOVIX_ROW(rows, Message, {75, 13, 270, 20});
}

std::optional<std::string> SaveChanges::ShownMessage() const { return Message->Text(); }

void SaveChanges::Canvas1_Paint(Graphics& g) { g.DrawCautionIcon(0, 0); }

void SaveChanges::DontSave_Action() {
  ButtonPressed = "DontSave";
  Hide();
}

void SaveChanges::Cancel_Action() {
  ButtonPressed = "Cancel";
  Hide();
}

void SaveChanges::Save_Action() {
  ButtonPressed = "Save";
  Hide();
}

SaveChanges::Answer SaveChanges::Choose(const std::string& message, const std::function<bool()>& save) {
  SaveChanges* question = ImplicitInstance();
  question->Message->SetText(message);
  question->ShowModal();
  const std::string answer = question->ButtonPressed;
  // Any other answer leaves the dialog hidden, not closed, and counts as Cancel.
  if (answer != "Save" && answer != "DontSave") return Answer::Cancel;
  // A failed save also counts as Cancel, so Ask leaves the unsaved state set and returns false.
  if (answer == "Save" && !save()) return Answer::Cancel;
  question->Close();
  return answer == "Save" ? Answer::Saved : Answer::DontSave;
}

bool SaveChanges::Ask(const std::string& message, const std::function<bool()>& save) {
  if (Choose(message, save) == Answer::Cancel) return false;
  DMdl::ClearUnsaved();
  return true;
}
