#pragma once
// The data window's page 1, the dosing schedule: the entry row (route, interval, dose, infusion rate and time),
// the schedule list with its edit buttons (Correct, Insert, Delete, Cancel), and the interval or date entry. The
// list is the schedule: every change ends with the model copied from it, and the page reads its dose count from the
// list, never from the model. A measured level is counted from a dose, so Delete and Insert carry the levels with
// their doses.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Color.h"
#include "base/Date.h"
#include "datawindow/FieldChecks.h"
#include "model/FixedArray.h"
#include "model/LevelDoses.h"
#include "model/Limits.h"
#include "model/ScheduleRows.h"

class Control;
class DesignRows;
class EditField;
class GroupBox;
class Listbox;
class PopupMenu;
class PushButton;
class RadioButton;
class Separator;
class StaticText;

class SchedulePage {
 public:
  // The measured levels, each counted from a dose: what Delete and Insert need of them.
  struct Levels {
    // The measured list's rows as they stand.
    std::function<std::vector<DMdl::MeasuredRow>()> rows;
    // The levels follow a dose deleted or inserted, once the schedule list has changed.
    std::function<void(const DMdl::DoseChange&)> follow;
  };

  // `changed` runs after every Append, Correct, Insert and Delete, once the model follows the list.
  SchedulePage(std::function<void()> changed, Levels levels)
      : changed_(std::move(changed)), levels_(std::move(levels)) {}

  // ================================================================ state
  Color Black{};
  bool EditModeFlag = false;
  Color Grey{};
  // The route of the row last selected, as the list shows it.
  std::string Root;
  // None until the window's Open fills them.
  FixedArray<std::optional<Date>, 0, DMdl::kCapacity + 1> DateTime;
  std::optional<Date> OldDT;
  std::optional<Date> NewDT;

  // ================================================================ controls
  StaticText* StaticText1 = nullptr;
  StaticText* tauText = nullptr;
  StaticText* DoseText = nullptr;
  StaticText* InfRateText = nullptr;
  StaticText* InfTimeText = nullptr;
  StaticText* DNumDisp = nullptr;
  StaticText* StaticText121 = nullptr;
  PopupMenu* RootMenu = nullptr;
  EditField* DoseInt = nullptr;
  StaticText* taunitText = nullptr;
  EditField* Dose = nullptr;
  StaticText* StaticText55 = nullptr;
  EditField* DoseRate = nullptr;
  StaticText* StaticText53 = nullptr;
  EditField* InfTime = nullptr;
  StaticText* StaticText51 = nullptr;
  PushButton* SchedAppndBtn = nullptr;
  StaticText* DoseRateText = nullptr;
  Listbox* ScheduleListBox = nullptr;
  GroupBox* GroupBox1 = nullptr;
  PushButton* ColtButton = nullptr;
  PushButton* InsButton = nullptr;
  PushButton* DelButton = nullptr;
  Separator* Separator12 = nullptr;
  PushButton* EditCancelButton = nullptr;
  StaticText* helptext = nullptr;
  GroupBox* TauBox = nullptr;
  RadioButton* TauIpt = nullptr;
  RadioButton* DateIpt = nullptr;
  PopupMenu* YearPM = nullptr;
  StaticText* yearText = nullptr;
  PopupMenu* MonthPM = nullptr;
  PopupMenu* DayPM = nullptr;
  StaticText* dayText = nullptr;
  PopupMenu* TimePM = nullptr;
  StaticText* timeText = nullptr;
  PopupMenu* MinPM = nullptr;
  StaticText* minuteText = nullptr;

  // The edit buttons, in the group box's order: Correct, Insert, Delete, Cancel.
  std::array<PushButton*, 4> EditButtons() const;
  // The date entry: its five popups (year, month, day, hour, minute), then their unit labels.
  std::array<Control*, 9> DateControls() const;

  // ================================================================ the page's steps
  // The page's rows, in creation (and keyboard) order, on page 1 of the window's tab panel.
  void Create(const DesignRows& page);
  // The page's share of the window's Open: ready for the first dose, orally, with an empty schedule, in interval
  // entry unless a file is being opened.
  void Open();
  // Why the entry row is refused, if it is, with the field to mend. `appending` is set by Append only: in date
  // mode it must come no earlier than the list's last row, and when it passes OldDT holds that row's dose time and
  // NewDT the entered one.
  std::optional<Refusal> Check(bool appending);
  // After a file has filled the list with `rows`: the model copied from them, the entry row ready for the next dose.
  void FileLoaded(const std::vector<DMdl::ScheduleRow>& rows);
  // Copies the list into the model and numbers the next dose.
  void SettingProcess();
  // The same for a list that holds `rows`, which need not be read back from it.
  void SettingProcess(const std::vector<DMdl::ScheduleRow>& rows);

  // ================================================================ helpers
  void EditFieldInitialize();
  void RootForEditField(int routeIndex);
  bool IsLeapYear(int year);
  // Offers the days of the month and year chosen, keeping the day chosen (or the month's last when it is past it).
  void MonthDaySet();
  // The dose time a schedule row's date-time cell holds; none for a row entered without a date.
  std::optional<Date> DateTimeStrConv(const std::string& dateTimeCell);
  // The dose time the date popups show, seconds 0; none while the year, month or day is at its caption.
  std::optional<Date> PopupDateTime();

  // ================================================================ control event handlers
  bool ScheduleListBox_SortColumn(int column);
  void ScheduleListBox_Open();
  void ScheduleListBox_Change();
  void RootMenu_Change();
  void SchedAppndBtn_Action();
  void ColtButton_Action();
  void InsButton_Action();
  void DelButton_Action();
  void EditCancelButton_Action();
  void TauIpt_Action();
  void DateIpt_Action();
  void MonthPM_Open();
  void MonthPM_Change();
  void YearPM_Open();
  void YearPM_Change();
  void DayPM_Open();
  void TimePM_Open();
  void MinPM_Open();

 private:
  void EditModeEndProc();
  void EnableEditButtons(bool enabled);
  // Correct (false) or Insert (true) with the entry row at the selected schedule row.
  void ChangeSelectedDose(bool inserting);
  // Takes the fourth route (initial concentration) away once the schedule has a dose. The route chosen stays with
  // its fields; an initial concentration gives way to an oral dose.
  void OfferThreeRoutes();
  // The one step after Append, Correct, Insert and Delete have changed the list, in this order: the model copies the
  // list (and the next dose is numbered), the document is marked changed with its graph settings to be committed
  // again, the first dose's own route goes once there is a dose, and the window hears of it.
  void DosesChanged();
  // How Correct, Insert and Delete leave edit mode, the list changed or not: the edit buttons off and add mode.
  void EndScheduleEdit();
  // The interval entry's controls as selecting it would leave them, for a page that starts in it.
  void ShowIntervalEntry();
  // The row the entry row makes, with the number, date-time and interval cells given: its route and the dose
  // fields as the list keeps them.
  DMdl::ScheduleRow EntryRow(std::string number, std::string dateTime, std::string interval) const;

  std::function<void()> changed_;
  Levels levels_;
};
