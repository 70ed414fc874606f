// A document's numbers come from the parameters committed for it, as a user goes through two patients: the file
// opened, the parameters and the graph committed, New Data, overwrite mode, the parameter scan and the printed
// report. Every estimate, difference, sum and printed parameter belongs to the data beside it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "graph/GraphFixture.h"
#include "graph/PictureDifferences.h"
#include "graph/Report.h"
#include "model/Estimates.h"
#include "model/Limits.h"
#include "model/ScheduleDates.h"
#include "model/ScheduleRows.h"
#include "shell/DovixMain.h"
#include "support/DataWindowSteps.h"
#include "support/Input.h"
#include "ui/controls/BevelButton.h"
#include "ui/controls/Listbox.h"
#include "ui/drawing/Picture.h"
#include "ui/drawing/RecordingGraphics.h"

namespace {
// A one-compartment set A and a two-compartment set T.
const char* const kParameterSets =
    "1\n"
    "A\n60\n1.2\n0.05\n0.5\n0.1\n0.8\n6.93\n"
    "1\n"
    "T\n50\n0.9\n0.06\n0.2\n0.3\n0.5\n0.3\n1.02\n0.08\n0.7\n";

// Patient 1: a bolus and an infusion 12 h later, one sample 1.5 h into the infusion.
const char* const kPatient1 =
    "v2.0\n"
    "1,- - - - - - - ,急速静注,0,500,---,---\n"
    "2,- - - - - - - ,点滴静注,12,---,250,2\n"
    "MeasuredData\n"
    "1,2,1.5,20.5\n";

// Patient 2: oral doses, a trough written in the file as half an hour before the fifth dose.
const char* const kPatient2 =
    "v2.0\n"
    "1,- - - - - - - ,経　　口,0,200,---,---\n"
    "2,- - - - - - - ,経　　口,12,200,---,---\n"
    "3,- - - - - - - ,経　　口,12,200,---,---\n"
    "4,- - - - - - - ,経　　口,12,200,---,---\n"
    "5,- - - - - - - ,経　　口,12,200,---,---\n"
    "MeasuredData\n"
    "1,2,2,4.1\n"
    "2,5,-0.5,3.2\n";

// A course of four oral doses 12 h apart; a sample 2 h after the second dose and one 20 h after the third, after
// the fourth was given.
const char* const kCourse =
    "v2.0\n"
    "1,- - - - - - - ,経　　口,0,200,---,---\n"
    "2,- - - - - - - ,経　　口,12,200,---,---\n"
    "3,- - - - - - - ,経　　口,12,200,---,---\n"
    "4,- - - - - - - ,経　　口,12,200,---,---\n"
    "MeasuredData\n"
    "1,2,2,4.1\n"
    "2,3,20,2.0\n";

class CommittedNumbersTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    TempFolder::Put(DMdl::DefaultParamFile, kParameterSets);
    TempFolder::Put(appFolder.File("patient1.dxs"), kPatient1);
    TempFolder::Put(appFolder.File("patient2.dxs"), kPatient2);
    TempFolder::Put(appFolder.File("course.dxs"), kCourse);
    DMdl::SimEndPnt = 24;
    DMdl::SimEndDIVPnt = 24;
  }

  DataWindow& Open(const std::string& name) { return OpenDataFile(appFolder.File(name)); }

  // The parameter page's first set of the model committed, with no warning.
  static void CommitParameters(DataWindow& w, bool twoCompartment) {
    CommitFirstSet(w, twoCompartment);
    ASSERT_TRUE(Shown("AlartWindow").empty());
  }

  // The graph-settings page committed: the graph window shows and draws.
  static GraphWindow& CommitGraph(DataWindow& w) {
    w.Show();  // the user works in the data window: it is in front
    w.DataSetPanel->SetValue(3);
    w.GraphSettings.Yaxis->SetText("100");
    EXPECT_TRUE(Harness::Click(*w.GraphSettings.GrpSetEndBtn));
    return *GraphWindow::Existing();
  }

  // Estimate and difference of each row of the measured list, and the sum of squares.
  static std::vector<std::string> EstimatesShown(DataWindow& w) {
    std::vector<std::string> shown;
    for (int r = 0; r < w.Measured.MeasuredDataList->ListCount(); ++r)
      shown.push_back(w.Measured.MeasuredDataList->Cell(r, 4) + " | " + w.Measured.MeasuredDataList->Cell(r, 5));
    shown.push_back(w.Measured.SumOfSqr->Text());
    return shown;
  }

  // What the model gives for each sample now, as the list shows it.
  static std::vector<std::string> EstimatesOfTheModel() {
    std::vector<std::string> expected;
    double sum = 0;
    for (int i = 1; i <= DMdl::MsrDataNum; ++i) {
      const Measure& m = DMdl::MsrData(i);
      const double e = Estimates::AtSample(DMdl::CommittedInput(), m.DoseNum, m.time) * ModuleGW::Unit.factor;
      expected.push_back(Format(e, "##.000") + " | " + Format(m.conc - e, "##.000"));
      sum += (m.conc - e) * (m.conc - e);
    }
    expected.push_back(Format(sum, "####.0000"));
    return expected;
  }

  static std::vector<std::string> BoxValues(const Report& report) {
    std::vector<std::string> values;
    for (const Report::BoxRow& row : report.Parameters) {
      values.push_back(row.LeftValue);
      values.push_back(row.RightValue);
    }
    return values;
  }
};
}  // namespace

