#pragma once
// Report: the printed report as a plain value (the graph, the parameter box, the two tables' texts), gathered from
// the model and the open windows first, then drawn page by page onto any drawing context. Drawing reads no window
// and builds none; the graph drawn by the plot routine takes its curves and points from the plot inputs that drew
// it on screen.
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
  // grid and colour.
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

// Where the report's tables stand, in the page's units: the two tables' column centres (the row number's first,
// then those of the cells printed) and the rules' spans, and how a table runs on over its pages.
namespace ReportLayout {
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
// stand again at the top.
inline constexpr int kFootMargin = 24;
inline constexpr int kContinuedHeadingBaseline = 30;
}  // namespace ReportLayout

// The page a report is laid out on: the printable area and the whole page's width, in the context's units.
struct ReportPage {
  int Width = 0;
  int Height = 0;
  int PageWidth = 0;
};

// The parameter box of a set's model, four rows for one compartment, five for two.
std::vector<Report::BoxRow> ParameterBox(const DMdl::ParameterSet& set);

// The report of the current state, the graph given. The names and the tables come from the open data window; with
// none open the names are empty and the tables are written from the model. No list is read past its rows. Until
// parameters are committed for the data (DMdl::PKSetFlag) every box value prints "-" and no estimate is printed.
Report GatherReport(std::shared_ptr<Picture> graph, int graphWidth, int graphHeight);

// Draws the report onto g, starting on its current page and going on to new pages as the tables need (and, below a
// tall graph on short paper, for the parameter section). Nothing is drawn below the page's height.
void DrawReport(Graphics& g, const Report& report, const ReportPage& page);
