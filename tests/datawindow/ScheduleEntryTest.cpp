// The schedule page's entry: the checks of every entry group (order, messages, focus, equal values passing), the
// interval and date modes, the date popups, and selecting a row to edit it (add and edit mode).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "base/Date.h"
#include "datawindow/DataWindow.h"
#include "datawindow/FieldChecks.h"
#include "datawindow/SchedulePageFixture.h"
#include "model/DMdl.h"
#include "model/ScheduleDates.h"
#include "support/DovixTest.h"
#include "support/TempFolder.h"
#include "ui/app/Harness.h"

namespace {

using W = DataWindow;
using S = SchedulePage;
// The message a date-mode schedule check gives when the year, month or day popup sits at its
// caption (item 0), and also when a selected row's year is one the year popup does not list.
constexpr const char* kChooseDate = "投与日時の年・月・日を選択して下さい";
// Expected when a date-mode Append follows a last row whose date cell is kNoDate, since there is
// then no earlier time to measure from; that case expects the focus to stay where it was.
constexpr const char* kLastRowHasNoDate =
    "前データが日時データでないため、追加データとの投与間隔を計算できません。"
    "投与間隔の直接入力に切替えて、スケジュールデータを再入力して下さい。";
// The date cell of a row entered without a date; DateTimeStrConv turns it into no date at all.
constexpr const char* kNoDate = "- - - - - - - ";

// The check of a page by number (1 schedule, 2 measured, 3 parameter set, 4 graph settings), as its buttons run
// it: true when it refuses the entry, with the message in `message` and the focus on the field to mend.
// `appending` as the Append buttons pass it.
bool errCheck(DataWindow& w, std::string& message, int checkType, bool appending = false) {
  // Any number other than 1 to 4 gives no refusal, so errCheck then returns false with an empty
  // message (group 5 in the graph-settings test relies on this).
  const std::optional<Refusal> refusal = [&]() -> std::optional<Refusal> {
    switch (checkType) {
      case 1:
        return w.Schedule.Check(appending);
      case 2:
        return w.Measured.Check();
      case 3:
        return w.Parameters.Check(appending);
      case 4:
        return w.GraphSettings.Check();
      default:
        return std::nullopt;
    }
  }();
  // The message is overwritten on every call, so a pass always leaves it empty; Check below relies
  // on this to expect failed exactly when the message is non-empty.
  message = refusal ? refusal->message : std::string();
  // Only the refusal moves the focus, through Focus on the refused field; the pages' own Check
  // calls leave the focus alone, as a later test shows.
  if (refusal) Focus(*refusal);
  return refusal.has_value();
}

// Compares the control's widget with the focus widget its top-level window records, so the result
// does not depend on the window being active during a headless run.
bool HoldsTheFocus(const Control& c) {
  QWidget* widget = c.Widget();
  return widget->window()->focusWidget() == widget;
}

// The five date popups as plain values: year is a calendar year or -1 for the caption; month and
// day are list indices where 0 is the caption and 1 is January or the 1st; hour is 0 to 23 and
// minute is in minutes.
struct Popups {
  int year, month, day, hour, minute;
};

class ScheduleEntryTest : public SchedulePageTest {
 protected:

  // Numbers the new row n+1 in column 0 and writes the six cells into columns 1 to 6. It then sets
  // DMdl::DosageNumber to the new row count, so the model's dose count matches the list. Rate and
  // time default to "---", the text that non-infusion rows show.
  void AddRow(const std::string& date, const std::string& route, const std::string& interval,
              const std::string& dose, const std::string& rate = "---", const std::string& time = "---") {
    const int n = w->Schedule.ScheduleListBox->ListCount();
    w->Schedule.ScheduleListBox->AddRow(std::to_string(n + 1));
    const std::vector<std::string> cells = {date, route, interval, dose, rate, time};
    for (int c = 0; c < 6; ++c) w->Schedule.ScheduleListBox->SetCell(n, c + 1, cells[c]);
    DMdl::DosageNumber = n + 1;
  }
  // Maps a Popups value to list indices. Year -1 gives the caption, and other years go through
  // ScheduleDates::YearItem. Hour h becomes item h+1, so 0 o'clock is item 1. A minute m becomes
  // item m/5+1, so 0 gives 1, 5 gives 2, and 7 also gives 2.
  void SetPopups(const Popups& p) {
    w->Schedule.YearPM->SetListIndex(p.year < 0 ? 0 : ScheduleDates::YearItem(p.year));
    w->Schedule.MonthPM->SetListIndex(p.month);
    w->Schedule.DayPM->SetListIndex(p.day);
    w->Schedule.TimePM->SetListIndex(p.hour + 1);
    w->Schedule.MinPM->SetListIndex(p.minute / 5 + 1);
  }
  // Indices in the order year, month, day, hour, minute, for comparing with a literal vector in
  // one expectation.
  std::vector<int> PopupIndices() const {
    return {w->Schedule.YearPM->ListIndex(), w->Schedule.MonthPM->ListIndex(), w->Schedule.DayPM->ListIndex(), w->Schedule.TimePM->ListIndex(),
            w->Schedule.MinPM->ListIndex()};
  }
  // Runs a check from a neutral focus; the result, the message, and the control that got the focus (or none).
  struct Outcome {
    // True when the check refused the entry.
    bool failed;
    std::string message;
    // True when the list box no longer holds the focus after the check, whatever control took it.
    bool focusMoved;
  };
  // The list box takes the focus first, so any move made by the check can be seen. The message is
  // seeded non-empty, so a pass has to clear it for the emptiness expectation to hold. When a
  // control is given, the focus must end on it.
  Outcome Check(int group, bool appending, Control* focus) {
    w->Schedule.ScheduleListBox->SetFocus();
    std::string message = "stale";
    const bool failed = errCheck(*w, message, group, appending);
    EXPECT_EQ(failed, !message.empty());
    if (focus) {
      EXPECT_TRUE(HoldsTheFocus(*focus)) << message;
    }
    // Measured against the list box that held the focus before the check.
    return {failed, message, !HoldsTheFocus(*w->Schedule.ScheduleListBox)};
  }

};

// ================================================================ entry checks

TEST_F(ScheduleEntryTest, ScheduleGroupChecksFieldsByRouteThenTheDateOnlyForADateModeAppend) {
  struct Case {
    const char* what;
    bool dateMode;
    int route;
    // Each case sets up the route, the mode and the four fields, then runs the schedule check and
    // compares the message and the focus.
    std::vector<std::string> fields;  // DoseInt, Dose, DoseRate, InfTime; "=" keeps what the route set up
    const char* lastRow;               // nullptr: an empty list
    Popups popups;
    bool appending;
    const char* message;
    // Member pointers to the field or popup expected to take the focus; when both are null the
    // focus must not move, even for a refusal such as kLastRowHasNoDate.
    EditField* S::*focusField;
    PopupMenu* S::*focusPopup;
  };
  // at0905 names the same minute as row0905's date cell, and at0900 names five minutes earlier, so
  // an Append is equal to or before the last row.
  const Popups at0905{2024, 1, 5, 9, 5};
  const Popups at0900{2024, 1, 5, 9, 0};
  const char* row0905 = "2024/01/05  09時05分";
  // Cases run in order; within a route, empty fields are named before non-numbers, and in date
  // mode the fields are judged before the popups, the popups before the last row.
  const std::vector<Case> cases = {
      {"oral, all empty: dose first", false, 0, {"", "", "=", "="}, row0905, at0905, true, "投与量を入力して下さい",
       &S::Dose, nullptr},
      {"bolus, no interval", false, 1, {"", "100", "=", "="}, row0905, at0905, true, "投与間隔を入力して下さい",
       &S::DoseInt, nullptr},
      {"infusion, all empty: interval first", false, 2, {"", "=", "", ""}, row0905, at0905, true,
       "投与間隔を入力して下さい", &S::DoseInt, nullptr},
      {"infusion, no rate", false, 2, {"12", "=", "", ""}, row0905, at0905, true, "点滴速度を入力して下さい",
       &S::DoseRate, nullptr},
      {"infusion, no time", false, 2, {"12", "=", "50", ""}, row0905, at0905, true, "点滴時間を入力して下さい",
       &S::InfTime, nullptr},
      {"initial concentration: asked for, as no concentration is no number", false, 3, {"", "", "=", "="}, row0905,
       at0905, true, "初期濃度を入力して下さい", &S::Dose, nullptr},
      {"initial concentration: a number", false, 3, {"0", "12.5", "=", "="}, row0905, at0905, true, "", nullptr,
       nullptr},
      {"a word is no dose", false, 0, {" ", "abc", "=", "="}, row0905, at0905, true,
       "投与量には半角の数値を入力して下さい", &S::Dose, nullptr},
      {"blanks are no interval", false, 0, {" ", "100", "=", "="}, row0905, at0905, true,
       "投与間隔には半角の数値を入力して下さい", &S::DoseInt, nullptr},
      {"a word is no infusion rate", false, 2, {"12", "=", "abc", "1"}, row0905, at0905, true,
       "点滴速度には半角の数値を入力して下さい", &S::DoseRate, nullptr},
      {"a clock time is no infusion time", false, 2, {"12", "=", "50", "8:30"}, row0905, at0905, true,
       "点滴時間には半角の数値を入力して下さい", &S::InfTime, nullptr},
      {"a word is no initial concentration", false, 3, {"", "abc", "=", "="}, row0905, at0905, true,
       "初期濃度には半角の数値を入力して下さい", &S::Dose, nullptr},
      {"blanks around a number, a sign, an exponent", false, 0, {" 12 ", "+1e2", "=", "="}, row0905, at0905, true, "",
       nullptr, nullptr},
      {"comma in the dose", false, 0, {"12", "1,5", "=", "="}, row0905, at0905, true,
       "投与量に「,」（カンマ）と改行は入力できません", &S::Dose, nullptr},
      {"comma in the initial concentration", false, 3, {"0", "1,5", "=", "="}, row0905, at0905, true,
       "初期濃度に「,」（カンマ）と改行は入力できません", &S::Dose, nullptr},
      {"comma in the infusion time", false, 2, {"12", "=", "50", "1,5"}, row0905, at0905, true,
       "点滴時間に「,」（カンマ）と改行は入力できません", &S::InfTime, nullptr},
      // A one-line field holds a line break as a blank, which no number takes.
      {"line break in the infusion time", false, 2, {"12", "=", "50", "1\n5"}, row0905, at0905, false,
       "点滴時間には半角の数値を入力して下さい", &S::InfTime, nullptr},
      {"interval mode never judges dates", false, 0, {"12", "100", "=", "="}, row0905, at0900, true, "", nullptr,
       nullptr},
      {"date mode: the interval field is out of use", true, 0, {"", "100", "=", "="}, nullptr, at0905, true, "",
       nullptr, nullptr},
      {"date mode: a comma in the unused interval field", true, 0, {"1,5", "100", "=", "="}, row0905, at0905, true,
       "", nullptr, nullptr},
      {"date mode: year at its caption", true, 0, {"", "100", "=", "="}, nullptr, {-1, 1, 5, 9, 5}, true,
       kChooseDate, nullptr, &S::YearPM},
      {"date mode: month at its caption, also for a correction", true, 0, {"", "100", "=", "="}, row0905,
       {2024, 0, 5, 9, 5}, false, kChooseDate, nullptr, &S::MonthPM},
      {"date mode: day at its caption", true, 0, {"", "100", "=", "="}, row0905, {2024, 1, 0, 9, 5}, true,
       kChooseDate, nullptr, &S::DayPM},
      {"date mode: fields before the date", true, 0, {"", "", "=", "="}, row0905, {2024, 1, 0, 9, 5}, true,
       "投与量を入力して下さい", &S::Dose, nullptr},
      {"append at the last row's minute", true, 0, {"", "100", "=", "="}, row0905, at0905, true, "", nullptr, nullptr},
      {"append before the last row", true, 0, {"", "100", "=", "="}, row0905, at0900, true,
       "入力した日時が、前回より過去です", nullptr, &S::YearPM},
      {"a correction is not judged against the last row", true, 0, {"", "100", "=", "="}, row0905, at0900, false, "",
       nullptr, nullptr},
      {"append after a row without a date", true, 0, {"", "100", "=", "="}, kNoDate, at0905, true, kLastRowHasNoDate,
       nullptr, nullptr},
  };
  // Each case starts from an empty list and a dose count of 0, so no row or count carries over
  // from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w->Schedule.ScheduleListBox->DeleteAllRows();
    DMdl::DosageNumber = 0;
    // The last row is always an oral dose with interval "0" and dose "100"; only its date cell
    // varies.
    if (c.lastRow) AddRow(c.lastRow, "経　　口", "0", "100");
    (c.dateMode ? w->Schedule.DateIpt : w->Schedule.TauIpt)->SetValue(true);
    // RootMenu_Change is called by hand after the index is set, so the route's own setup of the
    // fields runs before the "=" entries keep it.
    w->Schedule.RootMenu->SetListIndex(c.route);
    w->Schedule.RootMenu_Change();
    // DoseInt is disabled again after the route change, as date mode leaves it, so the date-mode
    // cases judge an interval field that is out of use.
    if (c.dateMode) w->Schedule.DoseInt->SetEnabled(false);
    EditField* fields[] = {w->Schedule.DoseInt, w->Schedule.Dose, w->Schedule.DoseRate, w->Schedule.InfTime};
    for (int i = 0; i < 4; ++i)
      if (c.fields[i] != "=") fields[i]->SetText(c.fields[i]);
    SetPopups(c.popups);
    // Stale values of an earlier entry decide nothing.
    w->Schedule.OldDT = Date(2030, 1, 1);
    // OldDT is set later than NewDT, so a check that reused these instead of reading the last row
    // and the popups would take every Append as going back in time.
    w->Schedule.NewDT = Date(2000, 1, 1);
    // Resolves the expected focus through whichever member pointer is set; the field takes
    // precedence over the popup.
    Control* focus = c.focusField ? static_cast<Control*>(w->Schedule.*c.focusField)
                     : c.focusPopup ? static_cast<Control*>(w->Schedule.*c.focusPopup)
                                    : nullptr;
    // Group 1 is the schedule check, with appending as the Append button or the correction button
    // would pass it.
    const Outcome out = Check(1, c.appending, focus);
    EXPECT_EQ(out.message, c.message);
    // A pass or a refusal without a field must leave the focus on the list box.
    if (!focus) {
      EXPECT_FALSE(out.focusMoved);
    }
  }
}