// Open Data of the second patient after the first one's parameters were committed: the graph steps aside, and
// until the second patient's own commit nothing computed from the first one's parameters is shown or printed.
TEST_F(CommittedNumbersTest, AnotherPatientsFileShowsAndPrintsNothingFromTheEarlierParameters) {
  DataWindow* w = &Open("patient1.dxs");
  CommitParameters(*w, false);
  GraphWindow* g = &CommitGraph(*w);
  ASSERT_TRUE(g->Visible());
  ASSERT_EQ(EstimatesShown(*w), EstimatesOfTheModel());
  ASSERT_NE(w->Measured.MeasuredDataList->Cell(0, 4), "");

  w = &Open("patient2.dxs");
  EXPECT_FALSE(DMdl::PKSetFlag);
  EXPECT_FALSE(g->Visible());
  const std::vector<std::string> nothing = {" | ", " | ", ""};
  EXPECT_EQ(EstimatesShown(*w), nothing);

  // The graph set again, the parameters not: axes only, no estimate, no mark.
  steps.clear();
  g = &CommitGraph(*w);
  EXPECT_TRUE(g->Visible());
  EXPECT_EQ(EstimatesShown(*w), nothing);
  RecordingGraphics marks(g->Canvas1->Width(), g->Canvas1->Height());
  DrawMeasured(marks, GraphWindow::CurrentPlotInput(true));
  EXPECT_TRUE(marks.Calls().empty());

  // Printed now: the box has no value of the first patient, the measured table no estimate.
  const Report printed = g->PrintedReport();
  EXPECT_EQ(BoxValues(printed), std::vector<std::string>(8, "-"));
  ASSERT_EQ(printed.Measured.size(), 2u);
  for (const auto& row : printed.Measured) EXPECT_EQ(row.Estimate, "") << row.DoseNum << " " << row.Time;
  EXPECT_EQ(EstimatesShown(*w), nothing);

  // The second patient's own commit brings them all back, computed from it.
  CommitParameters(*w, false);
  g = &CommitGraph(*w);
  EXPECT_EQ(EstimatesShown(*w), EstimatesOfTheModel());
  EXPECT_EQ(BoxValues(g->PrintedReport())[0], "60");
}

