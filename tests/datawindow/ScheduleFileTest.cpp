// The schedule data file through the data window: saving the lists, opening a file into them (both layouts,
// overlay and normal mode), the files refused whole, the document's state, the save question before an open,
// the labels at activation and the window's closing question.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "base/Numbers.h"
#include "core/FileTypes.h"
#include "datawindow/DataWindow.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "model/Estimates.h"
#include "shell/DovixMain.h"
#include "support/DovixTest.h"
#include "support/Input.h"
#include "support/ScheduleExample.h"
#include "support/TempFolder.h"
#include "ui/app/Harness.h"

namespace {
using Rows = std::vector<std::vector<std::string>>;

// The shared example file. The first test shows what it holds: two doses (a bolus, then an
// infusion at 12 with rate 250 and duration cell 2) and one sample. It is also written back
// unchanged, so other tests can use it as a known document to open, overlay or refuse against.
const char* const kExample = ScheduleExample::kText;
// A date-mode file. Its first dose has a date-time in the second cell instead of the hyphen
// placeholder, and the open uses that to switch the schedule page to date entry. The second row's
// interval cell of 12.5 is what the model takes as that dose's point.
const char* const kDateMode =
    "v2.0\n"
    "1,2024/06/01  08時00分,経　　口,0,200,---,---\n"
    "2,2024/06/01  20時30分,経　　口,12.5,200,---,---\n";
// The alert texts are compared verbatim. This one is for files whose first line or row layout is
// not one the reader accepts, including an empty file and a first line in capitals.
const char* const kWrongKind = "選択したファイルはDovix Ver.1あるいはVer.2用ではありません。";
// Shown when the chosen path cannot be read at all, as when a folder stands where the file should
// be.
const char* const kUnreadable = "ファイルを読み込めませんでした。";
// This is only the first line of the write-failure alert; the reason follows on a second line (see
// the disk-full case).
const char* const kNotSaved = "ファイルを保存できませんでした。";
// The placeholder the v2.0 layout keeps in the date cell of interval-mode rows. It ends in a
// space, so cell comparisons must keep it exactly.
const std::string kNoDate = "- - - - - - - ";

// The texts of every harness message of one kind, in the order shown. Tests record the count
// before an action and compare after it, so only the messages that action raised are counted.
std::vector<std::string> Shown(const std::string& kind) {
  std::vector<std::string> texts;
  for (const auto& message : Harness::Messages())
    if (message.Kind == kind) texts.push_back(message.Text);
  return texts;
}

// Reads the first `columns` cells of each row. Asking for fewer columns than the list has compares
// only those, e.g. 1 to check just the row numbers.
Rows Cells(const Listbox& list, int columns) {
  Rows rows;
  for (int r = 0; r < list.ListCount(); ++r) {
    rows.emplace_back();
    for (int c = 0; c < columns; ++c) rows.back().push_back(list.Cell(r, c));
  }
  return rows;
}

// The popup's item texts in order; used for the dose-number menu, which gets one item per dose.
std::vector<std::string> Items(const PopupMenu& popup) {
  std::vector<std::string> items;
  for (int i = 0; i < popup.ListCount(); ++i) items.push_back(popup.List(i));
  return items;
}

// What the window and the model hold of a document, to compare before and after.
struct Held {
  // The window's two lists, read cell by cell. They stay empty when no data window exists.
  Rows schedule, measured;
  // One line for the counts, then one line per schedule slot and one per sample, so any change to
  // a model value shows up as a differing string.
  std::vector<std::string> model;
  // The defaulted equality lets a whole before/after snapshot be compared in one EXPECT_EQ.
  friend bool operator==(const Held&, const Held&) = default;
};

// The list half is taken only if a data window exists; the model half is always read from DMdl.
Held HeldNow() {
  Held held;
  if (DataWindow* data = DataWindow::Existing()) {
    held.schedule = Cells(*data->Schedule.ScheduleListBox, 7);
    held.measured = Cells(*data->Measured.MeasuredDataList, 6);
  }
  held.model.push_back("doses " + Str(DMdl::DosageNumber) + ", samples " + Str(DMdl::MsrDataNum));
  // Runs to DosageNumber + 1, so the slot after the last dose is included. The open fills that
  // slot with derived values: for the example, Sch(3).DosePnt is 12 + 2 + 24. With no doses,
  // Sch(1) is still read.
  for (int k = 1; k <= DMdl::DosageNumber + 1; ++k) {
    const schedule& s = DMdl::Sch(k);
    held.model.push_back(Str(s.Root) + " " + Str(s.DosePnt) + " " + Str(s.IntTime) + " " + Str(s.Dose) + " " +
                         Str(s.InfRt) + " " + Str(s.InfSt) + " " + s.DateTime);
  }
  for (int k = 1; k <= DMdl::MsrDataNum; ++k) {
    const Measure& m = DMdl::MsrData(k);
    // Samples are read from slot 1 up to MsrDataNum, with the dose number they belong to, their
    // time and their concentration.
    held.model.push_back(Str(m.DoseNum) + " " + Str(m.time) + " " + Str(m.conc));
  }
  return held;
}

// The document's state: the current file's name in the folder ("" for none), the name shown, and the two flags.
struct State {
  // The file name alone, taken from DMdl::Document's path, or "" when there is no document.
  std::string document;
  std::string name;
  // FileHasOpen and DataHasChange as DMdl holds them at the moment of the snapshot.
  bool fileHasOpen, dataHasChange;
  friend bool operator==(const State&, const State&) = default;
  // Lets gtest print a mismatching State readably, not as raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const State& s) {
    return out << "{" << s.document << ", " << s.name << ", " << s.fileHasOpen << ", " << s.dataHasChange << "}";
  }
};

