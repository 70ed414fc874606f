// The printed report: its layout on a recording context (scale, parameter boxes, tables running over pages), what
// it is gathered from with and without a data window, and the print command's dialog, cancel and failure paths.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <QFile>
#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "graph/GraphFixture.h"
#include "graph/Report.h"
#include "model/Route.h"
#include "shell/DovixMain.h"
#include "support/CommitGraph.h"
#include "support/FileSizeLimit.h"
#include "support/ListRowValues.h"
#include "ui/controls/EditField.h"
#include "ui/controls/Listbox.h"
#include "ui/controls/StaticText.h"
#include "ui/dialogs/Printer.h"
#include "ui/dialogs/PrinterSetup.h"
#include "ui/drawing/Picture.h"
#include "ui/drawing/RecordingGraphics.h"

using ListRowValues::Doses;
using ListRowValues::Samples;
using namespace ReportLayout;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

namespace {
constexpr const char* kPrintFailed = "印刷できませんでした。";

// A4 portrait with quarter-inch margins, as the default page setup.
constexpr ReportPage kA4{559, 806, 595};

// One recorded call split into its name and numbers, and its text when it draws one.
struct Op {
  std::string name;
  std::vector<int> numbers;
  std::string text;
};

Op Parse(const std::string& line) {
  Op d;
  std::size_t at = line.find(' ');
  d.name = line.substr(0, at);
  while (at != std::string::npos && at + 1 < line.size()) {
    const std::size_t next = line.find(' ', at + 1);
    const std::string word = line.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    const bool number = !word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-') &&
                        word.find_first_not_of("-0123456789") == std::string::npos;
    if (!number || (d.name == "DrawString" && d.numbers.size() == 2)) {
      d.text = line.substr(at + 1);
      break;
    }
    d.numbers.push_back(std::stoi(word));
    at = next;
  }
  return d;
}

// The recorded calls page by page.
std::vector<std::vector<Op>> Pages(const RecordingGraphics& g) {
  std::vector<std::vector<Op>> pages(1);
  for (const std::string& line : g.Lines()) {
    if (line == "NextPage") pages.emplace_back();
    else pages.back().push_back(Parse(line));
  }
  return pages;
}

// The baseline of the first text `text` on a page; -1 when it is not there.
int BaselineOf(const std::vector<Op>& page, const std::string& text) {
  for (const Op& d : page)
    if (d.name == "DrawString" && d.text == text) return d.numbers[1];
  return -1;
}

std::vector<std::string> Texts(const std::vector<Op>& page) {
  std::vector<std::string> texts;
  for (const Op& d : page)
    if (d.name == "DrawString") texts.push_back(d.text);
  return texts;
}

// The committed set with its model chosen.
DMdl::ParameterSet CommittedAs(bool two) {
  DMdl::ParameterSet set = DMdl::Committed;
  set.CompMdl = two ? 1 : 0;
  return set;
}

Report ScheduleOf(int rows, bool measuredSection = false, int measuredRows = 0) {
  Report r;
  r.Parameters = ParameterBox(CommittedAs(false));
  for (int i = 0; i < rows; ++i)
    r.Schedule.push_back(DMdl::ScheduleRow::FromCells({"", "2024/01/05 08:00", "経口", "12", "200", "", ""}));
  r.MeasuredSection = measuredSection;
  for (int i = 0; i < measuredRows; ++i)
    r.Measured.push_back(DMdl::MeasuredRow::FromCells({"", "1", "2", "10.5", "9.800", "0.700"}));
  return r;
}

// A continued page's first row, below its headings.
constexpr int kContinuedFirstRow = kContinuedHeadingBaseline + kFirstRowDrop;

std::string RectLine(int x, int y, int width, int height) {
  return "DrawRect " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
         std::to_string(height);
}

class ReportTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    // Parameters committed for the data printed.
    DMdl::PKSetFlag = true;
    DMdl::Committed.CompMdl = 0;
    DMdl::Committed.one = {.BWght = 60, .Clr = 0.05, .Kab = 0, .VolD = 0.7, .Kel = 0.0714285714, .BioA = 0.0001,
                           .Thalf = 9.70406, .Vd = 42};
  }

  static std::unique_ptr<RecordingGraphics> Drawn(const Report& report, const ReportPage& page = kA4) {
    auto g = std::make_unique<RecordingGraphics>(page.Width, page.Height);
    DrawReport(*g, report, page);
    return g;
  }

  // The schedule rows' numbers found on each page, in order.
  static std::vector<std::vector<int>> RowNumbersByPage(const RecordingGraphics& g, int numberColumnCentre) {
    std::vector<std::vector<int>> byPage;
    for (const auto& page : Pages(g)) {
      byPage.emplace_back();
      for (const auto& d : page) {
        if (d.name != "DrawString" || d.text.empty() || !std::isdigit(static_cast<unsigned char>(d.text[0])))
          continue;
        // A number centred on the column: its half width at text size 8 is 2 per character.
        if (d.numbers[0] + int(d.text.size()) * 2 == numberColumnCentre) byPage.back().push_back(std::stoi(d.text));
      }
    }
    return byPage;
  }
};
}  // namespace

// The first page from the title to the schedule headings, with a graph and a one-compartment model.
TEST_F(ReportTest, FirstPageLayout) {
  Report r = ScheduleOf(1);
  r.Graph = NewPicture(640, 400, 32);
  r.GraphWidth = 640;
  r.GraphHeight = 400;
  r.SetName = "VCM標準";
  r.ScheduleFile = "patient.dxs";
  const auto g = Drawn(r);
  const auto pages = Pages(*g);
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string> lines = g->Lines();
  // Title centred on the page (30 characters at 16: width 240), the graph 0.9 × (600, 360) at (20, 80).
  EXPECT_THAT(lines, IsSupersetOf({"DrawString 178 40 Reports of Simulation by Dovix",
                                   "DrawString 30 75 Simulation Curve of Drug Concentration",
                                   "DrawPicture 20 80 540 324 0 0 640 400 640x400",
                                   "DrawString 30 404  Pharmacokinetic Parameters",
                                   "DrawString 70 420 Parameter Set :  ", "DrawString 155 420 VCM標準",
                                   "DrawString 70 436 Simulation Model  :  1-Compartment Model",
                                   "DrawRect 60 444 420 64", "DrawString 30 536 Dosage Schedules for Simulation",
                                   "DrawString 155 552 patient.dxs", "DrawLine 30 572 520 572"}));
  // Text sizes in order: 16, 10, then 8 for the table, 10 again after it.
  std::vector<int> sizes;
  for (const auto& call : g->Calls())
    if (sizes.empty() || sizes.back() != call.TextSize) sizes.push_back(call.TextSize);
  EXPECT_THAT(sizes, ElementsAre(16, 10, 8));
  EXPECT_EQ(BaselineOf(pages[0], "投与日時"), 568);
  EXPECT_EQ(BaselineOf(pages[0], "2024/01/05 08:00"), 584);
  EXPECT_THAT(lines, Contains("DrawLine 30 588 520 588")) << "the closing rule";
}

