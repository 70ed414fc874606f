// The schedule and measured lists copied into the model after every change.
#include "datawindow/DataWindow.h"

#include "base/Numbers.h"
#include "model/DMdl.h"
#include "model/ListColumns.h"
#include "model/ListsToModel.h"

namespace {
// The outer vector is sized first, so each row index exists before its cells are appended in shown
// order.
DMdl::CellRows RowsOf(const Listbox& list, int columns) {
  DMdl::CellRows rows(std::size_t(list.ListCount()));
  for (int r = 0; r < list.ListCount(); ++r)
    for (int c = 0; c < columns; ++c) rows[std::size_t(r)].push_back(list.Cell(r, c));
  return rows;
}
}  // namespace

void DataWindow::SettingProcess() {
  DMdl::CopySchedule(RowsOf(*ScheduleListBox, DMdl::ScheduleColumn::Count));
  // DMdl::DosageNumber is shown counted from 1: a value of 0 reads "No. 1".
  DNumDisp->SetText("No. " + Str(DMdl::DosageNumber + 1));
}

// Only the first Stored columns of each measured row are copied.
void DataWindow::MeasuredDataSet() { DMdl::CopyMeasured(RowsOf(*MeasuredDataList, DMdl::MeasuredColumn::Stored)); }
