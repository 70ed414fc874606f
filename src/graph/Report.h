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
