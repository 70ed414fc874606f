/*
 * Builds the reusable confirmation dialog and answers it through Ask. Ask clears the previous
 * answer, fits the question, shows the dialog modally and reads back the button's text. The
 * buttons hide the dialog rather than close it, so ImplicitInstance hands the same window, with
 * its recorded design, to the next question.
 */
#include "dialogs/OkCancelWindow.h"

#include "dialogs/MessageFit.h"
#include "ui/app/Beep.h"
#include "ui/controls/DesignRows.h"
#include "ui/drawing/Graphics.h"

void OkCancelWindow::Layout() {
  SetFrame(FrameType::ModalDialog);
  SetTitle("");
  SetWidth(380);
  SetHeight(120);
  SetCloseButton(false);
  SetResizeable(false);
  SetVisible(false);
}

void OkCancelWindow::CreateControls() {
  DesignRows rows{*this};
  DOVIX_ROW(rows, NoteIconCanvas, {12, 12, 46, 46});
  DOVIX_BIND(NoteIconCanvas, Paint);
  DOVIX_ROW(rows, Message, {70, 16, 290, 40}, {.MultiLine = true, .TextSize = 14});
  // Neither button is the default or the cancel button: only a click answers.
  DOVIX_ROW(rows, OkButton, {259, 80, 80, 20}, {.Caption = "OK", .TextSize = 14});
  DOVIX_BIND(OkButton, Action);
  DOVIX_ROW(rows, CancelButton, {136, 80, 80, 20}, {.Caption = "キャンセル"});
  DOVIX_BIND(CancelButton, Action);
  design_ = MessageFit::RecordDesign(*this, *Message, {OkButton, CancelButton});
}

void OkCancelWindow::Event_Open() { Beep(); }
void OkCancelWindow::Event_Activate() { Beep(); }

std::optional<std::string> OkCancelWindow::ShownMessage() const { return Message->Text(); }

void OkCancelWindow::NoteIconCanvas_Paint(Graphics& g) { g.DrawCautionIcon(0, 0); }

bool OkCancelWindow::Ask(const std::string& question) {
  OkCancelWindow* confirm = ImplicitInstance();
  // Cleared first, so an earlier answer cannot stand in for this one.
  confirm->ButtonPressed.clear();
  confirm->Message->SetText(question);
  MessageFit::Fit(*confirm, *confirm->Message, confirm->design_);
  confirm->ShowModal();
  // Anything but "OK", an empty answer included, counts as no.
  return confirm->ButtonPressed == "OK";
}

void OkCancelWindow::OkButton_Action() {
  ButtonPressed = "OK";
  Hide();
}

void OkCancelWindow::CancelButton_Action() {
  ButtonPressed = "Cancel";
  Hide();
}