// Each test gets its own temporary schedule and parameter folders. The schedule folder is made the
// program's default data folder.
class ScheduleFileTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    // Kept separate from SetUp so a test can call Prepare again after ResetProgramState, to
    // imitate a fresh run.
    Prepare();
  }

  // What the program has set up before a document is opened: the folders and the release.
  void Prepare() {
    FileTypes::Register();
    DMdl::releaseNo = "2.0";
    DMdl::SimEndPnt = 48;
    DMdl::SimEndDIVPnt = 24;
    DMdl::DefaultSchDataFolder = folder.Path();
    DMdl::DefaultParamFile = parameterFolder.File("ParameterSet");
    // Gives the default parameter file the minimal content "0\n" before any window reads it.
    TempFolder::Put(DMdl::DefaultParamFile, "0\n");
    // The untitled name. The new-file save dialog suggests it, and the closing and open questions
    // treat a document under it as unsaved work.
    DMdl::SchFileName = "名称未設定";
  }

  // Puts `text` into the file `name` and opens it.
  DataWindow* Open(const std::string& name, const std::string& text) {
    // Open writes the file first, then queues its path for the open dialog, and only then calls
    // FileOpen, which consumes the queued path.
    TempFolder::Put(folder.File(name), text);
    Harness::ChoosePath(folder.File(name));
    DataWindow::FileOpen();
    // After a refused open this is still the window that was there before, or null if there was
    // none.
    return DataWindow::Existing();
  }

  // A sample entered on the measured page: the row, the unsaved flag, the copy into the model.
  static void AddSample(DataWindow& data, const std::string& dose, const std::string& time, const std::string& conc) {
    Listbox& list = *data.Measured.MeasuredDataList;
    // The row's first cell is its 1-based number, taken from the count before the row is added.
    list.AddRow(Str(list.ListCount() + 1));
    const int row = list.ListCount() - 1;
    list.SetCell(row, 1, dose);
    list.SetCell(row, 2, time);
    list.SetCell(row, 3, conc);
    // The flag is raised by hand here, as typing on the page would raise it. MeasuredDataSet then
    // copies the list into the model.
    DMdl::DataHasChange = true;
    data.Measured.MeasuredDataSet();
  }

  // A dose appended on the schedule page in interval mode.
  static void AppendDose(DataWindow& data, int route, const std::string& interval, const std::string& dose,
                         const std::string& rate = "", const std::string& duration = "") {
    data.Schedule.RootMenu->SetListIndex(route);
    // Only enabled fields are filled. One call thus serves every route: e.g. for an infusion the
    // dose field is skipped and rate and duration are set.
    if (data.Schedule.DoseInt->Enabled()) data.Schedule.DoseInt->SetText(interval);
    if (data.Schedule.Dose->Enabled()) data.Schedule.Dose->SetText(dose);
    if (data.Schedule.DoseRate->Enabled()) data.Schedule.DoseRate->SetText(rate);
    if (data.Schedule.InfTime->Enabled()) data.Schedule.InfTime->SetText(duration);
    data.Schedule.SchedAppndBtn_Action();
  }

  TempFolder folder;
  TempFolder parameterFolder;
};
}  // namespace

// ---------------------------------------------------------------- reading and writing through the lists

TEST_F(ScheduleFileTest, TheExampleFillsTheListsAndTheModelAndIsWrittenBackByteForByte) {
  DataWindow* data = Open("example.dxs", kExample);
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->Visible());
  EXPECT_EQ(Cells(*data->Schedule.ScheduleListBox, 7), (Rows{{"1", kNoDate, "急速静注", "0", "500", "---", "---"},
                                                   {"2", kNoDate, "点滴静注", "12", "---", "250", "2"}}));
  EXPECT_EQ(Cells(*data->Measured.MeasuredDataList, 6), (Rows{{"1", "2", "1.5", "20.5", "", ""}}));
  EXPECT_EQ(DMdl::DosageNumber, 2);
  // Model route numbers: 急速静注 is 2 and 点滴静注 is 3, one above their menu indexes.
  EXPECT_EQ(DMdl::Sch(1).Root, 2);
  EXPECT_EQ(DMdl::Sch(2).Root, 3);
  EXPECT_EQ(DMdl::Sch(2).DosePnt, 12);
  // The slot after the last dose: the infusion's point 12, plus its duration 2, plus the
  // SimEndDIVPnt of 24 set in Prepare.
  EXPECT_EQ(DMdl::Sch(3).DosePnt, 12 + 2 + 24);
  EXPECT_EQ(DMdl::MsrDataNum, 1);
  EXPECT_EQ(DMdl::MsrData(1).DoseNum, 2);
  EXPECT_EQ(DMdl::MsrData(1).time, 1.5);
  EXPECT_EQ(DMdl::MsrData(1).conc, 20.5);
  // An interval-mode file leaves the interval entry mode selected.
  EXPECT_TRUE(data->Schedule.TauIpt->Value());
  // Ready for the third dose, which needs an interval and may not be an initial concentration.
  EXPECT_EQ(data->Schedule.DNumDisp->Text(), "No. 3");
  EXPECT_TRUE(data->Schedule.DoseInt->Enabled());
  // Three routes once a dose exists. The empty file shows four, so the initial-concentration route
  // is offered only for the first dose.
  EXPECT_EQ(data->Schedule.RootMenu->ListCount(), 3);
  EXPECT_EQ(Items(*data->Measured.DoseNumPopMenu), (std::vector<std::string>{"1回目", "2回目"}));
  EXPECT_EQ(data->Measured.DoseNumPopMenu->ListIndex(), 0);
  EXPECT_EQ(data->Measured.MPhelptext->Text(), "追加モード");
  EXPECT_FALSE(data->Measured.MPEditModeFlag);
  // One file-name label per page, and all four must agree.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(data->SchFName[std::size_t(i)]->Text(), "example.dxs") << i;

  // The path is chosen without an extension, and the file appears as copy.dxs, so the save adds
  // the extension.
  Harness::ChoosePath(folder.File("copy"));
  // The first argument asks for a name even though a document exists. The second includes the
  // samples, which are left out when it is false.
  EXPECT_TRUE(data->SaveData(true, true));
  EXPECT_EQ(Harness::LastFileDialog().Title, "別名でファイル保存");
  // The save-as dialog suggests the current document's name.
  EXPECT_EQ(Harness::LastFileDialog().SuggestedFileName, "example.dxs");
  EXPECT_EQ(TempFolder::Get(folder.File("copy.dxs")), kExample);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(data->SchFName[std::size_t(i)]->Text(), "copy.dxs") << i;
}

