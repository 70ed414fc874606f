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
  // Both sets committed, this model's last, as the parameter pages' set buttons do: what the scan steps and draws.
  if (model == 0) {
    DMdl::CommitModel(two);
    DMdl::CommitModel(one);
  } else {
    DMdl::CommitModel(one);
    DMdl::CommitModel(two);
  }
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
  ModuleGW::Unit = DisplayUnits::kMicrogramsPerMl;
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
