// Page 2, the measured data: the entry row, the measured list with its edit buttons, and the sum of squares.
// Entering, correcting, inserting, deleting and sorting samples. The list is the master copy: every change, and
// every sort, ends with the model copied from the rows in their shown order. The cells keep the texts as typed, so
// that a saved file holds what the user entered (a naked decimal point gets its leading zero).
#include "datawindow/MeasuredPage.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "base/Numbers.h"
#include "datawindow/FieldChecks.h"
#include "datawindow/ListRows.h"
#include "model/DMdl.h"
#include "model/EntryChecks.h"
#include "model/Limits.h"
#include "model/ListColumns.h"
#include "model/ListsToModel.h"
#include "ui/controls/DesignRows.h"
#include "ui/window/Accessible.h"

namespace {
constexpr Color kModeBlue = Color::FromRGB24(0x1621FC);

constexpr const char* kChooseDoseNum = "投与回を選択して下さい";
// A sample taken before its dose belongs to an earlier dose: entered against it, its time counts from that dose.
constexpr const char* kNegativeSampleTime = "投与後時間に負の値は入力できません。前の投与回からの時間で入力して下さい";

constexpr int kNumberColumn = DMdl::MeasuredColumn::Number;
constexpr int kDoseNumColumn = DMdl::MeasuredColumn::DoseNum;
constexpr int kTimeColumn = DMdl::MeasuredColumn::Time;
constexpr int kConcColumn = DMdl::MeasuredColumn::Conc;

void RenumberFrom(Listbox& list, int row) {
  for (int i = row; i < list.ListCount(); ++i) list.SetCell(i, kNumberColumn, Str(i + 1));
}
}  // namespace

// Rows in creation order, which is also the drawing and keyboard order.
void MeasuredPage::Create(const DesignRows& page) {
  DOVIX_ROW(page, MeasuredDataList, {58, 135, 452, 329},
            {.ColumnCount = DMdl::MeasuredColumn::Count, .ColumnWidths = "14%,14%,18%,18%, 18%,18%", .HasHeading = true,
             .GridLines = Listbox::GridLines::ThinDotted, .InitialValue = "No.\t投与回\t時間後\t実測値\t推定値\t差"});
  DOVIX_BIND(MeasuredDataList, Open);
  DOVIX_BIND(MeasuredDataList, CompareRows);
  DOVIX_BIND(MeasuredDataList, Change);
  DOVIX_BIND(MeasuredDataList, RowsReordered);
  DOVIX_ROW(page, DoseNumPopMenu, {91, 88, 86, 20}, {.InitialValue = "1回目"});
  DOVIX_ROW(page, time, {195, 90, 70, 20});
  DOVIX_ROW(page, conc, {363, 90, 60, 22});
  DOVIX_ROW(page, MsrAppndBtn, {574, 150, 90, 34}, {.Caption = "追　加", .Default = true, .TextSize = 14, .Bold = true});
  DOVIX_BIND(MsrAppndBtn, Action);
  DOVIX_ROW(page, StaticText3, {272, 94, 90, 18}, {.Text = "時間後の実測値", .Bold = true});

  DOVIX_ROW(page, GroupBox2, {572, 229, 100, 210}, {.Caption = "データ編集　", .Bold = true});
  const DesignRows edit = page.In(GroupBox2);
  DOVIX_ROW(edit, MPColtButton, {592, 256, 60, 26}, {.Caption = "訂正", .Bold = true});
  DOVIX_BIND(MPColtButton, Action);
  DOVIX_ROW(edit, MPInsButton, {592, 300, 60, 26}, {.Caption = "挿入", .Bold = true});
  DOVIX_BIND(MPInsButton, Action);
  DOVIX_ROW(edit, MPDelButton, {592, 346, 60, 26}, {.Caption = "削除", .Bold = true});
  DOVIX_BIND(MPDelButton, Action);
  DOVIX_ROW(edit, Separator13, {592, 389, 63, 4});
  DOVIX_ROW(edit, MPEditCnclButton, {588, 405, 68, 20}, {.Caption = "編集中止", .Bold = true});
  DOVIX_BIND(MPEditCnclButton, Action);

  DOVIX_ROW(page, StaticText112, {58, 93, 34, 20}, {.Text = "投与", .Bold = true});
  DOVIX_ROW(page, MPhelptext, {574, 114, 86, 21},
            {.Text = "追加モード", .TextAlign = Align::Center, .TextColor = kModeBlue, .Bold = true});
  // These two use the framework's own text size.
  DOVIX_ROW(page, StaticText122, {352, 480, 71, 20}, {.Text = "残差平方和", .TextSize = 0});
  DOVIX_ROW(page, SumOfSqr, {425, 476, 85, 22}, {.ReadOnly = true, .TextSize = 0});
  // The entry row reads as a sentence with no label before each field: they are named by the list's headings.
  Accessible::NameField(*time, "時間後");
  Accessible::NameField(*conc, "実測値");
}

