// Times the direct and the stepping evaluation of the curve on the largest schedules (255 doses, daily and
// weekly, a tenth-hour step, both models, every route), a full redraw of each into the off-screen picture (axes,
// curve and a measured point after every dose) and its axes alone; prints the speed-ups, the redraw's cost as a
// multiple of the evaluation's, the worst error against the direct sum, relative to the size of the terms, and
// whether each goal is met. Then what the fast walk's choices weigh against one another on the daily schedules (a
// reading of a sum far from its anchor, a point walked, a point walked and drawn, a walk's start), and the longest
// schedules, whose curves have up to two thousand million points (infusions of 10^7 and 1.9·10^8 hours, and 255
// infusions that all run to the end): the peak that the graph settings show and a full redraw, each of which must
// not hold the window longer than half a second.
// --smoke keeps to the daily and the longest schedules, --longest to the longest; --no-summary prints the library's
// table only. Every benchmark's CPU time is printed beside the saved baseline's (Baseline.h): --baseline=<file>
// compares with another file than bench/baseline.txt, --no-baseline with none, and --save-baseline=<file> writes
// this run's figures into the file, over those of the same benchmarks.
#include <benchmark/benchmark.h>

#include "Baseline.h"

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

#include "core/Startup.h"
#include "graph/Plot.h"
#include "model/ConcentrationInput.h"
#include "model/DMdl.h"
#include "model/Equations.h"
#include "model/Estimates.h"
#include "model/ScheduleConcentration.h"
#include "model/ScheduleConcentrationFast.h"
#include "ui/app/Harness.h"
#include "ui/drawing/Picture.h"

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

// The committed sets of both models, the model `model` drawn: one compartment ka 1.0, kel 0.1, F 0.8, V 20 L; two
// compartments k10 0.3, k12 0.5, k21 0.2, ka 1.2, F 0.8, Vc 20 L.
DMdl::ModelParameters Parameters(int model) {
  DMdl::ModelParameters p;
  p.CompMdl = model;
  p.one = {1.0, 0.8, 20, 0.1};
  const double k10 = 0.3, k12 = 0.5, k21 = 0.2;
  const double sum = k10 + k12 + k21;
  const double root = std::sqrt(sum * sum - 4 * k21 * k10);
  p.two = {1.2, 0.8, 20, k21, (sum + root) / 2, (sum - root) / 2};
  return p;
}

// The end of the simulation after the last row, by the program's rule with the preferences' default spans: 48 h
// after a last dose, 24 h after the end of a last infusion.
void SetEnd(DMdl::ConcentrationInput& in) {
  in.Sch(in.DosageNumber + 1).DosePnt = DMdl::SimulationEnd(in.Sch(in.DosageNumber), 48, 24);
}

DMdl::ConcentrationInput Load(const Schedule& s) {
  DMdl::ConcentrationInput in;
  in.parameters = Parameters(s.model);
  in.DosageNumber = 255;
  for (int k = 1; k <= 255; ++k) {
    const int route = s.route ? s.route : 1 + (k - 1) % 4;
    in.Sch(k) = schedule{route, (k - 1) * s.interval, k == 1 ? 0 : s.interval, 100, 50, 2, ""};
  }
  SetEnd(in);
  // A measured level 2 h after every dose, drawn as a mark.
  in.MsrDataNum = 255;
  for (int k = 1; k <= 255; ++k) in.MsrData(k) = Measure{k, 2, 4};
  return in;
}

SC::CurveGrid Grid() { return {1, 255, 1, false, 1e9, 1, 0}; }

PlotInput Input(const DMdl::ConcentrationInput& in) {
  PlotInput input;
  input.GraphSet = true;
  input.PKSet = true;
  input.XaxisDays = int(std::ceil(in.Sch(in.DosageNumber + 1).DosePnt / 24));
  input.YaxisMax = 20;
  input.Measured = true;
  input.Grid = Grid();
  input.Concentration = in;
  return input;
}

// The longest schedules: one infusion at 1 mg/hr running for `hours` (the limit of a schedule is 2·10^8 h), or
// 255 daily infusions that all run to the same end, under a one-compartment set (60 kg, CL 0.05 L/hr/kg,
// V 0.5 L/kg, ka 1.5, F 1) or the two-compartment set above.
struct LongSchedule {
  const char* name;
  int model;
  double hours;
  bool overlapping;
};

