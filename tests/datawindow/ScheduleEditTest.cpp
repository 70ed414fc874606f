// Building and editing the schedule dose by dose: Append, Delete, Correct and Insert in interval and date mode,
// with the list cells, the model's dose times, the dose count and the document flags after each.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "base/Date.h"
#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "datawindow/ListRows.h"
#include "datawindow/SchedulePageFixture.h"
#include "model/ConcentrationInput.h"
#include "model/DMdl.h"
#include "model/Estimates.h"
#include "model/ScheduleDates.h"
#include "support/DovixTest.h"
#include "support/ListRowValues.h"
#include "support/TempFolder.h"
#include "ui/app/Harness.h"

namespace {

constexpr const char* kNoDate = "- - - - - - - ";
constexpr const char* kFull = "256回以上のスケジュールは入力できません";
constexpr const char* kChooseDate = "投与日時の年・月・日を選択して下さい";
constexpr const char* kCorrectNoDate =
    "前データが日時データでないため、訂正データとの投与間隔を計算できません。"
    "投与間隔の直接入力に切替えて、スケジュールデータを再入力して下さい。";
constexpr const char* kInsertNoDate =
    "前データが日時データでないため、挿入データとの投与間隔を計算できません。"
    "投与間隔の直接入力に切替えて、スケジュールデータを再入力して下さい。";
constexpr const char* kAppendNoDate =
    "前データが日時データでないため、追加データとの投与間隔を計算できません。"
    "投与間隔の直接入力に切替えて、スケジュールデータを再入力して下さい。";

struct When {
  int year, month, day, hour, minute;
};

std::string Text(const When& t) { return ScheduleDates::DateTimeText(Date(t.year, t.month, t.day, t.hour, t.minute)); }

// The messages of `kind` shown since the log held `since` entries.
std::vector<std::string> Shown(const std::string& kind, std::size_t since = 0) {
  std::vector<std::string> texts;
  const auto& log = Harness::Messages();
  for (std::size_t i = since; i < log.size(); ++i)
    if (log[i].Kind == kind) texts.push_back(log[i].Text);
  return texts;
}

bool HoldsTheFocus(const Control& c) {
  QWidget* widget = c.Widget();
  return widget->window()->focusWidget() == widget;
}

enum class Command { Delete, Correct, Insert };

// An entry row typed into the page that a check refuses, the message it gives and the field that takes the focus.
struct RefusedEntry {
  const char* what;
  int route;  // the route menu's index; 2 an infusion, whose rate and time are typed instead of the dose
  const char* interval;
  const char* dose;
  const char* rate;
  const char* time;
  const char* message;
  EditField* SchedulePage::*focus;
};

class ScheduleEditTest : public SchedulePageTest {
 protected:

  std::string Oral() const { return w->Schedule.RootMenu->List(0); }

  // A schedule as a file leaves it: rows in the list, copied into the model, nothing unsaved.
  void Load(const std::vector<std::vector<std::string>>& rows) {
    w->Schedule.ScheduleListBox->DeleteAllRows();
    for (const auto& cells : rows) {
      const int n = w->Schedule.ScheduleListBox->ListCount();
      w->Schedule.ScheduleListBox->AddRow(std::to_string(n + 1));
      for (std::size_t c = 0; c < cells.size(); ++c) w->Schedule.ScheduleListBox->SetCell(n, int(c) + 1, cells[c]);
    }
    w->Schedule.SettingProcess();
    w->Schedule.ScheduleListBox->SetListIndex(-1);
    // The entry row as for the next dose: the fourth route only while the list is empty.
    if (!rows.empty() && w->Schedule.RootMenu->ListCount() == 4) w->Schedule.RootMenu->RemoveRow(3);
    w->Schedule.RootMenu->SetListIndex(0);
    w->Schedule.RootMenu_Change();
    DMdl::DataHasChange = false;
    DMdl::GraphSetFlag = true;
  }
  void Mode(bool dateMode) {
    (dateMode ? w->Schedule.DateIpt : w->Schedule.TauIpt)->SetValue(true);
  }
  void SetPopups(const When& t) {
    w->Schedule.YearPM->SetListIndex(ScheduleDates::YearItem(t.year));
    w->Schedule.MonthPM->SetListIndex(t.month);
    w->Schedule.DayPM->SetListIndex(t.day);
    w->Schedule.TimePM->SetListIndex(t.hour + 1);
    w->Schedule.MinPM->SetListIndex(t.minute / 5 + 1);
  }
  std::vector<std::string> Column(int column) const {
    std::vector<std::string> cells;
    for (int r = 0; r < w->Schedule.ScheduleListBox->ListCount(); ++r) cells.push_back(w->Schedule.ScheduleListBox->Cell(r, column));
    return cells;
  }
  // The model's dose times, hours from the first dose.
  static void ExpectTimes(const std::vector<double>& expected) {
    ASSERT_EQ(DMdl::DosageNumber, int(expected.size()));
    for (int k = 1; k <= DMdl::DosageNumber; ++k)
      EXPECT_NEAR(DMdl::Sch(k).DosePnt, expected[std::size_t(k - 1)], 1e-9) << k;
  }
  void ExpectChangedAndInAddMode() {
    EXPECT_TRUE(DMdl::DataHasChange);
    EXPECT_FALSE(DMdl::GraphSetFlag);
    ExpectInAddMode();
  }
  void ExpectInAddMode() {
    EXPECT_EQ(w->Schedule.ScheduleListBox->ListIndex(), -1);
    EXPECT_EQ(w->Schedule.helptext->Text(), "追加モード");
    EXPECT_FALSE(w->Schedule.ColtButton->Enabled());
    EXPECT_FALSE(w->Schedule.DelButton->Enabled());
    EXPECT_TRUE(w->Schedule.SchedAppndBtn->Enabled());
    EXPECT_EQ(w->Schedule.RootMenu->ListCount(), 3);
    EXPECT_EQ(w->Schedule.DNumDisp->Text(), "No. " + std::to_string(w->Schedule.ScheduleListBox->ListCount() + 1));
  }

  // Levels as a file leaves them: rows in the measured list, copied into the model.
  void Levels(const std::vector<std::vector<std::string>>& rows) {
    w->Measured.MeasuredDataList->DeleteAllRows();
    AddRows(*w->Measured.MeasuredDataList, ListRowValues::Samples(rows));
    w->Measured.MeasuredDataSet();
  }
  std::vector<DMdl::MeasuredRow> LevelRows() const { return RowsOf<DMdl::MeasuredRow>(*w->Measured.MeasuredDataList); }

