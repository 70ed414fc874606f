#pragma once
// The benchmarks' figures beside a saved baseline: each benchmark's CPU time per iteration, in milliseconds (that of
// the action alone where a benchmark times one apart from what makes it ready, as its "of_frame" counter), and the
// baseline's figure for it with their ratio, so that a loss shows in the run that brings it. The baseline is a text
// file of lines "name milliseconds" ('#' starts a comment), written by a run with --save-baseline; its figures are
// those of the machine that wrote it, and the ratios mean something on that machine only. With repetitions, the
// median of each benchmark's runs stands for it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace Baseline {
// A ratio above this is marked as slower: well above the noise of a run on a quiet machine.
constexpr double kSlower = 1.15;
// One 60 Hz frame, in which the "of_frame" counters count.
constexpr double kFrameMs = 1000.0 / 60;

using Figures = std::map<std::string, double>;  // name → ms per iteration

inline Figures Read(const std::string& path) {
  Figures figures;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    double ms = 0;
    if (fields >> name >> ms) figures[name] = ms;
  }
  return figures;
}

// Writes `figures` over those of `path` of the same names, keeping its others and its comment lines.
inline bool Save(const std::string& path, const Figures& figures) {
  Figures all = Read(path);
  for (const auto& [name, ms] : figures) all[name] = ms;
  std::vector<std::string> comments;
  {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
      if (!line.empty() && line[0] == '#') comments.push_back(line);
  }
  if (comments.empty())
    comments.push_back("# curve_bench's CPU time per iteration in ms; refresh with curve_bench --save-baseline=<this file>");
  std::ofstream out(path, std::ios::trunc);
  for (const std::string& comment : comments) out << comment << '\n';
  char text[64];
  for (const auto& [name, ms] : all) {
    std::snprintf(text, sizeof text, "%.4g", ms);
    out << name << ' ' << text << '\n';
  }
  return bool(out);
}

// The console's table as usual, and each benchmark's figure kept for the comparison.
class Reporter : public benchmark::ConsoleReporter {
 public:
  // Coloured on a terminal only, as the library's own reporter is by default.
  Reporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // A benchmark that times a user's action itself, apart from what makes it ready, gives it as "of_frame".
      const auto action = run.counters.find("of_frame");
      const double ms = action != run.counters.end()
                            ? double(action->second) * kFrameMs
                            : run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") medians_[name] = ms;
      } else {
        iterations_[name].push_back(ms);
      }
    }
  }

  // Each benchmark's figure: its median where repetitions gave one, else its one run's.
  Figures Measured() const {
    Figures figures;
    for (const auto& [name, runs] : iterations_) figures[name] = runs.back();
    for (const auto& [name, ms] : medians_) figures[name] = ms;
    return figures;
  }

 private:
  std::map<std::string, std::vector<double>> iterations_;
  Figures medians_;
};

// Prints each measured figure beside the baseline's, by name; true when none is marked slower.
inline bool Compare(const Figures& measured, const Figures& baseline, const std::string& path) {
  std::printf("\n%-40s %10s %12s %8s   (baseline %s)\n", "benchmark", "ms", "baseline ms", "ratio", path.c_str());
  bool none = true;
  for (const auto& [name, ms] : measured) {
    const auto base = baseline.find(name);
    if (base == baseline.end() || !(base->second > 0)) {
      std::printf("%-40s %10.3f %12s %8s\n", name.c_str(), ms, "-", "-");
      continue;
    }
    const double ratio = ms / base->second;
    const bool slower = ratio > kSlower;
    none = none && !slower;
    std::printf("%-40s %10.3f %12.3f %7.2fx%s\n", name.c_str(), ms, base->second, ratio, slower ? "  SLOWER" : "");
  }
  return none;
}
}  // namespace Baseline
