// The measured-concentration list: entering, correcting, inserting, deleting and sorting samples. The list is the
// master copy: every change, and every sort, ends with the model copied from the rows in their shown order. The
// cells keep the texts as typed, so that a saved file holds what the user entered (a naked decimal point gets its
// leading zero).
#include "datawindow/DataWindow.h"

#include <string>
#include <vector>

#include "base/Numbers.h"
#include "model/DMdl.h"
#include "model/ListColumns.h"
#include "model/EntryChecks.h"
#include "model/ListsToModel.h"
#include "shell/AlartWindow.h"

namespace {
constexpr int kMaxSamples = 255;
constexpr const char* kFull = "256回以上の入力はできません";
constexpr const char* kChooseDoseNum = "投与回を選択して下さい";

constexpr int kNumberColumn = DMdl::MeasuredColumn::Number;
constexpr int kDoseNumColumn = DMdl::MeasuredColumn::DoseNum;
constexpr int kTimeColumn = DMdl::MeasuredColumn::Time;
constexpr int kConcColumn = DMdl::MeasuredColumn::Conc;
}  // namespace

// Rebuilds the dose numbers for the schedule as it stands. In add mode the first dose is chosen; while a row is
// being edited the popup goes on showing the dose that Correct would write: the user's choice when the schedule
// still has it, else the row's own dose number, else none (Correct then keeps the row's number).
void DMdl::MsrPopSet() {
  DataWindow* w = DataWindow::Existing();
  if (!w) return;
  PopupMenu& popup = *w->DoseNumPopMenu;
  const int chosen = popup.ListIndex();
  popup.DeleteAllRows();
  for (const std::string& item : MsrPopItems(w->Schedule.ScheduleListBox->ListCount())) popup.AddRow(item);
  const int count = popup.ListCount();
  const int row = w->MeasuredDataList->ListIndex();
  int item = 0;
  if (row >= 0)
    item = chosen >= 0 && chosen < count ? chosen
                                          : DoseNumItem(w->MeasuredDataList->Cell(row, kDoseNumColumn), count);
  popup.SetListIndex(item);
}

void DataWindow::MPEditModeEndProc() {
  for (PushButton* b : {MPInsButton, MPColtButton, MPDelButton, MPEditCnclButton}) b->SetEnabled(false);
  MsrAppndBtn->SetEnabled(true);
  MPEditModeFlag = false;
  time->SetText("");
  conc->SetText("");
  DoseNumPopMenu->SetListIndex(0);
  // With no selection left to clear (a deleted row), add mode is set up here.
  if (MeasuredDataList->ListIndex() == -1)
    MeasuredDataList_Change();
  else
    MeasuredDataList->SetListIndex(-1);
}

void DataWindow::MeasuredDataList_Open() {
  for (int column = 0; column < 6; ++column) MeasuredDataList->SetColumnAlignment(column, Align::Center);
}

// Numerically; equal values answer -1, which the list's stable sort takes as "keep their order".
bool DataWindow::MeasuredDataList_CompareRows(int row1, int row2, int column, int& result) {
  result = Val(MeasuredDataList->Cell(row1, column)) > Val(MeasuredDataList->Cell(row2, column)) ? 1 : -1;
  return true;
}

// A sort is no edit of the data, but the model must follow the rows: the graph writes the estimate of sample k
// beside row k - 1.
void DataWindow::MeasuredDataList_RowsReordered() { MeasuredDataSet(); }

void DataWindow::MeasuredDataList_Change() {
  const int r = MeasuredDataList->ListIndex();
  const bool editing = r >= 0;
  if (editing) {
    // A dose number the popup does not offer shows as none chosen.
    DoseNumPopMenu->SetListIndex(
        DMdl::DoseNumItem(MeasuredDataList->Cell(r, kDoseNumColumn), DoseNumPopMenu->ListCount()));
    time->SetText(MeasuredDataList->Cell(r, kTimeColumn));
    conc->SetText(MeasuredDataList->Cell(r, kConcColumn));
  }
  for (PushButton* b : {MPColtButton, MPInsButton, MPDelButton, MPEditCnclButton}) b->SetEnabled(editing);
  MsrAppndBtn->SetEnabled(!editing);
  MPEditModeFlag = editing;
  MPhelptext->SetText(editing ? "編集モード" : "追加モード");
}

namespace {
// The entry row's checks for a new sample: the fields, then a dose number chosen. False after showing why not.
bool NewSampleAccepted(DataWindow& w) {
  std::string message;
  if (w.errCheck(message, 2)) {
    AlartWindow::Warn(message);
    return false;
  }
  if (w.DoseNumPopMenu->ListIndex() < 0) {
    w.DoseNumPopMenu->SetFocus();
    AlartWindow::Warn(kChooseDoseNum);
    return false;
  }
  return true;
}

// The entry row into cells 1 to 3 of `row`. With no dose number chosen the row keeps its own.
void WriteSample(DataWindow& w, int row) {
  if (w.DoseNumPopMenu->ListIndex() >= 0)
    w.MeasuredDataList->SetCell(row, kDoseNumColumn, Str(w.DoseNumPopMenu->ListIndex() + 1));
  w.MeasuredDataList->SetCell(row, kTimeColumn, EntryChecks::AsListed(w.time->Text()));
  w.MeasuredDataList->SetCell(row, kConcColumn, EntryChecks::AsListed(w.conc->Text()));
}

void RenumberFrom(Listbox& list, int row) {
  for (int i = row; i < list.ListCount(); ++i) list.SetCell(i, kNumberColumn, Str(i + 1));
}
}  // namespace

// The fields and the dose number stay for the next sample.
void DataWindow::MsrAppndBtn_Action() {
  if (MPEditModeFlag) return MPEditModeEndProc();
  if (!NewSampleAccepted(*this)) return;
  const int n = MeasuredDataList->ListCount();
  if (n >= kMaxSamples) return AlartWindow::Warn(kFull);
  MeasuredDataList->AddRow(Str(n + 1));
  WriteSample(*this, n);
  time->SetFocus();
  DMdl::DataHasChange = true;
  MeasuredDataSet();
}

// The entry keeps its number, its place and the graph's estimate beside it.
void DataWindow::MPColtButton_Action() {
  const int r = MeasuredDataList->ListIndex();
  if (r < 0) return;
  std::string message;
  if (errCheck(message, 2)) return AlartWindow::Warn(message);
  WriteSample(*this, r);
  DMdl::DataHasChange = true;
  MeasuredDataSet();
  MPEditModeEndProc();
}

void DataWindow::MPInsButton_Action() {
  const int r = MeasuredDataList->ListIndex();
  if (r < 0) return;
  if (!NewSampleAccepted(*this)) return;
  if (MeasuredDataList->ListCount() >= kMaxSamples) return AlartWindow::Warn(kFull);
  MeasuredDataList->InsertRow(r, Str(r + 1));
  WriteSample(*this, r);
  RenumberFrom(*MeasuredDataList, r + 1);
  DMdl::DataHasChange = true;
  MeasuredDataSet();
  MPEditModeEndProc();
}

void DataWindow::MPDelButton_Action() {
  const int r = MeasuredDataList->ListIndex();
  if (r < 0) return;
  MeasuredDataList->RemoveRow(r);
  RenumberFrom(*MeasuredDataList, r);
  DMdl::DataHasChange = true;
  MeasuredDataSet();
  MPEditModeEndProc();
}

void DataWindow::MPEditCnclButton_Action() { MPEditModeEndProc(); }
