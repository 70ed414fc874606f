#pragma once
// Report: the printed report as a plain value (the graph, the parameter box, the two tables' texts), gathered from
// the model and the open windows first, then drawn page by page onto any drawing context. Drawing reads no window
// and builds none; the graph drawn by the plot routine takes its curves and points from the plot inputs that drew
// it on screen.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graph/Plot.h"
#include "model/DMdl.h"
#include "model/ScheduleRows.h"

class Graphics;
class Picture;

struct Report {
  // The graph drawn on the page by the plot routine, at the page's own resolution; when there is none, the picture
  // below is printed instead.
  std::optional<PlotInput> Plot;
  // Overwrite mode: the curves laid over that graph, in the order drawn, each from its own schedule, parameters,
  // grid and colour, with its own levels marked.
  std::vector<PlotInput> Overlaid;
  // The graph, scaled into the graph area from the source rectangle 0, 0, GraphWidth, GraphHeight (the canvas);
  // null leaves the area empty.
  std::shared_ptr<Picture> Graph;
  int GraphWidth = 0;
  int GraphHeight = 0;

  bool TwoCompartment = false;
  std::string SetName;
  std::string ScheduleFile;

  // One row of the ruled parameter box: a label and its value on each side.
  struct BoxRow {
    std::string LeftLabel, LeftValue, RightLabel, RightValue;
  };
  std::vector<BoxRow> Parameters;

  // The schedule's rows; the table prints its own row numbers, then the date and time, route, interval, dose,
  // infusion rate and infusion time.
  std::vector<DMdl::ScheduleRow> Schedule;
  // Whether the measured section is printed at all (there are measured samples), and its rows; the table prints
  // its own row numbers, then the dose number, the hours after that dose, the measured and the estimated
  // concentration, but no difference.
  bool MeasuredSection = false;
  std::vector<DMdl::MeasuredRow> Measured;
};

// Where the report's parts stand, in the page's units; a y is a text's baseline unless said otherwise.
namespace ReportLayout {
// The text sizes: the title; the report's lines, the parameter box and the measured table; the schedule table.
inline constexpr int kTitleSize = 16, kTextSize = 10, kScheduleTextSize = 8;

// The header block: the title, centred on the page, and the graph's heading; then the graph, laid out as on a
// canvas of the layout's size and scaled to the page.
inline constexpr int kTitleBaseline = 40;
inline constexpr int kGraphHeadingBaseline = 75;
inline constexpr int kGraphLeft = 20, kGraphTop = 80;
inline constexpr int kGraphLayoutWidth = 600, kGraphLayoutHeight = 360;

// A section's heading, and the lines written under it one step apart.
inline constexpr int kHeadingLeft = 30;
inline constexpr int kLineLeft = 70;
inline constexpr int kLineStep = 16;

// The parameter box: each row has a label cell and a value cell on either side, the rules between them; a label
// stands a little in from its cell's left edge and a value is centred in its cell.
inline constexpr int kBoxLeft = 60, kBoxLeftValue = 180, kBoxMiddle = 260, kBoxRightValue = 400, kBoxRight = 480;
inline constexpr int kBoxLabelInset = 10;
inline constexpr int kBoxRowHeight = 16;
inline constexpr int kBoxBaselineDrop = 12;  // a row's baseline below the row's top
constexpr int BoxHeight(int rows) { return kBoxRowHeight * rows; }

// The sections below the graph: the parameter section's heading stands on the graph's bottom edge and the box's
// top this far below it; the schedule section's heading this far below the box's bottom edge; the measured
// section's heading this far below the schedule's last row.
inline constexpr int kBoxDrop = 40;
inline constexpr int kScheduleGap = 28;
inline constexpr int kMeasuredGap = 32;
// A measured section whose heading would come lower than this above the page's foot begins the next page.
inline constexpr int kMeasuredRoom = 80;

// The tables' column centres (the row number's first, then those of the cells printed) and the rules' spans.
inline constexpr std::array<int, 7> kScheduleCentres = {50, 120, 200, 260, 330, 410, 490};
inline constexpr std::array<int, 5> kMeasuredCentres = {80, 140, 220, 290, 370};
// The rule under the schedule's headings and under its last row, and where a full page of it ends.
inline constexpr int kScheduleRuleLeft = 30, kScheduleRuleRight = 520;
// Every rule of the measured table, and where a full page of either table ends.
inline constexpr int kMeasuredRuleLeft = 45, kMeasuredRuleRight = 490;
// The headings' rule and the first row, below the headings' baseline; the distance from one row's baseline to the
// next; the rule below the last row.
inline constexpr int kHeadingRuleDrop = 4;
inline constexpr int kFirstRowDrop = 16;
inline constexpr int kRowPitch = 12;
inline constexpr int kLastRuleDrop = 4;
// A row whose baseline would come lower than this above the page's foot begins the next page, where the headings
// (and a section moved there, its own heading) stand again at the top.
inline constexpr int kFootMargin = 24;
inline constexpr int kContinuedHeadingBaseline = 30;

// The parameter and schedule sections, placed from the parameter heading's baseline and the box's rows. They stay
// together down to the schedule's first row, which must fit above the foot margin.
struct Sections {
  int parameterHeading, setLine, modelLine, boxTop, boxHeight, scheduleHeading, fileLine, scheduleHeadings,
      firstRow;
};
constexpr Sections PlaceSections(int parameterHeading, int boxRows) {
  Sections s{};
  s.parameterHeading = parameterHeading;
  s.setLine = parameterHeading + kLineStep;
  s.modelLine = s.setLine + kLineStep;
  s.boxTop = parameterHeading + kBoxDrop;
  s.boxHeight = BoxHeight(boxRows);
  s.scheduleHeading = s.boxTop + s.boxHeight + kScheduleGap;
  s.fileLine = s.scheduleHeading + kLineStep;
  s.scheduleHeadings = s.fileLine + kLineStep;
  s.firstRow = s.scheduleHeadings + kFirstRowDrop;
  return s;
}
}  // namespace ReportLayout

// The page a report is laid out on: the printable area and the whole page's width, in the context's units.
struct ReportPage {
  int Width = 0;
  int Height = 0;
  int PageWidth = 0;
};

// The parameter box of a set's model, four rows for one compartment, five for two.
std::vector<Report::BoxRow> ParameterBox(const DMdl::ParameterSet& set);

// The estimate of a measured sample as a redraw made it, kept beside the sample it was made for: display unit, not a
// number for a sample on no dose of the schedule.
struct KeptEstimate {
  Measure sample;
  double estimate = 0;
};

// The report of the current state, the graph given. The set's name is the one committed with its values
// (DMdl::SetHeading), with a data window or without. The schedule file's name and the tables come from the open
// data window (asked through DataWindowFace.h); with none open the file's name is empty and the tables are written
// from the model. No list
// is read past its rows. Each sample's estimate is the one kept in `estimates` (GraphWindow::Estimated) for a
// sample like it, whichever table the sample comes from; a sample with none kept prints none. Until parameters are
// committed for the data (DMdl::PKSetFlag) every box value prints "-" and no estimate is printed.
Report GatherReport(std::shared_ptr<Picture> graph, int graphWidth, int graphHeight,
                    const std::vector<KeptEstimate>& estimates = {});

// Draws the report onto g, starting on its current page and going on to new pages as the tables need (and, below a
// tall graph on short paper, for the parameter section). Nothing is drawn below the page's height.
void DrawReport(Graphics& g, const Report& report, const ReportPage& page);
