#pragma once
// StaticText: a label. Lines may be separated by CR, LF or CRLF; TextAlign 0 left, 1 centred, 2 right.
#include <string>

#include "base/Color.h"
#include "ui/Control.h"

class QLabel;

class StaticText : public Control {
 public:
  explicit StaticText(const ControlSite& site);

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  int TextAlign() const { return textAlign_; }
  void SetTextAlign(int align);
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color color);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool on);

 private:
  QLabel* label_;
  std::string text_;
  int textAlign_ = 0;
  Color textColor_{};
  bool multiLine_ = false;
};
