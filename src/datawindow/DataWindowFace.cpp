// What the graph window, the report, the scans and the preferences ask of the data window, answered from its pages.
#include <algorithm>

#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "model/DMdl.h"

namespace {
std::vector<std::vector<std::string>> CellsOf(const Listbox* list, int rows) {
  std::vector<std::vector<std::string>> cells;
  if (!list) return cells;
  // The rows asked for are limited by the list's rows and kept within 0 and 255. Asking for 300
  // rows of a 400-row list reads 255.
  const int count = std::clamp(std::min(rows, list->ListCount()), 0, 255);
  for (int r = 0; r < count; ++r) {
    std::vector<std::string> row;
    // Each row gets one cell per column the list has at the time of reading, taken with Cell(r,
    // c).
    for (int c = 0; c < list->ColumnCount(); ++c) row.push_back(list->Cell(r, c));
    cells.push_back(std::move(row));
  }
  return cells;
}

int IntegerIn(const EditField& field) { return ToInteger(Val(field.Text())); }
}  // namespace

std::optional<int> DataWindow::LogMinimumIndex() const {
  if (!GraphSettings.YaxisLogMin) return std::nullopt;
  return GraphSettings.YaxisLogMin->ListIndex();
}

// The name is read from the second name field for two compartments and from the first otherwise.
// It is empty when that field is absent.
std::string DataWindow::SetName(bool twoCompartment) const {
  const EditField* name = twoCompartment ? Parameters.SetNameField2 : Parameters.SetNameField1;
  return name ? name->Text() : std::string();
}

void DataWindow::ShowEstimates(const std::optional<Estimates::SampleEstimates>& result) {
  Measured.ShowEstimates(result);
}

std::vector<std::vector<std::string>> DataWindow::ScheduleCells(int rows) const {
  return CellsOf(Schedule.ScheduleListBox, rows);
}

std::vector<std::vector<std::string>> DataWindow::MeasuredCells(int rows) const {
  return CellsOf(Measured.MeasuredDataList, rows);
}

std::string DataWindow::ShownFileName() const { return SchFName[0] ? SchFName[0]->Text() : std::string(); }

namespace {
// Returns a pointer to the ParameterPage member that backs each scan row. CL, Kel, V and Ka map to
// the one-compartment fields, and CL2, K10, Vc, K12 and K21 to the two-compartment ones.
EditField* const ParameterPage::*FieldOf(Scan::Row row) {
  switch (row) {
    case Scan::Row::CL: return &ParameterPage::Clearance1;
    case Scan::Row::Kel: return &ParameterPage::Keliminate1;
    case Scan::Row::V: return &ParameterPage::VolDistr1;
    case Scan::Row::Ka: return &ParameterPage::Kabsorb1;
    case Scan::Row::CL2: return &ParameterPage::Clearance2;
    case Scan::Row::K10: return &ParameterPage::Rc10;
    case Scan::Row::Vc: return &ParameterPage::VolDistr2;
    case Scan::Row::K12: return &ParameterPage::Rc12;
    case Scan::Row::K21: return &ParameterPage::Rc21;
  }
  // A row value that no case matches falls back to the Clearance1 field.
  return &ParameterPage::Clearance1;
}
}  // namespace

std::string DataWindow::ParameterText(Scan::Row row) const {
  // The member pointer is applied to this window's Parameters page. The field is null when that
  // control has not been handed over, and then the text is empty.
  const EditField* field = Parameters.*FieldOf(row);
  return field ? field->Text() : std::string();
}

void DataWindow::SetParameterText(Scan::Row row, const std::string& text) {
  // A null field is skipped, so the text is dropped.
  if (EditField* field = Parameters.*FieldOf(row)) field->SetText(text);
}

void DataWindow::RenewAxisLength() {
  // Here too the last dose is capped at DMdl::DosageNumber, and a range that starts below 1 or
  // runs backwards leaves the axis unchanged.
  if (!GraphSettings.DosageFrom || !GraphSettings.DosageTo) return;
  const int first = IntegerIn(*GraphSettings.DosageFrom);
  const int last = std::min(IntegerIn(*GraphSettings.DosageTo), DMdl::DosageNumber);
  if (first < 1 || first > last) return;
  GraphSettings.XmaxCalc(first, last);
}
