#pragma once
// A list's rows as the row values of the model (ScheduleRows.h): read, written and added whole, a cell to a column.
#include <algorithm>
#include <string>
#include <vector>

#include "model/ScheduleRows.h"
#include "ui/controls/Listbox.h"

// Row `row` of `list`.
template <class Row>
Row RowAt(const Listbox& list, int row) {
  std::vector<std::string> cells;
  cells.reserve(Row::kColumns);
  for (int c = 0; c < Row::kColumns; ++c) cells.push_back(list.Cell(row, c));
  return Row::FromCells(cells);
}

// Every row of `list`, in the order shown.
template <class Row>
std::vector<Row> RowsOf(const Listbox& list) {
  std::vector<Row> rows;
  rows.reserve(std::size_t(std::max(list.ListCount(), 0)));
  for (int r = 0; r < list.ListCount(); ++r) rows.push_back(RowAt<Row>(list, r));
  return rows;
}

// Every cell of row `row` of `list` set from `value`.
template <class Row>
void SetRow(Listbox& list, int row, const Row& value) {
  const std::vector<std::string> cells = value.Cells();
  for (int c = 0; c < Row::kColumns; ++c) list.SetCell(row, c, cells[std::size_t(c)]);
}

// Each of `rows` added at the end of `list`, laid out once.
template <class Row>
void AddRows(Listbox& list, const std::vector<Row>& rows) {
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows.size());
  for (const Row& row : rows) cells.push_back(row.Cells());
  list.AddRows(cells);
}
