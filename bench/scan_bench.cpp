// Times one step of the parameter scan on the largest weekly schedule (255 doses a week apart, a tenth-hour
// step, measured samples shown): the arrow's click with all it does, the model's values, the fields and the whole
// graph rebuilt. The counter "of_frame" is the step's time as a fraction of one 60 Hz frame (16.7 ms): below 1,
// the curve follows the arrow without a dropped frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "model/ModuleGW.h"

namespace {
constexpr double kFrameSeconds = 1.0 / 60;

void LoadWeekly(int model) {
  DMdl::PKSetFlag = true;
  DMdl::GraphSetFlag = true;
  DMdl::ParameterSet set;
  set.BWght = 40, set.Clr = 0.05, set.VolD = 0.5, set.Kel = 0.1, set.Kab = 1.0, set.BioA = 0.8;
  set.Vd = set.BWght * set.VolD;
  set.BWght2 = 40, set.Clr2 = 0.15, set.VolD2 = 0.5, set.k10 = 0.3, set.k12 = 0.5, set.k21 = 0.2;
  set.Kab2 = 1.2, set.BioA2 = 0.8;
  set.Vd2 = set.BWght2 * set.VolD2;
  const double sum = set.k10 + set.k12 + set.k21;
  const double root = std::sqrt(sum * sum - 4 * set.k21 * set.k10);
  set.alp = (sum + root) / 2;
  set.bt = (sum - root) / 2;
  // Both sets committed, this model's last, as the parameter pages' set buttons do: what the scan steps and draws.
  DMdl::CommitModel(set, 1 - model);
  DMdl::CommitModel(set, model);
  DMdl::SimEndPnt = 168;
  DMdl::DosageNumber = 255;
  for (int k = 1; k <= 255; ++k)
    DMdl::Sch(k) = schedule{1 + (k - 1) % 3, (k - 1) * 168.0, k == 1 ? 0 : 168.0, 100, 50, 2, ""};
  DMdl::SimEnP();
  DMdl::MsrDataNum = 20;
  for (int i = 1; i <= 20; ++i) DMdl::MsrData(i) = Measure{i * 12, 24, 2};
  ModuleGW::XaxisMaxsize = int(std::ceil(DMdl::Sch(256).DosePnt / 24));
  ModuleGW::YaxisMaxsize = 20;
  ModuleGW::CalcStrtDoseNum = 1;
  ModuleGW::CalcEndDoseNum = 255;
  ModuleGW::ConvFactor = 1;
  ModuleGW::PlotFlag = true;
  ModuleGW::PointToPointIs = false;
}

// Up and down in turn, so that the parameter stays where it started.
void BM_ParameterScanStep(benchmark::State& state, int model) {
  LoadWeekly(model);
  GraphWindow& graph = *GraphWindow::ImplicitInstance();
  graph.CncScnTriangle->SetValue(true);
  UpDownArrows& arrows = model == 0 ? *graph.PrmScnCLArw : *graph.PrmScnK12Arw;
  double seconds = 0;
  bool up = true;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (up)
      arrows.PushUp();
    else
      arrows.PushDown();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    up = !up;
  }
  if (state.iterations() > 0) state.counters["of_frame"] = seconds / double(state.iterations()) / kFrameSeconds;
  graph.Close();
}

BENCHMARK_CAPTURE(BM_ParameterScanStep, weekly_1comp, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParameterScanStep, weekly_2comp, 1)->Unit(benchmark::kMillisecond);
}  // namespace
