// The measured-concentration page: Append, Correct, Insert, Delete and leaving edit mode over the list's rows, the
// dose-number popup as the page comes to the front, dose numbers the schedule lacks, sorting by a heading and the
// 255-sample limit. After each, the model's copy must match the rows as they are shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "datawindow/SchedulePageFixture.h"
#include "model/DMdl.h"
#include "model/ListsToModel.h"
#include "model/Route.h"
#include "support/Input.h"
#include "ui/app/Harness.h"

namespace {

constexpr const char* kFull = "256回以上の入力はできません";
constexpr const char* kChooseDoseNum = "投与回を選択して下さい";
constexpr const char* kNoTime = "時間を入力して下さい";
constexpr int kMeasuredPage = 1;

using Rows = std::vector<std::string>;  // one row a string, cells joined by '|'

std::vector<std::string> Split(const std::string& row) {
  std::vector<std::string> cells;
  std::size_t from = 0;
  for (std::size_t bar; (bar = row.find('|', from)) != std::string::npos; from = bar + 1)
    cells.push_back(row.substr(from, bar - from));
  cells.push_back(row.substr(from));
  return cells;
}

std::vector<std::string> Shown(std::size_t since = 0) {
  std::vector<std::string> texts;
  for (std::size_t i = since; i < Harness::Messages().size(); ++i)
    if (Harness::Messages()[i].Kind == "AlartWindow") texts.push_back(Harness::Messages()[i].Text);
  return texts;
}

bool HoldsTheFocus(const Control& c) { return c.Widget()->window()->focusWidget() == c.Widget(); }

class MeasuredListTest : public SchedulePageTest {
 protected:
  // A schedule of `doses` rows, as the schedule page leaves it.
  void Schedule(int doses) {
    w->Schedule.ScheduleListBox->DeleteAllRows();
    for (int k = 1; k <= doses; ++k) {
      w->Schedule.ScheduleListBox->AddRow(Str(k));
      w->Schedule.ScheduleListBox->SetCell(k - 1, 2, DMdl::RouteNameOfCode(1));
      w->Schedule.ScheduleListBox->SetCell(k - 1, 3, k == 1 ? "0" : "12");
      w->Schedule.ScheduleListBox->SetCell(k - 1, 4, "100");
    }
    w->Schedule.SettingProcess();
  }
  // Enters the measured page from the schedule page, as a click on its tab does.
  void EnterPage() {
    if (w->DataSetPanel->Value() == kMeasuredPage) w->DataSetPanel->SetValue(0);
    ASSERT_TRUE(Harness::ClickTab(*w->DataSetPanel, kMeasuredPage));
  }
  // Samples as a file leaves them: rows in the list, copied into the model, nothing unsaved.
  void Load(const Rows& rows) {
    w->Measured.MeasuredDataList->DeleteAllRows();
    for (const std::string& row : rows) {
      const std::vector<std::string> cells = Split(row);
      const int r = w->Measured.MeasuredDataList->ListCount();
      w->Measured.MeasuredDataList->AddRow(cells[0]);
      for (std::size_t c = 1; c < cells.size(); ++c) w->Measured.MeasuredDataList->SetCell(r, int(c), cells[c]);
    }
    w->Measured.MeasuredDataSet();
    DMdl::DataHasChange = false;
    DMdl::GraphSetFlag = true;
  }
  Rows ListRows(int columns = 6) const {
    Rows rows;
    for (int r = 0; r < w->Measured.MeasuredDataList->ListCount(); ++r) {
      std::string row = w->Measured.MeasuredDataList->Cell(r, 0);
      for (int c = 1; c < columns; ++c) row += "|" + w->Measured.MeasuredDataList->Cell(r, c);
      rows.push_back(row);
    }
    return rows;
  }
  void Entry(int doseItem, const std::string& time, const std::string& conc) {
    w->Measured.DoseNumPopMenu->SetListIndex(doseItem);
    w->Measured.time->SetText(time);
    w->Measured.conc->SetText(conc);
  }
  // The model holds the rows in their shown order.
  void ExpectModelFollowsList() const {
    const int n = w->Measured.MeasuredDataList->ListCount();
    ASSERT_EQ(DMdl::MsrDataNum, n);
    for (int k = 1; k <= n; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(DMdl::MsrData(k).DoseNum, ToInteger(Val(w->Measured.MeasuredDataList->Cell(k - 1, 1))));
      EXPECT_EQ(DMdl::MsrData(k).time, Val(w->Measured.MeasuredDataList->Cell(k - 1, 2)));
      EXPECT_EQ(DMdl::MsrData(k).conc, Val(w->Measured.MeasuredDataList->Cell(k - 1, 3)));
    }
  }
  void ExpectAddMode() const {
    EXPECT_EQ(w->Measured.MeasuredDataList->ListIndex(), -1);
    EXPECT_EQ(w->Measured.MPhelptext->Text(), "追加モード");
    EXPECT_FALSE(w->Measured.MPEditModeFlag);
    EXPECT_TRUE(w->Measured.MsrAppndBtn->Enabled());
    const MeasuredPage& page = w->Measured;
    for (PushButton* b : {page.MPColtButton, page.MPInsButton, page.MPDelButton, page.MPEditCnclButton})
      EXPECT_FALSE(b->Enabled());
  }
  void ExpectEditMode() const {
    EXPECT_GE(w->Measured.MeasuredDataList->ListIndex(), 0);
    EXPECT_EQ(w->Measured.MPhelptext->Text(), "編集モード");
    EXPECT_TRUE(w->Measured.MPEditModeFlag);
    EXPECT_FALSE(w->Measured.MsrAppndBtn->Enabled());
    const MeasuredPage& page = w->Measured;
    for (PushButton* b : {page.MPColtButton, page.MPInsButton, page.MPDelButton, page.MPEditCnclButton})
      EXPECT_TRUE(b->Enabled());
  }
  std::vector<std::string> PopupItems() const {
    std::vector<std::string> items;
    const PopupMenu& popup = *w->Measured.DoseNumPopMenu;
    for (int i = 0; i < popup.ListCount(); ++i) items.push_back(popup.List(i));
    return items;
  }
};

// ---------------------------------------------------------------- append

TEST_F(MeasuredListTest, AppendAddsTheEntryAsTypedKeepsTheFieldsAndCopiesTheModel) {
  Schedule(3);
  EnterPage();
  Entry(1, "1.50", "12.30");
  w->Measured.MsrAppndBtn_Action();
  EXPECT_EQ(ListRows(), Rows{"1|2|1.50|12.30||"});
  ExpectModelFollowsList();
  EXPECT_EQ(DMdl::MsrData(1).DoseNum, 2);
  EXPECT_EQ(DMdl::MsrData(1).time, 1.5);
  EXPECT_TRUE(DMdl::DataHasChange);
  // The fields stay for the next sample, the focus in the time.
  EXPECT_EQ(w->Measured.time->Text(), "1.50");
  EXPECT_EQ(w->Measured.conc->Text(), "12.30");
  EXPECT_EQ(w->Measured.DoseNumPopMenu->ListIndex(), 1);
  EXPECT_TRUE(HoldsTheFocus(*w->Measured.time));
  ExpectAddMode();

  Entry(2, "3", "8.1");
  w->Measured.MsrAppndBtn_Action();
  EXPECT_EQ(ListRows(), (Rows{"1|2|1.50|12.30||", "2|3|3|8.1||"}));
  ExpectModelFollowsList();
  EXPECT_TRUE(Shown().empty());
}

// A sample time or concentration that is not wholly a number, or holds a comma, is refused with the field's name, whether appended,
// corrected or inserted: the list and the model stay as they were (before, "abc" entered as a concentration of 0
// and "8:30" as 8 hours).
TEST_F(MeasuredListTest, ATextThatIsNoNumberIsRefusedAndNothingChanges) {
  struct Case {
    const char* time;
    const char* conc;
    const char* message;
    EditField* MeasuredPage::*focus;
  };
  const std::vector<Case> cases = {
      {"8:30", "12.3", "時間には半角の数値を入力して下さい", &MeasuredPage::time},
      {"1.5", "abc", "濃度値には半角の数値を入力して下さい", &MeasuredPage::conc},
      {"1.5", "１２", "濃度値には半角の数値を入力して下さい", &MeasuredPage::conc},
      {"nan", "12", "時間には半角の数値を入力して下さい", &MeasuredPage::time},
      {"1.5", "12\n13", "濃度値には半角の数値を入力して下さい", &MeasuredPage::conc},
      // A decimal comma, which would split the file's cell, is refused in the field's name as well.
      {"1.5", "1,5", "濃度値に「,」（カンマ）と改行は入力できません", &MeasuredPage::conc},
      {"1,5", "12", "時間に「,」（カンマ）と改行は入力できません", &MeasuredPage::time},
  };
  Schedule(2);
  EnterPage();
  for (PushButton* MeasuredPage::*button : {&MeasuredPage::MsrAppndBtn, &MeasuredPage::MPColtButton,
                                            &MeasuredPage::MPInsButton}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.time) + "|" + c.conc + "|" + (w->Measured.*button)->Name());
      Load({"1|1|1|10||"});
      if (button != &MeasuredPage::MsrAppndBtn) w->Measured.MeasuredDataList->SetListIndex(0);
      Entry(1, c.time, c.conc);
      const std::size_t before = Harness::Messages().size();
      Harness::PressButton("AlartWindow", "OKButton");
      (w->Measured.*button)->Push();
      EXPECT_EQ(Shown(before), std::vector<std::string>{c.message});
      EXPECT_TRUE(HoldsTheFocus(*(w->Measured.*c.focus)));
      EXPECT_EQ(ListRows(), Rows{"1|1|1|10||"});
      ExpectModelFollowsList();
      EXPECT_FALSE(DMdl::DataHasChange);
    }
  }
  // A naked decimal point is listed with its leading zero; the rest as typed.
  Load({});
  w->Measured.MPEditCnclButton_Action();
  Entry(0, ".5", "12.30");
  w->Measured.MsrAppndBtn->Push();
  EXPECT_EQ(ListRows(4), Rows{"1|1|0.5|12.30"});
  ExpectModelFollowsList();
}