// New Data after a commit: the graph is hidden and the fresh window's list has no estimate; the report printed
// from the main window before any commit shows the box without values.
TEST_F(CommittedNumbersTest, NewDataHidesTheGraphAndPrintsNoEarlierParameter) {
  DataWindow* w = &Open("patient1.dxs");
  CommitParameters(*w, false);
  GraphWindow& g = CommitGraph(*w);
  ASSERT_TRUE(g.Visible());

  DovixMain::ImplicitInstance()->ControlOf<BevelButton>("NewData")->Push();
  w = DataWindow::Existing();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(g.Visible());
  EXPECT_FALSE(DMdl::PKSetFlag);
  EXPECT_EQ(w->Measured.MeasuredDataList->ListCount(), 0);
  EXPECT_EQ(w->Measured.SumOfSqr->Text(), "");
  EXPECT_EQ(BoxValues(g.PrintedReport()), std::vector<std::string>(8, "-"));
}

// A trough that a file holds as a negative time after its dose is estimated at its moment from the doses given by
// then: never that dose at a negative time, never a negative concentration.
TEST_F(CommittedNumbersTest, ASampleBeforeItsDoseInAFileIsEstimatedAtItsMoment) {
  DataWindow& w = Open("patient2.dxs");
  CommitParameters(w, false);
  CommitGraph(w);
  ASSERT_DOUBLE_EQ(DMdl::MsrData(2).time, -0.5);
  const double trough = Estimates::AtSample(DMdl::CommittedInput(), 4, 11.5);
  EXPECT_GT(trough, 0);
  EXPECT_EQ(w.Measured.MeasuredDataList->Cell(1, 4), Format(trough, "##.000"));
  EXPECT_EQ(w.Measured.MeasuredDataList->Cell(1, 5), Format(3.2 - trough, "##.000"));
  EXPECT_EQ(EstimatesShown(w), EstimatesOfTheModel());
}

// Overwrite mode: a one-compartment curve, then a two-compartment one laid over it. The estimates, differences and
// sum follow the last curve drawn, on screen and in the printed report beside its parameters.
TEST_F(CommittedNumbersTest, InOverwriteModeTheEstimatesFollowTheLastCurveDrawn) {
  DataWindow& w = Open("patient1.dxs");
  CommitParameters(w, false);
  CommitGraph(w);
  const std::vector<std::string> oneCompartment = EstimatesShown(w);
  ASSERT_EQ(oneCompartment, EstimatesOfTheModel());
  ASSERT_TRUE(Harness::Click(*w.GraphSettings.OverWriteMode));
  ASSERT_TRUE(DMdl::OverWriteFlag);

  CommitParameters(w, true);
  GraphWindow& g = CommitGraph(w);
  EXPECT_EQ(EstimatesShown(w), EstimatesOfTheModel());
  EXPECT_NE(EstimatesShown(w), oneCompartment);

  const Report printed = g.PrintedReport();
  EXPECT_TRUE(printed.TwoCompartment);
  EXPECT_EQ(BoxValues(printed)[0], "50");
  ASSERT_EQ(printed.Measured.size(), 1u);
  EXPECT_EQ(printed.Measured[0].Estimate, w.Measured.MeasuredDataList->Cell(0, 4));
  EXPECT_EQ(printed.Measured[0].Estimate, EstimatesOfTheModel()[0].substr(0, printed.Measured[0].Estimate.size()));

  // Parameters committed since, with no curve drawn from them: the graph steps aside with the estimates of the last
  // curve, whose parameters the report still describes.
  CommitParameters(w, false);
  EXPECT_FALSE(g.Visible());
  EXPECT_EQ(EstimatesShown(w), (std::vector<std::string>{" | ", ""}));
  const Report later = g.PrintedReport();
  EXPECT_TRUE(later.TwoCompartment);
  EXPECT_EQ(BoxValues(later), BoxValues(printed));
  ASSERT_EQ(later.Measured.size(), 1u);
  EXPECT_EQ(later.Measured[0].Estimate, "");
}