TEST_F(ScheduleFileTest, ASavedScheduleWithSamplesOpensAfterARestartAsItWas) {
  // A window made without any file: untitled, with no document.
  DataWindow* data = DataWindow::ImplicitInstance();
  AppendDose(*data, 0, "0", "100");
  AppendDose(*data, 2, "12", "", "250", "1.5");
  AppendDose(*data, 1, "10.25", "80");
  AddSample(*data, "2", "1.26", "12.345");
  AddSample(*data, "3", "0.25", "0.05");
  ASSERT_EQ(DMdl::DosageNumber, 3);
  ASSERT_TRUE(DMdl::DataHasChange);

  Harness::ChoosePath(folder.File("patient.dxs"));
  // With no document, this save still asks for a name, in the new-file dialog.
  ASSERT_TRUE(data->SaveData(false, true));
  EXPECT_EQ(Harness::LastFileDialog().Title, "新規ファイル保存");
  EXPECT_EQ(Harness::LastFileDialog().SuggestedFileName, "名称未設定");
  EXPECT_FALSE(DMdl::DataHasChange);
  // Snapshot taken after the save, so the reopened file must give back exactly what the window and
  // model held then.
  const Held saved = HeldNow();
  const std::string bytes = TempFolder::Get(folder.File("patient.dxs"));
  EXPECT_EQ(bytes,
            "v2.0\n"
            "1,- - - - - - - ,経　　口,0,100,---,---\n"
            "2,- - - - - - - ,点滴静注,12,---,250,1.5\n"
            "3,- - - - - - - ,急速静注,10.25,80,---,---\n"
            "MeasuredData\n"
            "1,2,1.26,12.345\n"
            "2,3,0.25,0.05\n");

  // Clears the program's shared state, and Prepare then restores the folders as a fresh start
  // would.
  ResetProgramState();  // as a new run of the program
  Prepare();
  ASSERT_EQ(DataWindow::Existing(), nullptr);
  data = Open("patient.dxs", bytes);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(HeldNow(), saved);
  EXPECT_EQ(DMdl::Document->AbsolutePath(), folder.File("patient.dxs"));
  // A freshly opened file counts as saved.
  EXPECT_FALSE(DMdl::DataHasChange);
  DMdl::DataHasChange = true;  // Save writes whenever asked
  EXPECT_TRUE(data->SaveData(false, true));
  // Writing the reopened data again gives the same bytes, so read and write are exact inverses for
  // this content.
  EXPECT_EQ(TempFolder::Get(folder.File("patient.dxs")), bytes);
}

// Whatever the pages take, the program reads back from its own file: a number as long as a cell may be is saved
// and opened as typed; one byte longer is refused where it is typed, naming the field, and nothing changes.
TEST_F(ScheduleFileTest, TheLongestNumbersThePagesTakeOpenAgainAsTyped) {
  // 1021 zeros plus "500" is 1024 bytes, the length the refusal messages name. The value stays
  // 500.
  const std::string longest = std::string(1021, '0') + "500";  // 1024 bytes
  // One more leading zero makes 1025 bytes with the same value, so only the length can be what
  // refuses it.
  const std::string tooLong = "0" + longest;
  DataWindow* data = DataWindow::ImplicitInstance();
  AppendDose(*data, 0, "0", longest);
  AppendDose(*data, 2, longest, "", longest, longest);
  // Index 1 of the dose-number menu: the sample belongs to the second dose.
  data->Measured.DoseNumPopMenu->SetListIndex(1);
  data->Measured.time->SetText(longest);
  data->Measured.conc->SetText(longest);
  data->Measured.MsrAppndBtn_Action();
  ASSERT_EQ(DMdl::DosageNumber, 2);
  ASSERT_EQ(DMdl::MsrDataNum, 1);
  EXPECT_EQ(DMdl::Sch(1).Dose, 500);
  EXPECT_EQ(DMdl::MsrData(1).conc, 500);

  // Too long, typed or pasted, in each number field of both pages: refused by name, the lists as they were.
  const std::size_t seen = Shown("AlartWindow").size();
  const Held before = HeldNow();
  // Six OK answers are queued, one per expected warning. PendingAnswers being 0 afterwards shows
  // that each field raised exactly one warning.
  for (int i = 0; i < 6; ++i) Harness::PressButton("AlartWindow", "OKButton");
  // Each call puts the long text in a single field, so each warning must name that field. The
  // order follows the refused list below.
  AppendDose(*data, 0, "12", tooLong);
  AppendDose(*data, 2, tooLong, "", "250", "1");
  AppendDose(*data, 2, "12", "", tooLong, "1");
  AppendDose(*data, 2, "12", "", "250", tooLong);
  data->Measured.time->SetText(tooLong);
  data->Measured.MsrAppndBtn_Action();
  // Time is reset to a valid value, so the next append can fail only on the concentration.
  data->Measured.time->SetText("1");
  data->Measured.conc->SetText(tooLong);
  data->Measured.MsrAppndBtn_Action();
  const std::vector<std::string> warned = Shown("AlartWindow");
  // Only the warnings raised after `seen`.
  const std::vector<std::string> refused(warned.begin() + std::ptrdiff_t(seen), warned.end());
  EXPECT_EQ(refused, (std::vector<std::string>{"投与量には1024文字以内の数値を入力して下さい",
                                               "投与間隔には1024文字以内の数値を入力して下さい",
                                               "点滴速度には1024文字以内の数値を入力して下さい",
                                               "点滴時間には1024文字以内の数値を入力して下さい",
                                               "時間には1024文字以内の数値を入力して下さい",
                                               "濃度値には1024文字以内の数値を入力して下さい"}));
  // Refused entries leave both lists and the model as they were.
  EXPECT_EQ(HeldNow(), before);
  EXPECT_EQ(Harness::PendingAnswers(), 0u);

  Harness::ChoosePath(folder.File("long.dxs"));
  ASSERT_TRUE(data->SaveData(false, true));
  const std::string bytes = TempFolder::Get(folder.File("long.dxs"));
  ResetProgramState();  // as a new run of the program
  Prepare();
  data = Open("long.dxs", bytes);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(HeldNow(), before);
  // The cell holds the text as typed, leading zeros included, although the model value is 500.
  EXPECT_EQ(data->Schedule.ScheduleListBox->Cell(0, 4), longest);
  EXPECT_EQ(data->Measured.MeasuredDataList->Cell(0, 3), longest);
}