std::array<PushButton*, 4> MeasuredPage::EditButtons() const {
  return {MPColtButton, MPInsButton, MPDelButton, MPEditCnclButton};
}

void MeasuredPage::EnableEditButtons(bool enabled) {
  for (PushButton* b : EditButtons()) b->SetEnabled(enabled);
}

void MeasuredPage::Open() {
  EnableEditButtons(false);
  MPhelptext->SetText("追加モード");
  MPEditModeFlag = false;
}

std::optional<Refusal> MeasuredPage::Check() {
  const auto empty = [](EditField* f) { return f->Enabled() && f->Text().empty(); };
  if (empty(time)) return Refusal{"時間を入力して下さい", time};
  if (empty(conc)) return Refusal{"濃度値を入力して下さい", conc};
  const std::initializer_list<std::pair<EditField*, const char*>> numbers = {{time, "時間"}, {conc, "濃度値"}};
  for (const auto& [f, label] : numbers)
    if (auto refusal = f->Enabled() ? CellRefusal(label, f) : std::nullopt) return refusal;
  for (const auto& [f, label] : numbers)
    if (auto refusal = f->Enabled() ? NumberRefusal(label, f) : std::nullopt) return refusal;
  if (time->Enabled() && Val(time->Text()) < 0) return Refusal{kNegativeSampleTime, time};
  return std::nullopt;
}

// In add mode the first dose is chosen; while a row is being edited the popup goes on showing the dose that
// Correct would write: the user's choice when the schedule still has it, else the row's own dose number, else none
// (Correct then keeps the row's number).
void MeasuredPage::MsrPopSet() { OfferDoses(DoseNumPopMenu->ListIndex()); }

void MeasuredPage::OfferDoses(int chosen) {
  PopupMenu& popup = *DoseNumPopMenu;
  popup.DeleteAllRows();
  popup.AddRows(DMdl::MsrPopItems(scheduleList_.get()->ListCount()));
  const int count = popup.ListCount();
  const int row = MeasuredDataList->ListIndex();
  int item = 0;
  if (row >= 0)
    item = chosen >= 0 && chosen < count ? chosen
                                          : DMdl::DoseNumItem(MeasuredDataList->Cell(row, kDoseNumColumn), count);
  popup.SetListIndex(item);
}

void MeasuredPage::Clear() {
  MeasuredDataList->DeleteAllRows();
  DMdl::MsrData.Renew();
  DMdl::MsrDataNum = 0;
  // The sum of squares went with the samples it summed.
  if (SumOfSqr) SumOfSqr->SetText("");
}

void MeasuredPage::LoadRows(const std::vector<DMdl::MeasuredRow>& rows) {
  // Dose numbers for the samples, one per dose (at least one).
  MsrPopSet();

  EnableEditButtons(false);
  MsrAppndBtn->SetEnabled(true);
  MPhelptext->SetText("追加モード");
  MPEditModeFlag = false;

  // The samples keep the file's texts, so that the list, the model and a file saved again all agree.
  AddRows(*MeasuredDataList, rows);
  MeasuredDataSet();
}

void MeasuredPage::MeasuredDataSet() {
  DMdl::CopyMeasured(RowsOf<DMdl::MeasuredRow>(*MeasuredDataList));
}

