// Times the direct and the stepping evaluation of the curve on the largest schedules (255 doses, daily and
// weekly, a tenth-hour step, both models, every route), a full redraw of each into the off-screen picture (axes,
// curve and a measured point after every dose) and its axes alone; prints the speed-ups, the redraw's cost as a
// multiple of the evaluation's, the worst error against the direct sum, relative to the size of the terms, and
// whether each goal is met. --smoke keeps to the daily schedules; --no-summary prints the library's table only.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "graph/Plot.h"
#include "model/DMdl.h"
#include "model/Equations.h"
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
  // A measured level 2 h after every dose, drawn as a mark.
  DMdl::MsrDataNum = 255;
  for (int k = 1; k <= 255; ++k) DMdl::MsrData(k) = Measure{k, 2, 4, 0};
}

SC::CurveGrid Grid() { return {1, 255, 1, false, 1e9, 1, 0}; }

PlotInput Input() {
  PlotInput input;
  input.GraphSet = true;
  input.PKSet = true;
  input.XaxisDays = int(std::ceil(DMdl::Sch(256).DosePnt / 24));
  input.YaxisMax = 20;
  input.Measured = true;
  input.Grid = Grid();
  input.Concentration = DMdl::CommittedInput();
  return input;
}

double Evaluate(const DMdl::ConcentrationInput& in, bool fast) {
  double sum = 0;
  const auto add = [&sum](const SC::CurvePoint& p) { sum += p.conc; };
  if (fast)
    SC::ForEachCurvePointFast(in, Grid(), add);
  else
    SC::ForEachCurvePoint(in, Grid(), add);
  return sum;
}

void BM_Direct(benchmark::State& state, Schedule s) {
  Load(s);
  const DMdl::ConcentrationInput in = DMdl::CommittedInput();
  for (auto _ : state) benchmark::DoNotOptimize(Evaluate(in, false));
}

void BM_Fast(benchmark::State& state, Schedule s) {
  Load(s);
  const DMdl::ConcentrationInput in = DMdl::CommittedInput();
  for (auto _ : state) benchmark::DoNotOptimize(Evaluate(in, true));
}

void BM_Redraw(benchmark::State& state, Schedule s) {
  Load(s);
  auto picture = NewPicture(640, 400, 32);
  const PlotInput input = Input();
  for (auto _ : state) DrawGraph(picture->Graphics(), input);
}

void BM_Axes(benchmark::State& state, Schedule s) {
  Load(s);
  auto picture = NewPicture(640, 400, 32);
  const PlotInput input = Input();
  for (auto _ : state) DrawAxes(picture->Graphics(), input);
}

void BM_Curve(benchmark::State& state, Schedule s) {
  Load(s);
  auto picture = NewPicture(640, 400, 32);
  const PlotInput input = Input();
  for (auto _ : state) DrawCurve(picture->Graphics(), input);
}

// The worst |fast − direct| / (|direct| + Σ|terms|) over the curve, and whether both are non-finite together.
double WorstError(const Schedule& s, bool& finiteAgrees) {
  Load(s);
  const DMdl::ConcentrationInput in = DMdl::CommittedInput();
  std::vector<SC::CurvePoint> direct, fast;
  SC::ForEachCurvePoint(in, Grid(), [&](const SC::CurvePoint& p) { direct.push_back(p); });
  SC::ForEachCurvePointFast(in, Grid(), [&](const SC::CurvePoint& p) { fast.push_back(p); });
  finiteAgrees = direct.size() == fast.size();
  double worst = 0;
  for (std::size_t n = 0; finiteAgrees && n < direct.size(); ++n) {
    const SC::CurvePoint& d = direct[n];
    if (std::isfinite(d.conc) != std::isfinite(fast[n].conc) || d.tenths != fast[n].tenths) finiteAgrees = false;
    if (!std::isfinite(d.conc)) continue;
    double terms = std::abs(d.conc);
    for (int i = 1; i <= d.dose; ++i)
      terms += std::abs(DMdl::DoseContribution(in, i, (d.tenths - 10 * in.Sch(i).DosePnt) / 10));
    if (terms > 0) worst = std::max(worst, std::abs(fast[n].conc - d.conc) / terms);
  }
  return worst;
}