TEST_F(ScheduleFileTest, TheFirstDoseOfAFileChoosesTheEntryMode) {
  DataWindow* data = Open("dates.dxs", kDateMode);
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->Schedule.DateIpt->Value());
  EXPECT_TRUE(data->Schedule.YearPM->Enabled());
  EXPECT_FALSE(data->Schedule.DoseInt->Enabled());
  // Date cells keep two spaces between the date and the time.
  EXPECT_EQ(data->Schedule.ScheduleListBox->Cell(1, 1), "2024/06/01  20時30分");
  EXPECT_EQ(DMdl::Sch(2).DosePnt, 12.5);
  EXPECT_EQ(DMdl::MsrDataNum, 0);
  EXPECT_EQ(data->Measured.MeasuredDataList->ListCount(), 0);
  // Two doses give two menu items, whether or not any samples exist.
  EXPECT_EQ(Items(*data->Measured.DoseNumPopMenu), (std::vector<std::string>{"1回目", "2回目"}));
  Harness::ChoosePath(folder.File("again.dxs"));
  EXPECT_TRUE(data->SaveData(true, true));
  EXPECT_EQ(TempFolder::Get(folder.File("again.dxs")), kDateMode);

  // Laid over the open window, an interval-mode file turns date mode off.
  DMdl::OverWriteFlag = true;
  EXPECT_EQ(Open("example.dxs", kExample), data);
  EXPECT_TRUE(data->Schedule.TauIpt->Value());
  EXPECT_FALSE(data->Schedule.DateIpt->Value());
  EXPECT_FALSE(data->Schedule.YearPM->Enabled());
  EXPECT_TRUE(data->Schedule.DoseInt->Enabled());

  // The older layout has no date: its doses show hyphens and the mode stays as it is.
  data->Schedule.DateIpt->SetValue(true);
  // The v1.5 layout has six cells per row, with no date cell.
  Open("old.dxs", "v1.5\n1,急速静注,0,500,---,---\n");
  EXPECT_EQ(Cells(*data->Schedule.ScheduleListBox, 7),
            (Rows{{"1", std::string(29, '-'), "急速静注", "0", "500", "---", "---"}}));
  EXPECT_TRUE(data->Schedule.DateIpt->Value());
}

TEST_F(ScheduleFileTest, AnEmptyScheduleIsWrittenAndReadAsNoDoses) {
  DataWindow* data = DataWindow::ImplicitInstance();
  Harness::ChoosePath(folder.File("empty.dxs"));
  EXPECT_TRUE(data->SaveData(false, true));
  // An empty schedule writes the version line alone, with no marker.
  EXPECT_EQ(TempFolder::Get(folder.File("empty.dxs")), "v2.0\n");
  data = Open("empty.dxs", "v2.0\n");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->Schedule.ScheduleListBox->ListCount(), 0);
  EXPECT_EQ(DMdl::DosageNumber, 0);
  EXPECT_EQ(data->Schedule.DNumDisp->Text(), "No. 1");
  EXPECT_EQ(Items(*data->Measured.DoseNumPopMenu), std::vector<std::string>{"1回目"});
  // The first dose has no interval to enter, since there is no dose before it.
  EXPECT_FALSE(data->Schedule.DoseInt->Enabled());
  EXPECT_EQ(data->Schedule.RootMenu->ListCount(), 4);  // the first dose may be an initial concentration

  // A marker with nothing after it adds no sample; blank lines are no rows.
  data = Open("blank.dxs", "v2.0\r\r\n1,- - - - - - - ,急速静注,0,500,---,---\r\r\n\r\nMeasuredData\r\n");
  EXPECT_EQ(data->Schedule.ScheduleListBox->ListCount(), 1);
  EXPECT_EQ(data->Measured.MeasuredDataList->ListCount(), 0);
  EXPECT_EQ(DMdl::DosageNumber, 1);
  EXPECT_EQ(DMdl::MsrDataNum, 0);
}

TEST_F(ScheduleFileTest, SavingTheScheduleOnlyLeavesTheSamplesUnsaved) {
  DataWindow* data = Open("example.dxs", kExample);
  const std::string schedule = "v2.0\n"
                               "1,- - - - - - - ,急速静注,0,500,---,---\n"
                               "2,- - - - - - - ,点滴静注,12,---,250,2\n";
  Harness::ChoosePath(folder.File("schedule.dxs"));
  // A schedule-only save writes no samples, so the example's sample stays unsaved even though the
  // document is now schedule.dxs.
  EXPECT_TRUE(data->SaveData(true, false));
  EXPECT_EQ(TempFolder::Get(folder.File("schedule.dxs")), schedule);
  EXPECT_TRUE(DMdl::DataHasChange);
  EXPECT_EQ(DMdl::SchFileName, "schedule.dxs");

  // Without samples there is nothing left out: the schedule is saved, and Save writes no marker either.
  data->Measured.MeasuredDataList->DeleteAllRows();
  data->Measured.MeasuredDataSet();
  Harness::ChoosePath(folder.File("schedule.dxs"));
  EXPECT_TRUE(data->SaveData(true, false));
  EXPECT_FALSE(DMdl::DataHasChange);
  DMdl::DataHasChange = true;
  // A full save with no samples writes the same bytes as the schedule-only one: no marker.
  EXPECT_TRUE(data->SaveData(false, true));
  EXPECT_EQ(TempFolder::Get(folder.File("schedule.dxs")), schedule);
  EXPECT_FALSE(DMdl::DataHasChange);
}

// A sample's dose number outside the schedule is read as it stands and reaches no slot past the schedule.
TEST_F(ScheduleFileTest, ASampleAfterADoseTheScheduleLacksIndexesNothingPastIt) {
  // Sample dose numbers 300 and -4 both lie outside the single-dose schedule; 1 lies inside it.
  DataWindow* data = Open("far.dxs", "v2.0\n1,- - - - - - - ,急速静注,0,500,---,---\nMeasuredData\n"
                                     "1,300,1,2\n2,-4,1,2\n3,1,1,2\n");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(Cells(*data->Measured.MeasuredDataList, 2), (Rows{{"1", "300"}, {"2", "-4"}, {"3", "1"}}));
  EXPECT_EQ(DMdl::MsrData(1).DoseNum, 300);
  // The dose menu follows the schedule, not the dose numbers found in the samples.
  EXPECT_EQ(data->Measured.DoseNumPopMenu->ListCount(), 1);
  // Estimates from the committed input: only the sample tied to an existing dose is counted.
  const auto estimates = Estimates::EstimateSamples(DMdl::CommittedInput(), 1.0);
  ASSERT_EQ(estimates.samples.size(), 3u);
  EXPECT_FALSE(estimates.samples[0].counted);
  EXPECT_FALSE(estimates.samples[1].counted);
  EXPECT_TRUE(estimates.samples[2].counted);
}