const LongSchedule kLongSchedules[] = {
    {"infusion 1e7 h/1-comp", 0, 1e7, false},       {"infusion 1e7 h/2-comp", 1, 1e7, false},
    {"infusion 1.9e8 h/1-comp", 0, 1.9e8, false},   {"infusion 1.9e8 h/2-comp", 1, 1.9e8, false},
    {"255 infusions to 1e7 h/1-comp", 0, 1e7, true}, {"255 infusions to 1e7 h/2-comp", 1, 1e7, true},
};

DMdl::ConcentrationInput LoadLong(const LongSchedule& s) {
  DMdl::ConcentrationInput in;
  in.parameters = Parameters(s.model);
  in.parameters.one = {1.5, 1, 30, 0.1};
  in.DosageNumber = s.overlapping ? 255 : 1;
  for (int k = 1; k <= in.DosageNumber; ++k) {
    const double start = (k - 1) * 24.0;
    in.Sch(k) = schedule{3, start, k == 1 ? 0.0 : 24.0, 0, 1, s.hours - start, ""};
  }
  SetEnd(in);
  return in;
}

// The graph as the graph window draws it after the graph settings' set button: the whole schedule, a tenth-hour
// step, the axis as long as the schedule.
PlotInput LongInput(const DMdl::ConcentrationInput& in) {
  PlotInput input = Input(in);
  input.Measured = false;
  input.XaxisDays = Estimates::AxisDays(in, 1, in.DosageNumber, false);
  input.YaxisMax = 1;
  input.Grid.axisEndHours = double(input.XaxisDays) * 24;
  return input;
}

// The peak as the graph settings compute it on coming forward.
double LongPeak(const DMdl::ConcentrationInput& in) { return Estimates::Peak(in, 1, in.DosageNumber, 1); }

void BM_LongPeak(benchmark::State& state, LongSchedule s) {
  const DMdl::ConcentrationInput in = LoadLong(s);
  for (auto _ : state) benchmark::DoNotOptimize(LongPeak(in));
}

void BM_LongRedraw(benchmark::State& state, LongSchedule s) {
  auto picture = NewPicture(640, 400, 32);
  const PlotInput input = LongInput(LoadLong(s));
  for (auto _ : state) DrawGraph(picture->Graphics(), input);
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
  const DMdl::ConcentrationInput in = Load(s);
  for (auto _ : state) benchmark::DoNotOptimize(Evaluate(in, false));
}

void BM_Fast(benchmark::State& state, Schedule s) {
  const DMdl::ConcentrationInput in = Load(s);
  for (auto _ : state) benchmark::DoNotOptimize(Evaluate(in, true));
}

void BM_Redraw(benchmark::State& state, Schedule s) {
  auto picture = NewPicture(640, 400, 32);
  const PlotInput input = Input(Load(s));
  for (auto _ : state) DrawGraph(picture->Graphics(), input);
}

void BM_Axes(benchmark::State& state, Schedule s) {
  auto picture = NewPicture(640, 400, 32);
  const PlotInput input = Input(Load(s));
  for (auto _ : state) DrawAxes(picture->Graphics(), input);
}

void BM_Curve(benchmark::State& state, Schedule s) {
  auto picture = NewPicture(640, 400, 32);
  const PlotInput input = Input(Load(s));
  for (auto _ : state) DrawCurve(picture->Graphics(), input);
}