// The user's own way: typing, Return for the page's default button, a click on a row and on Delete.
TEST_F(MeasuredListTest, ByKeyboardAndMouseASampleIsAddedSelectedAndDeleted) {
  Schedule(2);
  EnterPage();
  Harness::Type(*w->Measured.time, "2");
  Harness::Type(*w->Measured.conc, "15.5");
  Harness::PressKey(*w, "Return");
  EXPECT_EQ(ListRows(4), Rows{"1|1|2|15.5"});
  ExpectModelFollowsList();
  ASSERT_TRUE(Harness::ClickRow(*w->Measured.MeasuredDataList, 0));
  ExpectEditMode();
  ASSERT_TRUE(Harness::Click(*w->Measured.MPDelButton));
  EXPECT_TRUE(ListRows().empty());
  EXPECT_EQ(DMdl::MsrDataNum, 0);
  ExpectAddMode();
}

TEST_F(MeasuredListTest, MeasuredEditsLeaveTheGraphSettingsCommitted) {
  Schedule(1);
  EnterPage();
  DMdl::GraphSetFlag = true;
  Entry(0, "1", "2");
  w->Measured.MsrAppndBtn_Action();
  w->Measured.MeasuredDataList->SetListIndex(0);
  w->Measured.MPDelButton_Action();
  EXPECT_TRUE(DMdl::GraphSetFlag);
  EXPECT_TRUE(DMdl::DataHasChange);
}