  void Type(const RefusedEntry& c) {
    w->Schedule.RootMenu->SetListIndex(c.route);
    w->Schedule.DoseInt->SetText(c.interval);
    if (c.route == 2) {
      w->Schedule.DoseRate->SetText(c.rate);
      w->Schedule.InfTime->SetText(c.time);
    } else {
      w->Schedule.Dose->SetText(c.dose);
    }
  }
};

// ---------------------------------------------------------------- append

TEST_F(ScheduleEditTest, IntervalModeAppendsBuildTheScheduleAndTheFirstDoseResetsTheRoute) {
  Mode(false);
  w->Schedule.Dose->SetText("100");
  w->Schedule.SchedAppndBtn_Action();
  ASSERT_EQ(w->Schedule.ScheduleListBox->ListCount(), 1);
  EXPECT_EQ(Column(0), std::vector<std::string>{"1"});
  EXPECT_EQ(Column(1), std::vector<std::string>{kNoDate});
  EXPECT_EQ(Column(2), std::vector<std::string>{Oral()});
  EXPECT_EQ(Column(3), std::vector<std::string>{"0"});
  EXPECT_EQ(Column(4), std::vector<std::string>{"100"});
  EXPECT_EQ(Column(5), std::vector<std::string>{"---"});
  // The fourth route is gone; the oral route and its dose stay for the next one.
  EXPECT_EQ(w->Schedule.Dose->Text(), "100");
  EXPECT_TRUE(w->Schedule.DoseInt->Enabled());
  ExpectChangedAndInAddMode();
  EXPECT_EQ(DMdl::DosageNumber, 1);

  w->Schedule.Dose->SetText("200");
  w->Schedule.DoseInt->SetText("12");
  w->Schedule.SchedAppndBtn_Action();
  EXPECT_EQ(Column(3), (std::vector<std::string>{"0", "12"}));
  ExpectTimes({0, 12});
  // The fields keep their texts: a further Append repeats the dose.
  w->Schedule.SchedAppndBtn_Action();
  ExpectTimes({0, 12, 24});
  EXPECT_TRUE(Shown("AlartWindow").empty());
}

TEST_F(ScheduleEditTest, FirstDoseAsInitialConcentrationLeavesThreeRoutesAndAnOralEntry) {
  Mode(false);
  ASSERT_EQ(w->Schedule.RootMenu->ListCount(), 4);
  w->Schedule.RootMenu->SetListIndex(3);
  w->Schedule.Dose->SetText("8");
  w->Schedule.SchedAppndBtn_Action();
  EXPECT_EQ(w->Schedule.ScheduleListBox->Cell(0, 2), "初期濃度");
  EXPECT_EQ(w->Schedule.RootMenu->ListIndex(), 0);
  EXPECT_EQ(w->Schedule.Dose->Text(), "");
  EXPECT_EQ(w->Schedule.DoseRate->Text(), "---");
  EXPECT_EQ(w->Schedule.InfTime->Text(), "---");
  ExpectChangedAndInAddMode();
  EXPECT_TRUE(DMdl::InitValSetFlag);
}

TEST_F(ScheduleEditTest, DateModeAppendsMeasureFromTheLastRow) {
  Mode(true);
  w->Schedule.Dose->SetText("100");
  SetPopups({2024, 1, 5, 9, 0});
  w->Schedule.SchedAppndBtn_Action();
  // The oral route and its dose stay for the next one.
  EXPECT_EQ(w->Schedule.Dose->Text(), "100");
  SetPopups({2024, 1, 5, 14, 50});
  w->Schedule.SchedAppndBtn_Action();
  SetPopups({2024, 1, 6, 14, 50});
  w->Schedule.SchedAppndBtn_Action();
  EXPECT_EQ(Column(1), (std::vector<std::string>{Text({2024, 1, 5, 9, 0}), Text({2024, 1, 5, 14, 50}),
                                                 Text({2024, 1, 6, 14, 50})}));
  EXPECT_EQ(Column(3), (std::vector<std::string>{"0", "5.8", "24"}));
  EXPECT_EQ(DMdl::DosageNumber, 3);

  // After a delete the next Append measures from the row now last, not from the dose appended before.
  w->Schedule.ScheduleListBox->SetListIndex(2);
  w->Schedule.DelButton_Action();
  SetPopups({2024, 1, 5, 20, 50});
  w->Schedule.SchedAppndBtn_Action();
  EXPECT_EQ(Column(3), (std::vector<std::string>{"0", "5.8", "6"}));
  EXPECT_TRUE(Shown("AlartWindow").empty());
}

// A schedule that did not come from this window's Appends (a file, an earlier session): its last row decides.
TEST_F(ScheduleEditTest, DateModeAppendToALoadedScheduleMeasuresFromItsLastRow) {
  const struct {
    const char* what;
    std::string lastRow;
    std::vector<std::string> intervals;  // empty: refused
  } cases[] = {
      {"dated rows", Text({2024, 1, 5, 20, 0}), {"0", "12", "14"}},
      {"a last row without a date", kNoDate, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Load({{Text({2024, 1, 5, 8, 0}), "経　　口", "0", "100", "---", "---"},
          {c.lastRow, "経　　口", "12", "100", "---", "---"}});
    Mode(true);
    // A stale time from earlier in the window decides nothing.
    w->Schedule.OldDT = Date(2030, 1, 1);
    w->Schedule.Dose->SetText("100");
    SetPopups({2024, 1, 6, 10, 0});
    const std::size_t before = Harness::Messages().size();
    if (c.intervals.empty()) Harness::PressButton("AlartWindow", "OKButton");
    w->Schedule.SchedAppndBtn_Action();
    if (c.intervals.empty()) {
      EXPECT_EQ(Shown("AlartWindow", before), std::vector<std::string>{kAppendNoDate});
      EXPECT_EQ(w->Schedule.ScheduleListBox->ListCount(), 2);
      EXPECT_FALSE(DMdl::DataHasChange);
    } else {
      EXPECT_EQ(Column(3), c.intervals);
      ExpectTimes({0, 12, 26});
    }
  }
}

TEST_F(ScheduleEditTest, AppendRefusesThe256thDoseAndAFailedCheckChangesNothing) {
  std::vector<std::vector<std::string>> rows(254, {kNoDate, "経　　口", "1", "100", "---", "---"});
  Load(rows);
  Mode(false);
  w->Schedule.Dose->SetText("100");
  w->Schedule.DoseInt->SetText("1");
  w->Schedule.SchedAppndBtn_Action();
  EXPECT_EQ(DMdl::DosageNumber, 255);
  EXPECT_EQ(w->Schedule.ScheduleListBox->Cell(254, 0), "255");

  DMdl::DataHasChange = false;
  DMdl::GraphSetFlag = true;
  Harness::PressButton("AlartWindow", "OKButton");
  w->Schedule.SchedAppndBtn_Action();
  EXPECT_EQ(Shown("AlartWindow"), std::vector<std::string>{kFull});
  EXPECT_EQ(w->Schedule.ScheduleListBox->ListCount(), 255);
  EXPECT_EQ(DMdl::DosageNumber, 255);
  EXPECT_FALSE(DMdl::DataHasChange);
  EXPECT_TRUE(DMdl::GraphSetFlag);

  // Insert keeps the same limit.
  w->Schedule.ScheduleListBox->SetListIndex(3);
  Harness::PressButton("AlartWindow", "OKButton");
  w->Schedule.InsButton_Action();
  EXPECT_EQ(Shown("AlartWindow"), (std::vector<std::string>{kFull, kFull}));
  EXPECT_EQ(w->Schedule.ScheduleListBox->ListCount(), 255);
  EXPECT_EQ(w->Schedule.ScheduleListBox->ListIndex(), 3);

  // A missing field: the message, nothing appended.
  w->Schedule.ScheduleListBox->SetListIndex(-1);
  Load({{kNoDate, "経　　口", "0", "100", "---", "---"}});
  w->Schedule.Dose->SetText("");
  Harness::PressButton("AlartWindow", "OKButton");
  w->Schedule.SchedAppndBtn_Action();
  EXPECT_EQ(Shown("AlartWindow").back(), "投与量を入力して下さい");
  EXPECT_EQ(w->Schedule.ScheduleListBox->ListCount(), 1);
  EXPECT_FALSE(DMdl::DataHasChange);
}

// A typed text that is not wholly a number never reaches the list or the model: Append and Correct refuse it with
// the field's name, the list keeps its rows and the model its doses. Before, "abc" was listed and held as 0 and
// "１２" or "1e400" was listed as typed while the model held 0.
TEST_F(ScheduleEditTest, ATextThatIsNoNumberIsRefusedAndNothingChanges) {
  const std::vector<RefusedEntry> cases = {
      {"a word as infusion rate", 2, "12", "", "abc", "1", "点滴速度には半角の数値を入力して下さい",
       &SchedulePage::DoseRate},
      {"a clock time as infusion time", 2, "12", "", "250", "8:30", "点滴時間には半角の数値を入力して下さい",
       &SchedulePage::InfTime},
      {"full-width digits as dose", 0, "12", "１２", "", "", "投与量には半角の数値を入力して下さい", &SchedulePage::Dose},
      {"infinity as dose", 0, "12", "∞", "", "", "投与量には半角の数値を入力して下さい", &SchedulePage::Dose},
      {"a dose beyond every number", 1, "12", "1e400", "", "", "投与量には半角の数値を入力して下さい",
       &SchedulePage::Dose},
      {"a decimal comma as interval", 0, "1,5", "100", "", "", "投与間隔に「,」（カンマ）と改行は入力できません",
       &SchedulePage::DoseInt},
      {"a decimal comma as dose", 0, "12", "1,5", "", "", "投与量に「,」（カンマ）と改行は入力できません",
       &SchedulePage::Dose},
      {"a decimal comma as infusion rate", 2, "12", "", "1,5", "1", "点滴速度に「,」（カンマ）と改行は入力できません",
       &SchedulePage::DoseRate},
      {"two points in the interval", 0, "1.2.3", "100", "", "", "投与間隔には半角の数値を入力して下さい",
       &SchedulePage::DoseInt},
      {"two pasted lines as dose", 0, "12", "100\n200", "", "", "投与量には半角の数値を入力して下さい",
       &SchedulePage::Dose},
  };
  for (const bool correcting : {false, true}) {
    for (const RefusedEntry& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (correcting ? ", Correct" : ", Append"));
      Load({{kNoDate, "経　　口", "0", "100", "---", "---"}, {kNoDate, "経　　口", "12", "100", "---", "---"}});
      Mode(false);
      if (correcting) w->Schedule.ScheduleListBox->SetListIndex(1);
      Type(c);
      const std::size_t before = Harness::Messages().size();
      Harness::PressButton("AlartWindow", "OKButton");
      (correcting ? w->Schedule.ColtButton : w->Schedule.SchedAppndBtn)->Push();
      EXPECT_EQ(Shown("AlartWindow", before), std::vector<std::string>{c.message});
      EXPECT_TRUE(HoldsTheFocus(*(w->Schedule.*c.focus)));
      EXPECT_EQ(Column(4), (std::vector<std::string>{"100", "100"}));
      EXPECT_EQ(Column(2), (std::vector<std::string>{Oral(), Oral()}));
      ExpectTimes({0, 12});
      EXPECT_EQ(DMdl::Sch(2).Dose, 100);
      EXPECT_EQ(DMdl::Sch(2).Root, 1);
      EXPECT_FALSE(DMdl::DataHasChange);
    }
  }
  // Blanks around a number, a sign and an exponent are numbers, listed as typed and read as such; a naked decimal
  // point is listed with its leading zero.
  Load({{kNoDate, "経　　口", "0", "100", "---", "---"}});
  w->Schedule.DoseInt->SetText(" 12 ");
  w->Schedule.Dose->SetText("+1e2");
  w->Schedule.SchedAppndBtn->Push();
  w->Schedule.DoseInt->SetText(".5");
  w->Schedule.Dose->SetText(".25");
  w->Schedule.SchedAppndBtn->Push();
  EXPECT_EQ(Column(3), (std::vector<std::string>{"0", " 12 ", "0.5"}));
  EXPECT_EQ(Column(4), (std::vector<std::string>{"100", "+1e2", "0.25"}));
  ExpectTimes({0, 12, 12.5});
  EXPECT_EQ(DMdl::Sch(2).Dose, 100);
  EXPECT_EQ(DMdl::Sch(3).Dose, 0.25);
}

// A schedule runs forward: a dose, starting concentration, rate, infusion time or interval below 0 is refused by
// Append, Correct and Insert with the field's name and the focus there, the list and the model as they were.
// Before, "-500" was listed and given as a negative dose, and an interval of "-12" put the dose before the one
// before it. An interval of 0 (two doses at one moment) is taken.
TEST_F(ScheduleEditTest, ANumberBelowZeroIsRefusedAndNothingChanges) {
  const std::vector<std::vector<std::string>> start = {{kNoDate, "経　　口", "0", "100", "---", "---"},
                                                       {kNoDate, "経　　口", "12", "100", "---", "---"}};
  const std::vector<RefusedEntry> cases = {
      {"a negative dose", 0, "12", "-500", "", "", "投与量に負の値は入力できません", &SchedulePage::Dose},
      {"a negative interval", 1, "-12", "500", "", "", "投与間隔に負の値は入力できません", &SchedulePage::DoseInt},
      {"a negative rate", 2, "12", "", "-250", "2", "点滴速度に負の値は入力できません", &SchedulePage::DoseRate},
      {"a negative infusion time", 2, "12", "", "250", "-0.5", "点滴時間に負の値は入力できません",
       &SchedulePage::InfTime},
      {"a tiny negative dose in exponent form", 1, "12", "-1e-9", "", "", "投与量に負の値は入力できません",
       &SchedulePage::Dose},
  };
  const auto expectRefused = [this, &start](std::size_t before, const std::string& message, const EditField& focus) {
    EXPECT_EQ(Shown("AlartWindow", before), std::vector<std::string>{message});
    EXPECT_TRUE(HoldsTheFocus(focus));
    EXPECT_EQ(w->Schedule.ScheduleListBox->ListCount(), int(start.size()));
    EXPECT_EQ(Column(3), (std::vector<std::string>{"0", "12"}));
    EXPECT_EQ(Column(4), (std::vector<std::string>{"100", "100"}));
    ExpectTimes({0, 12});
    EXPECT_EQ(DMdl::Sch(2).Dose, 100);
    EXPECT_FALSE(DMdl::DataHasChange);
    EXPECT_TRUE(DMdl::GraphSetFlag);
  };
  struct Press {
    const char* name;
    PushButton* SchedulePage::*button;
    int row;  // selected first; -1 for Append
  };
  for (const Press& press : {Press{"Append", &SchedulePage::SchedAppndBtn, -1},
                             Press{"Correct", &SchedulePage::ColtButton, 1},
                             Press{"Insert", &SchedulePage::InsButton, 1}}) {
    for (const RefusedEntry& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", " + press.name);
      Load(start);
      Mode(false);
      w->Schedule.ScheduleListBox->SetListIndex(press.row);
      Type(c);
      const std::size_t before = Harness::Messages().size();
      Harness::PressButton("AlartWindow", "OKButton");
      (w->Schedule.*press.button)->Push();
      expectRefused(before, c.message, *(w->Schedule.*c.focus));
      EXPECT_EQ(w->Schedule.ScheduleListBox->ListIndex(), press.row);  // Correct and Insert still editing
    }
  }
  // A starting concentration below 0, as the first dose or in its place.
  for (const Command command : {Command::Correct, Command::Insert}) {
    SCOPED_TRACE(command == Command::Correct ? "initial concentration, Correct" : "initial concentration, Insert");
    Load(start);
    Mode(false);
    w->Schedule.ScheduleListBox->SetListIndex(0);
    w->Schedule.RootMenu->SetListIndex(3);
    w->Schedule.Dose->SetText("-5");
    const std::size_t before = Harness::Messages().size();
    Harness::PressButton("AlartWindow", "OKButton");
    (command == Command::Correct ? w->Schedule.ColtButton : w->Schedule.InsButton)->Push();
    expectRefused(before, "初期濃度に負の値は入力できません", *w->Schedule.Dose);
  }
  Load({});
  Mode(false);
  w->Schedule.RootMenu->SetListIndex(3);
  w->Schedule.Dose->SetText("-5");
  Harness::PressButton("AlartWindow", "OKButton");
  const std::size_t before = Harness::Messages().size();
  w->Schedule.SchedAppndBtn->Push();
  EXPECT_EQ(Shown("AlartWindow", before), std::vector<std::string>{"初期濃度に負の値は入力できません"});
  EXPECT_EQ(w->Schedule.ScheduleListBox->ListCount(), 0);
  EXPECT_EQ(DMdl::DosageNumber, 0);