// Full-width digits, as a Japanese input method types them, are the numbers they show: the list is given them in
// half-width and the model computes with the same values, and the file saved again holds them in half-width.
// Before, the dose "１２００" was listed as it stood and given as 0 mg.
TEST_F(ScheduleFileTest, FullWidthDigitsOpenAsTheNumbersTheyShow) {
  DataWindow* data = Open("wide.dxs", "v2.0\n1,- - - - - - - ,急速静注,0,１２００,---,---\n"
                                      "2,- - - - - - - ,点滴静注,１２,---,２５０,１．５\nMeasuredData\n1,２,１,３５．５\n");
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(Shown("AlartWindow").empty());
  EXPECT_EQ(Cells(*data->Schedule.ScheduleListBox, 7), (Rows{{"1", kNoDate, "急速静注", "0", "1200", "---", "---"},
                                                   {"2", kNoDate, "点滴静注", "12", "---", "250", "1.5"}}));
  EXPECT_EQ(Cells(*data->Measured.MeasuredDataList, 4), (Rows{{"1", "2", "1", "35.5"}}));
  EXPECT_EQ(DMdl::Sch(1).Dose, 1200);
  EXPECT_EQ(DMdl::Sch(2).DosePnt, 12);
  EXPECT_EQ(DMdl::Sch(2).InfRt, 250);
  EXPECT_EQ(DMdl::Sch(2).InfSt, 1.5);
  EXPECT_EQ(DMdl::MsrData(1).DoseNum, 2);
  EXPECT_EQ(DMdl::MsrData(1).conc, 35.5);
  Harness::ChoosePath(folder.File("narrow"));
  EXPECT_TRUE(data->SaveData(true, true));
  // The save writes every number in half-width.
  EXPECT_EQ(TempFolder::Get(folder.File("narrow.dxs")),
            "v2.0\n1,- - - - - - - ,急速静注,0,1200,---,---\n2,- - - - - - - ,点滴静注,12,---,250,1.5\n"
            "MeasuredData\n1,2,1,35.5\n");
}

// A route name spaced otherwise than the page writes it is that route: the list shows the route's own name, the
// model gives the dose, and a save writes the name as the page does. Before, 「経口」 was listed as it stood and
// its dose added nothing.
TEST_F(ScheduleFileTest, ARouteNameSpacedOtherwiseOpensAsThatRoute) {
  DataWindow* data = Open("spaced.dxs", "v2.0\n1,- - - - - - - ,経口,0,500,---,---\n"
                                        "2,- - - - - - - ,急速 静注,12,500,---,---\n");
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(Shown("AlartWindow").empty());
  EXPECT_EQ(Cells(*data->Schedule.ScheduleListBox, 7), (Rows{{"1", kNoDate, "経　　口", "0", "500", "---", "---"},
                                                   {"2", kNoDate, "急速静注", "12", "500", "---", "---"}}));
  // The names map to the routes with model numbers 1 and 2.
  EXPECT_EQ(DMdl::Sch(1).Root, 1);
  EXPECT_EQ(DMdl::Sch(2).Root, 2);
  Harness::ChoosePath(folder.File("named"));
  EXPECT_TRUE(data->SaveData(true, false));
  EXPECT_EQ(TempFolder::Get(folder.File("named.dxs")),
            "v2.0\n1,- - - - - - - ,経　　口,0,500,---,---\n2,- - - - - - - ,急速静注,12,500,---,---\n");
}

// ---------------------------------------------------------------- files refused whole

TEST_F(ScheduleFileTest, AFileThatIsRefusedChangesNothingAndTheProgramGoesOn) {
  std::string tooManyDoses = "v2.0\n", tooManySamples = "v2.0\nMeasuredData\n";
  // 256 rows each, the count the refusal messages name.
  for (int i = 1; i <= 256; ++i) tooManyDoses += Str(i) + ",- - - - - - - ,経　　口,0,1,---,---\n";
  for (int i = 1; i <= 256; ++i) tooManySamples += Str(i) + ",1,1,1\n";
  // A file whose first byte is 'v' and that holds zero bytes. The std::string length form keeps
  // those bytes; the - 1 drops only the literal's terminating zero.
  const char picture[] = "v\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0";
  struct Case {
    const char* what;
    std::string text;  // what the file chosen holds
    std::string message;
    bool overlay;
    // Omitted by every case but the last, which chooses a folder instead of a file.
    bool folder = false;  // a folder is chosen instead
  };
  // The overlay flag differs from case to case, so refusals are checked with and without overlay
  // mode.
  const std::vector<Case> cases = {
      {"wrong first line", "Dovix schedule\n1,2\n", kWrongKind, false},
      {"empty file", "", kWrongKind, false},
      {"a first line in capitals", "V2.0\n", kWrongKind, false},
      {"rows without the layout's cells", "v1.0\n1,急速静注,0,500\n", kWrongKind, false},
      {"a file cut inside row 3",
       "v2.0\n1,- - - - - - - ,急速静注,0,500,---,---\n2,- - - - - - - ,急速静注,12,500,---,---\n3,- - - - -",
       "投与スケジュールの3行目の項目が足りない（行が途中で切れている）ため、読み込めません", true},
      {"a picture that begins with v", std::string(picture, sizeof picture - 1), kWrongKind, true},
      {"256 doses", tooManyDoses, "256回以上のスケジュールは入力できません", false},
      {"256 samples", tooManySamples, "256回以上の入力はできません", true},
      {"a dose below 0", "v2.0\n1,- - - - - - - ,経　　口,0,-500,---,---\n",
       "投与スケジュールの1行目の投与量が負の値のため、読み込めません", false},
      {"a dose before the one before it",
       "v2.0\n1,- - - - - - - ,急速静注,0,500,---,---\n2,- - - - - - - ,急速静注,12,500,---,---\n"
       "3,- - - - - - - ,急速静注,-12,500,---,---\n",
       "投与スケジュールの3行目の投与間隔が負の値で、前の投与より過去になるため、読み込めません", true},
      {"a date-time before the one before it", kDateMode + std::string("3,2024/06/01  20時00分,経　　口,0,200,---,---\n"),
       "投与スケジュールの3行目の投与日時が前の投与より過去のため、読み込めません", false},
      {"a dose that is no number", "v2.0\n1,- - - - - - - ,経　　口,0,１２００mg,---,---\n",
       "投与スケジュールの1行目の投与量が数値でないため、読み込めません", true},
      {"a route that names none", "v2.0\n1,- - - - - - - ,経口,0,500,---,---\n2,- - - - - - - ,IV,12,500,---,---\n",
       "投与スケジュールの2行目の投与経路が経口・急速静注・点滴静注・初期濃度のいずれでもないため、読み込めません", false},
      {"an empty route", "v2.0\n1,- - - - - - - ,,0,500,---,---\n",
       "投与スケジュールの1行目の投与経路が経口・急速静注・点滴静注・初期濃度のいずれでもないため、読み込めません", true},
      {"a concentration that is no number", "v2.0\n1,- - - - - - - ,経　　口,0,500,---,---\nMeasuredData\n1,1,2,abc\n",
       "実測値の1行目の濃度値が数値でないため、読み込めません", false},
      {"a folder", "", kUnreadable, false, true},
  };
  // A good document is opened first. Each refusal must then leave it, its window and its flags as
  // they were.
  DataWindow* data = Open("example.dxs", kExample);
  ASSERT_NE(data, nullptr);
  // A value no open would set, so a window rebuilt by a refused open would be noticed.
  data->GraphSettings.DosageFrom->SetText("2");  // a mark of this window
  // Both flags are raised, so a refusal that resets them is caught.
  DMdl::PKSetFlag = DMdl::GraphSetFlag = true;
  const Held before = HeldNow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DMdl::OverWriteFlag = c.overlay;
    const std::string path = folder.File("refused.dxs");
    // remove_all clears either a file or a folder left at the path.
    std::filesystem::remove_all(path);
    if (c.folder)
      std::filesystem::create_directory(path);
    else
      TempFolder::Put(path, c.text);
    Harness::ChoosePath(path);
    // The OK answer is queued before FileOpen, which shows the alert.
    Harness::PressButton("AlartWindow", "OKButton");
    DataWindow::FileOpen();
    // Only the most recent alert is checked, against this case's message.
    EXPECT_EQ(Shown("AlartWindow").back(), c.message);
    EXPECT_EQ(DataWindow::Existing(), data);
    EXPECT_EQ(data->GraphSettings.DosageFrom->Text(), "2");
    EXPECT_EQ(HeldNow(), before);
    EXPECT_EQ(DMdl::Document->AbsolutePath(), folder.File("example.dxs"));
    EXPECT_EQ(DMdl::SchFileName, "example.dxs");
    EXPECT_EQ(data->SchFName[0]->Text(), "example.dxs");
    EXPECT_TRUE(DMdl::FileHasOpen);
    EXPECT_FALSE(DMdl::DataHasChange);
    EXPECT_TRUE(DMdl::PKSetFlag && DMdl::GraphSetFlag);
  }
  // Exactly one alert per refused file, none more.
  EXPECT_EQ(Shown("AlartWindow").size(), cases.size());
  // Resets the flag the cases left set, so later tests start in normal mode.
  DMdl::OverWriteFlag = false;
}

