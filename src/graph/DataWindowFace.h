#pragma once
// DataWindowFace: what the graph window, its scans and the report ask of the data window. The data window stands
// above the graph (its pages tell the graph what changed through the graph window's entries), so the graph does not
// include it: the window implements this face, and the graph reaches the open one through DataWindowReach. Reaching
// never builds a data window: with none open the callers take what they need from the model. The one exception is
// the parameter scan's copy-back, which is asked for to fill the parameter page and opens a data window to do so.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Estimates.h"
#include "model/ScheduleRows.h"
#include "model/ScanRow.h"


class DataWindowFace {
 public:
  // The row chosen in the graph-settings page's log-axis minimum popup; none while none is chosen.
  virtual std::optional<int> LogMinimumIndex() const = 0;
  // The estimates and differences beside their rows of the measured list, and the sum of squares; with no result
  // every estimate and the sum are cleared.
  virtual void ShowEstimates(const std::optional<Estimates::SampleEstimates>& result) = 0;
  // The lists' first rows, at most `rows` and never past the rows a list has, and the schedule file's name shown
  // on the pages: for the printed report.
  virtual std::vector<DMdl::ScheduleRow> ScheduleRows(int rows) const = 0;
  virtual std::vector<DMdl::MeasuredRow> MeasuredRows(int rows) const = 0;
  virtual std::string ShownFileName() const = 0;
  // The parameter page's field behind a row of the parameter scan, read, or written as the user would type it (the
  // page recomputes from it).
  virtual std::string ParameterText(Scan::Row row) const = 0;
  virtual void SetParameterText(Scan::Row row, const std::string& text) = 0;
  // The set-name field of a model's page given the committed set's heading (DMdl::SetHeading): after a copy-back of
  // values the scan stepped, the page shows them under the name they were committed under, marked, never under a
  // stored set's bare name nor under a set the page showed since.
  virtual void ShowCommittedHeading(bool twoCompartment) = 0;
  // The committed set changed (a commit, a parameter-scan step): the graph-settings page's estimated peak is found
  // again from it.
  virtual void RenewPeak() = 0;

 protected:
  ~DataWindowFace() = default;
};

// How the graph finds the data window, installed where the program starts (InstallWindowHooks, core/Startup.h):
// the copy-back may build the first data window of a run. In the form of every such registry
// (dialogs/InstalledHooks.h).
namespace DataWindowReach {

struct Hooks {
  // The data window that is open, shown or hidden, or null; never builds one.
  std::function<DataWindowFace*()> Open;
  // The open data window, or a new one opened: for the copy-back alone.
  std::function<DataWindowFace*()> OpenOrNew;
};
void Install(Hooks hooks);

// The installed hooks' answers; null while nothing is installed.
DataWindowFace* Open();
DataWindowFace* OpenOrNew();

}  // namespace DataWindowReach