// The graph is scaled by the printable width over 600 rounded down to a tenth; the parameter section follows it.
TEST_F(ReportTest, GraphScaleFollowsThePrintableWidth) {
  struct Case {
    int width;
    std::string graph;  // empty: no graph drawn
    int parameterHeading;
  };
  for (const Case& c : {Case{540, "DrawPicture 20 80 540 324 0 0 640 400 640x400", 404},
                        Case{599, "DrawPicture 20 80 540 324 0 0 640 400 640x400", 404},
                        Case{600, "DrawPicture 20 80 600 360 0 0 640 400 640x400", 440},
                        Case{660, "DrawPicture 20 80 660 396 0 0 640 400 640x400", 476},
                        Case{59, "", 80}}) {
    SCOPED_TRACE(c.width);
    Report r = ScheduleOf(0);
    r.Graph = NewPicture(640, 400, 32);
    r.GraphWidth = 640;
    r.GraphHeight = 400;
    const auto g = Drawn(r, ReportPage{c.width, 806, c.width + 36});
    const auto page = Pages(*g)[0];
    const bool drawn = std::any_of(page.begin(), page.end(), [](const auto& d) { return d.name == "DrawPicture"; });
    EXPECT_EQ(drawn, !c.graph.empty());
    if (!c.graph.empty()) {
      EXPECT_THAT(g->Lines(), Contains(c.graph));
    }
    EXPECT_EQ(BaselineOf(page, " Pharmacokinetic Parameters"), c.parameterHeading);
  }
}

// Outside overwrite mode the page gets the graph itself from the plot routine: its lines, ticks, labels, titles,
// curve and marks are drawing calls inside the graph area, laid out as on a 600 × 360 canvas scaled to the page
// (0.9 on A4), with the axis texts at the design's size scaled alike; no picture is printed.
TEST_F(ReportTest, TheGraphIsDrawnOnThePageAsVectorDrawing) {
  DMdl::Sch(1) = schedule{2, 0, 0, 500, 0, 0, ""};
  DMdl::Sch(2) = schedule{2, 24, 24, 500, 0, 0, ""};
  DMdl::DosageNumber = 2;
  ASSERT_TRUE(DMdl::SimEnP());
  DMdl::GraphSetFlag = true;
  DMdl::PKSetFlag = true;
  // In mg/L: the curve falls from 12 mg/L after each dose, rather than lying on the axis at 0.
  CommitGraph({.days = 3, .yMax = 20, .yMajorTicks = 4, .firstDose = 1, .lastDose = 2, .unit = DisplayUnits::kMicrogramsPerMl,
               .logScale = false, .xStep = 1, .xTitle = "Time(day)", .yTitle = "Cp",
               .plotColor = RGB(255, 0, 0), .markSize = 6});
  DMdl::MsrDataNum = 1;
  DMdl::MsrData(1) = Measure{1, 12, 5};

  Report r = ScheduleOf(2);
  r.Plot = GraphWindow::CurrentPlotInput(true);
  r.Graph = NewPicture(640, 400, 32);  // ignored when the graph is drawn
  r.GraphWidth = 640;
  r.GraphHeight = 400;
  const auto g = Drawn(r);
  const auto page = Pages(*g)[0];
  int lines = 0, marks = 0, outside = 0;
  std::vector<std::string> texts;
  for (const auto& call : g->Calls()) {
    const Op d = Parse(call.Text);
    EXPECT_NE(d.name, "DrawPicture");
    const bool inGraph = d.numbers.size() >= 2 && d.numbers[0] >= 20 && d.numbers[0] <= 560 && d.numbers[1] >= 80 &&
                         d.numbers[1] <= 404;
    if (d.name == "DrawLine" && inGraph) ++lines;
    if (d.name == "FillOval") {
      ++marks;
      // 12 h of 72 on a 525-pixel axis from 50 and 5 of 20 on a 290-pixel axis up from 310, less the shift of
      // 3: (137.5, 234.5) of the layout, 0.9 times that on the page from (20, 80); 6 pixels wide, 5.4 points.
      EXPECT_EQ(d.numbers, (std::vector<int>{141, 291, 5, 5})) << call.Text;
      EXPECT_EQ(call.ForeColor, RGB(255, 0, 0));
    }
    if ((d.name == "DrawString" || d.name == "DrawRotatedString") && d.numbers[1] < 404 && d.numbers[1] > 80) {
      if (!inGraph) ++outside;
      texts.push_back(d.text);
      EXPECT_EQ(call.TextSize, 11) << call.Text << ": 12 at the scale of 0.9";
    }
  }
  EXPECT_GE(lines, 4 + 3 + 5 + 2 + 10) << "ticks, axis lines and the curve";
  EXPECT_EQ(marks, 1);
  EXPECT_EQ(outside, 0);
  EXPECT_THAT(texts, IsSupersetOf({"0", "1", "2", "3", "20", "10", "Time(day)", "Cp(μg/mL)"}));
  // The axis lines: from (50, 20) down to (50, 310) and across to 575 of the layout, 0.9 times that on the page.
  EXPECT_THAT(g->Lines(), IsSupersetOf({"DrawLine 65 98 65 359", "DrawLine 65 359 538 359"}));
  EXPECT_EQ(BaselineOf(page, " Pharmacokinetic Parameters"), 404);
}

