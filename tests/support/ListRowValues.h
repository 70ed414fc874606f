#pragma once
// The lists' row values for tests: rows written as their cells in column order, and printed as their cells when an
// expectation fails.
#include <ostream>
#include <string>
#include <vector>

#include "model/ScheduleRows.h"

namespace DMdl {
template <class Row>
void PrintCells(const Row& row, std::ostream* os) {
  *os << "{";
  const std::vector<std::string> cells = row.Cells();
  for (std::size_t c = 0; c < cells.size(); ++c) *os << (c ? ", \"" : "\"") << cells[c] << "\"";
  *os << "}";
}
inline void PrintTo(const ScheduleRow& row, std::ostream* os) { PrintCells(row, os); }
inline void PrintTo(const MeasuredRow& row, std::ostream* os) { PrintCells(row, os); }
}  // namespace DMdl

namespace ListRowValues {
using Cells = std::vector<std::string>;

template <class Row>
std::vector<Row> RowsOfCells(const std::vector<Cells>& rows) {
  std::vector<Row> values;
  for (const Cells& cells : rows) values.push_back(Row::FromCells(cells));
  return values;
}
inline std::vector<DMdl::ScheduleRow> Doses(const std::vector<Cells>& rows) {
  return RowsOfCells<DMdl::ScheduleRow>(rows);
}
inline std::vector<DMdl::MeasuredRow> Samples(const std::vector<Cells>& rows) {
  return RowsOfCells<DMdl::MeasuredRow>(rows);
}
}  // namespace ListRowValues
