// The schedule data file and the data window's two lists: the file is a copy of the lists, cell by cell.
#include <algorithm>

#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "datawindow/ListRows.h"
#include "model/DMdl.h"
#include "model/ModuleGW.h"
#include "model/ScheduleDataFile.h"

namespace {
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

std::string DataWindow::ScheduleFileText(bool withMeasured) const {
  const std::vector<DMdl::MeasuredRow> measured =
      withMeasured ? RowsOf<DMdl::MeasuredRow>(*Measured.MeasuredDataList) : std::vector<DMdl::MeasuredRow>{};
  // The levels are in the committed unit, which the file keeps so that they are read back as typed.
  return ScheduleDataFile::Text(DMdl::releaseNo, ModuleGW::Unit, RowsOf<DMdl::ScheduleRow>(*Schedule.ScheduleListBox), measured);
}

void DataWindow::ShowFileName() {
  for (auto* label : SchFName) label->SetText(DMdl::SchFileName);
}

void DataWindow::LoadScheduleFile(const ScheduleDataFile::Contents& contents) {
  // In overlay mode the open window's lists and their model copies give way; a fresh window has them empty.
  Measured.Clear();
  Schedule.ScheduleListBox->DeleteAllRows();
  DMdl::Sch.Renew();

  AddRows(*Schedule.ScheduleListBox, contents.schedule);
  // The first dose of a file with date-time cells tells the entry mode it was made in.
  if (contents.version2 && !contents.schedule.empty()) {
    if (EndsWith(contents.schedule.front().DateTime, "分"))
      Schedule.DateIpt->SetValue(true);
    else
      Schedule.TauIpt->SetValue(true);
  }

  Measured.LoadRows(contents.measured);

  Schedule.FileLoaded(contents.schedule);
}