std::vector<DMdl::MeasuredRow> MeasuredPage::Levels() const { return RowsOf<DMdl::MeasuredRow>(*MeasuredDataList); }

void MeasuredPage::FollowDoses(const DMdl::DoseChange& change) {
  const DMdl::LevelsAfterChange after = DMdl::LevelsAfter(change, Levels());
  if (after.refused) return;
  for (int r = 0; r < int(after.levels.size()); ++r) {
    const DMdl::MeasuredRow& level = after.levels[std::size_t(r)];
    MeasuredDataList->SetCell(r, kDoseNumColumn, level.DoseNum);
    MeasuredDataList->SetCell(r, kTimeColumn, level.Time);
  }
  // The entry of a level being edited is counted from its dose too: the dose Correct would write and the hours
  // typed for it follow as a level does. Counted from a deleted first dose, it shows the level's own.
  int chosen = -1;
  const int row = MeasuredDataList->ListIndex();
  const int item = DoseNumPopMenu->ListIndex();
  if (row >= 0 && item >= 0) {
    DMdl::MeasuredRow entry;
    entry.DoseNum = Str(item + 1);
    entry.Time = time->Text();
    if (const std::optional<DMdl::MeasuredRow> moved = DMdl::LevelAfter(change, entry)) {
      chosen = DMdl::LevelDose(*moved) - 1;
      if (moved->Time != entry.Time) time->SetText(moved->Time);
    } else {
      time->SetText(MeasuredDataList->Cell(row, kTimeColumn));
    }
  }
  OfferDoses(chosen);
  MeasuredDataSet();
}

