#pragma once
// The data window's page 2, the measured concentrations: the entry row (dose number, time after it, measured
// value), the measured list with its edit buttons, and the sum of squares that the graph writes.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "datawindow/FieldChecks.h"
#include "model/Estimates.h"
#include "model/LevelDoses.h"
#include "model/ListsToModel.h"
#include "model/ScheduleRows.h"
#include "ui/controls/EditField.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/Listbox.h"
#include "ui/controls/PopupMenu.h"
#include "ui/controls/PushButton.h"
#include "ui/controls/Separator.h"
#include "ui/controls/StaticText.h"

class DesignRows;

class MeasuredPage {
 public:
  // The schedule page's list: its dose count is what the dose-number popup offers. `changed` runs after every
  // Append, Correct, Insert and Delete, once the model follows the list.
  MeasuredPage(Listbox*& scheduleList, std::function<void()> changed)
      : scheduleList_(scheduleList), changed_(std::move(changed)) {}

  // ---- controls ----
  StaticText* StaticText112 = nullptr;
  PopupMenu* DoseNumPopMenu = nullptr;
  EditField* time = nullptr;
  StaticText* StaticText3 = nullptr;
  EditField* conc = nullptr;
  StaticText* MPhelptext = nullptr;
  PushButton* MsrAppndBtn = nullptr;
  Listbox* MeasuredDataList = nullptr;
  GroupBox* GroupBox2 = nullptr;
  PushButton* MPColtButton = nullptr;
  PushButton* MPInsButton = nullptr;
  PushButton* MPDelButton = nullptr;
  Separator* Separator13 = nullptr;
  PushButton* MPEditCnclButton = nullptr;
  StaticText* StaticText122 = nullptr;
  EditField* SumOfSqr = nullptr;

  // The edit buttons, in the group box's order: Correct, Insert, Delete, Cancel.
  std::array<PushButton*, 4> EditButtons() const;

  // ---- state ----
  // Set while a row of the list is selected for Correct, Insert or Delete.
  bool MPEditModeFlag = false;

  // The page's rows, in creation (and keyboard) order.
  void Create(const DesignRows& page);
  // The page's share of the window's Open: add mode.
  void Open();
  // Why the entry row is refused, if it is, with the field to mend (the data window's check type 2).
  std::optional<Refusal> Check();

  // Rebuilds the dose numbers for the schedule as it stands (at least "1回目"): the first dose in add mode; while
  // a row is edited, the dose Correct would write (none when the schedule lacks it). Run whenever the page comes
  // to the front and after a file has filled the lists.
  void MsrPopSet();
  // Empties the list and its model copy.
  void Clear();
  // A schedule file's samples into the emptied list, with the dose numbers of the schedule already read, in add
  // mode, and copied into the model.
  void LoadRows(const std::vector<DMdl::MeasuredRow>& rows);
  // The list copied into the model, rows in their shown order.
  void MeasuredDataSet();
  // The list's rows as they stand.
  std::vector<DMdl::MeasuredRow> Levels() const;
  // A dose was deleted from or inserted into the schedule list: every level stays with the dose it was counted
  // from (DMdl::LevelsAfter), and so does a level being edited, with the dose and hours typed for it; the popup
  // offers the doses there are now. The model copies the list. A change the levels cannot follow changes nothing:
  // the schedule page refuses it first.
  void FollowDoses(const DMdl::DoseChange& change);
  // Each sample's estimate and difference beside its own row and the sum of squares: row i − 1 for sample i as the
  // list was copied into the model, or, should the rows have moved since, the first row not yet written that reads
  // as that sample. A row that holds no sample keeps no estimate; with no result every estimate and the sum are
  // cleared.
  void ShowEstimates(const std::optional<Estimates::SampleEstimates>& result);

  // ---- handlers ----
  void MeasuredDataList_Open();
  bool MeasuredDataList_CompareRows(int row1, int row2, int column, int& result);
  void MeasuredDataList_Change();
  // The measured list's rows moved under a heading click.
  void MeasuredDataList_RowsReordered();
  void MsrAppndBtn_Action();
  void MPColtButton_Action();
  void MPInsButton_Action();
  void MPDelButton_Action();
  void MPEditCnclButton_Action();

 private:
  void MPEditModeEndProc();
  // The popup rebuilt for the schedule's doses, at item `chosen` when it offers it (MsrPopSet).
  void OfferDoses(int chosen);
  void EnableEditButtons(bool enabled);
  // The entry row's checks for a new sample: the fields, then a dose number chosen. False after showing why not.
  bool NewSampleAccepted();
  // The entry row into cells 1 to 3 of `row`. With no dose number chosen the row keeps its own.
  void WriteSample(int row);
  // The one step after Append, Correct, Insert and Delete have changed the list, in this order: the model copies the
  // list, the document is marked changed and the window hears of it.
  void SamplesChanged();

  // Wrapped rather than a reference, so that the window can assign a new page when it is renewed.
  std::reference_wrapper<Listbox*> scheduleList_;
  std::function<void()> changed_;
};