// ---------------------------------------------------------------- overlay and normal mode

TEST_F(ScheduleFileTest, OutsideOverlayModeAFreshWindowTakesTheFileAndTheGraphStepsAside) {
  for (bool overlay : {false, true}) {
    SCOPED_TRACE(overlay ? "overlay" : "normal");
    DMdl::OverWriteFlag = false;
    DataWindow* data = Open("dates.dxs", kDateMode);
    ASSERT_NE(data, nullptr);
    AddSample(*data, "1", "2", "3");
    // Marked saved, so the next open asks no save question.
    DMdl::DataHasChange = false;
    data->GraphSettings.DosageFrom->SetText("2");  // a mark of this window
    // Selecting a row puts the schedule page into edit mode, which the open must undo.
    data->Schedule.ScheduleListBox->SetListIndex(1);  // a dose in edit mode
    GraphWindow* graph = GraphWindow::ImplicitInstance();
    // Showing the graph raises GraphHasOpn, which normal mode must clear.
    graph->Show();
    ASSERT_TRUE(DMdl::GraphHasOpn);
    DMdl::PKSetFlag = DMdl::GraphSetFlag = true;

    DMdl::OverWriteFlag = overlay;
    data = Open("example.dxs", kExample);
    ASSERT_NE(data, nullptr);
    // Normal mode gives a fresh window, with this field back at "1"; overlay keeps the mark.
    EXPECT_EQ(data->GraphSettings.DosageFrom->Text(), overlay ? "2" : "1");
    EXPECT_EQ(graph->Visible(), overlay);
    // Even in normal mode the graph window still exists; it is only hidden.
    EXPECT_EQ(GraphWindow::Existing(), graph);
    EXPECT_EQ(DMdl::GraphHasOpn, overlay);  // hidden, the graph no longer counts as open
    EXPECT_EQ(DMdl::PKSetFlag, overlay);
    EXPECT_EQ(DMdl::GraphSetFlag, overlay);
    // Either way the lists and the model hold the file alone.
    EXPECT_EQ(Cells(*data->Schedule.ScheduleListBox, 1), (Rows{{"1"}, {"2"}}));
    EXPECT_EQ(Cells(*data->Measured.MeasuredDataList, 6), (Rows{{"1", "2", "1.5", "20.5", "", ""}}));
    EXPECT_EQ(DMdl::MsrDataNum, 1);
    EXPECT_EQ(DMdl::Sch(1).Root, 2);
    // The selection is cleared and the page is back in add mode, with Delete disabled.
    EXPECT_EQ(data->Schedule.ScheduleListBox->ListIndex(), -1);
    EXPECT_EQ(data->Schedule.helptext->Text(), "追加モード");
    EXPECT_TRUE(data->Schedule.SchedAppndBtn->Enabled());
    EXPECT_FALSE(data->Schedule.DelButton->Enabled());
    EXPECT_EQ(data->SchFName[3]->Text(), "example.dxs");
    graph->Close();
    data->Close();
  }
  DMdl::OverWriteFlag = false;
}

// ---------------------------------------------------------------- the document's state

