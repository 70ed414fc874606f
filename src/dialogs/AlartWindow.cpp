/*
 * Builds the modal warning dialog from its design rows, with the caution icon painted on a canvas
 * and the message in a multi-line field. Warn is the one entry: it fills the message, grows the
 * dialog to fit it, and shows it modally until OK closes it.
 */
#include "dialogs/AlartWindow.h"

#include "dialogs/MessageFit.h"
#include "ui/app/Beep.h"
#include "ui/controls/DesignRows.h"
#include "ui/drawing/Graphics.h"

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
  DesignRows rows{*this};
  DOVIX_ROW(rows, OKButton, {254, 78, 69, 20}, {.Caption = "OK", .Default = true});
  DOVIX_BIND(OKButton, Action);
  DOVIX_ROW(rows, Canvas1, {12, 12, 46, 46});
  DOVIX_BIND(Canvas1, Paint);
  DOVIX_ROW(rows, ErrorMsg, {70, 14, 260, 52}, {.MultiLine = true});
  // Recorded only after the rows exist, so the OK button's design top is the one Fit moves down
  // for a long message.
  design_ = MessageFit::RecordDesign(*this, *ErrorMsg, {OKButton});
}

void AlartWindow::Event_Open() { Beep(); }

std::optional<std::string> AlartWindow::ShownMessage() const { return ErrorMsg->Text(); }

void AlartWindow::Warn(const std::string& message) {
  AlartWindow* warning = ImplicitInstance();
  warning->ErrorMsg->SetText(message);
  MessageFit::Fit(*warning, *warning->ErrorMsg, warning->design_);
  warning->ShowModal();
}

void AlartWindow::OKButton_Action() { Close(); }

void AlartWindow::Canvas1_Paint(Graphics& g) { g.DrawCautionIcon(0, 0); }