void MeasuredPage::MPEditModeEndProc() {
  EnableEditButtons(false);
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

void MeasuredPage::MeasuredDataList_Open() {
  for (int column = 0; column < DMdl::MeasuredColumn::Count; ++column) MeasuredDataList->SetColumnAlignment(column, Align::Center);
}

// Numerically; equal values answer -1, which the list's stable sort takes as "keep their order".
bool MeasuredPage::MeasuredDataList_CompareRows(int row1, int row2, int column, int& result) {
  result = Val(MeasuredDataList->Cell(row1, column)) > Val(MeasuredDataList->Cell(row2, column)) ? 1 : -1;
  return true;
}

// A sort is no edit of the data, but the model must follow the rows: the graph writes the estimate of sample k
// beside row k - 1.
void MeasuredPage::MeasuredDataList_RowsReordered() { MeasuredDataSet(); }

void MeasuredPage::MeasuredDataList_Change() {
  const int r = MeasuredDataList->ListIndex();
  const bool editing = r >= 0;
  if (editing) {
    // A dose number the popup does not offer shows as none chosen.
    DoseNumPopMenu->SetListIndex(
        DMdl::DoseNumItem(MeasuredDataList->Cell(r, kDoseNumColumn), DoseNumPopMenu->ListCount()));
    time->SetText(MeasuredDataList->Cell(r, kTimeColumn));
    conc->SetText(MeasuredDataList->Cell(r, kConcColumn));
  }
  EnableEditButtons(editing);
  MsrAppndBtn->SetEnabled(!editing);
  MPEditModeFlag = editing;
  MPhelptext->SetText(editing ? "編集モード" : "追加モード");
}

bool MeasuredPage::NewSampleAccepted() {
  std::optional<Refusal> refusal = Check();
  if (!refusal && DoseNumPopMenu->ListIndex() < 0) refusal = Refusal{kChooseDoseNum, DoseNumPopMenu};
  if (refusal) Warn(*refusal);
  return !refusal;
}

void MeasuredPage::WriteSample(int row) {
  if (DoseNumPopMenu->ListIndex() >= 0)
    MeasuredDataList->SetCell(row, kDoseNumColumn, Str(DoseNumPopMenu->ListIndex() + 1));
  MeasuredDataList->SetCell(row, kTimeColumn, EntryChecks::AsListed(time->Text()));
  MeasuredDataList->SetCell(row, kConcColumn, EntryChecks::AsListed(conc->Text()));
}

// The fields and the dose number stay for the next sample.
void MeasuredPage::MsrAppndBtn_Action() {
  if (MPEditModeFlag) return MPEditModeEndProc();
  if (!NewSampleAccepted()) return;
  const int n = MeasuredDataList->ListCount();
  if (n >= DMdl::kCapacity) return Warn({DMdl::MeasuredFullMessage()});
  MeasuredDataList->AddRow(Str(n + 1));
  WriteSample(n);
  time->SetFocus();
  SamplesChanged();
}

// The entry keeps its number and its place.
void MeasuredPage::MPColtButton_Action() {
  const int r = MeasuredDataList->ListIndex();
  if (r < 0) return;
  if (const auto refusal = Check()) return Warn(*refusal);
  WriteSample(r);
  SamplesChanged();
  MPEditModeEndProc();
}

void MeasuredPage::MPInsButton_Action() {
  const int r = MeasuredDataList->ListIndex();
  if (r < 0) return;
  if (!NewSampleAccepted()) return;
  if (MeasuredDataList->ListCount() >= DMdl::kCapacity) return Warn({DMdl::MeasuredFullMessage()});
  MeasuredDataList->InsertRow(r, Str(r + 1));
  WriteSample(r);
  RenumberFrom(*MeasuredDataList, r + 1);
  SamplesChanged();
  MPEditModeEndProc();
}

void MeasuredPage::MPDelButton_Action() {
  const int r = MeasuredDataList->ListIndex();
  if (r < 0) return;
  MeasuredDataList->RemoveRow(r);
  RenumberFrom(*MeasuredDataList, r);
  SamplesChanged();
  MPEditModeEndProc();
}

void MeasuredPage::MPEditCnclButton_Action() { MPEditModeEndProc(); }

void MeasuredPage::SamplesChanged() {
  MeasuredDataSet();
  DMdl::MarkUnsaved();
  changed_();
}

// ================================================================ the estimates the graph writes

namespace {
// Whether list row `row` reads as `sample`, the way the list is copied into the model.
bool RowHolds(const Listbox& list, int row, const Measure& sample) {
  const Measure read = DMdl::SampleOf(RowAt<DMdl::MeasuredRow>(list, row));
  return read.DoseNum == sample.DoseNum && read.time == sample.time && read.conc == sample.conc;
}

void WriteEstimates(Listbox& list, const Estimates::SampleEstimates& result) {
  constexpr int kEstimate = DMdl::MeasuredColumn::Estimate;
  constexpr int kDifference = DMdl::MeasuredColumn::Difference;
  const int rows = list.ListCount();
  std::vector<bool> written(std::size_t(std::max(rows, 0)), false);
  for (std::size_t i = 0; i < result.samples.size(); ++i) {
    const Measure& sample = DMdl::MsrData(int(i) + 1);
    const auto free = [&](int r) { return !written[std::size_t(r)] && RowHolds(list, r, sample); };
    int row = int(i) < rows && free(int(i)) ? int(i) : -1;
    for (int r = 0; row < 0 && r < rows; ++r)
      if (free(r)) row = r;
    if (row < 0) continue;
    written[std::size_t(row)] = true;
    const Estimates::SampleEstimate& e = result.samples[i];
    list.SetCell(row, kEstimate, e.counted ? Format(e.estimate, "##.000") : "---");
    list.SetCell(row, kDifference, e.counted ? Format(e.residual, "##.000") : "---");
  }
  for (int r = 0; r < rows; ++r) {
    if (written[std::size_t(r)]) continue;
    list.SetCell(r, kEstimate, "");
    list.SetCell(r, kDifference, "");
  }
}

}  // namespace

void MeasuredPage::ShowEstimates(const std::optional<Estimates::SampleEstimates>& result) {
  if (MeasuredDataList) WriteEstimates(*MeasuredDataList, result.value_or(Estimates::SampleEstimates{}));
  // A sum that is not finite formats as "---".
  if (SumOfSqr) SumOfSqr->SetText(result ? Format(result->sumOfSquares, "####.0000") : std::string());
}