// ---------------------------------------------------------------- correct, insert, delete

enum class Command { Correct, Insert, Delete };

TEST_F(MeasuredListTest, CommandsOnTheFirstMiddleAndLastRowRewriteTheListAndTheModel) {
  const Rows start = {"1|1|1|10|9.5|0.5", "2|2|2|20|19|1", "3|3|3|30|31|-1"};
  struct Case {
    Command command;
    int row;
    Rows expected;
  };
  // The graph's columns are emptied by every command: none may describe the samples before it. They wait for the
  // graph to write them again.
  const std::vector<Case> cases = {
      // Correct keeps the number and the place.
      {Command::Correct, 0, {"1|2|4.25|7.0||", "2|2|2|20||", "3|3|3|30||"}},
      {Command::Correct, 1, {"1|1|1|10||", "2|2|4.25|7.0||", "3|3|3|30||"}},
      {Command::Correct, 2, {"1|1|1|10||", "2|2|2|20||", "3|2|4.25|7.0||"}},
      // Insert puts the entry before the selected one and numbers the rest again.
      {Command::Insert, 0, {"1|2|4.25|7.0||", "2|1|1|10||", "3|2|2|20||", "4|3|3|30||"}},
      {Command::Insert, 1, {"1|1|1|10||", "2|2|4.25|7.0||", "3|2|2|20||", "4|3|3|30||"}},
      {Command::Insert, 2, {"1|1|1|10||", "2|2|2|20||", "3|2|4.25|7.0||", "4|3|3|30||"}},
      {Command::Delete, 0, {"1|2|2|20||", "2|3|3|30||"}},
      {Command::Delete, 1, {"1|1|1|10||", "2|3|3|30||"}},
      {Command::Delete, 2, {"1|1|1|10||", "2|2|2|20||"}},
  };
  Schedule(3);
  EnterPage();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.command)) + " row " + std::to_string(c.row));
    Load(start);
    w->Measured.SumOfSqr->SetText("1.5000");
    w->Measured.MeasuredDataList->SetListIndex(c.row);
    ExpectEditMode();
    Entry(1, "4.25", "7.0");
    switch (c.command) {
      case Command::Correct: w->Measured.MPColtButton_Action(); break;
      case Command::Insert: w->Measured.MPInsButton_Action(); break;
      case Command::Delete: w->Measured.MPDelButton_Action(); break;
    }
    EXPECT_EQ(ListRows(), c.expected);
    EXPECT_EQ(w->Measured.SumOfSqr->Text(), "");
    ExpectModelFollowsList();
    EXPECT_TRUE(DMdl::DataHasChange);
    ExpectAddMode();
    // Leaving edit mode empties the entry and goes back to the first dose.
    EXPECT_EQ(w->Measured.time->Text(), "");
    EXPECT_EQ(w->Measured.conc->Text(), "");
    EXPECT_EQ(w->Measured.DoseNumPopMenu->ListIndex(), 0);
  }
  EXPECT_TRUE(Shown().empty());
}