  // 0 is no negative: a dose at the same moment as the one before, and a zero amount ("-0" too).
  Load(start);
  Mode(false);
  w->Schedule.DoseInt->SetText("0");
  w->Schedule.Dose->SetText("-0");
  const std::size_t accepted = Harness::Messages().size();
  w->Schedule.SchedAppndBtn->Push();
  EXPECT_TRUE(Shown("AlartWindow", accepted).empty());
  EXPECT_EQ(Column(3), (std::vector<std::string>{"0", "12", "0"}));
  ExpectTimes({0, 12, 12});
  EXPECT_EQ(DMdl::Sch(3).Dose, 0);
}

// The curve counts time in whole tenths of an hour: an interval that would carry the schedule past what it can
// hold (doses 10^9 h apart) is refused by Append, Correct and Insert, the list and the model as they were.
TEST_F(ScheduleEditTest, AScheduleTooLongForTheCurvesTimeGridIsRefused) {
  constexpr const char* kTooLong = "投与スケジュールの期間が長過ぎます（200000000時間まで）。投与間隔を確認して下さい";
  DMdl::SimEndPnt = 24;
  const std::vector<std::vector<std::string>> start = {{kNoDate, "経　　口", "0", "100", "---", "---"},
                                                       {kNoDate, "経　　口", "12", "100", "---", "---"}};
  struct Case {
    std::string what;
    int row;  // -1: Append
    Command command;
    std::string interval;
  } cases[] = {
      {"append", -1, Command::Correct, "1000000000"},
      {"append, the simulated tail past the limit", -1, Command::Correct, "199999965"},
      {"correct", 1, Command::Correct, "1e9"},
      {"insert", 1, Command::Insert, "1000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(start);
    Mode(false);
    if (c.row >= 0) w->Schedule.ScheduleListBox->SetListIndex(c.row);
    w->Schedule.Dose->SetText("100");
    w->Schedule.DoseInt->SetText(c.interval);
    const std::size_t before = Harness::Messages().size();
    Harness::PressButton("AlartWindow", "OKButton");
    if (c.row < 0)
      w->Schedule.SchedAppndBtn_Action();
    else if (c.command == Command::Correct)
      w->Schedule.ColtButton_Action();
    else
      w->Schedule.InsButton_Action();
    EXPECT_EQ(Shown("AlartWindow", before), std::vector<std::string>{kTooLong});
    EXPECT_EQ(Column(3), (std::vector<std::string>{"0", "12"}));
    ExpectTimes({0, 12});
    EXPECT_DOUBLE_EQ(DMdl::Sch(3).DosePnt, 36);
    EXPECT_FALSE(DMdl::DataHasChange);
  }
  // Up to the limit the schedule is taken.
  Load(start);
  Mode(false);
  w->Schedule.Dose->SetText("100");
  w->Schedule.DoseInt->SetText("199999964");
  const std::size_t before = Harness::Messages().size();
  w->Schedule.SchedAppndBtn_Action();
  EXPECT_TRUE(Shown("AlartWindow", before).empty());
  ExpectTimes({0, 12, 199999976});
}

TEST_F(ScheduleEditTest, AnInfusionSetsTheNextIntervalToItsDurationOnlyWhenAsked) {
  for (const bool autoSet : {true, false}) {
    SCOPED_TRACE(autoSet);
    Load({{kNoDate, "経　　口", "0", "100", "---", "---"}});
    Mode(false);
    DMdl::IntAutoSet = autoSet;
    w->Schedule.RootMenu->SetListIndex(2);
    w->Schedule.DoseInt->SetText("12");
    w->Schedule.DoseRate->SetText("250");
    w->Schedule.InfTime->SetText("1.5");
    w->Schedule.SchedAppndBtn_Action();
    EXPECT_EQ(w->Schedule.ScheduleListBox->Cell(1, 6), "1.5");
    EXPECT_EQ(w->Schedule.DoseInt->Text(), autoSet ? "1.5" : "12");
  }
}

// ---------------------------------------------------------------- delete, correct, insert by position and mode

// Dated rows at 08:00, 14:00 and 08:00 the next day; undated rows with the intervals 0, 6 and 12.
const When kFirst{2024, 1, 5, 8, 0}, kSecond{2024, 1, 5, 14, 0}, kThird{2024, 1, 6, 8, 0};

TEST_F(ScheduleEditTest, EachCommandAtEachPositionInEachModeKeepsListAndModelInStep) {
  struct Case {
    const char* what;
    Command command;
    bool dateMode;
    int row;
    When when;  // date mode: the popups
    std::vector<std::string> numbers, intervals;
    std::vector<double> times;
  };
  const std::vector<Case> cases = {
      {"delete first, date", Command::Delete, true, 0, {}, {"1", "2"}, {"0", "18"}, {0, 18}},
      {"delete middle, date", Command::Delete, true, 1, {}, {"1", "2"}, {"0", "24"}, {0, 24}},
      {"delete last, date", Command::Delete, true, 2, {}, {"1", "2"}, {"0", "6"}, {0, 6}},
      {"delete first, interval: the schedule still starts at 0", Command::Delete, false, 0, {}, {"1", "2"},
       {"0", "12"}, {0, 12}},
      {"delete middle, interval", Command::Delete, false, 1, {}, {"1", "2"}, {"0", "12"}, {0, 12}},
      {"delete last, interval", Command::Delete, false, 2, {}, {"1", "2"}, {"0", "6"}, {0, 6}},
      {"correct first, date", Command::Correct, true, 0, {2024, 1, 5, 6, 0}, {"1", "2", "3"}, {"0", "8", "18"},
       {0, 8, 26}},
      {"correct middle, date", Command::Correct, true, 1, {2024, 1, 5, 16, 0}, {"1", "2", "3"}, {"0", "8", "16"},
       {0, 8, 24}},
      {"correct middle to the row above's time", Command::Correct, true, 1, kFirst, {"1", "2", "3"},
       {"0", "0", "24"}, {0, 0, 24}},
      {"correct last, date", Command::Correct, true, 2, {2024, 1, 6, 10, 0}, {"1", "2", "3"}, {"0", "6", "20"},
       {0, 6, 26}},
      {"correct first, interval", Command::Correct, false, 0, {}, {"1", "2", "3"}, {"0", "6", "12"}, {0, 6, 18}},
      {"correct middle, interval", Command::Correct, false, 1, {}, {"1", "2", "3"}, {"0", "4", "12"}, {0, 4, 16}},
      {"correct last, interval", Command::Correct, false, 2, {}, {"1", "2", "3"}, {"0", "6", "4"}, {0, 6, 10}},
      {"insert first, date", Command::Insert, true, 0, {2024, 1, 5, 7, 0}, {"1", "2", "3", "4"},
       {"0", "1", "6", "18"}, {0, 1, 7, 25}},
      {"insert middle, date", Command::Insert, true, 1, {2024, 1, 5, 11, 0}, {"1", "2", "3", "4"},
       {"0", "3", "3", "18"}, {0, 3, 6, 24}},
      {"insert before last, date", Command::Insert, true, 2, {2024, 1, 5, 20, 20}, {"1", "2", "3", "4"},
       {"0", "6", "6.3", "11.7"}, {0, 6, 12.3, 24}},
      {"insert first, interval", Command::Insert, false, 0, {}, {"1", "2", "3", "4"}, {"0", "0", "6", "12"},
       {0, 0, 6, 18}},
      {"insert middle, interval", Command::Insert, false, 1, {}, {"1", "2", "3", "4"}, {"0", "4", "6", "12"},
       {0, 4, 10, 22}},
      {"insert before last, interval", Command::Insert, false, 2, {}, {"1", "2", "3", "4"}, {"0", "6", "4", "12"},
       {0, 6, 10, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.dateMode)
      Load({{Text(kFirst), "経　　口", "0", "100", "---", "---"},
            {Text(kSecond), "経　　口", "6", "100", "---", "---"},
            {Text(kThird), "経　　口", "18", "100", "---", "---"}});
    else
      Load({{kNoDate, "経　　口", "0", "100", "---", "---"},
            {kNoDate, "経　　口", "6", "100", "---", "---"},
            {kNoDate, "経　　口", "12", "100", "---", "---"}});
    Mode(c.dateMode);
    const std::size_t before = Harness::Messages().size();
    w->Schedule.ScheduleListBox->SetListIndex(c.row);
    ASSERT_EQ(w->Schedule.helptext->Text(), "編集モード");
    if (c.command != Command::Delete) {
      if (c.dateMode)
        SetPopups(c.when);
      else
        w->Schedule.DoseInt->SetText("4");
      w->Schedule.Dose->SetText("250");
    }
    switch (c.command) {
      case Command::Delete: w->Schedule.DelButton_Action(); break;
      case Command::Correct: w->Schedule.ColtButton_Action(); break;
      case Command::Insert: w->Schedule.InsButton_Action(); break;
    }
    EXPECT_EQ(Harness::Messages().size(), before);
    EXPECT_EQ(Column(0), c.numbers);
    EXPECT_EQ(Column(3), c.intervals);
    ExpectTimes(c.times);
    EXPECT_EQ(DMdl::DosageNumber, int(c.numbers.size()));
    ExpectChangedAndInAddMode();
    if (c.command == Command::Delete) continue;
    const int written = c.row;
    EXPECT_EQ(w->Schedule.ScheduleListBox->Cell(written, 4), "250");
    EXPECT_EQ(w->Schedule.ScheduleListBox->Cell(written, 1), c.dateMode ? Text(c.when) : std::string(kNoDate));
  }
}

// The deleted infusion's route and fields stay in the entry row, as the first dose may be one again.
TEST_F(ScheduleEditTest, DeletingTheOnlyDoseOffersTheInitialConcentrationAgainAndKeepsTheRoute) {
  Load({{kNoDate, "点滴静注", "0", "---", "250", "1.5"}});
  w->Schedule.ScheduleListBox->SetListIndex(0);
  w->Schedule.DelButton_Action();
  EXPECT_EQ(w->Schedule.ScheduleListBox->ListCount(), 0);
  EXPECT_EQ(DMdl::DosageNumber, 0);
  EXPECT_EQ(w->Schedule.DNumDisp->Text(), "No. 1");
  EXPECT_EQ(w->Schedule.DoseInt->Text(), "0");
  EXPECT_FALSE(w->Schedule.DoseInt->Enabled());
  EXPECT_EQ(w->Schedule.RootMenu->ListCount(), 4);
  EXPECT_EQ(w->Schedule.RootMenu->List(3), "初期濃度");
  EXPECT_EQ(w->Schedule.RootMenu->ListIndex(), 2);
  EXPECT_EQ(w->Schedule.DoseRate->Text(), "250");
  EXPECT_TRUE(w->Schedule.DoseRate->Enabled());
  EXPECT_EQ(w->Schedule.InfTime->Text(), "1.5");
  EXPECT_FALSE(w->Schedule.Dose->Enabled());
  EXPECT_TRUE(DMdl::DataHasChange);
  EXPECT_FALSE(DMdl::GraphSetFlag);
}

TEST_F(ScheduleEditTest, DateOrderAndCaptionRefusalsChangeNothing) {
  struct Case {
    const char* what;
    Command command;
    int row;
    When when;
    int monthIndex;  // -1: as `when`; 0: the month popup at its caption
    const char* message;
  };
  const std::vector<Case> cases = {
      {"correct middle before the row above", Command::Correct, 1, {2024, 1, 5, 7, 55}, -1,
       "日付が前のデータより過去日になっています"},
      {"correct middle after the row below", Command::Correct, 1, {2024, 1, 6, 8, 5}, -1,
       "日付が次のデータより未来日になっています"},
      {"correct first after the row below", Command::Correct, 0, {2024, 1, 5, 15, 0}, -1,
       "日付が次のデータより未来日になっています"},
      {"correct last before the row above", Command::Correct, 2, {2024, 1, 5, 13, 0}, -1,
       "日付が前のデータより過去日になっています"},
      {"insert first after the first row", Command::Insert, 0, {2024, 1, 5, 9, 0}, -1,
       "日付が挿入位置データより未来日になっています"},
      {"insert middle before the row above", Command::Insert, 1, {2024, 1, 5, 7, 0}, -1,
       "日付が挿入位置データより過去日になっています"},
      {"insert middle after the selected row", Command::Insert, 1, {2024, 1, 5, 15, 0}, -1,
       "日付が挿入位置データより未来日になっています"},
      {"correct with the month at its caption", Command::Correct, 1, {2024, 1, 5, 10, 0}, 0, kChooseDate},
      {"insert with the month at its caption", Command::Insert, 1, {2024, 1, 5, 10, 0}, 0, kChooseDate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load({{Text(kFirst), "経　　口", "0", "100", "---", "---"},
          {Text(kSecond), "経　　口", "6", "100", "---", "---"},
          {Text(kThird), "経　　口", "18", "100", "---", "---"}});
    const std::size_t before = Harness::Messages().size();
    Mode(true);
    w->Schedule.ScheduleListBox->SetListIndex(c.row);
    SetPopups(c.when);
    if (c.monthIndex == 0) w->Schedule.MonthPM->SetListIndex(0);
    w->Schedule.Dose->SetText("250");
    Harness::PressButton("AlartWindow", "OKButton");
    (c.command == Command::Correct ? w->Schedule.ColtButton_Action() : w->Schedule.InsButton_Action());
    EXPECT_EQ(Shown("AlartWindow", before), std::vector<std::string>{c.message});
    EXPECT_EQ(Column(3), (std::vector<std::string>{"0", "6", "18"}));
    EXPECT_EQ(Column(4), (std::vector<std::string>{"100", "100", "100"}));
    EXPECT_EQ(w->Schedule.ScheduleListBox->ListIndex(), c.row);
    EXPECT_EQ(w->Schedule.helptext->Text(), "編集モード");
    EXPECT_FALSE(DMdl::DataHasChange);
    EXPECT_TRUE(DMdl::GraphSetFlag);
  }
}

TEST_F(ScheduleEditTest, BesideARowWithoutADateNothingFailsAndNeighboursKeepTheirIntervals) {
  struct Case {
    const char* what;
    Command command;
    int row;
    const char* message;  // nullptr: none
    std::vector<std::string> intervals;
  };
  // The second of four rows has no date.
  const std::vector<Case> cases = {
      {"delete first: the new first row starts at 0", Command::Delete, 0, nullptr, {"0", "18", "12"}},
      {"delete the row after it: the row moving up keeps its interval", Command::Delete, 2, nullptr,
       {"0", "6", "12"}},
      {"correct the row before it", Command::Correct, 0, kCorrectNoDate, {"0", "6", "18", "12"}},
      {"correct the row after it", Command::Correct, 2, kCorrectNoDate, {"0", "6", "18", "12"}},
      {"insert in front of it", Command::Insert, 1, kInsertNoDate, {"0", "6", "18", "12"}},
      {"insert behind it", Command::Insert, 2, kInsertNoDate, {"0", "6", "18", "12"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load({{Text(kFirst), "経　　口", "0", "100", "---", "---"},
          {kNoDate, "経　　口", "6", "100", "---", "---"},
          {Text(kThird), "経　　口", "18", "100", "---", "---"},
          {Text({2024, 1, 6, 20, 0}), "経　　口", "12", "100", "---", "---"}});
    Mode(true);
    const std::size_t before = Harness::Messages().size();
    w->Schedule.ScheduleListBox->SetListIndex(c.row);
    SetPopups({2024, 1, 6, 10, 0});
    w->Schedule.Dose->SetText("250");
    if (c.message) Harness::AcknowledgeMsgBox();
    switch (c.command) {
      case Command::Delete: w->Schedule.DelButton_Action(); break;
      case Command::Correct: w->Schedule.ColtButton_Action(); break;
      case Command::Insert: w->Schedule.InsButton_Action(); break;
    }
    EXPECT_EQ(Shown("MsgBox", before),
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_TRUE(Shown("AlartWindow", before).empty());
    EXPECT_EQ(Column(3), c.intervals);
    if (c.command != Command::Delete) {
      EXPECT_EQ(Column(4), std::vector<std::string>(4, "100"));
    }
    EXPECT_EQ(DMdl::DosageNumber, int(c.intervals.size()));
    if (c.message) {
      // Refused, with the list as it was: the document is unchanged and the graph settings stay committed.
      EXPECT_FALSE(DMdl::DataHasChange);
      EXPECT_TRUE(DMdl::GraphSetFlag);
      ExpectInAddMode();
    } else {
      ExpectChangedAndInAddMode();
    }
  }
}

TEST_F(ScheduleEditTest, CorrectingTheFirstRowAsInitialConcentrationLeavesAnOralEntry) {
  Load({{kNoDate, "経　　口", "0", "100", "---", "---"}, {kNoDate, "経　　口", "6", "100", "---", "---"}});
  Mode(false);
  w->Schedule.ScheduleListBox->SetListIndex(0);
  ASSERT_EQ(w->Schedule.RootMenu->ListCount(), 4);
  w->Schedule.RootMenu->SetListIndex(3);
  w->Schedule.Dose->SetText("8");
  w->Schedule.ColtButton_Action();
  EXPECT_EQ(w->Schedule.ScheduleListBox->Cell(0, 2), "初期濃度");
  EXPECT_EQ(w->Schedule.ScheduleListBox->Cell(0, 4), "8");
  EXPECT_EQ(w->Schedule.RootMenu->ListIndex(), 0);
  EXPECT_EQ(w->Schedule.Dose->Text(), "");
  ExpectChangedAndInAddMode();
  EXPECT_TRUE(DMdl::InitValSetFlag);
}

// Where the popup drops its fourth route (the first dose appended, the first row corrected or a dose inserted in
// front of it, a Delete that leaves the first row selected), the route chosen stays with its fields as they are, so
// that a course of infusions goes on as infusions. Only an initial concentration gives way to an empty oral entry.
TEST_F(ScheduleEditTest, TheRouteChosenStaysWhereThePopupDropsTheInitialConcentration) {
  enum class Op { Append, Correct, Insert, Delete };
  struct Route {
    int index;
    std::vector<std::string> cells;  // the row's route, dose, rate and time, as typed into the fields
  };
  const std::vector<Route> routes = {{0, {"経　　口", "100", "---", "---"}},
                                     {1, {"急速静注", "100", "---", "---"}},
                                     {2, {"点滴静注", "---", "250", "1.5"}},
                                     {3, {"初期濃度", "8", "---", "---"}}};
  const std::vector<std::pair<Op, const char*>> ops = {
      {Op::Append, "append"}, {Op::Correct, "correct"}, {Op::Insert, "insert"}, {Op::Delete, "delete"}};
  for (const auto& [op, name] : ops) {
    for (const Route& route : routes) {
      SCOPED_TRACE(std::string(name) + " " + route.cells[0]);
      const std::size_t before = Harness::Messages().size();
      Mode(false);
      if (op == Op::Delete) {
        // Deleting the second of two rows selects the first, whose route the popup then shows.
        Load({{kNoDate, route.cells[0], "0", route.cells[1], route.cells[2], route.cells[3]},
              {kNoDate, "経　　口", "6", "100", "---", "---"}});
        w->Schedule.ScheduleListBox->SetListIndex(1);
      } else {
        if (op == Op::Append)
          Load({});
        else
          Load({{kNoDate, "経　　口", "0", "100", "---", "---"}, {kNoDate, "経　　口", "6", "100", "---", "---"}});
        if (op != Op::Append) w->Schedule.ScheduleListBox->SetListIndex(0);
        ASSERT_EQ(w->Schedule.RootMenu->ListCount(), 4);
        w->Schedule.RootMenu->SetListIndex(route.index);
        if (route.index == 2) {
          w->Schedule.DoseRate->SetText(route.cells[2]);
          w->Schedule.InfTime->SetText(route.cells[3]);
        } else {
          w->Schedule.Dose->SetText(route.cells[1]);
        }
      }
      switch (op) {
        case Op::Append: w->Schedule.SchedAppndBtn->Push(); break;
        case Op::Correct: w->Schedule.ColtButton->Push(); break;
        case Op::Insert: w->Schedule.InsButton->Push(); break;
        case Op::Delete: w->Schedule.DelButton->Push(); break;
      }
      EXPECT_TRUE(Shown("AlartWindow", before).empty());
      EXPECT_EQ(w->Schedule.ScheduleListBox->Cell(0, 2), route.cells[0]);
      ExpectChangedAndInAddMode();

      const bool kept = route.index != 3;
      const std::vector<std::string> entry =
          kept ? route.cells : std::vector<std::string>{"経　　口", "", "---", "---"};
      EXPECT_EQ(w->Schedule.RootMenu->ListIndex(), kept ? route.index : 0);
      EXPECT_EQ(w->Schedule.RootMenu->Text(), entry[0]);
      EXPECT_EQ(w->Schedule.Dose->Text(), entry[1]);
      EXPECT_EQ(w->Schedule.DoseRate->Text(), entry[2]);
      EXPECT_EQ(w->Schedule.InfTime->Text(), entry[3]);
      const bool infusion = route.index == 2;
      EXPECT_EQ(w->Schedule.Dose->Enabled(), !infusion);
      EXPECT_EQ(w->Schedule.DoseRate->Enabled(), infusion);
      EXPECT_EQ(w->Schedule.InfTime->Enabled(), infusion);
      EXPECT_TRUE(w->Schedule.DoseInt->Enabled());
      EXPECT_EQ(w->Schedule.DoseText->Text(), "投与量");
      if (!kept) continue;

      // The next Append gives a dose of that route.
      const int rows = w->Schedule.ScheduleListBox->ListCount();
      w->Schedule.DoseInt->SetText("12");
      w->Schedule.SchedAppndBtn->Push();
      EXPECT_TRUE(Shown("AlartWindow", before).empty());
      ASSERT_EQ(w->Schedule.ScheduleListBox->ListCount(), rows + 1);
      const DMdl::ScheduleRow next = RowAt<DMdl::ScheduleRow>(*w->Schedule.ScheduleListBox, rows);
      EXPECT_EQ((std::vector<std::string>{next.Route, next.Dose, next.Rate, next.Duration}), route.cells);
    }
  }
}

// Correct writes every cell of the entry row into the row but its number: a file's rows keep the numbers it gave
// them. Insert numbers its row and those below afresh.
TEST_F(ScheduleEditTest, CorrectWritesTheWholeEntryRowAndKeepsTheRowsNumber) {
  Load({{kNoDate, "経　　口", "0", "100", "---", "---"}, {"2024/01/05  08時00分", "急速静注", "6", "100", "---", "---"}});
  w->Schedule.ScheduleListBox->SetCell(1, DMdl::ScheduleColumn::Number, "7");
  Mode(false);
  w->Schedule.ScheduleListBox->SetListIndex(1);
  w->Schedule.RootMenu->SetListIndex(2);
  w->Schedule.DoseInt->SetText(".5");
  w->Schedule.DoseRate->SetText("250");
  w->Schedule.InfTime->SetText("1");
  w->Schedule.ColtButton_Action();
  EXPECT_EQ(RowAt<DMdl::ScheduleRow>(*w->Schedule.ScheduleListBox, 1),
            DMdl::ScheduleRow::FromCells({"7", kNoDate, "点滴静注", "0.5", "---", "250", "1"}));

  w->Schedule.ScheduleListBox->SetListIndex(1);
  w->Schedule.RootMenu->SetListIndex(0);
  w->Schedule.Dose->SetText("50");
  w->Schedule.InsButton_Action();
  EXPECT_EQ(RowsOf<DMdl::ScheduleRow>(*w->Schedule.ScheduleListBox),
            ListRowValues::Doses({{"1", kNoDate, "経　　口", "0", "100", "---", "---"},
                                  {"2", kNoDate, "経　　口", "0.5", "50", "---", "---"},
                                  {"3", kNoDate, "点滴静注", "0.5", "---", "250", "1"}}));
}

// ---------------------------------------------------------------- the levels counted from the doses

// Each level's moment in the model, hours from the schedule's origin: its dose's time and its hours after it.
std::vector<double> LevelMoments() {
  std::vector<double> at;
  for (int k = 1; k <= DMdl::MsrDataNum; ++k)
    at.push_back(DMdl::Sch(DMdl::MsrData(k).DoseNum).DosePnt + DMdl::MsrData(k).time);
  return at;
}

// 100 mg boluses under kel 0.1/h and 20 L: each adds 5 mg/L × e^(−0.1 h) from its moment on.
void CommitBolusSet() {
  DMdl::Committed.CompMdl = 0;
  DMdl::Committed.one.Kel = 0.1;
  DMdl::Committed.one.Vd = 20;
  DMdl::PKSetFlag = true;
}
double Boluses(const std::vector<double>& given, double at) {
  double sum = 0;
  for (double t : given)
    if (t <= at) sum += 5 * std::exp(-0.1 * (at - t));
  return sum;
}

// Boluses every 12 h from 02/28 20:00; levels at dose 2 + 2 h (02/29 10:00), dose 2 + 10 h and dose 3 + 4 h. With
// dose 2 deleted, the levels are counted from the doses they were taken after and stand where they stood: the
// estimates are those of the doses left, at the levels' own moments.
TEST_F(ScheduleEditTest, DeletingOrInsertingADoseInDateModeKeepsEachLevelWithItsDoseAndAtItsMoment) {
  const std::vector<std::vector<std::string>> schedule = {
      {Text({2024, 2, 28, 20, 0}), "急速静注", "0", "100", "---", "---"},
      {Text({2024, 2, 29, 8, 0}), "急速静注", "12", "100", "---", "---"},
      {Text({2024, 2, 29, 20, 0}), "急速静注", "12", "100", "---", "---"},
      {Text({2024, 3, 1, 8, 0}), "急速静注", "12", "100", "---", "---"}};
  const std::vector<std::vector<std::string>> levels = {
      {"1", "2", "2", "3.1"}, {"2", "2", "10", "1.9"}, {"3", "3", "4", "4.2"}};
  CommitBolusSet();

  // Delete dose 2.
  Load(schedule);
  Levels(levels);
  Mode(true);
  const std::vector<double> moments = LevelMoments();
  ASSERT_EQ(moments, (std::vector<double>{14, 22, 28}));
  w->Measured.SumOfSqr->SetText("1.2345");
  w->Schedule.ScheduleListBox->SetListIndex(1);
  w->Schedule.DelButton_Action();
  EXPECT_EQ(Column(3), (std::vector<std::string>{"0", "24", "12"}));
  EXPECT_EQ(LevelRows(), ListRowValues::Samples({{"1", "1", "14", "3.1"}, {"2", "1", "22", "1.9"}, {"3", "2", "4", "4.2"}}));
  EXPECT_EQ(LevelMoments(), moments);
  const Estimates::SampleEstimates after = Estimates::EstimateSamples(DMdl::CommittedInput(), 1);
  ASSERT_EQ(after.samples.size(), 3u);
  double sum = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const double expected = Boluses({0, 24, 36}, moments[i]);
    EXPECT_NEAR(after.samples[i].estimate, expected, 1e-12) << i;
    sum += std::pow(Val(levels[i][3]) - expected, 2);
  }
  EXPECT_NEAR(after.sumOfSquares, sum, 1e-12);
  // What was shown of the schedule before is gone until the graph is set again.
  EXPECT_EQ(w->Measured.SumOfSqr->Text(), "");
  ExpectChangedAndInAddMode();

  // Insert a dose at 02/29 02:00, in front of dose 2: the levels on doses 2 and 3 follow them.
  Load(schedule);
  Levels(levels);
  w->Schedule.ScheduleListBox->SetListIndex(1);
  SetPopups({2024, 2, 29, 2, 0});
  w->Schedule.Dose->SetText("100");
  w->Schedule.InsButton_Action();
  EXPECT_EQ(Column(3), (std::vector<std::string>{"0", "6", "6", "12", "12"}));
  EXPECT_EQ(LevelRows(), ListRowValues::Samples({{"1", "3", "2", "3.1"}, {"2", "3", "10", "1.9"}, {"3", "4", "4", "4.2"}}));
  EXPECT_EQ(LevelMoments(), moments);
  const Estimates::SampleEstimates inserted = Estimates::EstimateSamples(DMdl::CommittedInput(), 1);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(inserted.samples[i].estimate, Boluses({0, 6, 12, 24, 36}, moments[i]), 1e-12) << i;
  ExpectChangedAndInAddMode();
}

// In interval mode the later doses move with the deleted or inserted interval, and the levels with them; a level on
// the deleted dose keeps its moment after the dose before. The estimates are those of the doses left (or of all
// of them with the new one), at the levels' moments.
TEST_F(ScheduleEditTest, DeletingOrInsertingADoseInIntervalModeRenumbersTheLevelsAfterIt) {
  const std::vector<std::vector<std::string>> schedule = {{kNoDate, "急速静注", "0", "100", "---", "---"},
                                                          {kNoDate, "急速静注", "12", "100", "---", "---"},
                                                          {kNoDate, "急速静注", "8", "100", "---", "---"}};
  const std::vector<std::vector<std::string>> levels = {
      {"1", "1", "1", "5"}, {"2", "2", ".5", "6"}, {"3", "3", "2", "7"}, {"4", "2", "3", "8"}};
  const auto expectEstimates = [&](const std::vector<double>& given, const std::vector<double>& moments) {
    const Estimates::SampleEstimates estimates = Estimates::EstimateSamples(DMdl::CommittedInput(), 1);
    ASSERT_EQ(estimates.samples.size(), moments.size());
    double sum = 0;
    for (std::size_t i = 0; i < moments.size(); ++i) {
      const double expected = Boluses(given, moments[i]);
      EXPECT_NEAR(estimates.samples[i].estimate, expected, 1e-12) << i;
      sum += std::pow(Val(levels[i][3]) - expected, 2);
    }
    EXPECT_NEAR(estimates.sumOfSquares, sum, 1e-12);
  };
  CommitBolusSet();

  Load(schedule);
  Levels(levels);
  Mode(false);
  w->Schedule.ScheduleListBox->SetListIndex(1);
  w->Schedule.DelButton_Action();
  EXPECT_EQ(Column(3), (std::vector<std::string>{"0", "8"}));
  EXPECT_EQ(LevelRows(), ListRowValues::Samples({{"1", "1", "1", "5"}, {"2", "1", "12.5", "6"}, {"3", "2", "2", "7"},
                                                 {"4", "1", "15", "8"}}));
  EXPECT_EQ(LevelMoments(), (std::vector<double>{1, 12.5, 10, 15}));
  expectEstimates({0, 8}, {1, 12.5, 10, 15});
  ExpectChangedAndInAddMode();

  Load(schedule);
  Levels(levels);
  w->Schedule.ScheduleListBox->SetListIndex(2);
  w->Schedule.DoseInt->SetText("4");
  w->Schedule.Dose->SetText("100");
  w->Schedule.InsButton_Action();
  EXPECT_EQ(LevelRows(), ListRowValues::Samples({{"1", "1", "1", "5"}, {"2", "2", ".5", "6"}, {"3", "4", "2", "7"},
                                                 {"4", "2", "3", "8"}}));
  EXPECT_EQ(LevelMoments(), (std::vector<double>{1, 12.5, 26, 15}));
  expectEstimates({0, 12, 16, 24}, {1, 12.5, 26, 15});
  ExpectChangedAndInAddMode();
}

// Nothing goes before the first dose: a level counted from it stops the deletion, whose message names the level.
TEST_F(ScheduleEditTest, DeletingTheFirstDoseWhileALevelCountsFromItIsRefused) {
  const std::vector<std::vector<std::string>> schedule = {{kNoDate, "経　　口", "0", "100", "---", "---"},
                                                          {kNoDate, "経　　口", "12", "100", "---", "---"}};
  Load(schedule);
  Levels({{"1", "2", "3", "5"}, {"2", "1", "1.5", "9"}, {"3", "1", "6", "7"}});
  const std::vector<DMdl::MeasuredRow> levels = LevelRows();
  const std::size_t before = Harness::Messages().size();
  w->Schedule.ScheduleListBox->SetListIndex(0);
  Harness::PressButton("AlartWindow", "OKButton");
  w->Schedule.DelButton_Action();
  EXPECT_EQ(Shown("AlartWindow", before),
            std::vector<std::string>{"投与1回目の1.5時間後の実測値（No. 2）などがあるため、1回目の投与は削除できません。"
                                     "実測値の投与回を訂正してから削除して下さい"});
  EXPECT_EQ(w->Schedule.ScheduleListBox->ListCount(), 2);
  EXPECT_EQ(DMdl::DosageNumber, 2);
  EXPECT_EQ(LevelRows(), levels);
  EXPECT_EQ(DMdl::MsrData(2).DoseNum, 1);
  EXPECT_EQ(w->Schedule.ScheduleListBox->ListIndex(), 0);
  EXPECT_EQ(w->Schedule.helptext->Text(), "編集モード");
  EXPECT_FALSE(DMdl::DataHasChange);
  EXPECT_TRUE(DMdl::GraphSetFlag);

  // With no level on it, the first dose goes and the levels follow their doses.
  Load(schedule);
  Levels({{"1", "2", "3", "5"}});
  w->Schedule.ScheduleListBox->SetListIndex(0);
  w->Schedule.DelButton_Action();
  EXPECT_EQ(w->Schedule.ScheduleListBox->ListCount(), 1);
  EXPECT_EQ(LevelRows(), ListRowValues::Samples({{"1", "1", "3", "5"}}));
}

}  // namespace
