/*
 * Converts both list rows to and from cell vectors through the header's member-pointer arrays, so
 * column order lives in one place. Cells and FromCells of each row share the same two templates.
 */
#include "model/ScheduleRows.h"

#include <algorithm>

namespace DMdl {
namespace {
template <class Row, std::size_t N>
std::vector<std::string> CellsOf(const Row& row, const std::array<std::string Row::*, N>& members) {
  std::vector<std::string> cells;
  cells.reserve(N);
  for (std::string Row::*member : members) cells.push_back(row.*member);
  return cells;
}

template <class Row, std::size_t N>
Row RowOf(const std::vector<std::string>& cells, const std::array<std::string Row::*, N>& members) {
  Row row;
  // Clamping to N drops cells past the columns, and members not reached keep their default empty
  // string.
  const std::size_t n = std::min(cells.size(), N);
  for (std::size_t c = 0; c < n; ++c) row.*members[c] = cells[c];
  return row;
}
}  // namespace

std::vector<std::string> ScheduleRow::Cells() const { return CellsOf(*this, kScheduleMembers); }
ScheduleRow ScheduleRow::FromCells(const std::vector<std::string>& cells) { return RowOf(cells, kScheduleMembers); }

std::vector<std::string> MeasuredRow::Cells() const { return CellsOf(*this, kMeasuredMembers); }
MeasuredRow MeasuredRow::FromCells(const std::vector<std::string>& cells) { return RowOf(cells, kMeasuredMembers); }
}  // namespace DMdl