TEST_F(MeasuredListTest, DeletingTheOnlyEntryEmptiesTheModel) {
  Schedule(1);
  EnterPage();
  Load({"1|1|2|5"});
  w->Measured.MeasuredDataList->SetListIndex(0);
  w->Measured.MPDelButton_Action();
  EXPECT_TRUE(ListRows().empty());
  EXPECT_EQ(DMdl::MsrDataNum, 0);
  ExpectAddMode();
}

TEST_F(MeasuredListTest, SelectingLoadsTheRowAndLeavingEditModeChangesNothing) {
  Schedule(3);
  EnterPage();
  Load({"1|1|1|10", "2|3|6.5|4.2"});
  w->Measured.MeasuredDataList->SetListIndex(1);
  ExpectEditMode();
  EXPECT_EQ(w->Measured.DoseNumPopMenu->ListIndex(), 2);
  EXPECT_EQ(w->Measured.time->Text(), "6.5");
  EXPECT_EQ(w->Measured.conc->Text(), "4.2");
  // Clearing the selection keeps the texts.
  w->Measured.MeasuredDataList->SetListIndex(-1);
  ExpectAddMode();
  EXPECT_EQ(w->Measured.time->Text(), "6.5");

  // Leave edit, and Append pressed in edit mode (Return in a field), both only end edit mode.
  const std::vector<std::function<void()>> leaves = {[this] { w->Measured.MPEditCnclButton_Action(); },
                                                      [this] { w->Measured.MsrAppndBtn_Action(); }};
  for (const auto& leave : leaves) {
    w->Measured.MeasuredDataList->SetListIndex(0);
    leave();
    ExpectAddMode();
    EXPECT_EQ(w->Measured.time->Text(), "");
    EXPECT_EQ(ListRows(4), (Rows{"1|1|1|10", "2|3|6.5|4.2"}));
    EXPECT_FALSE(DMdl::DataHasChange);
  }
}