// Overwrite mode: each curve laid over the graph is drawn after it, its marks included, in its own colour and from
// its own schedule, parameters and grid, never from the graph's. The curve of the second dose alone marks no level
// of the first dose; the curve of half the doses marks the level again after its lines.
TEST_F(ReportTest, EachOverlaidCurveIsDrawnFromItsOwnInputOverTheGraph) {
  DMdl::Sch(1) = schedule{2, 0, 0, 500, 0, 0, ""};
  DMdl::Sch(2) = schedule{2, 24, 24, 500, 0, 0, ""};
  DMdl::DosageNumber = 2;
  ASSERT_TRUE(DMdl::SimEnP());
  CommitGraph({.days = 3, .yMax = 20, .yMajorTicks = 4, .firstDose = 1, .lastDose = 2, .unit = DisplayUnits::kMicrogramsPerMl,
               .logScale = false, .plotColor = RGB(0, 0, 255), .markSize = 6, .graphSet = true});
  DMdl::MsrDataNum = 1;
  DMdl::MsrData(1) = Measure{1, 12, 5};
  const Color red = RGB(255, 0, 0), green = RGB(0, 160, 0), black = RGB(0, 0, 0);

  Report r = ScheduleOf(2);
  r.Plot = GraphWindow::CurrentPlotInput(true);
  PlotInput secondDoseOnly = *r.Plot;
  secondDoseOnly.Overwrite = true;
  secondDoseOnly.OverWriteColor = red;
  secondDoseOnly.Grid.firstDose = 2;
  PlotInput halfDoses = *r.Plot;
  halfDoses.Overwrite = true;
  halfDoses.OverWriteColor = green;
  halfDoses.Concentration.Sch(1).Dose = 250;
  halfDoses.Concentration.Sch(2).Dose = 250;
  r.Overlaid = {secondDoseOnly, halfDoses};
  const auto g = Drawn(r);

  // The colours of the marks and of the curves' lines after them, in order: a black line there would be the
  // graph's own curve drawn over the others.
  std::vector<Color> order;
  std::map<Color, std::vector<Op>, bool (*)(const Color&, const Color&)> lines(
      [](const Color& a, const Color& b) { return a.ToRGB24() < b.ToRGB24(); });
  for (const auto& call : g->Calls()) {
    const Op d = Parse(call.Text);
    if (d.name == "FillOval") order.push_back(call.ForeColor);
    if (d.name != "DrawLine" || d.numbers[1] < 80 || d.numbers[1] > 404) continue;
    if (call.ForeColor != red && call.ForeColor != green && (order.empty() || call.ForeColor != black)) continue;
    lines[call.ForeColor].push_back(d);
    if (order.back() != call.ForeColor) order.push_back(call.ForeColor);
  }
  EXPECT_EQ(order, (std::vector<Color>{RGB(0, 0, 255), red, green, RGB(0, 0, 255)}));
  ASSERT_FALSE(lines[red].empty());
  ASSERT_FALSE(lines[green].empty());
  // The second dose at 24 h of 72 on the 525-pixel axis from 50: 225 of the layout, 222.5 on the page. Before it
  // the curve lies on the bottom line (at 310 of the layout, 359 on the page), where it starts.
  for (const Op& d : lines[red])
    for (int end : {0, 2})
      if (d.numbers[end] < 222) {
        EXPECT_EQ(d.numbers[end + 1], 359) << "above 0 before the second dose";
      }
  // Half the doses peak lower: further down the page.
  const auto peak = [](const std::vector<Op>& ops) {
    int top = std::numeric_limits<int>::max();
    for (const Op& d : ops) top = std::min({top, d.numbers[1], d.numbers[3]});
    return top;
  };
  EXPECT_GT(peak(lines[green]), peak(lines[red]) + 40);
}

// A missing picture leaves the graph area empty and the rest where it was.
TEST_F(ReportTest, NoPictureLeavesTheGraphAreaEmpty) {
  const auto page = Pages(*Drawn(ScheduleOf(2)))[0];
  for (const auto& d : page) EXPECT_NE(d.name, "DrawPicture");
  EXPECT_EQ(BaselineOf(page, " Pharmacokinetic Parameters"), 404);
}

TEST_F(ReportTest, ParameterBoxesOfBothModels) {
  using Row = std::array<std::string, 4>;
  const auto rows = [](bool two) {
    std::vector<Row> texts;
    for (const auto& row : ParameterBox(CommittedAs(two))) texts.push_back({row.LeftLabel, row.LeftValue, row.RightLabel, row.RightValue});
    return texts;
  };
  EXPECT_THAT(rows(false), ElementsAre(Row{"Body Weight (kg)", "60", "Vd (L/kg)", "0.70"},
                                       Row{"Clearance (L/hr/kg)", "0.05", "Vd of Total Body(L) ", "42.00"},
                                       Row{"ka (1/hr)", "-", "Bioavailability (F)", "0.0001"},
                                       Row{"kel (1/hr)", "0.0714", "Half-life : t1/2  (hr)", "9.7"}))
      << "ka of 0 as a dash, any other F through Str; kel to four decimals, the half-life to two";

  DMdl::Committed.CompMdl = 1;
  DMdl::Committed.two = {.BWght2 = 55.5, .Clr2 = 0.0123456, .Kab2 = 0.123456789, .VolD2 = 0.25, .BioA2 = 0,
                         .k10 = 0.123456, .k12 = 0.98766, .k21 = 0.00004, .alp = 1.5, .bt = 0.02346};
  EXPECT_THAT(rows(true), ElementsAre(Row{"Body Weight (kg)", "55.5", "K12 (1/hr)", "0.9877"},
                                      Row{"Clearance (L/hr/kg)", "0.0123456", "K21 (1/hr) ", "0"},
                                      Row{"ka (1/hr)", "0.123456789", "α  (1/hr) ", "1.5"},
                                      Row{"ke(k10)  (1/hr)", "0.1235", "β  (1/hr) ", "0.0235"},
                                      Row{"Vc (L/kg)", "0.25", "Bioavailability (F)", "-"}))
      << "ka unrounded through Str, F of 0 as a dash";
  // Values that are not numbers print the marker, never a number.
  DMdl::Committed.two.alp = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(ParameterBox(CommittedAs(true))[2].RightValue, "---");
}

