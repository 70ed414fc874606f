/*
 * A modal caution dialog with a message, an OK button and a Cancel button. Either button stores
 * its answer ("OK" or "Cancel") in ButtonPressed and hides the window, which ends the modal wait.
 * The window beeps each time it opens or comes to the front.
 */
#include "shell/OkCancelWindow.h"

#include "ui/Beep.h"
#include "ui/Canvas.h"
#include "ui/Graphics.h"
#include "ui/PushButton.h"
#include "ui/StaticText.h"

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
  NoteIconCanvas = &Create<Canvas>("NoteIconCanvas", {12, 12, 46, 46});
  Bind(NoteIconCanvas->Paint, this, &OkCancelWindow::NoteIconCanvas_Paint);
  Message = &Create<StaticText>("Message", {70, 16, 290, 40});
  Message->SetMultiLine(true);
  Message->SetTextSize(14);
  // Neither button is the default or the cancel button: only a click answers.
  OkButton = &Create<PushButton>("OkButton", {259, 80, 80, 20});
  OkButton->SetCaption("OK");
  OkButton->SetTextSize(14);
  Bind(OkButton->Action, this, &OkCancelWindow::OkButton_Action);
  CancelButton = &Create<PushButton>("CancelButton", {136, 80, 80, 20});
  CancelButton->SetCaption("キャンセル");
  Bind(CancelButton->Action, this, &OkCancelWindow::CancelButton_Action);
}

// It beeps on opening and again each time it is brought back to the front.
void OkCancelWindow::Event_Open() { Beep(); }
void OkCancelWindow::Event_Activate() { Beep(); }

std::optional<std::string> OkCancelWindow::ShownMessage() const { return Message->Text(); }

void OkCancelWindow::NoteIconCanvas_Paint(Graphics& g) { g.DrawCautionIcon(0, 0); }

// It hides instead of closing, so ButtonPressed stays readable after the modal wait ends.
void OkCancelWindow::OkButton_Action() {
  ButtonPressed = "OK";
  Hide();
}

void OkCancelWindow::CancelButton_Action() {
  ButtonPressed = "Cancel";
  Hide();
}
