// Times the direct and the stepping evaluation of the curve on the largest schedules (255 doses, daily and
// weekly, a tenth-hour step, both models, every route), and a full redraw of each into the off-screen picture;
// prints the speed-ups and the worst error against the direct sum, relative to the size of the terms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "graph/Plot.h"
#include "model/DMdl.h"
#include "model/ScheduleConcentration.h"
#include "ui/Picture.h"

namespace {
namespace SC = ScheduleConcentration;

struct Schedule {
  const char* name;
  int model;
  int route;  // 0: the routes in turn
  double interval;
};

const Schedule kSchedules[] = {
    {"daily/1-comp/oral", 0, 1, 24},     {"daily/1-comp/bolus", 0, 2, 24},  {"daily/1-comp/infusion", 0, 3, 24},
    {"daily/1-comp/level", 0, 4, 24},    {"daily/2-comp/oral", 1, 1, 24},   {"daily/2-comp/bolus", 1, 2, 24},
    {"daily/2-comp/infusion", 1, 3, 24}, {"daily/2-comp/level", 1, 4, 24},  {"daily/2-comp/mixed", 1, 0, 24},
    {"weekly/1-comp/oral", 0, 1, 168},   {"weekly/1-comp/bolus", 0, 2, 168}, {"weekly/1-comp/infusion", 0, 3, 168},
    {"weekly/1-comp/level", 0, 4, 168},  {"weekly/2-comp/oral", 1, 1, 168}, {"weekly/2-comp/bolus", 1, 2, 168},
    {"weekly/2-comp/infusion", 1, 3, 168}, {"weekly/2-comp/level", 1, 4, 168}, {"weekly/1-comp/mixed", 0, 0, 168},
    {"weekly/2-comp/mixed", 1, 0, 168},
};

void Load(const Schedule& s) {
  DMdl::CompMdl = s.model;
  DMdl::Kab = 1.0, DMdl::Kel = 0.1, DMdl::BioA = 0.8, DMdl::Vd = 20;
  DMdl::k10 = 0.3, DMdl::k12 = 0.5, DMdl::k21 = 0.2, DMdl::Kab2 = 1.2, DMdl::BioA2 = 0.8, DMdl::Vd2 = 20;
  const double sum = DMdl::k10 + DMdl::k12 + DMdl::k21;
  const double root = std::sqrt(sum * sum - 4 * DMdl::k21 * DMdl::k10);
  DMdl::alp = (sum + root) / 2;
  DMdl::bt = (sum - root) / 2;
  DMdl::SimEndPnt = 48;
  DMdl::SimEndDIVPnt = 24;
  DMdl::DosageNumber = 255;
  for (int k = 1; k <= 255; ++k) {
    const int route = s.route ? s.route : 1 + (k - 1) % 4;
    DMdl::Sch(k) = schedule{route, (k - 1) * s.interval, k == 1 ? 0 : s.interval, 100, 50, 2, ""};
  }
  DMdl::SimEnP();
}

SC::CurveGrid Grid() { return {1, 255, 1, false, 1e9, 1, 0}; }

PlotInput Input() {
  PlotInput input;
  input.GraphSet = true;
  input.PKSet = true;
  input.XaxisDays = int(std::ceil(DMdl::Sch(256).DosePnt / 24));
  input.YaxisMax = 20;
  input.Grid = Grid();
  return input;
}

double Evaluate(bool fast) {
  double sum = 0;
  const auto add = [&sum](const SC::CurvePoint& p) { sum += p.conc; };
  if (fast)
    SC::ForEachCurvePointFast(Grid(), add);
  else
    SC::ForEachCurvePoint(Grid(), add);
  return sum;
}

void BM_Direct(benchmark::State& state, Schedule s) {
  Load(s);
  for (auto _ : state) benchmark::DoNotOptimize(Evaluate(false));
}

void BM_Fast(benchmark::State& state, Schedule s) {
  Load(s);
  for (auto _ : state) benchmark::DoNotOptimize(Evaluate(true));
}

void BM_Redraw(benchmark::State& state, Schedule s) {
  Load(s);
  auto picture = NewPicture(640, 400, 32);
  const PlotInput input = Input();
  for (auto _ : state) DrawGraph(picture->Graphics(), input);
}

// The worst |fast − direct| / (|direct| + Σ|terms|) over the curve, and whether both are non-finite together.
double WorstError(const Schedule& s, bool& finiteAgrees) {
  Load(s);
  std::vector<SC::CurvePoint> direct, fast;
  SC::ForEachCurvePoint(Grid(), [&](const SC::CurvePoint& p) { direct.push_back(p); });
  SC::ForEachCurvePointFast(Grid(), [&](const SC::CurvePoint& p) { fast.push_back(p); });
  finiteAgrees = direct.size() == fast.size();
  double worst = 0;
  for (std::size_t n = 0; finiteAgrees && n < direct.size(); ++n) {
    const SC::CurvePoint& d = direct[n];
    if (std::isfinite(d.conc) != std::isfinite(fast[n].conc) || d.tenths != fast[n].tenths) finiteAgrees = false;
    if (!std::isfinite(d.conc)) continue;
    double terms = std::abs(d.conc);
    for (int i = 1; i <= d.dose; ++i)
      terms += std::abs(DMdl::DoseContribution(i, (d.tenths - 10 * DMdl::Sch(i).DosePnt) / 10));
    if (terms > 0) worst = std::max(worst, std::abs(fast[n].conc - d.conc) / terms);
  }
  return worst;
}

double Seconds(const std::function<void()>& run, int repeats) {
  const auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < repeats; ++r) run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
}
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  bool smoke = false;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--smoke") == 0)
      smoke = true;
    else
      args.push_back(argv[i]);
  }
  int count = int(args.size());
  QApplication app(count, args.data());
  for (const Schedule& s : kSchedules) {
    // The smoke run keeps to the daily schedules: the direct weekly ones take seconds each.
    if (smoke && s.interval > 24) continue;
    benchmark::RegisterBenchmark((std::string("direct/") + s.name).c_str(), BM_Direct, s)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("fast/") + s.name).c_str(), BM_Fast, s)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("redraw/") + s.name).c_str(), BM_Redraw, s)->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  // The summary: speed-up, redraw time and worst error per schedule, each timed once more in plain terms.
  bool ok = true;
  std::printf("\n%-26s %10s %10s %9s %10s %12s\n", "schedule", "direct ms", "fast ms", "ratio", "redraw ms",
              "worst error");
  for (const Schedule& s : kSchedules) {
    if (smoke && s.interval > 24) continue;
    Load(s);
    const double direct = Seconds([] { benchmark::DoNotOptimize(Evaluate(false)); }, 1);
    const double fast = Seconds([] { benchmark::DoNotOptimize(Evaluate(true)); }, smoke ? 1 : 10);
    auto picture = NewPicture(640, 400, 32);
    const PlotInput input = Input();
    const double redraw = Seconds([&] { DrawGraph(picture->Graphics(), input); }, smoke ? 1 : 10);
    bool finiteAgrees = true;
    const double worst = WorstError(s, finiteAgrees);
    std::printf("%-26s %10.2f %10.3f %8.0fx %10.2f %12.2e%s\n", s.name, direct * 1e3, fast * 1e3, direct / fast,
                redraw * 1e3, worst, finiteAgrees ? "" : "  NON-FINITE POINTS DIFFER");
    if (!(worst <= 1e-12) || !finiteAgrees) ok = false;
  }
  std::printf("%s\n", ok ? "every point within 1e-12 of its terms" : "ERROR BOUND EXCEEDED");
  return ok ? 0 : 1;
}