// Four rows and the schedule section 92 below the box top, or five rows and 108 below.
TEST_F(ReportTest, TheBoxSizeMovesTheScheduleSection) {
  for (const bool two : {false, true}) {
    SCOPED_TRACE(two);
    DMdl::Committed.CompMdl = two ? 1 : 0;
    Report r = ScheduleOf(1);
    r.TwoCompartment = two;
    r.Parameters = ParameterBox(CommittedAs(two));
    const auto g = Drawn(r);
    const auto page = Pages(*g)[0];
    const int rows = two ? 5 : 4;
    const int T = 444;
    EXPECT_THAT(g->Lines(), Contains("DrawRect 60 444 420 " + std::to_string(BoxHeight(rows))));
    // Rules between the rows and the three column rules down to the bottom edge.
    int across = 0, down = 0;
    for (const auto& d : page) {
      if (d.name != "DrawLine") continue;
      if (d.numbers[0] == kBoxLeft && d.numbers[2] == kBoxRight) ++across;
      if (d.numbers[1] == T && d.numbers[0] == d.numbers[2]) {
        ++down;
        EXPECT_EQ(d.numbers[3], T + BoxHeight(rows));
      }
    }
    EXPECT_EQ(across, rows - 1);
    EXPECT_EQ(down, 3);
    EXPECT_EQ(BaselineOf(page, two ? "Vc (L/kg)" : "kel (1/hr)"), T + BoxHeight(rows - 1) + kBoxBaselineDrop);
    EXPECT_EQ(BaselineOf(page, "Dosage Schedules for Simulation"), T + (two ? 108 : 92));
    EXPECT_EQ(BaselineOf(page, two ? "Simulation Model  :  2-Compartment Model"
                                   : "Simulation Model  :  1-Compartment Model"),
              436);
  }
}

// A long schedule runs over pages: no row below the page's limit, the headings again at the top of every page,
// every row printed once and in order, and the table closed after its last row.
TEST_F(ReportTest, ALongScheduleRunsOverPagesOnAnyPaper) {
  struct Case {
    const char* paper;
    ReportPage page;
    std::size_t pages;
  };
  for (const Case& c : {Case{"A4 portrait", kA4, 5}, Case{"Letter landscape", ReportPage{720, 572, 792}, 8},
                        Case{"tiny", ReportPage{300, 60, 336}, 257}}) {
    SCOPED_TRACE(c.paper);
    const auto g = Drawn(ScheduleOf(255), c.page);
    const auto pages = Pages(*g);
    ASSERT_EQ(pages.size(), c.pages);
    std::vector<int> all;
    const auto byPage = RowNumbersByPage(*g, kScheduleCentres[0]);
    std::size_t tableStart = 0;
    while (tableStart < pages.size() && BaselineOf(pages[tableStart], "Dosage Schedules for Simulation") < 0)
      ++tableStart;
    ASSERT_LT(tableStart, pages.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
      SCOPED_TRACE(p);
      for (const auto& d : pages[p]) {
        if (d.name == "DrawString" && c.page.Height > 100) {
          EXPECT_LE(d.numbers[1], c.page.Height - kFootMargin) << d.text;
        }
        if (d.name == "DrawString" && d.text == "2024/01/05 08:00") {
          const bool fits = d.numbers[1] <= c.page.Height - kFootMargin;
          // On a page too short for even one row, a row still stands first on a page of its own.
          EXPECT_TRUE(fits || (d.numbers[1] == kContinuedFirstRow && byPage[p].size() == 1));
        }
      }
      if (p > tableStart) {
        EXPECT_EQ(BaselineOf(pages[p], "投与日時"), kContinuedHeadingBaseline);
        EXPECT_EQ(BaselineOf(pages[p], "2024/01/05 08:00"), kContinuedFirstRow);
        const int rule = kContinuedHeadingBaseline + kHeadingRuleDrop;
        EXPECT_EQ((std::vector<int>{kScheduleRuleLeft, rule, kScheduleRuleRight, rule}), pages[p][7].numbers)
            << "the rule under the headings";
      }
      if (p >= tableStart && p + 1 < pages.size()) {
        // The page ends with the rule where the next row would have stood.
        const Op& last = pages[p].back();
        ASSERT_EQ(last.name, "DrawLine");
        EXPECT_EQ(last.numbers[0], kMeasuredRuleLeft);
        EXPECT_EQ(last.numbers[2], kMeasuredRuleRight);
        EXPECT_GT(last.numbers[1], c.page.Height - kFootMargin);
      }
      all.insert(all.end(), byPage[p].begin(), byPage[p].end());
    }
    std::vector<int> expected(255);
    for (int i = 0; i < 255; ++i) expected[std::size_t(i)] = i + 1;
    EXPECT_EQ(all, expected);
    const Op& closing = pages.back().back();
    EXPECT_EQ(closing.name, "DrawLine");
    EXPECT_EQ(closing.numbers[0], kScheduleRuleLeft);
    EXPECT_EQ(closing.numbers[2], kScheduleRuleRight);
    EXPECT_EQ(g->Calls().back().TextSize, kScheduleTextSize);
  }
}

// Below a graph too tall for them on short paper, the parameter section and the schedule's headings begin the
// next page rather than run off the paper; on paper too short even for the graph, the graph shrinks to fit.
TEST_F(ReportTest, ShortPaperMovesTheParameterSectionToTheNextPage) {
  for (const bool two : {false, true}) {
    SCOPED_TRACE(two);
    Report r = ScheduleOf(3);
    r.TwoCompartment = two;
    r.Parameters = ParameterBox(CommittedAs(two));
    r.Graph = NewPicture(640, 400, 32);
    r.GraphWidth = 640;
    r.GraphHeight = 400;
    // A4 landscape: the graph 780 × 468 fills the first page.
    const auto g = Drawn(r, ReportPage{806, 559, 842});
    const auto pages = Pages(*g);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_THAT(g->Lines(), Contains("DrawPicture 20 80 780 468 0 0 640 400 640x400"));
    EXPECT_EQ(BaselineOf(pages[0], " Pharmacokinetic Parameters"), -1);
    const Sections at = PlaceSections(kContinuedHeadingBaseline, two ? 5 : 4);
    EXPECT_EQ(BaselineOf(pages[1], " Pharmacokinetic Parameters"), kContinuedHeadingBaseline);
    EXPECT_THAT(g->Lines(), Contains(RectLine(kBoxLeft, at.boxTop, kBoxRight - kBoxLeft, at.boxHeight)));
    EXPECT_EQ(BaselineOf(pages[1], "2024/01/05 08:00"), at.firstRow);
  }
  // A wide page of little height: the graph is scaled to the height left below its heading.
  Report wide = ScheduleOf(0);
  wide.Graph = NewPicture(640, 400, 32);
  wide.GraphWidth = 640;
  wide.GraphHeight = 400;
  const auto g = Drawn(wide, ReportPage{1000, 300, 1036});
  EXPECT_THAT(g->Lines(), Contains("DrawPicture 20 80 360 216 0 0 640 400 640x400"));
  EXPECT_EQ(Pages(*g).size(), 2u);
}