// ---------------------------------------------------------------- refusals

TEST_F(MeasuredListTest, AnEmptyFieldIsRefusedBeforeAnythingChangesAndEditModeStays) {
  Schedule(2);
  EnterPage();
  const Rows start = {"1|1|1|10", "2|2|2|20"};
  Load(start);
  const std::vector<std::function<void()>> commands = {[this] { w->Measured.MPColtButton_Action(); },
                                                        [this] { w->Measured.MPInsButton_Action(); }};
  for (const auto& command : commands) {
    w->Measured.MeasuredDataList->SetListIndex(1);
    w->Measured.conc->SetText("");
    const std::size_t before = Harness::Messages().size();
    Harness::PressButton("AlartWindow", "OKButton");
    command();
    EXPECT_EQ(Shown(before), std::vector<std::string>{"濃度値を入力して下さい"});
    EXPECT_EQ(ListRows(4), start);
    EXPECT_EQ(DMdl::MsrDataNum, 2);
    EXPECT_FALSE(DMdl::DataHasChange);
    ExpectEditMode();
    w->Measured.MPEditCnclButton_Action();
  }
}

// A time typed as negative would be read as the dose at a time before it was given: Append, Correct and Insert
// refuse it with the focus on the time and change nothing; 0 and "-0" are the dose's own time and pass.
TEST_F(MeasuredListTest, ANegativeTimeIsRefusedToBeEnteredAgainstTheDoseBefore) {
  constexpr const char* kNegative = "投与後時間に負の値は入力できません。前の投与回からの時間で入力して下さい";
  Schedule(5);
  EnterPage();
  const Rows start = {"1|1|1|10", "2|2|2|20"};
  Load(start);
  const std::vector<std::pair<std::string, std::function<void()>>> commands = {
      {"append", [this] { w->Measured.MsrAppndBtn_Action(); }},
      {"correct", [this] { w->Measured.MeasuredDataList->SetListIndex(1); w->Measured.MPColtButton_Action(); }},
      {"insert", [this] { w->Measured.MeasuredDataList->SetListIndex(1); w->Measured.MPInsButton_Action(); }}};
  for (const auto& [what, command] : commands) {
    SCOPED_TRACE(what);
    for (const char* time : {"-0.5", "-12"}) {
      if (what != "append") w->Measured.MeasuredDataList->SetListIndex(1);
      Entry(4, time, "7.022");
      const std::size_t before = Harness::Messages().size();
      Harness::PressButton("AlartWindow", "OKButton");
      command();
      EXPECT_EQ(Shown(before), std::vector<std::string>{kNegative});
      EXPECT_TRUE(HoldsTheFocus(*w->Measured.time));
      EXPECT_EQ(ListRows(4), start);
      EXPECT_EQ(DMdl::MsrDataNum, 2);
      EXPECT_FALSE(DMdl::DataHasChange);
      if (what != "append") w->Measured.MPEditCnclButton_Action();
    }
  }
  const std::size_t before = Harness::Messages().size();
  Entry(4, "-0", "7");
  w->Measured.MsrAppndBtn_Action();
  Entry(4, "0", "7");
  w->Measured.MsrAppndBtn_Action();
  EXPECT_EQ(ListRows(4), (Rows{"1|1|1|10", "2|2|2|20", "3|5|-0|7", "4|5|0|7"}));
  EXPECT_TRUE(Shown(before).empty());
}

