#pragma once
// StaticText: a label. Lines may be separated by CR, LF or CRLF; TextAlign Default is left.
#include <string>

#include "base/Color.h"
#include "ui/controls/Align.h"
#include "ui/window/Control.h"

class QLabel;

class StaticText : public Control {
 public:
  explicit StaticText(const ControlSite& site);

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  Align TextAlign() const { return textAlign_; }
  void SetTextAlign(Align align);
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color color);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool on);
  // The height its text takes at its present width, wrapped into lines where it is multi-line.
  int TextHeight() const;

  std::function<void()> Snapshot() override;

 private:
  QLabel* label_;
  std::string text_;
  Align textAlign_ = Align::Default;
  Color textColor_{};
  bool multiLine_ = false;
};