// With the graph and the measured list on screen, a dose or a sample appended, corrected, inserted or deleted
// leaves no estimate, difference, sum of squares or curve of the schedule before it: they are cleared and the
// graph steps aside until the graph is set again, which shows them for the schedule as it now stands. An edit that
// is refused and leaves the list as it was changes nothing and clears nothing.
TEST_F(CommittedNumbersTest, AChangedScheduleLeavesNoEstimateOrCurveOfTheOneBefore) {
  struct Case {
    const char* what;
    std::function<void(DataWindow&)> change;
    bool changesTheList = true;
  };
  const auto onSchedule = [](DataWindow& w, int row) {
    w.DataSetPanel->SetValue(0);
    w.Schedule.ScheduleListBox->SetListIndex(row);
  };
  const auto onSamples = [](DataWindow& w, int row) {
    w.DataSetPanel->SetValue(1);
    w.Measured.MeasuredDataList->SetListIndex(row);
  };
  const std::vector<Case> cases = {
      {"a dose appended before the last sample",
       [&](DataWindow& w) {
         onSchedule(w, -1);
         w.Schedule.DoseInt->SetText("6");
         w.Schedule.Dose->SetText("200");
         ASSERT_TRUE(Harness::Click(*w.Schedule.SchedAppndBtn));
       }},
      {"the second dose corrected from 200 to 400 mg",
       [&](DataWindow& w) {
         onSchedule(w, 1);
         w.Schedule.Dose->SetText("400");
         ASSERT_TRUE(Harness::Click(*w.Schedule.ColtButton));
       }},
      {"a dose inserted before the second",
       [&](DataWindow& w) {
         onSchedule(w, 1);
         w.Schedule.DoseInt->SetText("6");
         ASSERT_TRUE(Harness::Click(*w.Schedule.InsButton));
       }},
      {"the second dose deleted",
       [&](DataWindow& w) {
         onSchedule(w, 1);
         ASSERT_TRUE(Harness::Click(*w.Schedule.DelButton));
       }},
      {"a sample appended",
       [&](DataWindow& w) {
         onSamples(w, -1);
         w.Measured.DoseNumPopMenu->SetListIndex(0);
         w.Measured.time->SetText("6");
         w.Measured.conc->SetText("3.0");
         ASSERT_TRUE(Harness::Click(*w.Measured.MsrAppndBtn));
       }},
      {"the first sample corrected",
       [&](DataWindow& w) {
         onSamples(w, 0);
         w.Measured.conc->SetText("5.0");
         ASSERT_TRUE(Harness::Click(*w.Measured.MPColtButton));
       }},
      {"a sample inserted before the first",
       [&](DataWindow& w) {
         onSamples(w, 0);
         w.Measured.DoseNumPopMenu->SetListIndex(0);
         w.Measured.time->SetText("1");
         w.Measured.conc->SetText("2.0");
         ASSERT_TRUE(Harness::Click(*w.Measured.MPInsButton));
       }},
      {"the second sample deleted",
       [&](DataWindow& w) {
         onSamples(w, 1);
         ASSERT_TRUE(Harness::Click(*w.Measured.MPDelButton));
       }},
      {"a date for the second dose, refused since the first dose has none",
       [&](DataWindow& w) {
         onSchedule(w, -1);
         w.Schedule.DateIpt->SetValue(true);
         w.Schedule.ScheduleListBox->SetListIndex(1);
         w.Schedule.YearPM->SetListIndex(ScheduleDates::YearItem(2024));
         w.Schedule.MonthPM->SetListIndex(1);
         w.Schedule.DayPM->SetListIndex(5);
         w.Schedule.Dose->SetText("400");
         Harness::AcknowledgeMsgBox();
         ASSERT_TRUE(Harness::Click(*w.Schedule.ColtButton));
         ASSERT_FALSE(Shown("MsgBox").empty());
         EXPECT_EQ(Shown("MsgBox").back(),
                   "前データが日時データでないため、訂正データとの投与間隔を計算できません。"
                   "投与間隔の直接入力に切替えて、スケジュールデータを再入力して下さい。");
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DMdl::DataHasChange = false;  // the last case's change given up
    DataWindow& w = Open("course.dxs");
    CommitParameters(w, false);
    GraphWindow& g = CommitGraph(w);
    ASSERT_TRUE(g.Visible());
    const std::vector<std::string> before = EstimatesShown(w);
    ASSERT_EQ(before, EstimatesOfTheModel());
    const std::shared_ptr<Picture> drawn = g.OffBuff;
    ASSERT_NE(drawn, nullptr);
    const std::vector<DMdl::ScheduleRow> doses = w.ScheduleRows(DMdl::kCapacity);

    c.change(w);
    EXPECT_TRUE(Shown("AlartWindow").empty());
    if (!c.changesTheList) {
      EXPECT_EQ(w.ScheduleRows(DMdl::kCapacity), doses);
      EXPECT_EQ(EstimatesShown(w), before);
      EXPECT_TRUE(g.Visible());
      EXPECT_EQ(g.OffBuff, drawn);
      EXPECT_FALSE(DMdl::DataHasChange);
      EXPECT_TRUE(DMdl::GraphSetFlag);
      continue;
    }
    std::vector<std::string> cleared(std::size_t(w.Measured.MeasuredDataList->ListCount()), " | ");
    cleared.push_back("");
    EXPECT_EQ(EstimatesShown(w), cleared);
    EXPECT_FALSE(g.Visible());
    EXPECT_FALSE(DMdl::GraphHasOpn);

    // Set again: the estimates and the graph of the schedule as it now stands.
    CommitGraph(w);
    EXPECT_TRUE(g.Visible());
    EXPECT_EQ(EstimatesShown(w), EstimatesOfTheModel());
    EXPECT_NE(EstimatesShown(w), before);
    EXPECT_NE(PictureDifferences(*drawn, *g.OffBuff, g.Canvas1->Width(), g.Canvas1->Height()), "");
  }
}

// In overwrite mode the graph steps aside after an edit as it does in normal mode: its newest curve would be the
// schedule before the change. The curves laid over one another stay in its picture, the estimates of the last one
// go with the change, and the next commit lays the present schedule's curve over them and brings the estimates back.
TEST_F(CommittedNumbersTest, InOverwriteModeAChangedScheduleStepsTheGraphAsideAndKeepsTheCurves) {
  DataWindow& w = Open("course.dxs");
  CommitParameters(w, false);
  CommitGraph(w);
  ASSERT_TRUE(Harness::Click(*w.GraphSettings.OverWriteMode));
  GraphWindow& g = CommitGraph(w);
  const std::vector<std::string> before = EstimatesShown(w);
  ASSERT_EQ(before, EstimatesOfTheModel());
  const Picture* kept = g.OffBuff.get();
  const std::shared_ptr<Picture> drawn = NewPicture(g.Canvas1->Width(), g.Canvas1->Height(), 32);
  drawn->Graphics().DrawPicture(*g.OffBuff, 0, 0);

  w.DataSetPanel->SetValue(0);
  w.Schedule.ScheduleListBox->SetListIndex(1);
  w.Schedule.Dose->SetText("400");
  ASSERT_TRUE(Harness::Click(*w.Schedule.ColtButton));
  EXPECT_EQ(EstimatesShown(w), (std::vector<std::string>{" | ", " | ", ""}));
  EXPECT_FALSE(g.Visible());
  EXPECT_FALSE(DMdl::GraphHasOpn);  // nothing to print meanwhile

  CommitGraph(w);
  EXPECT_TRUE(g.Visible());
  EXPECT_EQ(g.OffBuff.get(), kept);  // laid over the curves kept, not drawn afresh
  EXPECT_NE(PictureDifferences(*drawn, *g.OffBuff, g.Canvas1->Width(), g.Canvas1->Height()), "");
  EXPECT_EQ(EstimatesShown(w), EstimatesOfTheModel());
  EXPECT_NE(EstimatesShown(w), before);
}

// In overwrite mode another file takes the open window's lists: the sum of squares of the samples that went goes
// with them, and nothing is estimated for the new samples until the next curve is drawn.
TEST_F(CommittedNumbersTest, InOverwriteModeAnotherFileLeavesNoSumOfSquaresOfTheSamplesBefore) {
  DataWindow& w = Open("course.dxs");
  CommitParameters(w, false);
  CommitGraph(w);
  ASSERT_TRUE(Harness::Click(*w.GraphSettings.OverWriteMode));
  CommitGraph(w);
  ASSERT_NE(w.Measured.SumOfSqr->Text(), "");

  DataWindow& again = Open("patient2.dxs");
  ASSERT_EQ(&again, &w);
  EXPECT_EQ(EstimatesShown(w), (std::vector<std::string>{" | ", " | ", ""}));
  CommitGraph(w);
  EXPECT_EQ(EstimatesShown(w), EstimatesOfTheModel());
}

// The parameter scan open over the first patient's one-compartment graph; after New Data the second patient is
// committed with the two-compartment model. Setting the graph again seeds the area from that commit, on its page.
TEST_F(CommittedNumbersTest, TheParameterScanStartsOverFromEachCommitAndStepsOnlyTheModelDrawn) {
  DataWindow* w = &Open("patient1.dxs");
  CommitParameters(*w, false);
  GraphWindow& g = CommitGraph(*w);
  g.CncScnTriangle->Press();
  ASSERT_EQ(g.ParameterScanPanel->Value(), 0);
  ASSERT_EQ(g.PrmScnCL->Text(), "0.05");

  DovixMain::ImplicitInstance()->ControlOf<BevelButton>("NewData")->Push();
  w = DataWindow::Existing();
  ASSERT_NE(w, nullptr);
  CommitParameters(*w, true);
  CommitGraph(*w);
  EXPECT_EQ(g.ParameterScanPanel->Value(), 1);
  EXPECT_EQ((std::vector<std::string>{g.PrmScnCL2->Text(), g.PrmScnVc2->Text(), g.PrmScnK12->Text(),
                                      g.PrmScnK21->Text()}),
            (std::vector<std::string>{"0.06", "0.2", "0.5", "0.3"}));
  const double clearance2 = DMdl::Committed.two.Clr2;
  g.PrmScnCL2Arw->PushUp();
  EXPECT_GT(DMdl::Committed.two.Clr2, clearance2);
  EXPECT_EQ(g.PrmScnCL2->Text(), Str(DMdl::Committed.two.Clr2));

  // An arrow of the other model's page (as a page left behind would offer) steps nothing: the area turns to the
  // model drawn.
  const double clearance1 = DMdl::Committed.one.Clr;
  g.ParameterScanPanel->SetValue(0);
  g.PrmScnCLArw->PushUp();
  EXPECT_EQ(DMdl::Committed.one.Clr, clearance1);
  EXPECT_EQ(g.ParameterScanPanel->Value(), 1);
}

// Before any commit for the data shown the scan's arrows step nothing and its read-out shows no concentration:
// the model may hold another document's parameters.
TEST_F(CommittedNumbersTest, WithNothingCommittedTheScanAreaIsEmptyAndItsArrowsStepNothing) {
  DataWindow* w = &Open("patient1.dxs");
  CommitParameters(*w, false);
  GraphWindow& g = CommitGraph(*w);
  g.CncScnTriangle->Press();
  w = &Open("patient2.dxs");
  CommitGraph(*w);
  EXPECT_EQ(g.PrmScnCL->Text(), "");
  const double clearance = DMdl::Committed.one.Clr;
  g.PrmScnCLArw->PushUp();
  EXPECT_EQ(DMdl::Committed.one.Clr, clearance);
  EXPECT_EQ(g.PrmScnCL->Text(), "");

  // The concentration scan reads out the dose and its time, but no concentration.
  g.ScanCpCalc(13.5);
  EXPECT_EQ((std::vector<std::string>{g.DsNo->Text(), g.Tm->Text(), g.Conc->Text()}),
            (std::vector<std::string>{"2", "1.5", ""}));
}

namespace {
// The curve as the graph window would draw it now, as drawing calls.
std::vector<std::string> CurveDrawn(GraphWindow& g) {
  RecordingGraphics curve(g.Canvas1->Width(), g.Canvas1->Height());
  DrawCurve(curve, GraphWindow::CurrentPlotInput(false));
  return curve.Lines();
}
}  // namespace

// A value typed on the parameter page, or the other model's button pressed, without a commit: the graph set again
// draws, estimates and prints the set last committed, never the page's recomputed rate with the old volume.
TEST_F(CommittedNumbersTest, TypingOrAModelButtonWithoutACommitChangesNothingDrawnOrPrinted) {
  DataWindow& w = Open("patient1.dxs");
  CommitParameters(w, false);
  GraphWindow& g = CommitGraph(w);
  const std::vector<std::string> estimates = EstimatesShown(w);
  const std::vector<std::string> curve = CurveDrawn(g);
  const std::vector<std::string> box = BoxValues(g.PrintedReport());
  ASSERT_FALSE(curve.empty());
  ASSERT_EQ(box[1], "0.50");
  ASSERT_EQ(box[3], "30.00");

  w.DataSetPanel->SetValue(2);
  ASSERT_TRUE(Harness::Click(*w.Parameters.CLRadioButton1));
  w.Parameters.VolDistr1->SetText("0.6");
  ASSERT_NEAR(w.Parameters.Recomputed.Kel, 0.05 / 0.6, 1e-4) << "the page recomputes as the user types";
  CommitGraph(w);
  EXPECT_EQ(EstimatesShown(w), estimates);
  EXPECT_EQ(CurveDrawn(g), curve);
  EXPECT_EQ(BoxValues(g.PrintedReport()), box);

  w.DataSetPanel->SetValue(2);
  ASSERT_TRUE(Harness::Click(*w.Parameters.TwoCompButton));
  ASSERT_EQ(w.Parameters.ShownModel(), 1);
  CommitGraph(w);
  EXPECT_EQ(EstimatesShown(w), estimates);
  EXPECT_EQ(CurveDrawn(g), curve);
  const Report printed = g.PrintedReport();
  EXPECT_FALSE(printed.TwoCompartment);
  EXPECT_EQ(BoxValues(printed), box);

  // The commit makes the typed value the one drawn.
  w.DataSetPanel->SetValue(2);
  ASSERT_TRUE(Harness::Click(*w.Parameters.OneCompButton));
  w.Parameters.VolDistr1->SetText("0.6");
  ASSERT_TRUE(Harness::Click(*w.Parameters.PkPrmSetEndBtn));
  CommitGraph(w);
  EXPECT_EQ(BoxValues(g.PrintedReport())[1], "0.60");
  EXPECT_EQ(BoxValues(g.PrintedReport())[3], "36.00");
  EXPECT_NE(EstimatesShown(w), estimates);
  EXPECT_EQ(EstimatesShown(w), EstimatesOfTheModel());
}

// The graph-settings page's peak comes from the committed set: not from a value typed since, and, for a file
// opened after another patient's commit, from no set at all, as in a fresh program.
TEST_F(CommittedNumbersTest, ThePeakOfTheGraphSettingsPageComesFromTheCommittedSetOfTheDataShown) {
  TempFolder::Put(appFolder.File("bolus.dxs"), "v2.0\n1,- - - - - - - ,急速静注,0,600,---,---\n");
  DataWindow* w = &Open("bolus.dxs");
  w->DataSetPanel->SetValue(3);
  EXPECT_EQ(w->GraphSettings.EstMaxCp->Text(), "--- μg/mL");

  CommitParameters(*w, false);  // 60 kg × 0.5 L/kg: 600 mg in 30 L
  w->DataSetPanel->SetValue(3);
  EXPECT_EQ(w->GraphSettings.EstMaxCp->Text(), "20.0000  μg/mL");
  w->DataSetPanel->SetValue(2);
  w->Parameters.VolDistr1->SetText("0.6");
  w->DataSetPanel->SetValue(3);
  EXPECT_EQ(w->GraphSettings.EstMaxCp->Text(), "20.0000  μg/mL");

  w = &Open("bolus.dxs");
  w->DataSetPanel->SetValue(3);
  EXPECT_EQ(w->GraphSettings.EstMaxCp->Text(), "--- μg/mL");
}

namespace {
// A dose 10,000 h before the next: every exponential of it has fallen to 0 long before, and the page still finds
// its peak (1000 mg oral in 30 L, ka 1.5, kel 0.1: 27.4684 mg/L at 1.9 h), not the smaller later dose's.
TEST_F(CommittedNumbersTest, ThePeakOfADoseBeforeALongGapIsFound) {
  TempFolder::Put(DMdl::DefaultParamFile, "1\nB\n60\n1.5\n0.05\n0.5\n0.1\n1\n6.93\n");
  TempFolder::Put(appFolder.File("gap.dxs"),
                  "v2.0\n1,- - - - - - - ,経　　口,0,1000,---,---\n2,- - - - - - - ,経　　口,10000,100,---,---\n");
  DataWindow& w = Open("gap.dxs");
  CommitParameters(w, false);
  w.DataSetPanel->SetValue(3);
  EXPECT_EQ(w.GraphSettings.EstMaxCp->Text(), "27.4684  μg/mL");
}
}  // namespace

namespace {
// Another set committed while the graph shows one: the graph, its estimates and the scan's read-out step aside until
// the graph is set again, so that no screen shows two sets at once; the page's peak is the new set's. In overwrite
// mode the curves laid over stay, and the set button lays the new set's curve over them once.
TEST_F(CommittedNumbersTest, ACommitOfAnotherSetStepsTheGraphAsideUntilItIsSetAgain) {
  for (const bool overwrite : {false, true}) {
    SCOPED_TRACE(overwrite ? "overwrite mode" : "normal mode");
    DMdl::OverWriteFlag = false;
    if (DataWindow* open = DataWindow::Existing()) {
      ASSERT_TRUE(open->Close());
    }
    DataWindow& w = Open("course.dxs");
    CommitParameters(w, false);
    GraphWindow* g = &CommitGraph(w);
    if (overwrite) {
      ASSERT_TRUE(Harness::Click(*w.GraphSettings.OverWriteMode));
      g = &CommitGraph(w);
    }
    const std::size_t curves = g->PrintedReport().Overlaid.size();
    ASSERT_EQ(curves, overwrite ? 1u : 0u);
    if (!g->CncScnTriangle->Value()) g->CncScnTriangle->Press();
    g->Sl->SetValue(0);
    g->ScanToggleButton->Press();
    g->Canvas1_MouseDrag(600, 200);
    ASSERT_NE(g->Conc->Text(), "");
    const std::vector<std::string> before = EstimatesShown(w);
    ASSERT_EQ(before, EstimatesOfTheModel());
    const Picture* kept = g->OffBuff.get();

    CommitParameters(w, true);
    EXPECT_FALSE(g->Visible());
    EXPECT_FALSE(DMdl::GraphHasOpn);
    EXPECT_EQ(EstimatesShown(w), (std::vector<std::string>{" | ", " | ", ""}));
    EXPECT_FALSE(g->ScanToggle);
    EXPECT_EQ(g->Conc->Text(), "");
    EXPECT_EQ(g->PrmScnCL2->Text(), "0.06");
    // The page's peak is what entering it again finds, for the set now committed.
    const std::string peak = w.GraphSettings.EstMaxCp->Text();
    w.DataSetPanel->SetValue(0);
    w.DataSetPanel->SetValue(3);
    EXPECT_EQ(w.GraphSettings.EstMaxCp->Text(), peak);

    CommitGraph(w);
    EXPECT_TRUE(g->Visible());
    EXPECT_EQ(EstimatesShown(w), EstimatesOfTheModel());
    EXPECT_NE(EstimatesShown(w), before);
    const Report report = g->PrintedReport();
    EXPECT_TRUE(report.TwoCompartment);
    if (overwrite) {
      EXPECT_EQ(g->OffBuff.get(), kept);  // laid over the curves kept
      ASSERT_EQ(report.Overlaid.size(), curves + 1);
      EXPECT_NE(report.Overlaid.back().Concentration.parameters.CompMdl, 0);
      EXPECT_EQ(report.Overlaid.front().Concentration.parameters.CompMdl, 0);
    }
  }
}
}  // namespace