TEST_F(ScheduleFileTest, TheDocumentFollowsSavesAndOpensThatHappenedOnly) {
  const auto now = [this] {
    std::string document;
    // The document's file name, or "" when DMdl::Document is empty.
    if (DMdl::Document) document = std::filesystem::path(DMdl::Document->AbsolutePath()).filename().string();
    // The document must also lie in the test folder under that name.
    EXPECT_TRUE(!DMdl::Document || DMdl::Document->AbsolutePath() == folder.File(document));
    return State{document, DMdl::SchFileName, DMdl::FileHasOpen, DMdl::DataHasChange};
  };
  TempFolder::Put(folder.File("example.dxs"), kExample);
  TempFolder::Put(folder.File("wrong.dxs"), "nothing\n");
  DataWindow* data = DataWindow::ImplicitInstance();
  AppendDose(*data, 0, "0", "100");
  // An edit made in an untitled window: no document, no file open, unsaved.
  EXPECT_EQ(now(), (State{"", "名称未設定", false, true}));

  struct Step {
    const char* what;
    std::function<void()> act;
    State after;
  };
  // The steps run in order on one window. Each expected State follows from the steps before it, so
  // reordering them changes the expectations.
  const std::vector<Step> steps = {
      {"save, dialog cancelled",
       [&] {
         Harness::CancelDialog();
         EXPECT_FALSE(data->SaveData(false, true));
       },
       {"", "名称未設定", false, true}},
      {"save into a new file",
       [&] {
         // "first" without an extension becomes first.dxs.
         Harness::ChoosePath(folder.File("first"));
         EXPECT_TRUE(data->SaveData(false, true));
       },
       {"first.dxs", "first.dxs", true, false}},
      {"an edit", [&] { AppendDose(*data, 0, "12", "100"); }, {"first.dxs", "first.dxs", true, true}},
      {"save as, dialog cancelled: the document stays",
       [&] {
         Harness::CancelDialog();
         EXPECT_FALSE(data->SaveData(true, true));
       },
       {"first.dxs", "first.dxs", true, true}},
      {"save into the document without asking", [&] { EXPECT_TRUE(data->SaveData(false, true)); },
       {"first.dxs", "first.dxs", true, false}},
      {"open refused",
       [&] {
         // wrong.dxs starts with a line no layout accepts, so the open is refused and the document
         // stays first.dxs.
         Harness::ChoosePath(folder.File("wrong.dxs"));
         Harness::PressButton("AlartWindow", "OKButton");
         DataWindow::FileOpen();
       },
       {"first.dxs", "first.dxs", true, false}},
      {"open",
       [&] {
         Harness::ChoosePath(folder.File("example.dxs"));
         DataWindow::FileOpen();
         // Re-fetched so the label check below reads the window that now holds the file.
         data = DataWindow::Existing();
       },
       {"example.dxs", "example.dxs", true, false}},
      {"open dialog cancelled",
       [&] {
         Harness::CancelDialog();
         DataWindow::FileOpen();
       },
       {"example.dxs", "example.dxs", true, false}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(now(), step.after);
    // All four labels follow the shown name after every step.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(data->SchFName[std::size_t(i)]->Text(), step.after.name);
  }
  // first.dxs holds the two doses as the save into the document wrote them. The later opens do not
  // touch it.
  EXPECT_EQ(TempFolder::Get(folder.File("first.dxs")),
            "v2.0\n1,- - - - - - - ,経　　口,0,100,---,---\n2,- - - - - - - ,経　　口,12,100,---,---\n");
}

// ---------------------------------------------------------------- the question before an open

TEST_F(ScheduleFileTest, TheSaveQuestionBeforeAnOpenStopsItOrLetsItGoOn) {
  const std::string document = folder.File("patient.dxs");
  // What AppendDose(0, "0", "100") in an untitled window writes.
  const std::string edited = "v2.0\n1,- - - - - - - ,経　　口,0,100,---,---\n";
  struct Case {
    const char* what;
    std::function<void()> script;  // the answers after the question
    // Whether the window has patient.dxs as its document. Without one, Save has to ask for a name
    // first.
    bool withDocument;
    bool opened;
    bool written;
  };
  const std::vector<Case> cases = {
      {"Cancel", [] { Harness::PressButton("SaveChanges", "Cancel"); }, true, false, false},
      {"Save into the document",
       [&] {
         // Save writes into the document without a dialog, so the chosen path is taken by the open
         // dialog that follows.
         Harness::PressButton("SaveChanges", "Save");
         Harness::ChoosePath(folder.File("example.dxs"));
       },
       true, true, true},
      {"Save, its file dialog cancelled",
       [] {
         Harness::PressButton("SaveChanges", "Save");
         Harness::CancelDialog();
       },
       false, false, false},
      {"Save, the write fails",
       [] {
         Harness::PressButton("SaveChanges", "Save");
         Harness::PressButton("AlartWindow", "OKButton");
       },
       true, false, false},
      {"Don't Save, a file taken",
       [&] {
         Harness::PressButton("SaveChanges", "DontSave");
         Harness::ChoosePath(folder.File("example.dxs"));
       },
       true, true, false},
      {"Don't Save, the open dialog cancelled",
       [] {
         Harness::PressButton("SaveChanges", "DontSave");
         Harness::CancelDialog();
       },
       true, false, false},
      {"Don't Save, the file refused",
       [&] {
         Harness::PressButton("SaveChanges", "DontSave");
         Harness::ChoosePath(folder.File("wrong.dxs"));
         Harness::PressButton("AlartWindow", "OKButton");
       },
       true, false, false},
  };
  TempFolder::Put(folder.File("example.dxs"), kExample);
  TempFolder::Put(folder.File("wrong.dxs"), "nothing\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removed each round, so `written` tells whether this round's save made the file.
    std::filesystem::remove(document);
    DataWindow* data = DataWindow::ImplicitInstance();
    AppendDose(*data, 0, "0", "100");
    // The name is set by hand to match the document set just below.
    DMdl::SchFileName = "patient.dxs";
    if (c.withDocument) DMdl::Document = FolderItem(document);
    else DMdl::Document.reset();
    const bool failWrite = std::string(c.what) == "Save, the write fails";
    // The simulated full disk makes the save fail. It is turned off after the open, whatever the
    // case did.
    if (failWrite) AtomicFileWriter::SimulateDiskFullForTests(true);
    const std::size_t questions = Shown("SaveChanges").size();

    // The script only queues answers. FileOpen then shows the question and consumes them in order.
    c.script();
    DataWindow::FileOpen();
    AtomicFileWriter::SimulateDiskFullForTests(false);

    // The message is the existing assertion's text.
    EXPECT_EQ(Shown("SaveChanges").size(), questions + 1) << "asked once, also when the window closes";
    EXPECT_EQ(Shown("SaveChanges").back(), "データが保存されていません");
    // A file taken opens in the window, made new in place.
    EXPECT_EQ(DataWindow::Existing(), data);
    EXPECT_EQ(DMdl::SchFileName, c.opened ? "example.dxs" : "patient.dxs");
    // The edit stays unsaved unless a file was opened over it.
    EXPECT_EQ(DMdl::DataHasChange, !c.opened);
    EXPECT_EQ(std::filesystem::exists(document), c.written);
    if (c.written) {
      EXPECT_EQ(TempFolder::Get(document), edited);
    }
    if (!c.opened) {
      // Not opened: the list still holds the one dose entered above.
      EXPECT_EQ(Cells(*data->Schedule.ScheduleListBox, 1), Rows{{"1"}});
    }
    if (failWrite) {
      // The failure alert's second line gives the disk-full reason.
      EXPECT_EQ(Shown("AlartWindow").back(), std::string(kNotSaved) + "\nディスクの空き容量が足りません。");
    }
    // Cleared, so Close raises no question of its own.
    DMdl::DataHasChange = false;
    DataWindow::Existing()->Close();
  }
}

// ---------------------------------------------------------------- activation and closing

TEST_F(ScheduleFileTest, EveryActivationShowsTheFileNameOnEveryPage) {
  DataWindow* data = DataWindow::ImplicitInstance();
  data->Show();
  DovixMain* main = DovixMain::ImplicitInstance();
  main->Show();
  // Set behind the window's back; the labels keep the old name until the window is shown again.
  DMdl::SchFileName = "外から.dxs";
  EXPECT_EQ(data->SchFName[0]->Text(), "名称未設定");
  // Showing it again after the main window activates the data window, and that activation rewrites
  // every label.
  data->Show();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(data->SchFName[std::size_t(i)]->Text(), "外から.dxs") << i;
}

TEST_F(ScheduleFileTest, TheClosingQuestionKeepsOrClosesTheWindowAndGivesBackNewData) {
  struct Case {
    const char* what;
    bool unsaved;
    std::function<void()> script;
    bool closes;
    bool written;
    // Only the two cases that need a name chosen turn this off.
    bool withDocument = true;
  };
  const std::string document = folder.File("patient.dxs");
  const std::vector<Case> cases = {
      {"nothing unsaved", false, [] {}, true, false},
      {"Cancel", true, [] { Harness::PressButton("SaveChanges", "Cancel"); }, false, false},
      {"Don't Save", true, [] { Harness::PressButton("SaveChanges", "DontSave"); }, true, false},
      {"Save", true, [] { Harness::PressButton("SaveChanges", "Save"); }, true, true},
      {"Save, the write fails",
       true,
       [] {
         Harness::PressButton("SaveChanges", "Save");
         // Turned on after the Save answer is queued, so the write during closing fails and its
         // alert gets the queued OK.
         AtomicFileWriter::SimulateDiskFullForTests(true);
         Harness::PressButton("AlartWindow", "OKButton");
       },
       false, false},
      {"Save, its file dialog cancelled",
       true,
       [] {
         Harness::PressButton("SaveChanges", "Save");
         Harness::CancelDialog();
       },
       false, false, false},
      {"Save into a file chosen",
       true,
       [&] {
         Harness::PressButton("SaveChanges", "Save");
         Harness::ChoosePath(document);
       },
       true, true, false},
  };
  DovixMain* main = DovixMain::ImplicitInstance();
  // Disabled before each close, to see that closing, or the attempt at it, enables it again.
  BevelButton* newData = main->ControlOf<BevelButton>("NewData");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(document);
    DataWindow* data = DataWindow::ImplicitInstance();
    AppendDose(*data, 0, "0", "100");
    // Overrides the flag AppendDose left, so the first case has nothing unsaved.
    DMdl::DataHasChange = c.unsaved;
    if (c.withDocument) DMdl::Document = FolderItem(document);
    else DMdl::Document.reset();
    newData->SetEnabled(false);
    const std::size_t questions = Shown("SaveChanges").size();

    c.script();
    Harness::CloseBox(*data);
    AtomicFileWriter::SimulateDiskFullForTests(false);

    // Enabled again in every case, even when the window stays open.
    EXPECT_TRUE(newData->Enabled());
    // Asked only when something is unsaved.
    EXPECT_EQ(Shown("SaveChanges").size(), questions + (c.unsaved ? 1 : 0));
    if (c.unsaved) {
      // The closing question's text differs from the one before an open.
      EXPECT_EQ(Shown("SaveChanges").back(), "データが変更されています");
    }
    EXPECT_EQ(DataWindow::Existing() == nullptr, c.closes);
    // A window that stays open keeps the edit unsaved.
    EXPECT_EQ(DMdl::DataHasChange, !c.closes);
    EXPECT_EQ(std::filesystem::exists(document), c.written);
    if (!c.closes) {
      EXPECT_EQ(Cells(*data->Schedule.ScheduleListBox, 1), Rows{{"1"}});
      DMdl::DataHasChange = false;
      data->Close();
    }
  }
}