// The worst |fast − direct| / (|direct| + Σ|terms|) over the curve, whether both are non-finite together, and
// whether every direct point is finite (the bench's parameters leave no point without a value).
double WorstError(const DMdl::ConcentrationInput& in, bool& finiteAgrees, bool& allFinite) {
  std::vector<SC::CurvePoint> direct, fast;
  SC::ForEachCurvePoint(in, Grid(), [&](const SC::CurvePoint& p) { direct.push_back(p); });
  SC::ForEachCurvePointFast(in, Grid(), [&](const SC::CurvePoint& p) { fast.push_back(p); });
  finiteAgrees = direct.size() == fast.size();
  allFinite = !direct.empty();
  double worst = 0;
  for (std::size_t n = 0; finiteAgrees && n < direct.size(); ++n) {
    const SC::CurvePoint& d = direct[n];
    allFinite = allFinite && std::isfinite(d.conc);
    if (std::isfinite(d.conc) != std::isfinite(fast[n].conc) || d.tenths != fast[n].tenths) finiteAgrees = false;
    if (!std::isfinite(d.conc)) continue;
    double terms = std::abs(d.conc);
    for (int i = 1; i <= d.dose; ++i)
      terms += std::abs(DMdl::DoseContribution(in, i, (d.tenths - 10 * in.Sch(i).DosePnt) / 10));
    if (terms > 0) worst = std::max(worst, std::abs(fast[n].conc - d.conc) / terms);
  }
  return worst;
}

// The CPU time of this thread: one core's time, whatever else the machine runs.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The least CPU time of this thread over `repeats` runs.
double Seconds(const std::function<void()>& run, int repeats) {
  double least = HUGE_VAL;
  for (int r = 0; r < repeats; ++r) {
    const double start = ThreadSeconds();
    run();
    least = std::min(least, ThreadSeconds() - start);
  }
  return least;
}

// What the fast walk's choices weigh against one another, in nanoseconds: a reading of a sum far from its anchor,
// which takes the exponentials afresh (a run's points between its ends), against a point walked, and a point
// walked and drawn (the curve of a daily schedule, whose stretches the drawing walks); and, in milliseconds, the
// start of a walk, which takes the maps over every step between two moves of its anchor.
struct WalkCosts {
  double reading = 0, walked = 0, drawn = 0, start = 0;
};

// The time per reading: the drawing's walk with every stretch long enough split into runs, with up to 32 points of
// each run read and without, the least of `repeats` passes each.
double ReadingSeconds(const DMdl::ConcentrationInput& in, int repeats) {
  long long readings = 0;
  double sum = 0;
  const auto walk = [&](bool read) {
    readings = 0;
    const auto run = [&](const SC::CurveRun& r) {
      const long long count = r.Count(), reads = std::min<long long>(count - 2, 32);
      if (!read || reads <= 0) return;
      for (long long k = 1; k <= reads; ++k) sum += r.At(k * (count - 1) / (reads + 1)).conc;
      readings += reads;
    };
    SC::ForEachDrawnPointFast(in, Grid(), 0, [](const SC::CurvePoint&) {}, run);
  };
  const double without = Seconds([&] { walk(false); }, repeats);
  const double with = Seconds([&] { walk(true); }, repeats);
  benchmark::DoNotOptimize(sum);
  return readings > 0 ? (with - without) / double(readings) : NAN;
}