// Two rows, so the earlier time must come from the last row (21:00) and not the first. The
// interval cell "11.9" plays no part: OldDT comes from the date cell, and NewDT comes from the
// popups, with day index 6 being the 6th.
TEST_F(ScheduleEntryTest, DateModeAppendTakesBothTimesFromTheLastRowAndThePopups) {
  AddRow("2024/01/05  09時05分", "経　　口", "0", "100");
  AddRow("2024/01/05  21時00分", "経　　口", "11.9", "100");
  w->Schedule.DateIpt->SetValue(true);
  w->Schedule.Dose->SetText("100");
  SetPopups({2024, 1, 6, 9, 0});
  std::string message;
  EXPECT_FALSE(errCheck(*w, message, 1, true));
  EXPECT_EQ(w->Schedule.OldDT, Date(2024, 1, 5, 21, 0));
  EXPECT_EQ(w->Schedule.NewDT, Date(2024, 1, 6, 9, 0, 0));
}

// Time is judged before concentration. A full-width "１２" is refused, while a leading blank and
// "-0" pass. A carriage return gives the number message and not the comma message.
TEST_F(ScheduleEntryTest, MeasuredGroupChecksTimeThenConcentration) {
  struct Case {
    const char* time;
    const char* conc;
    const char* message;
    EditField* MeasuredPage::*focus;
  };
  const std::vector<Case> cases = {{"", "", "時間を入力して下さい", &MeasuredPage::time},
                                   {"1.5", "", "濃度値を入力して下さい", &MeasuredPage::conc},
                                   {"1.5", "12.3", "", nullptr},
                                   {"x", "-", "時間には半角の数値を入力して下さい", &MeasuredPage::time},
                                   {"8:30", "12.3", "時間には半角の数値を入力して下さい", &MeasuredPage::time},
                                   {"1.5", "abc", "濃度値には半角の数値を入力して下さい", &MeasuredPage::conc},
                                   {"1.5", "１２", "濃度値には半角の数値を入力して下さい", &MeasuredPage::conc},
                                   {" 1.5", "-0", "", nullptr},
                                   {"1,5", "12.3", "時間に「,」（カンマ）と改行は入力できません", &MeasuredPage::time},
                                   {"1.5", "1,5", "濃度値に「,」（カンマ）と改行は入力できません", &MeasuredPage::conc},
                                   {"1.5", "12\r3", "濃度値には半角の数値を入力して下さい", &MeasuredPage::conc}};
  // Panel 1 shows the measured page for its check.
  w->DataSetPanel->SetValue(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.time) + "|" + c.conc);
    w->Measured.time->SetText(c.time);
    w->Measured.conc->SetText(c.conc);
    // The append button takes the focus, so that a refusal visibly moves it to the named field.
    w->Measured.MsrAppndBtn->SetFocus();
    std::string message;
    // An empty expected message stands for a pass.
    EXPECT_EQ(errCheck(*w, message, 2), *c.message != '\0');
    EXPECT_EQ(message, c.message);
    if (c.focus) {
      EXPECT_TRUE(HoldsTheFocus(*(w->Measured.*c.focus)));
    }
  }
}

