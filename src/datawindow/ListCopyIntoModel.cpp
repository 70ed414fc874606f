// The cells of the data window's lists, and the measured list copied into the model after every change (the copy
// itself, cell by cell, is model/ListsToModel; the schedule page copies its own list).
#include "datawindow/DataWindow.h"

#include "base/Numbers.h"
#include "datawindow/ListRows.h"
#include "model/DMdl.h"
#include "model/ListColumns.h"
#include "model/ListsToModel.h"

DMdl::CellRows RowsOf(const Listbox& list, std::size_t columns) {
  DMdl::CellRows rows(std::size_t(list.ListCount()));
  for (int r = 0; r < list.ListCount(); ++r)
    for (std::size_t c = 0; c < columns; ++c) rows[std::size_t(r)].push_back(list.Cell(r, int(c)));
  return rows;
}

void DataWindow::MeasuredDataSet() { DMdl::CopyMeasured(RowsOf(*MeasuredDataList, DMdl::MeasuredColumn::Stored)); }
