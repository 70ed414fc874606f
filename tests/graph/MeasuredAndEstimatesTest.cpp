#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/Format.h"
#include "datawindow/DataWindow.h"
#include "graph/GraphFixture.h"
#include "model/Estimates.h"
#include "support/CommitGraph.h"
#include "ui/controls/EditField.h"
#include "ui/controls/Listbox.h"
#include "ui/drawing/Picture.h"
#include "ui/drawing/RecordingGraphics.h"

namespace {
constexpr int kOral = 1;
constexpr int kBolus = 2;

class MeasuredAndEstimatesTest : public GraphTest {
 protected:
  // A 475 × 370 drawing: the plot area is 400 × 300 from (50, 20); one day on the time axis (400 px for 24 h,
  // so 9 h lies at x = 200) and a linear axis up to 30 (10 px per unit, so 17 lies at y = 150).
  void SetUp() override {
    GraphTest::SetUp();
    StandardGraph();
  }

  static void StandardGraph() {
    DMdl::PKSetFlag = true;
    CommitGraph({.days = 1, .yMax = 30, .firstDose = 1, .lastDose = 2, .logScale = false,
                 .plotColor = RGB(255, 0, 0), .markSize = 6});
    DMdl::Sch(1) = schedule{kOral, 0, 0, 100, 0, 0, ""};
    DMdl::Sch(2) = schedule{kOral, 8.5, 8.5, 100, 0, 0, ""};
    DMdl::DosageNumber = 2;
    ASSERT_TRUE(DMdl::SimEnP());
    DMdl::logscaleFlag = false;
    ModuleGW::PointToPointIs = false;
  }

  static void Measured(const std::vector<Measure>& samples) {
    DMdl::MsrDataNum = int(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) DMdl::MsrData(int(i) + 1) = samples[i];
  }

