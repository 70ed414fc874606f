// What the graph window, the report, the scans and the preferences ask of the data window, answered from its pages.
// The graph asks them through the face it declares (graph/DataWindowFace.h).
#include <algorithm>

#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "datawindow/ListRows.h"
#include "model/DMdl.h"
#include "model/Limits.h"

namespace {
// The list's first `rows` rows, never past the rows it has.
template <class Row>
std::vector<Row> FirstRowsOf(const Listbox* list, int rows) {
  std::vector<Row> read;
  if (!list) return read;
  // The count is the smaller of the rows asked for and the rows the list holds, then kept within 0
  // and DMdl::kCapacity. Asking for 12 rows of a 5-row list reads 5, and a negative request reads
  // none.
  const int count = std::clamp(std::min(rows, list->ListCount()), 0, DMdl::kCapacity);
  for (int r = 0; r < count; ++r) read.push_back(RowAt<Row>(*list, r));
  return read;
}

// The field's text is read by Val and made whole by ToInteger.
int IntegerIn(const EditField& field) { return ToInteger(Val(field.Text())); }
}  // namespace

std::optional<int> DataWindow::LogMinimumIndex() const {
  // Nothing, rather than an index, when the graph-settings page has no log-minimum control.
  if (!GraphSettings.YaxisLogMin) return std::nullopt;
  return GraphSettings.YaxisLogMin->ListIndex();
}

void DataWindow::ShowEstimates(const std::optional<Estimates::SampleEstimates>& result) {
  Measured.ShowEstimates(result);
}

std::vector<DMdl::ScheduleRow> DataWindow::ScheduleRows(int rows) const {
  return FirstRowsOf<DMdl::ScheduleRow>(Schedule.ScheduleListBox, rows);
}

std::vector<DMdl::MeasuredRow> DataWindow::MeasuredRows(int rows) const {
  return FirstRowsOf<DMdl::MeasuredRow>(Measured.MeasuredDataList, rows);
}

// The name comes from the first page's file-name label, and is empty when that label is not there.
std::string DataWindow::ShownFileName() const { return SchFName[0] ? SchFName[0]->Text() : std::string(); }

// Parameters.ScanField chooses the field that backs the scan row. When it gives none, the text is
// empty and a set changes nothing.
std::string DataWindow::ParameterText(Scan::Row row) const {
  const EditField* field = Parameters.ScanField(row);
  return field ? field->Text() : std::string();
}

void DataWindow::SetParameterText(Scan::Row row, const std::string& text) {
  if (EditField* field = Parameters.ScanField(row)) field->SetText(text);
}

void DataWindow::RenewAxisLength() {
  // Both dosage fields are needed, and the last dose is capped at DMdl::DosageNumber. From 2 to 9
  // with 6 doses renews the axis for 2 to 6. From 7 to 9 gives first > last and leaves the axis as
  // it was.
  if (!GraphSettings.DosageFrom || !GraphSettings.DosageTo) return;
  const int first = IntegerIn(*GraphSettings.DosageFrom);
  const int last = std::min(IntegerIn(*GraphSettings.DosageTo), DMdl::DosageNumber);
  if (first < 1 || first > last) return;
  GraphSettings.XmaxCalc(first, last);
}

void DataWindow::RenewPeak() { GraphSettings.RenewPeak(); }

void DataWindow::ShowCommittedHeading(bool twoCompartment) {
  // The two-compartment heading goes to the second name field and the one-compartment heading to
  // the first. Nothing is written when that field is absent.
  EditField* name = twoCompartment ? Parameters.SetNameField2 : Parameters.SetNameField1;
  if (name) name->SetText(DMdl::SetHeading());
}