// The parameter and schedule sections stand where their layout places them, below the graph or at the top of the
// next page: the box as tall as its rows, each label and value inside its own cell, each row's text inside its row.
TEST_F(ReportTest, TheSectionsStandWhereTheirLayoutPlacesThem) {
  RecordingGraphics measure(0, 0);
  measure.TextSize(kTextSize);
  const auto width = [&measure](const std::string& text) { return measure.StringWidth(text); };
  for (const bool two : {false, true}) {
    for (const ReportPage& paper : {kA4, ReportPage{806, 559, 842}}) {
      SCOPED_TRACE(testing::Message() << (two ? "two" : "one") << " compartment(s), height " << paper.Height);
      Report r = ScheduleOf(1);
      r.TwoCompartment = two;
      r.Parameters = ParameterBox(CommittedAs(two));
      const auto pages = Pages(*Drawn(r, paper));
      const std::vector<Op>& page = pages.back();
      const int rows = two ? 5 : 4;
      const Sections at = PlaceSections(BaselineOf(page, " Pharmacokinetic Parameters"), rows);
      ASSERT_GT(at.parameterHeading, 0);
      EXPECT_EQ(at.parameterHeading, pages.size() == 1 ? kGraphTop + 324 : kContinuedHeadingBaseline);
      EXPECT_EQ(BaselineOf(page, "Parameter Set :  "), at.setLine);
      EXPECT_EQ(BaselineOf(page, two ? "Simulation Model  :  2-Compartment Model"
                                     : "Simulation Model  :  1-Compartment Model"),
                at.modelLine);
      EXPECT_EQ(BaselineOf(page, "Dosage Schedules for Simulation"), at.scheduleHeading);
      EXPECT_EQ(BaselineOf(page, "Schedule file :  "), at.fileLine);
      EXPECT_EQ(BaselineOf(page, "投与日時"), at.scheduleHeadings);
      EXPECT_EQ(BaselineOf(page, "2024/01/05 08:00"), at.firstRow);

      // The box, then its texts row by row: left label, left value, right label, right value.
      const auto rect = std::find_if(page.begin(), page.end(), [](const Op& d) { return d.name == "DrawRect"; });
      ASSERT_NE(rect, page.end());
      EXPECT_EQ(rect->numbers, (std::vector<int>{kBoxLeft, at.boxTop, kBoxRight - kBoxLeft, rows * kBoxRowHeight}));
      EXPECT_EQ(at.boxHeight, rows * kBoxRowHeight);
      std::vector<Op> texts;
      for (auto d = rect; d != page.end() && d->text != "Dosage Schedules for Simulation"; ++d)
        if (d->name == "DrawString") texts.push_back(*d);
      ASSERT_EQ(texts.size(), std::size_t(4 * rows));
      const int cells[] = {kBoxLeft, kBoxLeftValue, kBoxMiddle, kBoxRightValue, kBoxRight};
      for (int row = 0; row < rows; ++row) {
        const int top = at.boxTop + row * kBoxRowHeight;
        for (int c = 0; c < 4; ++c) {
          const Op& d = texts[std::size_t(4 * row + c)];
          SCOPED_TRACE(d.text);
          EXPECT_EQ(d.numbers[1], top + kBoxBaselineDrop);
          EXPECT_GT(d.numbers[1], top);
          EXPECT_LE(d.numbers[1], top + kBoxRowHeight);
          EXPECT_GE(d.numbers[0], cells[c]);
          EXPECT_LE(d.numbers[0] + width(d.text), cells[c + 1]);
          if (c % 2 == 0) {
            EXPECT_EQ(d.numbers[0], cells[c] + kBoxLabelInset) << "a label";
          } else {
            EXPECT_NEAR(d.numbers[0] + width(d.text) / 2, (cells[c] + cells[c + 1]) / 2.0, 1) << "a value";
          }
        }
      }
    }
  }
}

// The foot margin is where a page stops: the parameter section stays below the graph while the schedule's first
// row fits above the margin and moves to the next page one unit later; so does a schedule row; the measured
// section keeps its own room; a continued page holds the rows from its first one down to the margin.
TEST_F(ReportTest, TheFootMarginIsWhereAPageStops) {
  // Below a graph 0.9 of the layout's size the parameter heading stands on the graph's bottom edge.
  const int firstRow = PlaceSections(kGraphTop + 324, 4).firstRow;
  const int lastRow = firstRow;  // one schedule row
  const int measuredHeading = lastRow + kMeasuredGap;
  struct Case {
    const char* what;
    int height;
    int scheduleRows;
    bool measured;
    const char* text;      // found on the last page
    std::size_t pages;
    int baseline;          // of that text
  };
  for (const Case& c : {
           Case{"sections fit", firstRow + kFootMargin, 1, false, " Pharmacokinetic Parameters", 1, kGraphTop + 324},
           Case{"sections move", firstRow + kFootMargin - 1, 1, false, " Pharmacokinetic Parameters", 2,
                kContinuedHeadingBaseline},
           Case{"second row moves", firstRow + kFootMargin, 2, false, "2", 2, kContinuedFirstRow},
           Case{"second row fits", firstRow + kRowPitch + kFootMargin, 2, false, "2", 1, firstRow + kRowPitch},
           Case{"measured fits", measuredHeading + kMeasuredRoom, 1, true,
                "Measured conc'n Data and Estimated conc'n Data", 1, measuredHeading},
           Case{"measured moves", measuredHeading + kMeasuredRoom - 1, 1, true,
                "Measured conc'n Data and Estimated conc'n Data", 2, kContinuedHeadingBaseline},
       }) {
    SCOPED_TRACE(c.what);
    const auto pages = Pages(*Drawn(ScheduleOf(c.scheduleRows, c.measured, 1), ReportPage{559, c.height, 595}));
    ASSERT_EQ(pages.size(), c.pages);
    EXPECT_EQ(BaselineOf(pages.back(), c.text), c.baseline);
  }

  // A long schedule on A4: every page between the first and the last holds the same rows, from the continued
  // page's first row down to the foot margin.
  const auto g = Drawn(ScheduleOf(255));
  const auto byPage = RowNumbersByPage(*g, kScheduleCentres[0]);
  ASSERT_GE(byPage.size(), 3u);
  const std::size_t perPage = std::size_t((kA4.Height - kFootMargin - kContinuedFirstRow) / kRowPitch + 1);
  for (std::size_t p = 1; p + 1 < byPage.size(); ++p) EXPECT_EQ(byPage[p].size(), perPage) << p;
}

