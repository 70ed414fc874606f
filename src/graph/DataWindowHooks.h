#pragma once
// DataWindowHooks: what the graph window, its scans and the report ask of the data window. The data window stands
// above the graph (its pages tell the graph what changed through the graph window's entries), so the graph does not
// include it: the data window's code installs these hooks as the program starts. Each finds the data window that is
// open, shown or hidden, and never builds one: with none open the graph, the scans and the report take what they
// need from the model. The one exception is the parameter scan's copy-back, which is asked for to fill the
// parameter page and opens a data window to do so.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Estimates.h"
#include "model/ScheduleRows.h"

namespace Scan {
enum class Row;
}

namespace DataWindowHooks {

struct Hooks {
  // Whether a data window is open.
  std::function<bool()> IsOpen;
  // The row chosen in the graph-settings page's log-axis minimum popup.
  std::function<std::optional<int>()> LogMinimumIndex;
  // The text of the set-name field of a model's page.
  std::function<std::string(bool twoCompartment)> SetName;
  // The estimates and differences beside their rows of the measured list, and the sum of squares; with no result
  // every estimate and the sum are cleared.
  std::function<void(const std::optional<Estimates::SampleEstimates>&)> ShowEstimates;
  // The lists' first rows, at most `rows` and never past the rows a list has, and the schedule file's name shown
  // on the pages: for the printed report.
  std::function<std::vector<DMdl::ScheduleRow>(int rows)> ScheduleRows;
  std::function<std::vector<DMdl::MeasuredRow>(int rows)> MeasuredRows;
  std::function<std::string()> ShownFileName;
  // The parameter page's field behind a row of the parameter scan, as the page shows it.
  std::function<std::string(Scan::Row row)> ParameterText;
  // The copy-back: writes that field as the user would type it (the page recomputes from it), opening a data
  // window when none is open.
  std::function<void(Scan::Row row, const std::string& text)> SetParameterText;
  // The committed set changed (a commit, a parameter-scan step): the graph-settings page's estimated peak is found
  // again from it.
  std::function<void()> RenewPeak;
};
void SetHooks(Hooks hooks);

// The installed hooks' operations. With no data window open: not open, no log-axis minimum, empty texts and rows,
// nothing shown; the copy-back opens one. With no hooks installed the same, but the copy-back writes nothing.
bool IsOpen();
std::optional<int> LogMinimumIndex();
std::string SetName(bool twoCompartment);
void ShowEstimates(const std::optional<Estimates::SampleEstimates>& result);
std::vector<DMdl::ScheduleRow> ScheduleRows(int rows);
std::vector<DMdl::MeasuredRow> MeasuredRows(int rows);
std::string ShownFileName();
std::string ParameterText(Scan::Row row);
void SetParameterText(Scan::Row row, const std::string& text);
void RenewPeak();

}  // namespace DataWindowHooks
