/*
 * Shows plain text in a label whose alignment, colour and word wrap come from the kept state. Show
 * applies only what differs from the previous state and tells accessibility when the text changes.
 */
#include "ui/controls/StaticText.h"

#include <QLabel>

#include "ui/window/Accessible.h"

StaticText::StaticText(const ControlSite& site) : ControlWithState(site), label_(new QLabel) {
  label_->setTextFormat(Qt::PlainText);
  Attach(label_);
  // Show acts only on fields that differ, so the initial alignment and colour are applied here
  // directly.
  ShowAlign();
  ShowColor();
}

void StaticText::SetText(const std::string& text) {
  ChangeState([&](StaticTextState& state) { state.text = text; });
}
void StaticText::SetTextAlign(Align align) {
  ChangeState([&](StaticTextState& state) { state.textAlign = align; });
}
void StaticText::SetTextColor(Color color) {
  ChangeState([&](StaticTextState& state) { state.textColor = color; });
}
void StaticText::SetMultiLine(bool on) {
  ChangeState([&](StaticTextState& state) { state.multiLine = on; });
}

// The text last: the fields it names are named anew with the label as it then looks. The same text again changes
// nothing, and names no field anew.
void StaticText::Show(const StaticTextState& was) {
  const StaticTextState& now = Now();
  if (was.multiLine != now.multiLine) label_->setWordWrap(now.multiLine);
  if (was.textAlign != now.textAlign) ShowAlign();
  if (was.textColor != now.textColor) ShowColor();
  if (was.text != now.text) {
    QString shown = QString::fromStdString(now.text);
    // CRLF becomes LF before lone CR does, so a\r\nb\rc becomes a\nb\nc and not a double break.
    shown.replace("\r\n", "\n").replace('\r', '\n');
    label_->setText(shown);
    Accessible::LabelChanged(*this);
  }
}

void StaticText::ShowAlign() {
  const Align align = Now().textAlign;
  const Qt::Alignment horizontal =
      align == Align::Center ? Qt::AlignHCenter : align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
  // The text always sits at the top; any value other than Center and Right, Default among them,
  // aligns left.
  label_->setAlignment(horizontal | Qt::AlignTop);
}

void StaticText::ShowColor() {
  const Color color = Now().textColor;
  QPalette palette = label_->palette();
  // The label draws its text in the palette's WindowText colour.
  palette.setColor(QPalette::WindowText, QColor(color.Red, color.Green, color.Blue));
  label_->setPalette(palette);
}

int StaticText::TextHeight() const {
  // Multi-line text is measured wrapped at the present width, while single-line text takes the
  // label's preferred height.
  return Now().multiLine ? label_->heightForWidth(Width()) : label_->sizeHint().height();
}
