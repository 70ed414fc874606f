/*
 * Tries the rooms in order, narrowing only numbers before cutting.
 */
#include "ui/controls/CellFit.h"

CellFit FitCellText(double width, double padded, double whole, bool number) {
  if (width <= padded) return {};
  if (width <= whole) return {CellFit::Room::Whole};
  // Example: width 120 in a whole room of 90 gives scale 0.75.
  if (number && whole > 0) return {CellFit::Room::Whole, whole / width};
  return {CellFit::Room::Whole, 1, true};
}