// An empty schedule prints its headings and their rule, and the measured section follows 32 below them.
TEST_F(ReportTest, AnEmptySchedulePrintsItsHeadings) {
  const auto g = Drawn(ScheduleOf(0, true, 1));
  const auto pages = Pages(*g);
  ASSERT_EQ(pages.size(), 1u);
  const int headings = 568;
  EXPECT_EQ(BaselineOf(pages[0], "注入時間 (hr)"), headings);
  int rules = 0;
  for (const auto& d : pages[0])
    rules += d.name == "DrawLine" && d.numbers[0] == kScheduleRuleLeft && d.numbers[2] == kScheduleRuleRight;
  EXPECT_EQ(rules, 1) << "the headings' rule closes the empty table";
  EXPECT_EQ(BaselineOf(pages[0], "Measured conc'n Data and Estimated conc'n Data"), headings + kMeasuredGap);
  EXPECT_EQ(BaselineOf(pages[0], "9.800"), headings + kMeasuredGap + kLineStep + kFirstRowDrop);
  EXPECT_EQ(BaselineOf(pages[0], "0.700"), -1) << "the difference is not printed";
}

// The measured section starts 32 below the last schedule row, or at the top of a new page when it would start
// below Height − 80; its rows break like the schedule's, its title is not repeated.
TEST_F(ReportTest, TheMeasuredSectionAndItsBreaks) {
  // 13 rows end at baseline 584 + 12 × 12 = 728; the section would start at 760 > 806 − 80.
  {
    const auto pages = Pages(*Drawn(ScheduleOf(13, true, 2)));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(BaselineOf(pages[0], "Measured conc'n Data and Estimated conc'n Data"), -1);
    const int headings = kContinuedHeadingBaseline + kLineStep, second = headings + kFirstRowDrop + kRowPitch;
    EXPECT_EQ(BaselineOf(pages[1], "Measured conc'n Data and Estimated conc'n Data"), kContinuedHeadingBaseline);
    EXPECT_EQ(BaselineOf(pages[1], "データ番号"), headings);
    EXPECT_EQ(BaselineOf(pages[1], "9.800"), headings + kFirstRowDrop);
    EXPECT_EQ(pages[1].back().numbers, (std::vector<int>{kMeasuredRuleLeft, second + kLastRuleDrop,
                                                         kMeasuredRuleRight, second + kLastRuleDrop}));
  }
  // 10 rows end at 692; the section starts at 724 on the same page and its rows go over.
  {
    const auto g = Drawn(ScheduleOf(10, true, 100));
    const auto pages = Pages(*g);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(BaselineOf(pages[0], "Measured conc'n Data and Estimated conc'n Data"), 724);
    EXPECT_EQ(BaselineOf(pages[0], "推定値"), 740);
    EXPECT_EQ(BaselineOf(pages[0], "9.800"), 756);
    for (std::size_t p = 1; p < pages.size(); ++p) {
      EXPECT_EQ(BaselineOf(pages[p], "Measured conc'n Data and Estimated conc'n Data"), -1);
      EXPECT_EQ(BaselineOf(pages[p], "推定値"), kContinuedHeadingBaseline);
      EXPECT_EQ(BaselineOf(pages[p], "9.800"), kContinuedFirstRow);
    }
    int rows = 0;
    for (const auto& page : pages) for (const auto& t : Texts(page)) rows += t == "9.800";
    EXPECT_EQ(rows, 100);
    EXPECT_EQ(pages.back().back().numbers[0], kMeasuredRuleLeft);
    EXPECT_EQ(g->Calls().back().TextSize, kTextSize);
  }
  // With measured data counted but no rows to print, the section shows its headings alone.
  const auto pages = Pages(*Drawn(ScheduleOf(1, true, 0)));
  EXPECT_EQ(BaselineOf(pages[0], "データ番号"), 632);
  // Without measured data the report ends with the schedule's closing rule.
  EXPECT_EQ(Pages(*Drawn(ScheduleOf(1))).back().back().numbers,
            (std::vector<int>{kScheduleRuleLeft, 588, kScheduleRuleRight, 588}));
}

// ---------------------------------------------------------------- gathering

// With no data window the file's name is empty and the tables come from the model; none is built.
TEST_F(ReportTest, WithoutADataWindowTheTablesComeFromTheModel) {
  ASSERT_EQ(DataWindow::Existing(), nullptr);
  DMdl::Sch(1) = schedule{1, 0, 0, 200, 0, 0, "2024/01/05 08:00"};
  DMdl::Sch(2) = schedule{3, 12, 12, 0, 500, 1.5, "2024/01/05 20:00"};
  DMdl::DosageNumber = 2;
  DMdl::MsrData(1) = Measure{2, 3.5, 12.25};
  DMdl::MsrData(2) = Measure{5, 1, 2};
  DMdl::MsrDataNum = 2;
  const std::vector<KeptEstimate> estimates{{DMdl::MsrData(1), 10.1234},
                                            {DMdl::MsrData(2), std::numeric_limits<double>::quiet_NaN()}};
  const Report r = GatherReport(nullptr, 640, 400, estimates);
  EXPECT_EQ(DataWindow::Existing(), nullptr);
  EXPECT_EQ(r.SetName, "");
  EXPECT_EQ(r.ScheduleFile, "");
  const std::string oral = DMdl::RouteName(DMdl::Route::Oral), infusion = DMdl::RouteName(DMdl::Route::Infusion);
  EXPECT_EQ(r.Schedule, Doses({{"1", "2024/01/05 08:00", oral, "0", "200", "0", "0"},
                                {"2", "2024/01/05 20:00", infusion, "12", "0", "500", "1.5"}}));
  EXPECT_TRUE(r.MeasuredSection);
  EXPECT_EQ(r.Measured, Samples({{"1", "2", "3.5", "12.25", "10.123"}, {"2", "5", "1", "2", "---"}}));

  // Before a commit for these data the model's parameters and estimates may be another document's: none printed.
  DMdl::PKSetFlag = false;
  const Report uncommitted = GatherReport(nullptr, 640, 400, estimates);
  EXPECT_EQ(uncommitted.Measured, Samples({{"1", "2", "3.5", "12.25", ""}, {"2", "5", "1", "2", ""}}));
  ASSERT_EQ(uncommitted.Parameters.size(), 4u);
  for (const Report::BoxRow& row : uncommitted.Parameters) {
    EXPECT_EQ(row.LeftValue, "-") << row.LeftLabel;
    EXPECT_EQ(row.RightValue, "-") << row.RightLabel;
  }
}

