/*
 * The save question. Ask reuses the implicit instance, puts the caller's message on it and shows
 * it modally. Ask then reads ButtonPressed, which each button sets before hiding the window.
 * Cancel, or a save callback that returns false, gives false and leaves DMdl::DataHasChange set.
 * Save that succeeds, or DontSave, clears the flag, closes the window and gives true.
 */
#include "shell/SaveChanges.h"

#include "model/DMdl.h"
#include "ui/Canvas.h"
#include "ui/Graphics.h"
#include "ui/PushButton.h"
#include "ui/StaticText.h"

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
  Canvas1 = &Create<Canvas>("Canvas1", {12, 12, 46, 46});
  Bind(Canvas1->Paint, this, &SaveChanges::Canvas1_Paint);
  StaticText1 = &Create<StaticText>("StaticText1", {74, 35, 202, 19});
  StaticText1->SetText("保存しますか?");
  StaticText1->SetMultiLine(true);
  DontSave = &Create<PushButton>("DontSave", {22, 78, 90, 20});
  DontSave->SetCaption("保存しない");
  Bind(DontSave->Action, this, &SaveChanges::DontSave_Action);
  Cancel = &Create<PushButton>("Cancel", {179, 78, 80, 20});
  Cancel->SetCaption("キャンセル");
  // Cancel is marked as the cancel button and Save as the default.
  Cancel->SetCancel(true);
  Bind(Cancel->Action, this, &SaveChanges::Cancel_Action);
  Save = &Create<PushButton>("Save", {285, 78, 69, 20});
  Save->SetCaption("保存");
  Save->SetDefault(true);
  Bind(Save->Action, this, &SaveChanges::Save_Action);
  Message = &Create<StaticText>("Message", {75, 13, 270, 20});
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

bool SaveChanges::Ask(const std::string& message, const std::function<bool()>& save) {
  SaveChanges* question = ImplicitInstance();
  question->Message->SetText(message);
  question->ShowModal();
  const std::string answer = question->ButtonPressed;
  // On Cancel, or on a failed save, the window is only hidden and not closed.
  if (answer == "Cancel") return false;
  // The save callback runs only for Save, and only after the dialog has hidden.
  if (answer == "Save" && !save()) return false;
  if (answer == "Save" || answer == "DontSave") DMdl::DataHasChange = false;
  question->Close();
  return true;
}
