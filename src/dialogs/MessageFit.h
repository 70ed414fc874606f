#pragma once
// A message longer than the lines its dialog's design holds (a file's path, what a replacement would lose) is shown
// whole: the dialog grows down by what the text needs beyond its design, and the buttons below it move with it.
#include <initializer_list>

class Control;
class StaticText;
class Window;

namespace MessageFit {
// A control below the message, at its design's top.
struct Below {
  Control* control;
  int top;
};
// Sized from the design's heights each time, so that a dialog shown again fits its new message.
void Fit(Window& dialog, int dialogHeight, StaticText& message, int messageHeight, std::initializer_list<Below> below);
}  // namespace MessageFit
