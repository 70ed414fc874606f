#include "ui/controls/CellFit.h"

#include <cctype>

CellFit FitCellText(double width, double padded, double whole, bool number) {
  if (width <= padded) return {};
  if (width <= whole) return {CellFit::Room::Whole};
  if (number && whole > 0) return {CellFit::Room::Whole, whole / width};
  return {CellFit::Room::Whole, 1, true};
}

bool IsNumberText(const std::string& text) {
  std::size_t at = 0;
  const auto digits = [&] {
    const std::size_t from = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    return at - from;
  };
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t mantissa = digits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (digits() == 0) return false;
  }
  return at == text.size();
}
