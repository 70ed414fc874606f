/*
 * Builds the reusable overwrite question and maps its buttons to an Answer through Ask. Each
 * button stores its name in ButtonPressed and hides the dialog. Ask clears that field, fits the
 * message from the design recorded in CreateControls, shows the dialog modally and turns the
 * stored name into the enum.
 */
#include "dialogs/OverwriteQuestion.h"

#include "dialogs/MessageFit.h"
#include "ui/controls/DesignRows.h"
#include "ui/drawing/Graphics.h"

void OverwriteQuestion::Layout() {
  SetFrame(FrameType::ModalDialog);
  SetTitle("上書き確認ダイアログ");
  SetWidth(420);
  SetHeight(130);
  SetCloseButton(false);
  SetResizeable(false);
  SetVisible(false);
}

void OverwriteQuestion::CreateControls() {
  DesignRows rows{*this};
  DOVIX_ROW(rows, Canvas1, {12, 12, 46, 46});
  DOVIX_BIND(Canvas1, Paint);
  DOVIX_ROW(rows, Message, {70, 12, 330, 66}, {.MultiLine = true});
  DOVIX_ROW(rows, SaveAs, {22, 96, 110, 20}, {.Caption = "別名で保存..."});
  DOVIX_BIND(SaveAs, Action);
  // The answer that loses nothing is the one a key gives.
  DOVIX_ROW(rows, Cancel, {190, 96, 80, 20}, {.Caption = "キャンセル", .Default = true, .Cancel = true});
  DOVIX_BIND(Cancel, Action);
  DOVIX_ROW(rows, Overwrite, {310, 96, 90, 20}, {.Caption = "上書き保存"});
  DOVIX_BIND(Overwrite, Action);
  // All three buttons sit below the message, so each one moves down by whatever a long message
  // adds.
  design_ = MessageFit::RecordDesign(*this, *Message, {SaveAs, Cancel, Overwrite});
}

std::optional<std::string> OverwriteQuestion::ShownMessage() const { return Message->Text(); }

void OverwriteQuestion::Canvas1_Paint(Graphics& g) { g.DrawCautionIcon(0, 0); }

void OverwriteQuestion::SaveAs_Action() {
  ButtonPressed = "SaveAs";
  Hide();
}

void OverwriteQuestion::Cancel_Action() {
  ButtonPressed = "Cancel";
  Hide();
}

void OverwriteQuestion::Overwrite_Action() {
  ButtonPressed = "Overwrite";
  Hide();
}

OverwriteQuestion::Answer OverwriteQuestion::Ask(const std::string& message) {
  OverwriteQuestion* question = ImplicitInstance();
  question->ButtonPressed.clear();
  question->Message->SetText(message);
  MessageFit::Fit(*question, *question->Message, question->design_);
  question->ShowModal();
  if (question->ButtonPressed == "Overwrite") return Answer::Overwrite;
  if (question->ButtonPressed == "SaveAs") return Answer::SaveAs;
  // An empty or unknown answer falls back to Cancel, the choice that writes nothing.
  return Answer::Cancel;
}