WalkCosts MeasureWalkCosts(const DMdl::ConcentrationInput& in, int repeats) {
  std::size_t points = 0;
  SC::ForEachCurvePointFast(in, Grid(), [&](const SC::CurvePoint&) { ++points; });
  auto picture = NewPicture(640, 400, 32);
  const PlotInput input = Input(in);
  WalkCosts costs;
  costs.reading = ReadingSeconds(in, repeats) * 1e9;
  costs.walked = Seconds([&] { benchmark::DoNotOptimize(Evaluate(in, true)); }, repeats) / double(points) * 1e9;
  costs.drawn = Seconds([&] { DrawCurve(picture->Graphics(), input); }, repeats) / double(points) * 1e9;
  // A grid of one point: the walk's start and little else.
  const SC::CurveGrid one{1, 1, 1, false, 0, 1, 0};
  costs.start = Seconds([&] { SC::ForEachCurvePointFast(in, one, [](const SC::CurvePoint&) {}); }, repeats) * 1e3;
  return costs;
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  bool smoke = false, summary = true, longest = false;
  std::string baseline = DOVIX_BENCH_BASELINE, saveBaseline;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--baseline=", 11) == 0)
      baseline = argv[i] + 11;
    else if (std::strcmp(argv[i], "--no-baseline") == 0)
      baseline.clear();
    else if (std::strncmp(argv[i], "--save-baseline=", 16) == 0)
      saveBaseline = argv[i] + 16;
    else if (std::strcmp(argv[i], "--smoke") == 0)
      smoke = true;
    else if (std::strcmp(argv[i], "--no-summary") == 0)
      summary = false;
    else if (std::strcmp(argv[i], "--longest") == 0)
      longest = true;
    else
      args.push_back(argv[i]);
  }
  int count = int(args.size());
  QApplication app(count, args.data());
  // The windows reach one another as in the program; a file dialog takes the path the benchmark scripts, and any
  // other modal window is a fault of the benchmark.
  InstallWindowHooks();
  Harness::SetFailureHook([](const std::string& what) {
    std::fprintf(stderr, "unexpected modal window: %s\n", what.c_str());
    std::abort();
  });
  if (DMdl::releaseNo.empty()) DMdl::releaseNo = "2.0";
  for (const Schedule& s : kSchedules) {
    // The smoke run keeps to the daily schedules: the direct weekly ones take seconds each.
    if ((smoke && s.interval > 24) || longest) continue;
    benchmark::RegisterBenchmark((std::string("direct/") + s.name).c_str(), BM_Direct, s)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("fast/") + s.name).c_str(), BM_Fast, s)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("redraw/") + s.name).c_str(), BM_Redraw, s)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("axes/") + s.name).c_str(), BM_Axes, s)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("curve/") + s.name).c_str(), BM_Curve, s)->Unit(benchmark::kMillisecond);
  }
  for (const LongSchedule& s : kLongSchedules) {
    benchmark::RegisterBenchmark((std::string("peak/") + s.name).c_str(), BM_LongPeak, s)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("redraw/") + s.name).c_str(), BM_LongRedraw, s)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&count, args.data());
  Baseline::Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Beside the baseline, to show a loss when it happens; the figures depend on the machine, so nothing fails here.
  if (!baseline.empty()) Baseline::Compare(reporter.Measured(), Baseline::Read(baseline), baseline);
  if (!saveBaseline.empty() && !Baseline::Save(saveBaseline, reporter.Measured())) {
    std::fprintf(stderr, "could not write the baseline %s\n", saveBaseline.c_str());
    return 1;
  }
  if (!summary) return 0;

  // The summary: speed-up, redraw and axes times and worst error per schedule, each timed once more on one core,
  // then the goals. Only the error bound and a curve or peak without a value fail the run; the times depend on the
  // machine.
  constexpr double kRatioGoal = 150, kRedrawGoal = 1.5, kErrorGoal = 1e-12;
  bool errorMet = true, finiteMet = true, measured = false;
  double worstRatio = HUGE_VAL, worstRedraw = 0, worstLessAxes = 0, mostAxes = 0;
  std::string worstRatioName, worstRedrawName;
  std::printf("\n%-26s %10s %10s %9s %10s %9s %10s %12s\n", "schedule", "direct ms", "fast ms", "ratio", "redraw ms",
              "axes ms", "redraw/fast", "worst error");
  for (const Schedule& s : kSchedules) {
    const bool weekly = s.interval > 24;
    if ((smoke && weekly) || longest) continue;
    const DMdl::ConcentrationInput in = Load(s);
    // The least of a few runs on both sides, so that the ratio compares like with like; the direct sums take
    // seconds each, so the weekly ones and the smoke run's are taken once.
    const double direct = Seconds([&] { benchmark::DoNotOptimize(Evaluate(in, false)); }, weekly || smoke ? 1 : 3);
    const double fast = Seconds([&] { benchmark::DoNotOptimize(Evaluate(in, true)); }, smoke ? 3 : 20);
    auto picture = NewPicture(640, 400, 32);
    const PlotInput input = Input(in);
    const double redraw = Seconds([&] { DrawGraph(picture->Graphics(), input); }, smoke ? 3 : 20);
    const double axes = Seconds([&] { DrawAxes(picture->Graphics(), input); }, smoke ? 3 : 20);
    bool finiteAgrees = true, allFinite = true;
    const double worst = WorstError(in, finiteAgrees, allFinite);
    std::printf("%-26s %10.2f %10.3f %8.0fx %10.2f %9.2f %10.2fx %12.2e%s%s\n", s.name, direct * 1e3, fast * 1e3,
                direct / fast, redraw * 1e3, axes * 1e3, redraw / fast, worst,
                finiteAgrees ? "" : "  NON-FINITE POINTS DIFFER", allFinite ? "" : "  POINTS WITHOUT A VALUE");
    if (!(worst <= kErrorGoal) || !finiteAgrees) errorMet = false;
    if (!allFinite) finiteMet = false;
    measured = true;
    if (direct / fast < worstRatio) worstRatio = direct / fast, worstRatioName = s.name;
    // The redraw goal is set on the largest weekly schedules of mixed routes.
    if (weekly && s.route == 0) {
      if (redraw / fast > worstRedraw) worstRedraw = redraw / fast, worstRedrawName = s.name;
      worstLessAxes = std::max(worstLessAxes, (redraw - axes) / fast);
      mostAxes = std::max(mostAxes, axes);
    }
  }
  // What the walk weighs in choosing how to give a stretch, on the daily schedules, whose every point the drawing
  // walks. The drawing splits a stretch into runs where that reads fewer sums than walking it, counting a reading as
  // so many points walked and drawn: the "points/reading" column.
  if (!longest) {
    std::printf("\n%-26s %11s %10s %10s %14s %9s\n", "walk costs", "reading ns", "point ns", "drawn ns",
                "points/reading", "start ms");
    double fewest = HUGE_VAL, most = 0;
    for (const Schedule& s : kSchedules) {
      if (s.interval > 24) continue;
      const WalkCosts c = MeasureWalkCosts(Load(s), smoke ? 3 : 10);
      std::printf("%-26s %11.1f %10.2f %10.2f %14.1f %9.3f\n", s.name, c.reading, c.walked, c.drawn,
                  c.reading / c.drawn, c.start);
      fewest = std::min(fewest, c.reading / c.drawn);
      most = std::max(most, c.reading / c.drawn);
    }
    std::printf("  a reading far from the anchor costs %.0f to %.0f points walked and drawn\n", fewest, most);
  }

  // The longest schedules: the peak and a full redraw, each on its own, against the half second that no action may
  // hold the window; and how many points each summed.
  constexpr double kLongGoal = 0.5;
  double worstLong = 0;
  std::string worstLongName;
  std::printf("\n%-30s %10s %10s %12s %12s %12s\n", "longest schedule", "peak ms", "redraw ms", "peak sums",
              "redraw sums", "peak mg/L");
  for (const LongSchedule& s : kLongSchedules) {
    const DMdl::ConcentrationInput in = LoadLong(s);
    auto picture = NewPicture(640, 400, 32);
    const PlotInput input = LongInput(in);
    const unsigned long long before = ScheduleConcentration::FastSums();
    const double peakValue = LongPeak(in);
    if (!(peakValue > 0 && std::isfinite(peakValue))) finiteMet = false;
    const unsigned long long peakSums = ScheduleConcentration::FastSums() - before;
    DrawGraph(picture->Graphics(), input);
    const unsigned long long redrawSums = ScheduleConcentration::FastSums() - before - peakSums;
    const double peak = Seconds([&] { benchmark::DoNotOptimize(LongPeak(in)); }, 3);
    const double redraw = Seconds([&] { DrawGraph(picture->Graphics(), input); }, 3);
    std::printf("%-30s %10.3f %10.3f %12llu %12llu %12.6f\n", s.name, peak * 1e3, redraw * 1e3, peakSums, redrawSums,
                peakValue);
    for (const auto& [time, what] : {std::pair{peak, "peak"}, std::pair{redraw, "redraw"}})
      if (time > worstLong) worstLong = time, worstLongName = std::string(what) + ", " + s.name;
  }

  std::printf("\ngoals\n");
  std::printf("  every point within 1e-12 of its terms, non-finite where the direct sum is: %s\n", Verdict(errorMet));
  std::printf("  every curve and every peak has a value (the parameters reach the evaluation): %s\n",
              Verdict(finiteMet));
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
  std::printf("  the peak and a full redraw of each longest schedule within %.1f s (most %.3f ms, %s): %s\n", kLongGoal,
              worstLong * 1e3, worstLongName.c_str(), Verdict(worstLong <= kLongGoal));

  return errorMet && finiteMet ? 0 : 1;
}