  static std::vector<std::string> Marks(int logMinIndex = 2) {
    RecordingGraphics g(475, 370);
    g.ForeColor(RGB(0, 0, 255));
    PlotInput input = GraphWindow::CurrentPlotInput(true);
    input.LogMinIndex = logMinIndex;
    DrawMeasured(g, input);
    std::vector<std::string> marks;
    for (const RecordingGraphics::Call& c : g.Calls()) {
      EXPECT_EQ(c.ForeColor, ModuleGW::PlotColor);
      marks.push_back(c.Text);
    }
    if (!marks.empty()) {
      EXPECT_EQ(g.ForeColor(), RGB(0, 0, 0));  // the pen is left black
    }
    return marks;
  }
};

// A mark of diameter d fills its d × d square as a disc in the picture: a one- or two-pixel mark is its whole
// square, a larger one a disc with no row or column lost, symmetric, and as many pixels as a disc of that size.
TEST_F(MeasuredAndEstimatesTest, AMarkFillsItsSquareAsADisc) {
  Measured({{1, 9, 17}});  // centred on (200, 150)
  for (int d : {1, 2, 6, 7, 20}) {
    ModuleGW::plotphai = d;
    const auto picture = NewPicture(475, 370, 32);
    DrawMeasured(picture->Graphics(), GraphWindow::CurrentPlotInput(true));
    RGBSurface surface = picture->RGBSurface();
    int count = 0, left = 475, right = -1, top = 370, bottom = -1;
    std::vector<int> rowCounts(370, 0), columnCounts(475, 0);
    for (int y = 0; y < 370; ++y)
      for (int x = 0; x < 475; ++x) {
        if (surface.Pixel(x, y) != ModuleGW::PlotColor) continue;
        ++count;
        ++rowCounts[std::size_t(y)];
        ++columnCounts[std::size_t(x)];
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    const int r = int(std::lround(d / 2.0));
    EXPECT_EQ(left, 200 - r) << d;
    EXPECT_EQ(top, 150 - r) << d;
    EXPECT_EQ(right - left + 1, d) << d;
    EXPECT_EQ(bottom - top + 1, d) << d;
    if (d <= 2) {
      EXPECT_EQ(count, d * d) << d;
      continue;
    }
    const double disc = std::numbers::pi * d * d / 4;
    EXPECT_GE(count, disc * 0.9) << d;
    EXPECT_LE(count, disc * 1.15) << d;
    EXPECT_LT(count, d * d) << d << ": a disc, not its square";
    for (int k = 0; k < d; ++k) {
      EXPECT_EQ(rowCounts[std::size_t(top + k)], rowCounts[std::size_t(bottom - k)]) << d << " row " << k;
      EXPECT_EQ(columnCounts[std::size_t(left + k)], columnCounts[std::size_t(right - k)]) << d << " column " << k;
      EXPECT_EQ(rowCounts[std::size_t(top + k)], columnCounts[std::size_t(left + k)]) << d << " row/column " << k;
    }
  }
}

TEST_F(MeasuredAndEstimatesTest, EachSampleOnAChosenDoseIsADiscCentredOnItsTimeAndConcentration) {
  Measured({{1, 9, 17}});
  EXPECT_EQ(Marks(), (std::vector<std::string>{"FillOval 197 147 6 6"}));
  ModuleGW::plotphai = 7;  // an odd diameter: the shift is 3.5 rounded away from zero
  EXPECT_EQ(Marks(), (std::vector<std::string>{"FillOval 196 146 7 7"}));
}

TEST_F(MeasuredAndEstimatesTest, TheAxesPlaceTheMarksAsTheyPlaceTheCurve) {
  struct Case {
    std::string what;
    bool log;
    bool pointToPoint;
    Measure sample;
    std::string mark;
  } cases[] = {
      {"log axis from 0.01: 0 lies on the bottom line", true, false, {1, 9, 0}, "FillOval 197 317 6 6"},
      {"log axis from 0.01: below the minimum too", true, false, {1, 9, 0.005}, "FillOval 197 317 6 6"},
      {"log axis: the top", true, false, {1, 9, 30}, "FillOval 197 17 6 6"},
      {"linear axis: a negative value below the x axis", false, false, {1, 9, -2}, "FillOval 197 337 6 6"},
      {"point-to-point: the first chosen dose's time at x = 50", false, true, {2, 0, 17}, "FillOval 47 147 6 6"},
      {"a sample after the axis end is still drawn", false, false, {2, 17, 17}, "FillOval 472 147 6 6"},
      {"a sample timed before its own dose: at its moment, 8 h", false, false, {2, -0.5, 17},
       "FillOval 180 147 6 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DMdl::logscaleFlag = c.log;
    ModuleGW::PointToPointIs = c.pointToPoint;
    ModuleGW::CalcStrtDoseNum = c.pointToPoint ? 2 : 1;
    Measured({c.sample});
    EXPECT_EQ(Marks(), (std::vector<std::string>{c.mark}));
  }
}

TEST_F(MeasuredAndEstimatesTest, NoMarkForSamplesOffTheChosenDosesOrWhereNoPositionExists) {
  // Dose 2 is outside the chosen 1..1; dose 3 is not in the schedule, though in the chosen range 1..5.
  Measured({{1, 9, 17}, {2, 1, 17}, {3, 1, 17}, {0, 1, 17}});
  ModuleGW::CalcEndDoseNum = 1;
  EXPECT_EQ(Marks().size(), 1u);
  ModuleGW::CalcEndDoseNum = 5;
  EXPECT_EQ(Marks().size(), 2u);

  ModuleGW::CalcStrtDoseNum = ModuleGW::CalcEndDoseNum = 0;  // before the first graph commit
  EXPECT_TRUE(Marks().empty());
  ModuleGW::CalcEndDoseNum = 2;

  struct Case {
    std::string what;
    void (*set)();
  } degenerate[] = {
      {"no model", [] { DMdl::PKSetFlag = false; }},
      {"a time axis of 0 days", [] { ModuleGW::XaxisMaxsize = 0; }},
      {"a y maximum of 0", [] { ModuleGW::YaxisMaxsize = 0; }},
      {"a log maximum at the minimum", [] { DMdl::logscaleFlag = true; ModuleGW::YaxisMaxsize = 0.01; }},
      {"no diameter", [] { ModuleGW::plotphai = 0; }},
      {"a disc wholly off the picture", [] { DMdl::MsrData(1).conc = 1e300; }},
  };
  for (const Case& c : degenerate) {
    SCOPED_TRACE(c.what);
    StandardGraph();
    Measured({{1, 9, 17}});
    c.set();
    EXPECT_TRUE(Marks().empty());
  }
}

// The data window open with its measured list holding `rows` (dose number, hours after, concentration), copied
// into the model as the list's page does.
DataWindow& DataWindowWith(const std::vector<std::vector<std::string>>& rows) {
  DataWindow& w = *DataWindow::ImplicitInstance();
  Listbox& list = *w.Measured.MeasuredDataList;
  list.DeleteAllRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    list.AddRow(std::to_string(i + 1));
    for (int c = 0; c < 3; ++c) list.SetCell(int(i), c + 1, rows[i][std::size_t(c)]);
  }
  w.Measured.MeasuredDataSet();
  return w;
}

std::vector<std::string> EstimateCells(const Listbox& list) {
  std::vector<std::string> cells;
  for (int r = 0; r < list.ListCount(); ++r) cells.push_back(list.Cell(r, 4) + " | " + list.Cell(r, 5));
  return cells;
}

class EstConcTest : public MeasuredAndEstimatesTest {
 protected:
  // Committed after the data window opened: one compartment, Vd 20, kel 0.1; boluses of 2.84 at 0 and 12 h (0.142 mg/L each at its dose).
  static void TwoBoluses() {
    DMdl::PKSetFlag = true;
    DMdl::Committed.CompMdl = 0;
    DMdl::Committed.one.Vd = 20;
    DMdl::Committed.one.Kel = 0.1;
    DMdl::Sch(1) = schedule{kBolus, 0, 0, 2.84, 0, 0, ""};
    DMdl::Sch(2) = schedule{kBolus, 12, 12, 2.84, 0, 0, ""};
    DMdl::DosageNumber = 2;
    ASSERT_TRUE(DMdl::SimEnP());
  }
};

TEST_F(EstConcTest, WritesEachEstimateAndDifferenceBesideItsRowAndTheSumOfSquares) {
  DataWindow& w = DataWindowWith({{"1", "0", "150"}, {"2", "0", "150"}, {"3", "1", "5"}, {"1", "12", "100"}});
  TwoBoluses();
  ModuleGW::Unit = *DisplayUnits::Named("ng/mL");  // ng/mL
  GraphWindow& g = ShownGraph();
  g.EstConc();
  const double onDose2 = 142 * (std::exp(-1.2) + 1);  // dose 1 twelve hours on, and dose 2 at its time
  const double trough = 142 * std::exp(-1.2);         // taken at dose 2's time: before that dose
  EXPECT_EQ(EstimateCells(*w.Measured.MeasuredDataList),
            (std::vector<std::string>{"142.000 | 8.000", Format(onDose2, "##.000") + " | " +
                                          Format(150 - onDose2, "##.000"),
                                      "--- | ---",  // no dose 3: no estimate, and not in the sum
                                      Format(trough, "##.000") + " | " + Format(100 - trough, "##.000")}));
  const double sum = 64 + (150 - onDose2) * (150 - onDose2) + (100 - trough) * (100 - trough);
  EXPECT_EQ(w.Measured.SumOfSqr->Text(), Format(sum, "####.0000"));
  ASSERT_EQ(g.Estimated.size(), 4u);
  EXPECT_NEAR(g.Estimated[0].estimate, 142, 1e-9);
  EXPECT_TRUE(std::isnan(g.Estimated[2].estimate));
}

TEST_F(EstConcTest, ASumThatIsNotFiniteOrOverNoCountedSampleShowsDashes) {
  DataWindow& w = DataWindowWith({{"1", "1", "5"}});
  TwoBoluses();
  DMdl::Committed.one.Vd = 0;  // a volume of 0: the equations divide by it
  GraphWindow& g = ShownGraph();
  g.EstConc();
  EXPECT_EQ(w.Measured.MeasuredDataList->Cell(0, 4), "---");
  EXPECT_EQ(w.Measured.SumOfSqr->Text(), "---");

  // The only level refers to a dose not given: its row and the sum show no number, never a perfect fit of 0.
  DMdl::Committed.one.Vd = 20;
  DataWindowWith({{"3", "1", "5"}});
  g.EstConc();
  EXPECT_EQ(w.Measured.MeasuredDataList->Cell(0, 4), "---");
  EXPECT_EQ(w.Measured.MeasuredDataList->Cell(0, 5), "---");
  EXPECT_EQ(w.Measured.SumOfSqr->Text(), "---");

  DataWindowWith({});
  g.EstConc();
  EXPECT_EQ(w.Measured.SumOfSqr->Text(), "---");
}

TEST_F(EstConcTest, EstimatesFollowTheirSamplesWhenTheListsRowsHaveMoved) {
  DataWindow& w = DataWindowWith({{"1", "1", "5"}, {"2", "1", "9"}, {"2", "3", "1"}});
  TwoBoluses();
  Listbox& list = *w.Measured.MeasuredDataList;
  // The rows moved after the copy (sample 3 now first), and a row that holds no sample was added.
  list.RemoveRow(2);
  list.InsertRow(0, "3");
  list.SetCell(0, 1, "2");
  list.SetCell(0, 2, "3");
  list.SetCell(0, 3, "1");
  list.AddRow("4");
  list.SetCell(3, 4, "7.000");
  GraphWindow& g = ShownGraph();
  g.EstConc();
  const auto cells = [&](int sample) {
    const double estimate = g.Estimated[std::size_t(sample - 1)].estimate;
    return Format(estimate, "##.000") + " | " + Format(DMdl::MsrData(sample).conc - estimate, "##.000");
  };
  EXPECT_EQ(EstimateCells(list), (std::vector<std::string>{cells(3), cells(1), cells(2), " | "}));
}

TEST_F(EstConcTest, WithNoDataWindowTheGraphKeepsTheEstimatesAndNoneIsBuilt) {
  TwoBoluses();
  ModuleGW::Unit = DisplayUnits::kMicrogramsPerMl;
  Measured({{1, 1, 5}});
  GraphWindow& g = ShownGraph();
  g.EstConc();
  EXPECT_EQ(DataWindow::Existing(), nullptr);
  ASSERT_EQ(g.Estimated.size(), 1u);
  EXPECT_NEAR(g.Estimated[0].estimate, Estimates::AtSample(DMdl::CommittedInput(), 1, 1), 1e-12);
}

// The kept estimates are those of the last estimate alone, each beside its sample: fewer samples leave no slot of
// the ones before, and nothing is kept while no parameters are committed, nor once the schedule or the document has
// changed, as nothing is shown beside the list then.
TEST_F(EstConcTest, TheKeptEstimatesAreTheLastOnesWholeAndGoWithThoseShown) {
  TwoBoluses();
  ModuleGW::Unit = DisplayUnits::kMicrogramsPerMl;
  Measured({{1, 1, 5}, {2, 1, 9}, {2, 3, 1}});
  GraphWindow& g = ShownGraph();
  g.EstConc();
  ASSERT_EQ(g.Estimated.size(), 3u);
  EXPECT_EQ(g.Estimated[2].sample.time, 3);

  Measured({{2, 3, 1}});
  g.EstConc();
  ASSERT_EQ(g.Estimated.size(), 1u);
  EXPECT_EQ(g.Estimated[0].sample.DoseNum, 2);
  EXPECT_NEAR(g.Estimated[0].estimate, Estimates::AtSample(DMdl::CommittedInput(), 2, 3), 1e-12);

  struct Case {
    const char* what;
    void (*change)();
  };
  for (const Case& c : {Case{"no parameters committed",
                             [] {
                               DMdl::PKSetFlag = false;
                               GraphWindow::Existing()->EstConc();
                             }},
                        Case{"a dose or a sample changed", [] { GraphWindow::DocumentEnded(GraphWindow::DocumentEnd::Edited); }},
                        Case{"in overwrite mode, a dose or a sample changed",
                             [] {
                               DMdl::OverWriteFlag = true;
                               GraphWindow::DocumentEnded(GraphWindow::DocumentEnd::Edited);
                             }},
                        Case{"another document", [] { GraphWindow::DocumentEnded(GraphWindow::DocumentEnd::Replaced); }}}) {
    SCOPED_TRACE(c.what);
    DMdl::PKSetFlag = true;
    DMdl::OverWriteFlag = false;
    g.EstConc();
    ASSERT_EQ(g.Estimated.size(), 1u);
    c.change();
    EXPECT_TRUE(g.Estimated.empty());
  }
}
}  // namespace