TEST_F(MeasuredListTest, The256thSampleIsRefusedByAppendAndInsertButAnEmptyTimeIsToldFirst) {
  Schedule(1);
  EnterPage();
  Rows full;
  for (int k = 1; k <= 255; ++k) full.push_back(Str(k) + "|1|" + Str(k) + "|1");
  Load(full);
  Entry(0, "1", "2");
  Harness::PressButton("AlartWindow", "OKButton");
  w->Measured.MsrAppndBtn_Action();
  w->Measured.MeasuredDataList->SetListIndex(254);
  Entry(0, "1", "2");
  Harness::PressButton("AlartWindow", "OKButton");
  w->Measured.MPInsButton_Action();
  EXPECT_EQ(Shown(), (std::vector<std::string>{kFull, kFull}));
  EXPECT_EQ(w->Measured.MeasuredDataList->ListCount(), 255);
  EXPECT_EQ(DMdl::MsrDataNum, 255);
  EXPECT_FALSE(DMdl::DataHasChange);
  ExpectEditMode();
  // Correct needs no room.
  w->Measured.MPColtButton_Action();
  EXPECT_EQ(w->Measured.MeasuredDataList->Cell(254, 2), "1");
  ExpectModelFollowsList();

  w->Measured.time->SetText("");
  Harness::PressButton("AlartWindow", "OKButton");
  w->Measured.MsrAppndBtn_Action();
  EXPECT_EQ(Shown().back(), kNoTime);
  EXPECT_TRUE(HoldsTheFocus(*w->Measured.time));

  // With one row fewer there is room again.
  w->Measured.MeasuredDataList->SetListIndex(0);
  w->Measured.MPDelButton_Action();
  Entry(0, "1", "2");
  w->Measured.MsrAppndBtn_Action();
  EXPECT_EQ(w->Measured.MeasuredDataList->ListCount(), 255);
  EXPECT_EQ(DMdl::MsrDataNum, 255);
}

// ---------------------------------------------------------------- the dose-number popup

TEST_F(MeasuredListTest, EnteringThePageOffersTheScheduleDosesAndChoosesTheFirstInAddMode) {
  struct Case {
    int doses;
    std::vector<std::string> items;
  };
  for (const Case& c : std::vector<Case>{{0, {"1回目"}}, {1, {"1回目"}}, {3, {"1回目", "2回目", "3回目"}}}) {
    SCOPED_TRACE(c.doses);
    Schedule(c.doses);
    EnterPage();
    EXPECT_EQ(PopupItems(), c.items);
    EXPECT_EQ(w->Measured.DoseNumPopMenu->ListIndex(), 0);
  }
  // A dose chosen for the next sample gives way to the first when the page is shown again.
  w->Measured.DoseNumPopMenu->SetListIndex(2);
  EnterPage();
  EXPECT_EQ(w->Measured.DoseNumPopMenu->ListIndex(), 0);
  EXPECT_EQ(DMdl::MsrPopItems(400).size(), 255u);
}

TEST_F(MeasuredListTest, EnteringThePageWhileEditingKeepsTheDoseThatCorrectWillWrite) {
  Schedule(3);
  EnterPage();
  Load({"1|3|2|20", "2|1|4|10"});
  w->Measured.MeasuredDataList->SetListIndex(0);
  EnterPage();
  EXPECT_EQ(PopupItems().size(), 3u);
  EXPECT_EQ(w->Measured.DoseNumPopMenu->ListIndex(), 2);
  ExpectEditMode();
  w->Measured.MPColtButton_Action();
  EXPECT_EQ(w->Measured.MeasuredDataList->Cell(0, 1), "3");

  // The user's own choice in edit mode survives a visit to another page.
  w->Measured.MeasuredDataList->SetListIndex(1);
  w->Measured.DoseNumPopMenu->SetListIndex(1);
  EnterPage();
  EXPECT_EQ(w->Measured.DoseNumPopMenu->ListIndex(), 1);

  // The schedule shortened meanwhile: the row's dose is gone, so none is shown and Correct keeps the number.
  w->Measured.MeasuredDataList->SetListIndex(-1);
  w->Measured.MeasuredDataList->SetListIndex(0);
  ASSERT_EQ(w->Measured.DoseNumPopMenu->ListIndex(), 2);
  Schedule(2);
  EnterPage();
  EXPECT_EQ(w->Measured.DoseNumPopMenu->ListIndex(), -1);
  w->Measured.conc->SetText("25");
  w->Measured.MPColtButton_Action();
  EXPECT_EQ(ListRows(4), (Rows{"1|3|2|25", "2|1|4|10"}));
  ExpectModelFollowsList();
}