TEST_F(ScheduleEntryTest, ParameterSetGroupChecksEachPageInOrderAndCapacityOnlyForAppend) {
  w->DataSetPanel->SetValue(2);
  // The eight fields of the one-compartment page, in the order the check names them; oneMessages
  // runs parallel to it.
  const std::vector<EditField*> one = {
      w->Parameters.SetNameField1, w->Parameters.BodyWeight1, w->Parameters.Kabsorb1,  w->Parameters.Clearance1,
      w->Parameters.VolDistr1,     w->Parameters.Keliminate1, w->Parameters.BioAvail1, w->Parameters.HalfLife1};
  const std::vector<std::string> oneMessages = {
      "セット名を入力して下さい。", "体重を入力して下さい。",       "吸収速度定数を入力して下さい。",
      "クリアランスを入力して下さい。", "分布容積を入力して下さい。", "消失速度定数を入力して下さい。",
      "生物学的利用率を入力して下さい。", "半減期を入力して下さい。"};
  // The eleven fields of the two-compartment page in check order, again parallel to their
  // messages.
  const std::vector<EditField*> two = {w->Parameters.SetNameField2, w->Parameters.BodyWeight2, w->Parameters.Kabsorb2,
                                       w->Parameters.Clearance2,    w->Parameters.VolDistr2,   w->Parameters.Rc12,
                                       w->Parameters.Rc21,          w->Parameters.Rc10,        w->Parameters.BioAvail2,
                                       w->Parameters.alpha,         w->Parameters.beta};
  const std::vector<std::string> twoMessages = {
      "セット名を入力して下さい。", "体重を入力して下さい。", "吸収速度定数を入力して下さい。",
      "クリアランスを入力して下さい。", "分布容積を入力して下さい。", "K12を入力して下さい。", "K21を入力して下さい。",
      "K10を入力して下さい。", "生物学的利用率を入力して下さい。", "αを入力して下さい。", "βを入力して下さい。"};
  // Holds references to the vectors above, so the loop copies no lists.
  struct Page {
    int value;
    const std::vector<EditField*>& fields;
    const std::vector<std::string>& messages;
    EditField* bioavailability;
    Listbox* list;
  };
  // PkPanel value 0 shows the first page and value 1 the second; each page is checked with its own
  // fields, bioavailability field and list.
  for (const Page& page : {Page{0, one, oneMessages, w->Parameters.BioAvail1, w->Parameters.ParameterList1},
                           Page{1, two, twoMessages, w->Parameters.BioAvail2, w->Parameters.ParameterList2}}) {
    SCOPED_TRACE(page.value);
    w->Parameters.PkPanel->SetValue(page.value);
    std::string message;
    // Emptied from the last field to the first: each time the first empty one is named, with its focus.
    for (EditField* f : page.fields) f->SetText("0.5");
    // Walks i from size-1 down to 0. Testing i-- > 0 first keeps the unsigned index from wrapping.
    // Once field i is emptied, every field after it is already empty and every field before it is
    // still filled. So the refusal has to name field i, which proves the order one field at a
    // time.
    for (std::size_t i = page.fields.size(); i-- > 0;) {
      page.fields[i]->SetText("");
      EXPECT_TRUE(errCheck(*w, message, 3, true));
      EXPECT_EQ(message, page.messages[i]);
      EXPECT_TRUE(HoldsTheFocus(*page.fields[i]));
    }
    // Refilled so the bioavailability cases see every other field valid.
    for (EditField* f : page.fields) f->SetText("0.5");
    // Bioavailability up to 1, and wholly a number, then before the later fields.
    for (const char* ba : {"1", "1.0", "0"}) {
      page.bioavailability->SetText(ba);
      EXPECT_FALSE(errCheck(*w, message, 3, true)) << ba;
    }
    // Unlike the dose fields, a comma here gives the number message and not the comma message.
    for (const char* ba : {"abc", "1.0x", "0,8"}) {
      page.bioavailability->SetText(ba);
      EXPECT_TRUE(errCheck(*w, message, 3, true)) << ba;
      EXPECT_EQ(message, "生物学的利用率には半角の数値を入力して下さい") << ba;
      EXPECT_TRUE(HoldsTheFocus(*page.bioavailability));
    }
    // 1.01 is refused for its range while the last field is empty, so the range is judged before
    // the later fields. The refusal comes with appending false, so a correction is judged too.
    page.bioavailability->SetText("1.01");
    page.fields.back()->SetText("");
    EXPECT_TRUE(errCheck(*w, message, 3, false));
    EXPECT_EQ(message, "生物学的利用率が1.0を越えています");
    EXPECT_TRUE(HoldsTheFocus(*page.bioavailability));
    page.bioavailability->SetText("1");
    page.fields.back()->SetText("0.5");
    // Room for 64 sets in each list: the 64th is accepted, a 65th only refused for an Append.
    page.list->DeleteAllRows();
    // 63 rows, so the Append that follows would be the 64th set.
    for (int i = 0; i < 63; ++i) page.list->AddRow("set");
    EXPECT_FALSE(errCheck(*w, message, 3, true));
    // Now 64 rows: an Append would be the 65th.
    page.list->AddRow("set");
    EXPECT_TRUE(errCheck(*w, message, 3, true));
    EXPECT_EQ(message, "これ以上パラメータセットを追加できません");
    // With appending false the capacity is not judged, so the same 64 rows pass.
    EXPECT_FALSE(errCheck(*w, message, 3, false));  // the commit
    EXPECT_EQ(message, "");
    // Emptied so the list holds nothing once this page is done.
    page.list->DeleteAllRows();
  }
}

