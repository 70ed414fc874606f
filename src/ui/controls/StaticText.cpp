#include "ui/controls/StaticText.h"

#include <QLabel>

#include "ui/window/Accessible.h"

StaticText::StaticText(const ControlSite& site) : Control(site), label_(new QLabel) {
  label_->setTextFormat(Qt::PlainText);
  Attach(label_);
  SetTextAlign(Align::Default);
  SetTextColor(textColor_);
}

void StaticText::SetText(const std::string& text) {
  // The same text again changes nothing, and names no field anew.
  if (text == text_) return;
  text_ = text;
  QString shown = QString::fromStdString(text);
  shown.replace("\r\n", "\n").replace('\r', '\n');
  label_->setText(shown);
  Accessible::LabelChanged(*this);  // the fields it names are named anew
}

void StaticText::SetTextAlign(Align align) {
  textAlign_ = align;
  const Qt::Alignment horizontal =
      align == Align::Center ? Qt::AlignHCenter : align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
  label_->setAlignment(horizontal | Qt::AlignTop);
}

void StaticText::SetTextColor(Color color) {
  textColor_ = color;
  QPalette palette = label_->palette();
  palette.setColor(QPalette::WindowText, QColor(color.Red, color.Green, color.Blue));
  label_->setPalette(palette);
}

int StaticText::TextHeight() const {
  return multiLine_ ? label_->heightForWidth(Width()) : label_->sizeHint().height();
}

void StaticText::SetMultiLine(bool on) {
  multiLine_ = on;
  label_->setWordWrap(on);
}

std::function<void()> StaticText::Snapshot() {
  return [this, common = SnapshotCommon(), text = text_, align = textAlign_, color = textColor_,
          multiLine = multiLine_] {
    common();
    if (multiLine_ != multiLine) SetMultiLine(multiLine);
    if (textAlign_ != align) SetTextAlign(align);
    if (textColor_ != color) SetTextColor(color);
    if (text_ != text) SetText(text);
  };
}
