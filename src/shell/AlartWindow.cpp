/*
 * A modal warning dialog. Layout and CreateControls build a fixed-size window with an OK button, a
 * caution icon and a multiline message. Warn fills the shared implicit instance's message and
 * shows it modally, and opening beeps.
 */
#include "shell/AlartWindow.h"

#include "ui/Beep.h"
#include "ui/Canvas.h"
#include "ui/Graphics.h"
#include "ui/PushButton.h"
#include "ui/StaticText.h"

void AlartWindow::Layout() {
  SetFrame(FrameType::ModalDialog);
  SetTitle("警　告");
  SetWidth(342);
  SetHeight(110);
  SetCloseButton(false);
  SetResizeable(false);
  SetVisible(false);
}

void AlartWindow::CreateControls() {
  OKButton = &Create<PushButton>("OKButton", {254, 78, 69, 20});
  OKButton->SetCaption("OK");
  OKButton->SetDefault(true);
  Bind(OKButton->Action, this, &AlartWindow::OKButton_Action);
  Canvas1 = &Create<Canvas>("Canvas1", {12, 12, 46, 46});
  Bind(Canvas1->Paint, this, &AlartWindow::Canvas1_Paint);
  ErrorMsg = &Create<StaticText>("ErrorMsg", {70, 14, 260, 52});
  ErrorMsg->SetMultiLine(true);
}

void AlartWindow::Event_Open() { Beep(); }

std::optional<std::string> AlartWindow::ShownMessage() const { return ErrorMsg->Text(); }

void AlartWindow::Warn(const std::string& message) {
  // Every call reuses the one implicit instance, so the text must be set before ShowModal, and
  // ShownMessage reads back the last text.
  AlartWindow* warning = ImplicitInstance();
  warning->ErrorMsg->SetText(message);
  warning->ShowModal();
}

void AlartWindow::OKButton_Action() { Close(); }

void AlartWindow::Canvas1_Paint(Graphics& g) { g.DrawCautionIcon(0, 0); }
