#pragma once
// A message longer than the lines its dialog's design holds (a file's path, what a replacement would lose) is shown
// whole: the dialog grows down by what the text needs beyond its design, and the controls below it move with it.
#include <initializer_list>
#include <utility>
#include <vector>

class Control;
class StaticText;
class Window;

namespace MessageFit {
// The dialog as its design rows placed it, taken once they are made.
struct Design {
  int dialogHeight = 0;
  int messageHeight = 0;
  std::vector<std::pair<Control*, int>> below;  // each control below the message, with its design top
};
// Records the dialog's height, its message's and the design tops of the controls below the message, once the
// design rows have made them.
Design RecordDesign(const Window& dialog, const StaticText& message, std::initializer_list<Control*> below);
// Sized from the design each time, so that a dialog shown again fits its new message.
void Fit(Window& dialog, StaticText& message, const Design& design);
}  // namespace MessageFit