TEST_F(ScheduleEntryTest, GraphSettingsGroupChecksAxesThenLevelsThenDoseRange) {
  using G = GraphSettingsPage;
  struct Case {
    const char* what;
    std::vector<std::string> texts;  // Yaxis, XaxisEditField, YaxisEditField, UpLvl, LwLvl, DosageFrom, DosageTo
    // The states of the RangeSet and PointToPoint boxes; the level and dose-range fields are
    // enabled to match them below.
    bool range, points;
    const char* message;
    EditField* G::*focus;
  };
  // Order: the axis fields, then the levels when range is set, then the dose range when points is
  // set. Upper may equal the axis maximum and lower may equal upper; a one-dose range passes, and
  // a reversed range puts the focus on DosageTo.
  const std::vector<Case> cases = {
      {"no y maximum", {"", "", "", "", "", "", ""}, true, true, "Ｙ軸最大値が入力されていません", &G::Yaxis},
      {"no x title", {"50", "", "", "", "", "", ""}, true, true, "Ｘ軸タイトルが入力されていません",
       &G::XaxisEditField},
      {"no y title", {"50", "t", "", "", "", "", ""}, true, true, "Ｙ軸タイトルが入力されていません",
       &G::YaxisEditField},
      {"levels unchecked without the band", {"50", "t", "c", "", "", "", ""}, false, false, "", nullptr},
      {"no upper level", {"50", "t", "c", "", "", "", ""}, true, false, "Upper Levelの設定値を入力して下さい。",
       &G::UpLvl},
      {"no lower level", {"50", "t", "c", "20", "", "", ""}, true, false, "Lower Levelの設定値を入力して下さい。",
       &G::LwLvl},
      {"upper above the axis", {"50", "t", "c", "51", "10", "", ""}, true, false,
       "濃度範囲表示のUpper LevelがＹ軸最大値を越えています。", &G::UpLvl},
      {"lower above upper", {"50", "t", "c", "20", "21", "", ""}, true, false,
       "濃度範囲表示のLower LevelはUpper Level以上の数値は設定できません", &G::LwLvl},
      {"equal levels and axis pass", {"50", "t", "c", "50", "50", "", ""}, true, false, "", nullptr},
      {"no last dose", {"50", "t", "c", "", "", "", ""}, false, true, "計算終了の投与回を入力し下さい", &G::DosageTo},
      {"no first dose", {"50", "t", "c", "", "", "", "3"}, false, true, "計算開始の投与回を入力して下さい。",
       &G::DosageFrom},
      {"range reversed", {"50", "t", "c", "", "", "4", "3"}, false, true,
       "投与回範囲指定の計算開始回は、計算終了回以上の数値を設定できません", &G::DosageTo},
      {"one dose range passes", {"50", "t", "c", "", "", "3", "3"}, false, true, "", nullptr},
      {"a y maximum that is no number", {"5O", "t", "c", "", "", "", ""}, false, false,
       "Ｙ軸最大値には半角の数値を入力して下さい", &G::Yaxis},
      {"a full-width y maximum", {"５０", "t", "c", "", "", "", ""}, false, false,
       "Ｙ軸最大値には半角の数値を入力して下さい", &G::Yaxis},
      {"an upper level that is no number", {"50", "t", "c", "2,5", "1", "", ""}, true, false,
       "Upper Levelには半角の数値を入力して下さい", &G::UpLvl},
      {"a lower level that is no number", {"50", "t", "c", "20", "1..5", "", ""}, true, false,
       "Lower Levelには半角の数値を入力して下さい", &G::LwLvl},
      {"a last dose that is no number", {"50", "t", "c", "", "", "1", "3回"}, false, true,
       "計算終了の投与回には半角の数値を入力して下さい", &G::DosageTo},
      {"a first dose that is no number", {"50", "t", "c", "", "", "one", "3"}, false, true,
       "計算開始の投与回には半角の数値を入力して下さい", &G::DosageFrom},
  };
  // Panel 3 shows the graph settings page.
  w->DataSetPanel->SetValue(3);
  DMdl::DosageNumber = 4;  // the dose ranges below lie in the schedule
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w->GraphSettings.RangeSet->SetValue(c.range);
    w->GraphSettings.PointToPoint->SetValue(c.points);
    // Level fields follow the range box and dose fields follow the points box, as the page's
    // controls would leave them.
    for (EditField* f : {w->GraphSettings.UpLvl, w->GraphSettings.LwLvl}) f->SetEnabled(c.range);
    for (EditField* f : {w->GraphSettings.DosageFrom, w->GraphSettings.DosageTo}) f->SetEnabled(c.points);
    const GraphSettingsPage& g = w->GraphSettings;
    EditField* fields[] = {g.Yaxis, g.XaxisEditField, g.YaxisEditField, g.UpLvl, g.LwLvl, g.DosageFrom, g.DosageTo};
    for (int i = 0; i < 7; ++i) fields[i]->SetText(c.texts[i]);
    // The end button holds the focus, so the expected field is seen to take it.
    w->GraphSettings.GrpSetEndBtn->SetFocus();
    std::string message;
    EXPECT_EQ(errCheck(*w, message, 4), *c.message != '\0');
    EXPECT_EQ(message, c.message);
    if (c.focus) {
      EXPECT_TRUE(HoldsTheFocus(*(w->GraphSettings.*c.focus)));
    }
  }
  // Group 5 is no page: the check passes and still clears the seeded message.
  std::string message = "stale";
  EXPECT_FALSE(errCheck(*w, message, 5));
  EXPECT_EQ(message, "");
}