// A level being edited while a dose is deleted or inserted: the popup offers the doses there are and shows the dose
// the level, or the user's choice for it, was counted from; Correct then writes it where it belongs.
TEST_F(MeasuredListTest, ALevelBeingEditedFollowsItsDoseWhenADoseIsDeletedOrInserted) {
  const auto deleteDose = [this](int row) {
    w->Schedule.ScheduleListBox->SetListIndex(row);
    w->Schedule.DelButton_Action();
  };
  // The level on dose 3, dose 2 deleted.
  Schedule(3);
  EnterPage();
  Load({"1|3|2|20", "2|2|4|10"});
  w->Measured.MeasuredDataList->SetListIndex(0);
  deleteDose(1);
  EnterPage();
  EXPECT_EQ(PopupItems(), (std::vector<std::string>{"1回目", "2回目"}));
  EXPECT_EQ(w->Measured.DoseNumPopMenu->ListIndex(), 1);
  EXPECT_EQ(w->Measured.time->Text(), "2");
  ExpectEditMode();
  w->Measured.conc->SetText("21");
  w->Measured.MPColtButton_Action();
  EXPECT_EQ(ListRows(4), (Rows{"1|2|2|21", "2|1|16|10"}));
  ExpectModelFollowsList();

  // The level on the deleted dose itself: counted from dose 1, 12 h later.
  Schedule(3);
  EnterPage();
  Load({"1|3|2|20", "2|2|4|10"});
  w->Measured.MeasuredDataList->SetListIndex(1);
  deleteDose(1);
  EnterPage();
  EXPECT_EQ(w->Measured.DoseNumPopMenu->ListIndex(), 0);
  EXPECT_EQ(w->Measured.time->Text(), "16");
  w->Measured.MPColtButton_Action();
  EXPECT_EQ(ListRows(4), (Rows{"1|2|2|20", "2|1|16|10"}));

  // The user's choice of dose 3 for the level on dose 1, then a dose inserted in front of dose 2.
  Schedule(3);
  EnterPage();
  Load({"1|1|2|20"});
  w->Measured.MeasuredDataList->SetListIndex(0);
  w->Measured.DoseNumPopMenu->SetListIndex(2);
  w->Schedule.ScheduleListBox->SetListIndex(1);
  w->Schedule.InsButton_Action();
  ASSERT_EQ(w->Schedule.ScheduleListBox->ListCount(), 4);
  EnterPage();
  EXPECT_EQ(PopupItems().size(), 4u);
  EXPECT_EQ(w->Measured.DoseNumPopMenu->ListIndex(), 3);
  EXPECT_EQ(ListRows(4), (Rows{"1|1|2|20"}));
  w->Measured.MPColtButton_Action();
  EXPECT_EQ(ListRows(4), (Rows{"1|4|2|20"}));
}

TEST_F(MeasuredListTest, ADoseNumberOutsideTheScheduleShowsNoneIsKeptByCorrectAndBlocksNewSamples) {
  const std::vector<std::string> strays = {"0", "4", "-1", "abc", "", "1e9"};
  Schedule(3);
  EnterPage();
  for (const std::string& stray : strays) {
    SCOPED_TRACE(stray);
    Load({"1|" + stray + "|2|20", "2|2|4|10"});
    w->Measured.MeasuredDataList->SetListIndex(0);
    EXPECT_EQ(w->Measured.DoseNumPopMenu->ListIndex(), -1);
    EXPECT_EQ(w->Measured.time->Text(), "2");

    // Insert needs a dose number; nothing changes and edit mode stays.
    const std::size_t before = Harness::Messages().size();
    Harness::PressButton("AlartWindow", "OKButton");
    w->Measured.MPInsButton_Action();
    EXPECT_EQ(Shown(before), std::vector<std::string>{kChooseDoseNum});
    EXPECT_TRUE(HoldsTheFocus(*w->Measured.DoseNumPopMenu));
    EXPECT_EQ(w->Measured.MeasuredDataList->ListCount(), 2);
    ExpectEditMode();

    // Correct without a choice rewrites time and concentration and keeps the row's own number as it stands.
    w->Measured.time->SetText("2.5");
    w->Measured.MPColtButton_Action();
    EXPECT_EQ(ListRows(4), (Rows{"1|" + stray + "|2.5|20", "2|2|4|10"}));
    ExpectModelFollowsList();

    // Out of edit mode with none chosen, Append is refused too.
    w->Measured.MeasuredDataList->SetListIndex(0);
    w->Measured.MeasuredDataList->SetListIndex(-1);
    ASSERT_EQ(w->Measured.DoseNumPopMenu->ListIndex(), -1);
    Harness::PressButton("AlartWindow", "OKButton");
    w->Measured.MsrAppndBtn_Action();
    EXPECT_EQ(Shown(before).back(), kChooseDoseNum);
    EXPECT_EQ(w->Measured.MeasuredDataList->ListCount(), 2);

    // A dose picked by the user is written.
    w->Measured.MeasuredDataList->SetListIndex(0);
    w->Measured.DoseNumPopMenu->SetListIndex(0);
    w->Measured.MPColtButton_Action();
    EXPECT_EQ(w->Measured.MeasuredDataList->Cell(0, 1), "1");
    ExpectModelFollowsList();
  }
}