// With a data window the file's name and the cells are its own; a list shorter than the model's count is read to its
// end. The estimate column is never the list's: it is the graph's kept copy, of which there is none here.
TEST_F(ReportTest, WithADataWindowItsListsArePrintedNeverPastTheirRows) {
  DataWindow& data = *DataWindow::ImplicitInstance();
  DMdl::PKSetFlag = true;  // committed for the window's data
  for (int compMdl : {0, 1}) {
    SCOPED_TRACE(compMdl);
    DMdl::Committed.CompMdl = compMdl;
    data.Parameters.SetNameField1->SetText("一");
    data.Parameters.SetNameField2->SetText("二");
    data.SchFName[0]->SetText("patient.dxs");
    data.Schedule.ScheduleListBox->DeleteAllRows();
    for (int i = 0; i < 2; ++i) {
      data.Schedule.ScheduleListBox->AddRow(Str(i + 1));
      for (int c = 1; c <= 6; ++c) data.Schedule.ScheduleListBox->SetCell(i, c, "s" + Str(i) + Str(c));
    }
    data.Measured.MeasuredDataList->DeleteAllRows();
    data.Measured.MeasuredDataList->AddRow("1");
    for (int c = 1; c <= 5; ++c) data.Measured.MeasuredDataList->SetCell(0, c, "m" + Str(c));
    DMdl::DosageNumber = 5;
    DMdl::MsrDataNum = 3;
    // The set's name is the one committed with the values, never the page's name field.
    DMdl::CommittedName = compMdl ? "T" : "A";
    const Report r = GatherReport(nullptr, 640, 400);
    EXPECT_EQ(r.SetName, compMdl ? "T" : "A");
    EXPECT_EQ(r.ScheduleFile, "patient.dxs");
    EXPECT_EQ(r.Schedule, Doses({{"1", "s01", "s02", "s03", "s04", "s05", "s06"},
                                 {"2", "s11", "s12", "s13", "s14", "s15", "s16"}}));
    EXPECT_EQ(r.Measured, Samples({{"1", "m1", "m2", "m3", "", ""}}));
    EXPECT_EQ(r.Parameters.size(), compMdl ? 5u : 4u);
  }
}

// Each printed sample takes the estimate kept for a sample like it, with a data window or without: the one copy of
// the last redraw's estimates, however the list's rows stand now and whatever its estimate cells hold.
TEST_F(ReportTest, EachSampleIsPrintedWithTheEstimateKeptForIt) {
  const Measure trough{1, 11.5, 4}, peak{2, 1, 20}, unseen{2, 3, 9};
  const std::vector<KeptEstimate> kept{{trough, 3.25}, {peak, 18.5}};
  const auto samplesInTheModel = [&] {
    DMdl::PKSetFlag = true;
    DMdl::MsrData(1) = peak;
    DMdl::MsrData(2) = unseen;
    DMdl::MsrData(3) = trough;
    DMdl::MsrDataNum = 3;
  };
  samplesInTheModel();
  EXPECT_EQ(GatherReport(nullptr, 640, 400, kept).Measured,
            Samples({{"1", "2", "1", "20", "18.500"}, {"2", "2", "3", "9", ""}, {"3", "1", "11.5", "4", "3.250"}}));

  // The list shows the samples in another order, the trough typed with other digits, and estimate cells of its own.
  Listbox& list = *DataWindow::ImplicitInstance()->Measured.MeasuredDataList;
  samplesInTheModel();
  list.DeleteAllRows();
  const std::vector<ListRowValues::Cells> shown = {
      {"1", "1", "11.50", "4.0", "9.999", "1"}, {"2", "2", "3", "9", "8.888", "2"}, {"3", "2", "1", "20", "7.777", "3"}};
  for (int r = 0; r < int(shown.size()); ++r) {
    list.AddRow(shown[std::size_t(r)][0]);
    for (int c = 1; c < 6; ++c) list.SetCell(r, c, shown[std::size_t(r)][std::size_t(c)]);
  }
  EXPECT_EQ(GatherReport(nullptr, 640, 400, kept).Measured,
            Samples({{"1", "1", "11.50", "4.0", "3.250"}, {"2", "2", "3", "9", ""}, {"3", "2", "1", "20", "18.500"}}));
}

// ---------------------------------------------------------------- the print command

namespace {
class PrintCommandTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    Printer::SetOutputFileForTests(pdf);
  }
  void TearDown() override {
    Printer::SetOutputFileForTests("");
    ReportTest::TearDown();
  }
  static QByteArray Contents(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static int PageCount(const QByteArray& bytes) {
    int pages = 0;
    for (qsizetype at = bytes.indexOf("/Type /Page"); at >= 0; at = bytes.indexOf("/Type /Page", at + 1))
      if (bytes.mid(at + 11, 1) != "s") ++pages;
    return pages;
  }
  static void LongSchedule(int rows) {
    for (int k = 1; k <= rows; ++k) DMdl::Sch(k) = schedule{1, 12.0 * (k - 1), k == 1 ? 0.0 : 12.0, 200, 0, 0, "-- --"};
    DMdl::DosageNumber = rows;
    DMdl::SimEnP();
  }

  TempFolder out;
  std::string pdf = out.File("report.pdf");
};
}  // namespace