// A page's own check says what is refused and where it is mended, and leaves the focus where it is: the button
// that ran it shows the message and moves the focus (the check by number moves it, as the buttons do).
TEST_F(ScheduleEntryTest, APagesCheckNamesTheFieldToMendAndMovesNoFocus) {
  // Each page gets one input it refuses: an empty dose, a comma in the time, an empty set name on
  // the first parameter page, and an empty y maximum.
  w->Schedule.Dose->SetText("");
  w->Measured.time->SetText("1,5");
  w->Measured.conc->SetText("12.3");
  // Page 0 is shown, so the parameter check names the first page's set-name field.
  w->Parameters.PkPanel->SetValue(0);
  w->Parameters.SetNameField1->SetText("");
  w->GraphSettings.Yaxis->SetText("");
  struct Case {
    const char* what;
    // Each case calls a page's own Check directly, bypassing errCheck and its Focus call.
    std::function<std::optional<Refusal>()> check;
    std::string message;
    Control* field;
  };
  const std::vector<Case> cases = {
      {"schedule", [&] { return w->Schedule.Check(true); }, "投与量を入力して下さい", w->Schedule.Dose},
      {"measured", [&] { return w->Measured.Check(); }, "時間に「,」（カンマ）と改行は入力できません",
       w->Measured.time},
      {"parameters", [&] { return w->Parameters.Check(false); }, "セット名を入力して下さい。",
       w->Parameters.SetNameField1},
      {"graph settings", [&] { return w->GraphSettings.Check(); }, "Ｙ軸最大値が入力されていません",
       w->GraphSettings.Yaxis},
  };
  // Set once: after every one of the four refusals the list box must still hold the focus.
  w->Schedule.ScheduleListBox->SetFocus();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<Refusal> refusal = c.check();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->message, c.message);
    // The refusal carries the control to mend, compared by pointer.
    EXPECT_EQ(refusal->field, c.field);
    EXPECT_TRUE(HoldsTheFocus(*w->Schedule.ScheduleListBox));
  }
}

// ================================================================ interval and date modes, date popups

TEST_F(ScheduleEntryTest, ModeRadiosSwitchTheEntryControlsAndLeaveTheRows) {
  // A row without a date, to show that switching modes leaves its cells alone.
  AddRow(kNoDate, "経　　口", "12", "100");
  // The five date popups and the four captions beside them, all enabled only in date mode.
  const std::vector<Control*> dateControls = {w->Schedule.YearPM,   w->Schedule.MonthPM, w->Schedule.DayPM,    w->Schedule.TimePM,    w->Schedule.MinPM,
                                              w->Schedule.yearText, w->Schedule.dayText, w->Schedule.timeText, w->Schedule.minuteText};
  // The date radio enables them, disables the interval field and its caption, and puts the focus
  // on the year popup.
  w->Schedule.DateIpt->SetValue(true);
  for (Control* c : dateControls) EXPECT_TRUE(c->Enabled());
  EXPECT_FALSE(w->Schedule.DoseInt->Enabled());
  EXPECT_FALSE(w->Schedule.tauText->Enabled());
  EXPECT_TRUE(HoldsTheFocus(*w->Schedule.YearPM));
  // The interval radio reverses this and enables the interval's unit caption.
  w->Schedule.TauIpt->SetValue(true);
  for (Control* c : dateControls) EXPECT_FALSE(c->Enabled());
  EXPECT_TRUE(w->Schedule.DoseInt->Enabled());
  EXPECT_TRUE(w->Schedule.taunitText->Enabled());
  // Column 1 is the date and column 3 the interval; both keep what the row was given.
  EXPECT_EQ(w->Schedule.ScheduleListBox->Cell(0, 1), kNoDate);
  EXPECT_EQ(w->Schedule.ScheduleListBox->Cell(0, 3), "12");
}

