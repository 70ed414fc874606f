// Times the data window's actions on the largest cases as the user meets them, the data window in front and the
// graph shown before each: Open Data of the case's file, a commit (the parameter page's パラメータ・セット button), 設定
// (the graph settings page's set button) and a dose deleted under five measured levels; and, in the same run and on
// the same schedule, a step of the parameter scan (the concentration scan running with a read-out). Each is the main
// thread's CPU time from the click until the windows have painted what it changed, as scan_bench times a step.
// The cases: 255 two-compartment infusions of 10 mg/hr for 10^6 h each, an hour apart, and 255 doses 100,000 h
// apart (oral, bolus and a 2 h infusion in turn), each with five measured levels; their files are written by the
// program's own writers and opened through its Open Data. Open Data is also timed by the wall clock, with the
// thread pool's workers warm and expired and the drawing caches on and off (BM_OpenDataWall).
//
// The counters: "of_frame", an action's time as a fraction of one 60 Hz frame (16.7 ms); beside Open Data,
// "scan_ms", the scan step's time, and "of_scan", Open Data as a multiple of it; "faults", the pages the kernel handed
// the thread during an action (each a fault that the CPU time includes); and each named step's share of the
// action (ActionSteps.h): "reading" the file, "window" the data window made new in place, "lists" the list
// controls filled, "model" the lists copied into the model, "redraw" the graph's picture and what follows it,
// "paint" what the windows paint afterwards, and "other" the rest.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QThreadPool>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ThreadClock.h"
#include "base/ActionSteps.h"
#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "model/ModuleGW.h"
#include "model/ParameterSetFile.h"
#include "model/Route.h"
#include "model/ScheduleDataFile.h"
#include "ui/app/Harness.h"
#include "ui/drawing/DrawingCaches.h"

namespace {
constexpr double kFrameSeconds = 1.0 / 60;

enum class Case { OverlappingInfusions, DosesFarApart };
enum class Action { OpenData, Commit, Set, Delete };

// The pages the kernel has handed this thread so far: each costs a fault, which the thread's CPU time includes.
long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

// The time of each named step of the actions timed, the rest under "other".
class StepTimes {
 public:
  StepTimes() {
    ActionSteps::SetObserver([this](const char* step) { Enter(step ? step : outer_); });
  }
  ~StepTimes() { ActionSteps::SetObserver(nullptr); }
  StepTimes(const StepTimes&) = delete;
  StepTimes& operator=(const StepTimes&) = delete;

  // What runs from now on, outside every named step, is counted under `name`; null stops counting.
  void Outside(const char* name) {
    Enter(name);
    outer_ = name;
  }
  // Each step's share of the time counted.
  void Report(benchmark::State& state) const {
    double total = 0;
    for (const auto& [name, seconds] : seconds_) total += seconds;
    if (!(total > 0)) return;
    for (const auto& [name, seconds] : seconds_) state.counters[name] = seconds / total;
  }

 private:
  void Enter(const char* step) {
    const double now = MonotonicSeconds();
    // Nothing is counted outside the actions timed.
    if (current_ && outer_) seconds_[Counter(current_)] += now - since_;
    current_ = step;
    since_ = now;
  }
  static std::string Counter(const char* step) {
    static const std::map<std::string, std::string> names = {{"reading", "reading"},   {"the window", "window"},
                                                             {"the lists", "lists"},   {"the model", "model"},
                                                             {"the redraw", "redraw"}, {"painting", "paint"}};
    const auto named = names.find(step);
    return named != names.end() ? named->second : step;
  }

