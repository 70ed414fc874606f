#pragma once
// CellFit: how a list cell draws a text on one line. A text sits in the column's padded room where it fits; one that
// does not may use the whole cell, less a pixel at each side for the grid lines and the neighbours; a number still
// too wide is drawn narrower, whole, and any other text is cut with an ellipsis. A number is never cut: rows told
// apart by number ("1…" for 100 to 199) could not be told apart.
#include <string>

struct CellFit {
  enum class Room { Padded, Whole };
  Room room = Room::Padded;
  double scale = 1;  // across: below 1 for a number drawn narrower
  bool cut = false;  // drawn cut with an ellipsis to the whole room
};

// `width` the text's own width, `padded` and `whole` the widths of the two rooms, in pixels.
CellFit FitCellText(double width, double padded, double whole, bool number);