// Cancelling either dialog ends quietly: nothing printed, no message, the kept page setup as it was.
TEST_F(PrintCommandTest, CancelledDialogsChangeNothing) {
  GraphWindow& g = ShownGraph();
  Harness::ConfirmDialog([](PrinterSetup& s) { s.Landscape(true); });
  g.PrinterSetUp();
  const std::string kept = g.PageSetupStr;
  Harness::CancelDialog();
  g.PrinterSetUp();
  EXPECT_EQ(g.PageSetupStr, kept);
  const auto picture = g.OffBuff;
  Harness::CancelDialog();
  EXPECT_FALSE(g.PrintData());
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_EQ(g.OffBuff, picture) << "no redraw for a cancelled print";
  EXPECT_TRUE(Shown("AlartWindow").empty());
  EXPECT_THAT(TakeSteps(), Not(Contains("GraphXY")));
}

// A job that cannot be started, or whose file fails at its end, is reported and never taken as printed; an
// earlier report stays as it was.
TEST_F(PrintCommandTest, AFailedJobIsReported) {
  GraphWindow& g = ShownGraph();
  LongSchedule(40);
  Harness::ConfirmDialog();
  ASSERT_TRUE(g.PrintData());
  const QByteArray before = Contents(pdf);
  ASSERT_TRUE(before.startsWith("%PDF"));
  {
    FileSizeLimit limit(before.size() / 2);
    Harness::ConfirmDialog();
    Harness::PressButton("AlartWindow", "OKButton");
    EXPECT_FALSE(g.PrintData());
  }
  EXPECT_EQ(Contents(pdf), before);
  Printer::SetOutputFileForTests(out.File("no such folder/report.pdf"));
  Harness::ConfirmDialog();
  Harness::PressButton("AlartWindow", "OKButton");
  EXPECT_FALSE(g.PrintData());
  EXPECT_EQ(Shown("AlartWindow"), (std::vector<std::string>{kPrintFailed, kPrintFailed}));
}

// The layout takes the paper the printer dialog ended on: a schedule that fits two A4 portrait pages needs three
// when the user turns the paper in the dialog; the kept page setup starts the dialog.
TEST_F(PrintCommandTest, ThePaperChosenInThePrinterDialogLaysOutTheReport) {
  GraphWindow& g = ShownGraph();
  LongSchedule(60);
  Harness::ConfirmDialog();
  ASSERT_TRUE(g.PrintData());
  EXPECT_EQ(PageCount(Contents(pdf)), 2);

  Harness::ConfirmDialog([](PrinterSetup& s) { s.Landscape(true); });
  ASSERT_TRUE(g.PrintData());
  EXPECT_EQ(PageCount(Contents(pdf)), 3);

  Harness::ConfirmDialog([](PrinterSetup& s) { s.Landscape(true); });
  g.PrinterSetUp();
  Harness::ConfirmDialog([](PrinterSetup& s) { EXPECT_TRUE(s.Landscape()); });
  ASSERT_TRUE(g.PrintData());
  EXPECT_EQ(PageCount(Contents(pdf)), 3);
  EXPECT_TRUE(Shown("AlartWindow").empty());
}

// The report shows the graph of the present state: after another document was opened (the graph and parameters
// not set again) the graph area is blank, not the earlier document's curve; in overwrite mode the kept picture
// with its gathered curves stays as it is.
TEST_F(PrintCommandTest, TheGraphAreaShowsThePresentStateOnly) {
  GraphWindow& g = ShownGraph();
  const auto blank = [](Picture& p) {
    RGBSurface surface = p.RGBSurface();
    for (int y = 0; y < p.Height(); y += 2)
      for (int x = 0; x < p.Width(); x += 2)
        if (surface.Pixel(x, y) != RGB(255, 255, 255)) return false;
    return true;
  };
  // A drawn graph of one document.
  LongSchedule(2);
  DMdl::GraphSetFlag = true;
  DMdl::PKSetFlag = true;
  CommitGraph({.days = 1, .yMax = 10, .firstDose = 1, .lastDose = 2});
  g.ParameterScanGraph();
  ASSERT_FALSE(blank(*g.OffBuff));

  // Another document opened: its flags are clear until the user sets the graph again.
  DMdl::GraphSetFlag = false;
  DMdl::PKSetFlag = false;
  LongSchedule(3);
  Harness::ConfirmDialog();
  ASSERT_TRUE(g.PrintData());
  EXPECT_TRUE(blank(*g.OffBuff));

  // Overwrite mode keeps its picture.
  DMdl::OverWriteFlag = true;
  g.OffBuff->Graphics().DrawLine(100, 100, 200, 200);
  const auto kept = g.OffBuff;
  Harness::ConfirmDialog();
  ASSERT_TRUE(g.PrintData());
  EXPECT_EQ(g.OffBuff, kept);
  EXPECT_FALSE(blank(*kept));
}

// On paper the graph is drawing, not a picture, in either mode: outside overwrite mode, and in it with two curves
// laid over the graph in their own colours, the PDF holds no image at all.
TEST_F(PrintCommandTest, ThePrintedGraphIsDrawingInEitherMode) {
  GraphWindow& g = ShownGraph();
  LongSchedule(2);
  DMdl::GraphSetFlag = true;
  DMdl::PKSetFlag = true;
  CommitGraph({.days = 2, .yMax = 10, .firstDose = 1, .lastDose = 2, .unit = DisplayUnits::kMicrogramsPerMl, .xTitle = "Time(day)",
               .yTitle = "Cp"});
  g.ParameterScanGraph();

  Harness::ConfirmDialog();
  ASSERT_TRUE(g.PrintData());
  QByteArray bytes = Contents(pdf);
  ASSERT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_FALSE(bytes.contains("/Subtype /Image")) << "the graph went in as a picture";

  DMdl::OverWriteFlag = true;
  for (const Color colour : {RGB(0, 153, 153), RGB(200, 0, 0)}) {
    ModuleGW::OverWriteColor = colour;
    DMdl::Committed.one.Vd /= 2;
    DovixMain::ImplicitInstance()->Show();
    g.Show();
  }
  ASSERT_EQ(g.PrintedReport().Overlaid.size(), 2u);
  Harness::ConfirmDialog();
  ASSERT_TRUE(g.PrintData());
  bytes = Contents(pdf);
  ASSERT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_FALSE(bytes.contains("/Subtype /Image")) << "the overlaid curves went in as a picture";
  DMdl::OverWriteFlag = false;
}