// The least CPU time of this thread over `repeats` runs: one core's time, whatever else the machine runs.
double Seconds(const std::function<void()>& run, int repeats) {
  const auto now = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
  };
  double least = HUGE_VAL;
  for (int r = 0; r < repeats; ++r) {
    const double start = now();
    run();
    least = std::min(least, now() - start);
  }
  return least;
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  bool smoke = false, summary = true;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--smoke") == 0)
      smoke = true;
    else if (std::strcmp(argv[i], "--no-summary") == 0)
      summary = false;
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
    benchmark::RegisterBenchmark((std::string("axes/") + s.name).c_str(), BM_Axes, s)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("curve/") + s.name).c_str(), BM_Curve, s)->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!summary) return 0;

  // The summary: speed-up, redraw and axes times and worst error per schedule, each timed once more on one core,
  // then the goals. Only the error bound fails the run; the times depend on the machine.
  constexpr double kRatioGoal = 100, kRedrawGoal = 1.5, kErrorGoal = 1e-12;
  bool errorMet = true, measured = false;
  double worstRatio = HUGE_VAL, worstRedraw = 0, worstLessAxes = 0, mostAxes = 0;
  std::string worstRatioName, worstRedrawName;
  std::printf("\n%-26s %10s %10s %9s %10s %9s %10s %12s\n", "schedule", "direct ms", "fast ms", "ratio", "redraw ms",
              "axes ms", "redraw/fast", "worst error");
  for (const Schedule& s : kSchedules) {
    const bool weekly = s.interval > 24;
    if (smoke && weekly) continue;
    Load(s);
    const DMdl::ConcentrationInput in = DMdl::CommittedInput();
    // The least of a few runs on both sides, so that the ratio compares like with like; the weekly direct sums
    // take seconds each.
    const double direct = Seconds([&] { benchmark::DoNotOptimize(Evaluate(in, false)); }, weekly ? 1 : 3);
    const double fast = Seconds([&] { benchmark::DoNotOptimize(Evaluate(in, true)); }, smoke ? 3 : 20);
    auto picture = NewPicture(640, 400, 32);
    const PlotInput input = Input();
    const double redraw = Seconds([&] { DrawGraph(picture->Graphics(), input); }, smoke ? 3 : 20);
    const double axes = Seconds([&] { DrawAxes(picture->Graphics(), input); }, smoke ? 3 : 20);
    bool finiteAgrees = true;
    const double worst = WorstError(s, finiteAgrees);
    std::printf("%-26s %10.2f %10.3f %8.0fx %10.2f %9.2f %10.2fx %12.2e%s\n", s.name, direct * 1e3, fast * 1e3,
                direct / fast, redraw * 1e3, axes * 1e3, redraw / fast, worst,
                finiteAgrees ? "" : "  NON-FINITE POINTS DIFFER");
    if (!(worst <= kErrorGoal) || !finiteAgrees) errorMet = false;
    measured = true;
    if (direct / fast < worstRatio) worstRatio = direct / fast, worstRatioName = s.name;
    // The redraw goal is set on the largest weekly schedules of mixed routes.
    if (weekly && s.route == 0) {
      if (redraw / fast > worstRedraw) worstRedraw = redraw / fast, worstRedrawName = s.name;
      worstLessAxes = std::max(worstLessAxes, (redraw - axes) / fast);
      mostAxes = std::max(mostAxes, axes);
    }
  }
  std::printf("\ngoals\n");
  std::printf("  every point within 1e-12 of its terms, non-finite where the direct sum is: %s\n", Verdict(errorMet));
  if (measured)
    std::printf("  fast at least %.0fx the direct sum on every schedule (least %.0fx, %s): %s\n", kRatioGoal, worstRatio,
                worstRatioName.c_str(), Verdict(worstRatio >= kRatioGoal));
  if (worstRedraw > 0) {
    std::printf("  full redraw at most %.1fx the fast evaluation on the weekly mixed schedules (most %.2fx, %s): %s\n",
                kRedrawGoal, worstRedraw, worstRedrawName.c_str(), Verdict(worstRedraw <= kRedrawGoal));
    // What the axes take of it, for the part of the redraw that is not the curve's.
    std::printf("    of which the axes at most %.2f ms; the redraw less its axes at most %.2fx the fast evaluation\n",
                mostAxes * 1e3, worstLessAxes);
  } else {
    std::printf("  redraw goal: not measured (the smoke run keeps to the daily schedules)\n");
  }
  return errorMet ? 0 : 1;
}