TEST_F(ScheduleEntryTest, DayListFollowsMonthAndYearAndKeepsTheDayWhereItExists) {
  // The current year is chosen at opening.
  EXPECT_EQ(w->Schedule.YearPM->Text(), "2024");
  // The day popup opens at its caption.
  EXPECT_EQ(w->Schedule.DayPM->ListIndex(), 0);
  // March, then the 31st, which that month lists.
  w->Schedule.MonthPM->SetListIndex(3);
  w->Schedule.DayPM->SetListIndex(31);
  w->Schedule.MonthPM->SetListIndex(4);  // April: the 31st becomes the 30th
  // 31 items are the caption plus 30 days.
  EXPECT_EQ(w->Schedule.DayPM->ListCount(), 31);
  EXPECT_EQ(w->Schedule.DayPM->Text(), "30");
  w->Schedule.MonthPM->SetListIndex(2);  // February 2024
  // 2024 is a leap year, so the 30th becomes the 29th.
  EXPECT_EQ(w->Schedule.DayPM->Text(), "29");
  w->Schedule.YearPM->SetListIndex(ScheduleDates::YearItem(2023));
  // February 2023: the caption plus 28 days.
  EXPECT_EQ(w->Schedule.DayPM->ListCount(), 29);
  EXPECT_EQ(w->Schedule.DayPM->Text(), "28");
  w->Schedule.MonthPM->SetListIndex(3);  // March keeps the 28th
  EXPECT_EQ(w->Schedule.DayPM->Text(), "28");
  // A year change rebuilds the list even while the day is at its caption, which stays chosen.
  w->Schedule.MonthPM->SetListIndex(2);
  w->Schedule.YearPM->SetListIndex(ScheduleDates::YearItem(2024));
  w->Schedule.DayPM->SetListIndex(0);
  w->Schedule.YearPM->SetListIndex(ScheduleDates::YearItem(2023));
  EXPECT_EQ(w->Schedule.DayPM->ListCount(), 29);
  EXPECT_EQ(w->Schedule.DayPM->ListIndex(), 0);
  // Item 1 is the 1st, so the day list starts right after the caption.
  EXPECT_EQ(w->Schedule.DayPM->List(1), "1");
  // The century rule: 2000 is a leap year, 1900 is not.
  EXPECT_TRUE(w->Schedule.IsLeapYear(2000));
  EXPECT_FALSE(w->Schedule.IsLeapYear(1900));
}

TEST_F(ScheduleEntryTest, YearPopupShowsItsCaptionForAYearItDoesNotList) {
  // From these pairs, the year list runs from 1980 at item 1 to 2039 at item 60, so item = year −
  // 1979. A year outside that range opens at the caption, item 0.
  for (const auto& [year, item] : std::vector<std::pair<int, int>>{{2039, 60}, {2040, 0}, {1979, 0}, {1980, 1}}) {
    // Each year needs a fresh window. Program state is reset, the parameter file points into the
    // temp folder, and the clock is set before the window is made.
    DovixTest::ResetProgramState();
    DMdl::DefaultParamFile = folder.File("ParameterSet");
    Date::SetClockForTests(Date(year, 3, 1));
    // The fixture's window pointer is replaced, so the tests after this loop use the last
    // instance.
    w = DataWindow::ImplicitInstance();
    EXPECT_EQ(w->Schedule.YearPM->ListIndex(), item) << year;
  }
}

TEST_F(ScheduleEntryTest, DateTimeOfARowConvertsBackOrGivesNone) {
  // A row's date text gives the date with seconds 0.
  EXPECT_EQ(w->Schedule.DateTimeStrConv("2024/01/05  09時05分"), Date(2024, 1, 5, 9, 5, 0));
  EXPECT_EQ(w->Schedule.DateTimeStrConv(kNoDate), std::nullopt);
  // Any run of dashes, here 29, also gives no date.
  EXPECT_EQ(w->Schedule.DateTimeStrConv(std::string(29, '-')), std::nullopt);
}

// ================================================================ row selection and edit mode