// ---------------------------------------------------------------- the data window's file commands

TEST_F(ScheduleFileTest, TheFileCommandsOfTheDataWindowSaveAndOpenWithTheirDialogs) {
  DataWindow* data = Open("example.dxs", kExample);
  ASSERT_NE(data, nullptr);
  // Save reports false when nothing is unsaved.
  EXPECT_FALSE(Harness::ChooseMenuItem(*data, "SaveFile"));  // nothing unsaved

  Harness::ChoosePath(folder.File("all.dxs"));
  EXPECT_TRUE(Harness::ChooseMenuItem(*data, "FileSaveAs"));
  EXPECT_EQ(Harness::LastFileDialog().Title, "別名でファイル保存");
  EXPECT_EQ(Harness::LastFileDialog().Prompt, "別のファイル名を入力してください");
  // The dialog opens in the default data folder that Prepare set.
  EXPECT_EQ(Harness::LastFileDialog().InitialDirectory, folder.Path());
  EXPECT_EQ(TempFolder::Get(folder.File("all.dxs")), kExample);

  Harness::ChoosePath(folder.File("doses.dxs"));
  EXPECT_TRUE(Harness::ChooseMenuItem(*data, "SaveOnlySchd"));
  // Suggests all.dxs, the document since the save-as.
  EXPECT_EQ(Harness::LastFileDialog().SuggestedFileName, "all.dxs");
  EXPECT_EQ(TempFolder::Get(folder.File("doses.dxs")).find("MeasuredData"), std::string::npos);
  // The sample was left out, so the data still count as unsaved.
  EXPECT_TRUE(DMdl::DataHasChange);

  // The open's question is answered Save. That writes into doses.dxs, the document since the
  // schedule-only save, this time with the sample, so it equals the example.
  Harness::PressButton("SaveChanges", "Save");  // into doses.dxs, now with the sample
  Harness::ChoosePath(folder.File("example.dxs"));
  EXPECT_TRUE(Harness::ChooseMenuItem(*data, "OpenFile"));
  EXPECT_EQ(Harness::LastFileDialog().Title, "スケジュール・ファイル読込み");
  EXPECT_EQ(Harness::LastFileDialog().Prompt, "投与スケジュールデータファイルを読込む");
  EXPECT_EQ(TempFolder::Get(folder.File("doses.dxs")), kExample);
  EXPECT_EQ(DMdl::SchFileName, "example.dxs");
  // The opened example is saved as it stands.
  EXPECT_FALSE(DMdl::DataHasChange);
}