TEST(MeasuredDoseNumbers, ACellNamesThePopupItemOfTheDoseTheModelReads) {
  struct Case {
    const char* cell;
    int items;
    int item;
  };
  const std::vector<Case> cases = {{"1", 3, 0}, {"3", 3, 2}, {"4", 3, -1}, {"0", 3, -1},  {"-2", 3, -1},
                                   {"2.6", 3, 2}, {"2.4", 3, 1}, {"abc", 3, -1}, {"", 1, -1}, {"1", 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(DMdl::DoseNumItem(c.cell, c.items), c.item);
  }
}

// ---------------------------------------------------------------- sorting

TEST_F(MeasuredListTest, AHeadingSortsNumericallyKeepsEqualKeysInOrderAndTheModelFollows) {
  const Rows start = {"1|2|10|5|4|1", "2|1|2|7|6|1", "3|2|1.5|5|5|0", "4|1|2|3|2|1"};
  struct Case {
    int column;
    std::vector<std::string> numbers;  // column 0 after one click, then after a second
    std::vector<std::string> reversed;
  };
  const std::vector<Case> cases = {{1, {"2", "4", "1", "3"}, {"1", "3", "2", "4"}},
                                   {2, {"3", "2", "4", "1"}, {"1", "2", "4", "3"}},
                                   {3, {"4", "1", "3", "2"}, {"2", "1", "3", "4"}}};
  Schedule(2);
  EnterPage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    Load(start);
    ASSERT_TRUE(Harness::ClickHeading(*w->Measured.MeasuredDataList, c.column));
    EXPECT_EQ(ListRows(1), c.numbers);
    // Whole rows move, the graph's columns with them; the model is copied again, but a sort is no edit.
    for (int r = 0; r < 4; ++r)
      EXPECT_EQ(ListRows()[std::size_t(r)], start[std::size_t(std::stoi(c.numbers[std::size_t(r)]) - 1)]);
    ExpectModelFollowsList();
    EXPECT_FALSE(DMdl::DataHasChange);

    ASSERT_TRUE(Harness::ClickHeading(*w->Measured.MeasuredDataList, c.column));
    EXPECT_EQ(ListRows(1), c.reversed);
    ExpectModelFollowsList();
  }
}

TEST_F(MeasuredListTest, AfterSortingTheEditedRowIsTheOneSelectedAndNewRowsFollowTheShownOrder) {
  Schedule(2);
  EnterPage();
  Load({"1|1|10|5", "2|1|2|7", "3|2|1.5|9"});
  w->Measured.MeasuredDataList->SetListIndex(0);  // time 10
  ASSERT_TRUE(Harness::ClickHeading(*w->Measured.MeasuredDataList, 2));
  EXPECT_EQ(w->Measured.MeasuredDataList->ListIndex(), 2);
  w->Measured.conc->SetText("6");
  w->Measured.MPColtButton_Action();
  EXPECT_EQ(ListRows(4), (Rows{"3|2|1.5|9", "2|1|2|7", "1|1|10|6"}));
  ExpectModelFollowsList();
  EXPECT_EQ(DMdl::MsrData(3).conc, 6);
}

}  // namespace
