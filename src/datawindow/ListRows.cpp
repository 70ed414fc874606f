/*
 * Converts between a list box and the model's cell rows: RowsOf reads the first `columns` cells of
 * each row, and AddRows appends rows, the first cell making the row and the rest set into it.
 */
#include "datawindow/ListRows.h"

DMdl::CellRows RowsOf(const Listbox& list, std::size_t columns) {
  DMdl::CellRows rows(std::size_t(list.ListCount()));
  for (int r = 0; r < list.ListCount(); ++r)
    for (std::size_t c = 0; c < columns; ++c) rows[std::size_t(r)].push_back(list.Cell(r, int(c)));
  return rows;
}

void AddRows(Listbox& list, const DMdl::CellRows& rows) {
  for (const auto& row : rows) {
    // An empty row is still added, with an empty first cell.
    list.AddRow(row.empty() ? "" : row[0]);
    const int added = list.ListCount() - 1;
    for (std::size_t c = 1; c < row.size(); ++c) list.SetCell(added, int(c), row[c]);
  }
}
