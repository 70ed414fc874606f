// Times one step of the parameter scan as the user meets it: the data window open on the graph settings' page, the
// graph drawn with its measured samples, the concentration scan running with a read-out, and an arrow clicked. The
// step does all a click does: the model's values, the fields, the whole graph rebuilt, the estimates beside the
// measured list, the read-out and the page's peak renewed. On the largest weekly schedules (255 doses a week
// apart) and on 255 two-compartment infusions of 10 mg/hr for 10^6 h each, an hour apart, whose axis holds some
// 41,700 days. The counter "of_frame" is the main thread's CPU time for a step as a fraction of one 60 Hz frame
// (16.7 ms): below 1, the curve follows the arrow without a dropped frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "ThreadClock.h"
#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "model/Estimates.h"
#include "model/ModuleGW.h"
#include "model/Scan.h"

namespace {
constexpr double kFrameSeconds = 1.0 / 60;

enum class Case { Weekly1, Weekly2, Overlapping1, Overlapping2 };

bool TwoCompartments(Case c) { return c == Case::Weekly2 || c == Case::Overlapping2; }
bool Overlapping(Case c) { return c == Case::Overlapping1 || c == Case::Overlapping2; }

// An empty parameter-set file for the data window to open on, removed at the end.
class ParameterFile {
 public:
  ParameterFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dovix-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    path_ = folder_ + "/ParameterSet";
    std::ofstream(path_, std::ios::binary) << "0\n";
  }
  ~ParameterFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string folder_, path_;
};

// Both sets committed, the drawn model's last, as the parameter page's set button leaves them; the schedule, the
// samples and the graph settings as the data window's pages and 設定 leave them.
void LoadCase(Case c) {
  DMdl::PKSetFlag = true;
  DMdl::GraphSetFlag = true;
  DMdl::OneCompartmentValues one;
  one.BWght = 40, one.Clr = 0.05, one.VolD = 0.5, one.Kel = 0.1, one.Kab = 1.0, one.BioA = 0.8;
  one.Vd = one.BWght * one.VolD;
  DMdl::TwoCompartmentValues two;
  two.BWght2 = 40, two.Clr2 = 0.15, two.VolD2 = 0.5, two.k10 = 0.3, two.k12 = 0.5, two.k21 = 0.2;
  two.Kab2 = 1.2, two.BioA2 = 0.8;
  two.Vd2 = two.BWght2 * two.VolD2;
  const double sum = two.k10 + two.k12 + two.k21;
  const double root = std::sqrt(sum * sum - 4 * two.k21 * two.k10);
  two.alp = (sum + root) / 2;
  two.bt = (sum - root) / 2;
  if (TwoCompartments(c)) {
    DMdl::CommitModel(one, "bench", false);
    DMdl::CommitModel(two, "bench", false);
  } else {
    DMdl::CommitModel(two, "bench", false);
    DMdl::CommitModel(one, "bench", false);
  }
  DMdl::DosageNumber = 255;
  if (Overlapping(c)) {
    DMdl::SimEndDIVPnt = 24;
    for (int k = 1; k <= 255; ++k) DMdl::Sch(k) = schedule{3, (k - 1) * 1.0, k == 1 ? 0 : 1.0, 0, 10, 1e6, ""};
  } else {
    DMdl::SimEndPnt = 168;
    for (int k = 1; k <= 255; ++k)
      DMdl::Sch(k) = schedule{1 + (k - 1) % 3, (k - 1) * 168.0, k == 1 ? 0 : 168.0, 100, 50, 2, ""};
  }
  DMdl::SimEnP();
  DMdl::MsrDataNum = 20;
  for (int i = 1; i <= 20; ++i) DMdl::MsrData(i) = Measure{i * 12, 24, 2};
  ModuleGW::XaxisMaxsize = Estimates::AxisDays(DMdl::CommittedInput(), 1, 255, false);
  ModuleGW::YaxisMaxsize = 20;
  ModuleGW::CalcStrtDoseNum = 1;
  ModuleGW::CalcEndDoseNum = 255;
  ModuleGW::Unit = DisplayUnits::kMicrogramsPerMl;
  ModuleGW::PlotFlag = true;
  ModuleGW::PointToPointIs = false;
}

// Up and down in turn, so that the parameter stays where it started.
void BM_ParameterScanStep(benchmark::State& state, Case c) {
  const ParameterFile file;
  DMdl::DefaultParamFile = file.Path();
  DataWindow& data = *DataWindow::ImplicitInstance();
  LoadCase(c);
  // The parameter page shows the committed set, from which the scan's fields start.
  const DMdl::ParameterSet committed = DMdl::Committed;
  for (const Scan::Row row : {Scan::Row::CL, Scan::Row::V, Scan::Row::Kel, Scan::Row::Ka, Scan::Row::CL2,
                              Scan::Row::Vc, Scan::Row::K10, Scan::Row::K12, Scan::Row::K21}) {
    DMdl::ParameterSet p = committed;
    data.SetParameterText(row, Str(Scan::ValueOf(p, row)));
  }
  DMdl::Committed = committed;
  data.DataSetPanel->SetValue(3);
  // The page's peak on the curve's own tenth-hour step.
  data.GraphSettings.CalcTimeMenu->SetListIndex(0);

  GraphWindow& graph = *GraphWindow::ImplicitInstance();
  graph.ParameterScanGraph();
  graph.CncScnTriangle->SetValue(true);
  graph.ScanToggleButton_Action();
  // A read-out at the middle of the axis, which every step renews.
  graph.ScanCpCalc(ModuleGW::XaxisMaxsize * 12.0);
  UpDownArrows& arrows = TwoCompartments(c) ? *graph.PrmScnK12Arw : *graph.PrmScnCLArw;
  double seconds = 0;
  bool up = true;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    if (up)
      arrows.PushUp();
    else
      arrows.PushDown();
    seconds += ThreadSeconds() - start;
    up = !up;
  }
  // A step that renewed nothing would be timed for less than the user waits for.
  if (graph.Conc->Text().empty() || data.GraphSettings.EstMaxCp->Text().empty())
    state.SkipWithError("the step left the read-out or the page's peak empty");
  if (state.iterations() > 0) state.counters["of_frame"] = seconds / double(state.iterations()) / kFrameSeconds;
  graph.Close();
  data.Close();
}

BENCHMARK_CAPTURE(BM_ParameterScanStep, weekly_1comp, Case::Weekly1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParameterScanStep, weekly_2comp, Case::Weekly2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParameterScanStep, overlapping_infusions_1comp, Case::Overlapping1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParameterScanStep, overlapping_infusions_2comp, Case::Overlapping2)
    ->Unit(benchmark::kMillisecond);
}  // namespace
