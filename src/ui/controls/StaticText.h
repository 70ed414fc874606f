#pragma once
// StaticText: a label. Lines may be separated by CR, LF or CRLF; TextAlign Default is left.
#include <string>

#include "base/Color.h"
#include "ui/controls/Align.h"
#include "ui/window/Control.h"

class QLabel;

struct StaticTextState {
  std::string text;
  Align textAlign = Align::Default;
  Color textColor{};
  bool multiLine = false;
  bool operator==(const StaticTextState&) const = default;
};

class StaticText : public ControlWithState<StaticText, StaticTextState> {
 public:
  explicit StaticText(const ControlSite& site);

  const std::string& Text() const { return Now().text; }
  void SetText(const std::string& text);
  Align TextAlign() const { return Now().textAlign; }
  void SetTextAlign(Align align);
  Color TextColor() const { return Now().textColor; }
  void SetTextColor(Color color);
  bool MultiLine() const { return Now().multiLine; }
  void SetMultiLine(bool on);
  // The height its text takes at its present width, wrapped into lines where it is multi-line.
  int TextHeight() const;

 private:
  friend ControlWithState;
  void Show(const StaticTextState& was);
  void ShowAlign();
  void ShowColor();

  QLabel* label_;
};
