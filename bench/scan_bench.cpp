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
  DMdl::CompMdl = model;
  DMdl::PKSetFlag = true;
  DMdl::GraphSetFlag = true;
  DMdl::BWght = 40, DMdl::Clr = 0.05, DMdl::VolD = 0.5, DMdl::Kel = 0.1, DMdl::Kab = 1.0, DMdl::BioA = 0.8;
  DMdl::Vd = DMdl::BWght * DMdl::VolD;
  DMdl::BWght2 = 40, DMdl::Clr2 = 0.15, DMdl::VolD2 = 0.5, DMdl::k10 = 0.3, DMdl::k12 = 0.5, DMdl::k21 = 0.2;
  DMdl::Kab2 = 1.2, DMdl::BioA2 = 0.8;
  DMdl::Vd2 = DMdl::BWght2 * DMdl::VolD2;
  const double sum = DMdl::k10 + DMdl::k12 + DMdl::k21;
  const double root = std::sqrt(sum * sum - 4 * DMdl::k21 * DMdl::k10);
  DMdl::alp = (sum + root) / 2;
  DMdl::bt = (sum - root) / 2;
  // Both sets committed, this model's last, as the parameter pages' set buttons do: what the scan steps and draws.
  DMdl::CommitModel(1 - model);
  DMdl::CommitModel(model);
  DMdl::SimEndPnt = 168;
  DMdl::DosageNumber = 255;
  for (int k = 1; k <= 255; ++k)
    DMdl::Sch(k) = schedule{1 + (k - 1) % 3, (k - 1) * 168.0, k == 1 ? 0 : 168.0, 100, 50, 2, ""};
  DMdl::SimEnP();
  DMdl::MsrDataNum = 20;
  for (int i = 1; i <= 20; ++i) DMdl::MsrData(i) = Measure{i * 12, 24, 2, 0};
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