TEST_F(ScheduleEntryTest, SelectingARowLoadsItPerRouteAndTurnsToEditMode) {
  // Three rows with no dates: an initial concentration, an infusion, and a bolus.
  AddRow(kNoDate, "初期濃度", "0", "12.5");
  AddRow(kNoDate, "点滴静注", "12", "---", "500", "1");
  AddRow(kNoDate, "急速静注", "8", "200");
  struct Case {
    int row;
    int routeItems, routeIndex;
    std::vector<std::string> fields;  // DoseInt, Dose, DoseRate, InfTime
    bool doseEnabled, rateEnabled, insertEnabled;
    const char* doseCaption;
  };
  // The initial-concentration row shows a fourth route item at index 3 and its own dose caption,
  // and it disables Insert. The infusion row disables the dose and enables the rate. The last case
  // repeats row 0 after the others, so the fourth item comes back each time that row is chosen.
  const std::vector<Case> cases = {
      {0, 4, 3, {"0", "12.5", "---", "---"}, true, false, false, "初期濃度"},
      {1, 3, 2, {"12", "---", "500", "1"}, false, true, true, "投与量"},
      {2, 3, 1, {"8", "200", "---", "---"}, true, false, true, "投与量"},
      {0, 4, 3, {"0", "12.5", "---", "---"}, true, false, false, "初期濃度"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    w->Schedule.ScheduleListBox->SetListIndex(c.row);
    // The number display follows the selected row, one-based.
    EXPECT_EQ(w->Schedule.DNumDisp->Text(), "No. " + std::to_string(c.row + 1));
    EXPECT_EQ(w->Schedule.RootMenu->ListCount(), c.routeItems);
    EXPECT_EQ(w->Schedule.RootMenu->ListIndex(), c.routeIndex);
    EXPECT_EQ((std::vector<std::string>{w->Schedule.DoseInt->Text(), w->Schedule.Dose->Text(), w->Schedule.DoseRate->Text(), w->Schedule.InfTime->Text()}),
              c.fields);
    EXPECT_EQ(w->Schedule.Dose->Enabled(), c.doseEnabled);
    EXPECT_EQ(w->Schedule.DoseRate->Enabled(), c.rateEnabled);
    EXPECT_EQ(w->Schedule.DoseText->Text(), c.doseCaption);
    EXPECT_EQ(w->Schedule.InsButton->Enabled(), c.insertEnabled);
    // Edit mode enables Correct, Delete and Cancel, disables Append, and shows its help text; the
    // focus stays on the list.
    EXPECT_TRUE(w->Schedule.ColtButton->Enabled() && w->Schedule.DelButton->Enabled() && w->Schedule.EditCancelButton->Enabled());
    EXPECT_FALSE(w->Schedule.SchedAppndBtn->Enabled());
    EXPECT_TRUE(w->Schedule.EditModeFlag);
    EXPECT_EQ(w->Schedule.helptext->Text(), "編集モード");
    EXPECT_TRUE(HoldsTheFocus(*w->Schedule.ScheduleListBox));
  }
  // Cancel: add mode, the next number, the fields and the fourth route kept.
  w->Schedule.ScheduleListBox->SetListIndex(0);
  // Cancel clears the selection and returns to add mode. The number becomes 4, one past the three
  // rows. The fields and the fourth route item keep what row 0 loaded.
  w->Schedule.EditCancelButton_Action();
  EXPECT_EQ(w->Schedule.ScheduleListBox->ListIndex(), -1);
  EXPECT_FALSE(w->Schedule.EditModeFlag);
  EXPECT_EQ(w->Schedule.helptext->Text(), "追加モード");
  EXPECT_TRUE(w->Schedule.SchedAppndBtn->Enabled());
  for (PushButton* b : {w->Schedule.ColtButton, w->Schedule.InsButton, w->Schedule.DelButton, w->Schedule.EditCancelButton}) EXPECT_FALSE(b->Enabled());
  EXPECT_EQ(w->Schedule.DNumDisp->Text(), "No. 4");
  EXPECT_EQ(w->Schedule.Dose->Text(), "12.5");
  EXPECT_EQ(w->Schedule.RootMenu->ListCount(), 4);
}

TEST_F(ScheduleEntryTest, EndingEditModeWithTheListEmptiedStartsAgainAtTheFirstDose) {
  // A single row, selected and then removed, leaves the list empty while edit mode is being ended.
  AddRow(kNoDate, "経　　口", "0", "100");
  w->Schedule.ScheduleListBox->SetListIndex(0);
  w->Schedule.ScheduleListBox->RemoveRow(0);  // as a deletion does: removing the selected row already turns to add mode
  w->Schedule.EditCancelButton_Action();
  EXPECT_FALSE(w->Schedule.EditModeFlag);
  // With no rows the next entry is the first dose: No. 1, with the interval "0" and its field
  // disabled.
  EXPECT_EQ(w->Schedule.DNumDisp->Text(), "No. 1");
  EXPECT_EQ(w->Schedule.DoseInt->Text(), "0");
  EXPECT_FALSE(w->Schedule.DoseInt->Enabled());
  EXPECT_EQ(w->Schedule.helptext->Text(), "追加モード");
  EXPECT_TRUE(w->Schedule.SchedAppndBtn->Enabled());
}

TEST_F(ScheduleEntryTest, SelectingInDateModeLoadsThePopupsOrLeavesThemForRowsWithoutAListedDate) {
  // Two dated rows in 2004, one row without a date, and one row in 2045, a year the year popup
  // does not list.
  AddRow("2004/02/15  09時30分", "経　　口", "0", "100");
  AddRow("2004/02/16  00時07分", "経　　口", "14.6", "100");
  AddRow(kNoDate, "経　　口", "12", "100");
  AddRow("2045/03/01  08時00分", "経　　口", "12", "100");
  w->Schedule.DateIpt->SetValue(true);
  w->Schedule.ScheduleListBox->SetListIndex(0);
  // Row 0 maps as follows. 2004 − 1979 gives item 25. Hour 9 gives item 10. Minute 30 gives 30/5 +
  // 1 = 7.
  EXPECT_EQ(PopupIndices(), (std::vector<int>{25, 2, 15, 10, 7}));
  EXPECT_EQ(w->Schedule.DayPM->ListCount(), 30);  // February 2004 is a leap month
  w->Schedule.ScheduleListBox->SetListIndex(1);   // hour 0 is item 1; minute 07 shows the 05 step
  EXPECT_EQ(PopupIndices(), (std::vector<int>{25, 2, 16, 1, 2}));
  w->Schedule.ScheduleListBox->SetListIndex(2);  // no date: the popups stay, the row still loads
  EXPECT_EQ(PopupIndices(), (std::vector<int>{25, 2, 16, 1, 2}));
  EXPECT_EQ(w->Schedule.DoseInt->Text(), "12");
  EXPECT_TRUE(w->Schedule.EditModeFlag);
  // A year the popup does not list shows the caption, so a correction is refused rather than writing another year.
  w->Schedule.ScheduleListBox->SetListIndex(3);
  // 2045 is past 2039, so the year shows its caption. The other popups still load: hour 8 gives
  // item 9 and minute 0 gives item 1.
  EXPECT_EQ(PopupIndices(), (std::vector<int>{0, 3, 1, 9, 1}));
  // With the year at its caption, the popups give no date.
  EXPECT_EQ(w->Schedule.PopupDateTime(), std::nullopt);
  std::string message;
  // A correction (appending false) is refused with the choose-a-date message.
  EXPECT_TRUE(errCheck(*w, message, 1));
  EXPECT_EQ(message, kChooseDate);
}

TEST_F(ScheduleEntryTest, ScheduleListNeverSorts) {
  // Doses 300 then 100 in column 4, so any sort on that column would reorder the rows.
  AddRow(kNoDate, "経　　口", "0", "300");
  AddRow(kNoDate, "経　　口", "12", "100");
  // The sort handler returns true for the dose column, which this test takes as the list declining
  // to sort.
  EXPECT_TRUE(w->Schedule.ScheduleListBox_SortColumn(4));
}

}  // namespace