  std::map<std::string, double> seconds_;
  const char* outer_ = nullptr;
  const char* current_ = nullptr;
  double since_ = 0;
};

// Whatever the action left for the event loop: the windows' layout and painting, and the windows closed, which the
// event loop deletes once the handlers have returned.
void Paint() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

DMdl::ScheduleRow Dose(int k, Case c) {
  using DMdl::Route;
  DMdl::ScheduleRow row;
  row.Number = Str(k);
  row.DateTime = "- - - - - - - ";
  if (c == Case::OverlappingInfusions) {
    row.Route = DMdl::RouteName(Route::Infusion);
    row.Interval = k == 1 ? "0" : "1";
    row.Dose = "---";
    row.Rate = "10";
    row.Duration = "1000000";
    return row;
  }
  const Route route = Route(1 + (k - 1) % 3);
  const bool infusion = route == Route::Infusion;
  row.Route = DMdl::RouteName(route);
  row.Interval = k == 1 ? "0" : "100000";
  row.Dose = infusion ? "---" : "100";
  row.Rate = infusion ? "50" : "---";
  row.Duration = infusion ? "2" : "---";
  return row;
}

// A folder with the case's schedule file and a parameter-set file of one set of each model (that of the other
// benchmarks), removed at the end.
class CaseFiles {
 public:
  explicit CaseFiles(Case c) {
    std::string pattern = (std::filesystem::temp_directory_path() / "dovix-open-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    std::vector<DMdl::ScheduleRow> doses;
    for (int k = 1; k <= 255; ++k) doses.push_back(Dose(k, c));
    // Levels 2 h after doses 50, 100, ..., 250.
    std::vector<DMdl::MeasuredRow> levels;
    for (int i = 1; i <= 5; ++i) {
      DMdl::MeasuredRow level;
      level.Number = Str(i);
      level.DoseNum = Str(50 * i);
      level.Time = "2";
      level.Conc = "2";
      levels.push_back(level);
    }
    schedule_ = folder_ + "/case.dxs";
    std::ofstream(schedule_, std::ios::binary)
        << ScheduleDataFile::Text(DMdl::releaseNo, DisplayUnits::kMicrogramsPerMl, doses, levels);
    ParameterSets sets;
    sets.OneCompartment.push_back({"one", {"40", "0.8", "0.05", "1", "0.1", Str(std::log(2) / 0.1), "0.5"}});
    const double k10 = 0.3, k12 = 0.5, k21 = 0.2, sum = k10 + k12 + k21;
    const double root = std::sqrt(sum * sum - 4 * k21 * k10);
    sets.TwoCompartment.push_back({"two",
                                   {"40", "0.15", "0.5", "0.5", "0.2", "0.3", Str((sum + root) / 2),
                                    Str((sum - root) / 2), "1.2", "0.8"}});
    parameters_ = folder_ + "/ParameterSet";
    std::ofstream(parameters_, std::ios::binary) << ParameterSetText(sets);
    DMdl::DefaultParamFile = parameters_;
    DMdl::DefaultSchDataFolder = folder_;
  }
  ~CaseFiles() {
    DMdl::ClearUnsaved();
    if (DataWindow* w = DataWindow::Existing()) w->Close();
    if (GraphWindow* g = GraphWindow::Existing()) g->Close();
    Paint();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  CaseFiles(const CaseFiles&) = delete;
  CaseFiles& operator=(const CaseFiles&) = delete;
  const std::string& Schedule() const { return schedule_; }

 private:
  std::string folder_, schedule_, parameters_;
};

// The two-compartment set chosen on its page, which offers it for a commit.
void ChooseSet(DataWindow& w) {
  w.DataSetPanel->SetValue(2);
  w.Parameters.TwoCompButton->Push();
  w.Parameters.ParameterList2->SetListIndex(-1);
  w.Parameters.ParameterList2->SetListIndex(0);
}

// The case opened, its set committed and the graph settings committed on page 4: the graph in front, drawn, and
// nothing left to paint.
DataWindow& Ready(const CaseFiles& files) {
  // What an action before left unsaved is given up, not asked about.
  DMdl::ClearUnsaved();
  Harness::ChoosePath(files.Schedule());
  DataWindow::FileOpen();
  DataWindow& w = *DataWindow::Existing();
  ChooseSet(w);
  w.Parameters.PkPrmSetEndBtn->Push();
  w.DataSetPanel->SetValue(3);
  w.GraphSettings.Yaxis->SetText("20");
  w.GraphSettings.GrpSetEndBtn->Push();
  Paint();
  return w;
}

bool GraphShown() {
  const GraphWindow* graph = GraphWindow::Existing();
  return graph && graph->Visible() && DMdl::GraphHasOpn && graph->Conc;
}

// One step of the parameter scan, painted, as one call a profiler can be pointed at.
[[gnu::noinline]] void ScanStep(GraphWindow& graph, bool up) {
  if (up)
    graph.PrmScnK12Arw->PushUp();
  else
    graph.PrmScnK12Arw->PushDown();
  Paint();
}

// The mean time of a parameter-scan step on the case, up and down in turn, painted: a two-compartment k12 arrow
// clicked with the concentration scan running and a read-out at the middle of the axis.
double ScanStepSeconds(const CaseFiles& files, int steps) {
  Ready(files);
  GraphWindow& graph = *GraphWindow::Existing();
  graph.CncScnTriangle->SetValue(true);
  graph.ScanToggleButton_Action();
  graph.ScanCpCalc(ModuleGW::XaxisMaxsize * 12.0);
  // Two steps untimed, as an action is done once before it is timed.
  graph.PrmScnK12Arw->PushUp();
  graph.PrmScnK12Arw->PushDown();
  Paint();
  double seconds = 0;
  for (int n = 0; n < steps; ++n) {
    const double start = ThreadSeconds();
    ScanStep(graph, n % 2 == 0);
    seconds += ThreadSeconds() - start;
  }
  graph.ScanToggleButton_Action();
  return seconds / steps;
}

// The windows made ready for the action, and what the user does before it.
DataWindow& Before(const CaseFiles& files, Action action) {
  DataWindow* w = &Ready(files);
  switch (action) {
    case Action::OpenData: Harness::ChoosePath(files.Schedule()); break;
    case Action::Commit: ChooseSet(*w); break;
    case Action::Set: break;
    case Action::Delete:
      // Dose 171, between the doses of the third and fourth levels: the later levels are counted again.
      w->DataSetPanel->SetValue(0);
      w->Schedule.ScheduleListBox->SetListIndex(170);
      break;
  }
  // The user's click in the data window brings it to the front.
  w->Show();
  Paint();
  return *w;
}

void Act(DataWindow& w, Action action) {
  switch (action) {
    case Action::OpenData: DataWindow::FileOpen(); break;
    case Action::Commit: w.Parameters.PkPrmSetEndBtn->Push(); break;
    case Action::Set: w.GraphSettings.GrpSetEndBtn->Push(); break;
    case Action::Delete: w.Schedule.DelButton->Push(); break;
  }
}

// The action and the painting that follows it, as one call a profiler can be pointed at.
[[gnu::noinline]] void ActAndPaint(DataWindow& w, Action action, StepTimes& steps) {
  steps.Outside("other");
  Act(w, action);
  steps.Outside("painting");
  Paint();
  steps.Outside(nullptr);
}

void BM_Action(benchmark::State& state, Case c, Action action) {
  const CaseFiles files(c);
  // Once untimed, so that what is done once in a run (fonts and glyphs met for the first time) is not timed.
  Act(Before(files, action), action);
  Paint();
  StepTimes steps;
  double seconds = 0, faults = 0;
  for (auto _ : state) {
    DataWindow& w = Before(files, action);
    if (!GraphShown()) return state.SkipWithError("the graph is not shown before the action");
    const long faultsBefore = PageFaults();
    const double start = ThreadSeconds();
    ActAndPaint(w, action, steps);
    seconds += ThreadSeconds() - start;
    faults += double(PageFaults() - faultsBefore);
  }
  // An action that did nothing would be timed for less than the user waits for.
  const bool done = action == Action::OpenData ? DMdl::DosageNumber == 255 && DMdl::MsrDataNum == 5
                    : action == Action::Delete ? DMdl::DosageNumber == 254
                                               : DMdl::PKSetFlag && DMdl::GraphSetFlag;
  if (!done) return state.SkipWithError("the action did not do what it does");
  if (action == Action::Set && !GraphShown()) return state.SkipWithError("設定 left the graph hidden");
  const double mean = state.iterations() > 0 ? seconds / double(state.iterations()) : 0;
  state.counters["of_frame"] = mean / kFrameSeconds;
  state.counters["faults"] = faults / double(state.iterations());
  steps.Report(state);
  if (action == Action::OpenData) {
    const double scan = ScanStepSeconds(files, 20);
    state.counters["scan_ms"] = scan * 1e3;
    state.counters["of_scan"] = mean / scan;
  }
}

// The threads of the process now.
int Threads() {
  int count = 0;
  for ([[maybe_unused]] const auto& each : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

// How Open Data is drawn: with which drawing caches (ui/drawing/DrawingCaches.h), and the application's thread
// pool (to whose worker threads the raster engine hands large fills and copies) as Qt leaves it or kept to one thread.
struct Drawing {
  const char* counter;
  int caches;
  bool oneThread;
};

// Open Data's wall time, from the command until the windows have painted, as the user meets it with the pool's
// threads warm (an action moments before) or expired (Qt ends an idle one after 30 s, so the user's next action
// often meets none), each way of drawing in turn in one run: "now_ms" with the caches and the pool as Qt leaves it,
// "off_ms" without the caches, "no_tab_ms", "no_boxes_ms" and "no_bars_ms" with all but the tab panel's frame kept,
// group boxes in bands or scroll bars kept, "pool_ms" without the caches and the pool kept to one thread that never
// expires (so warm), "pool_cached_ms" the same with the caches; "pool_over_now" is pool_ms / now_ms, "now_frame"
// now_ms as a fraction of a 60 Hz frame, "cpu_now_ms" and "cpu_pool_ms" the main thread's CPU time, and "threads"
// the process's threads as the command starts.
void BM_OpenDataWall(benchmark::State& state, Case c, bool expired) {
  const CaseFiles files(c);
  QThreadPool& pool = *QThreadPool::globalInstance();
  const int maxThreads = pool.maxThreadCount();
  Act(Before(files, Action::OpenData), Action::OpenData);
  Paint();
  StepTimes steps;
  using DC = DrawingCaches::Piece;
  const Drawing kDrawings[] = {{"now_ms", DC::All, false},
                               {"off_ms", 0, false},
                               {"no_tab_ms", DC::All & ~DC::TabFrame, false},
                               {"no_boxes_ms", DC::All & ~DC::GroupBoxBands, false},
                               {"no_bars_ms", DC::All & ~DC::ScrollBars, false},
                               {"pool_ms", 0, true},
                               {"pool_cached_ms", DC::All, true}};
  constexpr int kCount = int(std::size(kDrawings)), kNow = 0, kPool = 5;
  double wall[kCount] = {}, cpu[kCount] = {}, threadCount = 0;
  long runs[kCount] = {};
  int n = 0;
  for (auto _ : state) {
    const int v = n++ % kCount;
    DrawingCaches::Set(kDrawings[v].caches);
    pool.setMaxThreadCount(kDrawings[v].oneThread ? 1 : maxThreads);
    DataWindow& w = Before(files, Action::OpenData);
    // Done waiting, the pool ends its threads, as an idle pool's expiry does.
    if (expired && !kDrawings[v].oneThread) pool.waitForDone();
    threadCount += Threads();
    const double start = MonotonicSeconds(), startCpu = ThreadSeconds();
    ActAndPaint(w, Action::OpenData, steps);
    wall[v] += MonotonicSeconds() - start;
    cpu[v] += ThreadSeconds() - startCpu;
    ++runs[v];
  }
  DrawingCaches::Set(DrawingCaches::All);
  pool.setMaxThreadCount(maxThreads);
  if (!(DMdl::DosageNumber == 255 && DMdl::MsrDataNum == 5))
    return state.SkipWithError("Open Data did not open the case");
  // Each way is timed at least once only in a run of as many iterations.
  if (runs[kCount - 1] == 0) return;
  double mean[kCount];
  for (int v = 0; v < kCount; ++v) {
    mean[v] = wall[v] / double(runs[v]);
    state.counters[kDrawings[v].counter] = mean[v] * 1e3;
  }
  state.counters["pool_over_now"] = mean[kPool] / mean[kNow];
  state.counters["now_frame"] = mean[kNow] / kFrameSeconds;
  state.counters["cpu_now_ms"] = cpu[kNow] / double(runs[kNow]) * 1e3;
  state.counters["cpu_pool_ms"] = cpu[kPool] / double(runs[kPool]) * 1e3;
  state.counters["threads"] = threadCount / double(state.iterations());
}

struct Registered {
  Registered() {
    for (const auto& [c, name] : {std::pair{Case::OverlappingInfusions, "overlapping_infusions_2comp"},
                                  std::pair{Case::DosesFarApart, "doses_1e5h_apart_2comp"}})
      for (const auto& [a, what] : {std::pair{Action::OpenData, "open_data"}, std::pair{Action::Commit, "commit"},
                                    std::pair{Action::Set, "set"}, std::pair{Action::Delete, "delete"}})
        benchmark::RegisterBenchmark((std::string("action/") + what + "/" + name).c_str(), BM_Action, c, a)
            ->Unit(benchmark::kMillisecond);
    for (const auto& [c, name] : {std::pair{Case::OverlappingInfusions, "overlapping_infusions_2comp"},
                                  std::pair{Case::DosesFarApart, "doses_1e5h_apart_2comp"}})
      for (const auto& [expired, meeting] : {std::pair{false, "warm"}, std::pair{true, "expired"}})
        benchmark::RegisterBenchmark((std::string("wall/open_data/") + name + "/" + meeting).c_str(),
                                     BM_OpenDataWall, c, expired)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
  }
} registered;
}  // namespace
