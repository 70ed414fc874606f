// The curve of a few schedules against their concentrations from an independent solution, kept as text files in
// reference/ (made by reference/make_reference.py, which says how). Each file also holds the program's own direct
// sum to 12 digits, so that a change to it shows in the file as well as in a tolerance: run this test with
// DOVIX_WRITE_REFERENCE=1 to write what the program computes now, and read the difference.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/ConcentrationInput.h"
#include "model/ScheduleConcentration.h"
#include "model/ScheduleConcentrationFast.h"

namespace {
namespace SC = ScheduleConcentration;

// A case's schedule, grid and listed points, and the file's lines, to write the program's column back into.
struct ReferenceCase {
  DMdl::ConcentrationInput in;
  int stepTenths = 1;
  struct Point {
    int dose = 0, tenths = 0;
    double reference = 0;
    std::string program;  // as the file has it; "-" before it is first written
    std::size_t line = 0;
  };
  std::vector<Point> points;
  std::vector<std::string> lines;
};

// The part of a line before its comment, as words.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream text(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string word; text >> word;) words.push_back(word);
  return words;
}

double Number(const std::string& word) { return std::strtod(word.c_str(), nullptr); }

// Each parameter as the files name it. A parameter the equations gain must be named here (the sizes below fail
// until it is), and a file must name every one: none is read as 0 for being left out.
template <class Parameters>
using Named = std::pair<const char*, double Parameters::*>;
using One = DMdl::OneCompartmentParameters;
using Two = DMdl::TwoCompartmentParameters;
constexpr Named<One> kOneNames[] = {{"ka", &One::Kab}, {"kel", &One::Kel}, {"F", &One::BioA}, {"V", &One::Vd}};
constexpr Named<Two> kTwoNames[] = {{"ka", &Two::Kab2}, {"F", &Two::BioA2}, {"V", &Two::Vd2},
                                    {"k21", &Two::k21}, {"alpha", &Two::alp}, {"beta", &Two::bt}};
static_assert(sizeof(One) == std::size(kOneNames) * sizeof(double));
static_assert(sizeof(Two) == std::size(kTwoNames) * sizeof(double));

// A line of name=value words after its keyword, each name once and every one of `names` given.
template <class Parameters, std::size_t N>
void ReadNamed(const std::vector<std::string>& words, const Named<Parameters> (&names)[N], Parameters& into,
               const std::filesystem::path& path) {
  std::map<std::string, double> given;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::size_t equals = words[i].find('=');
    const bool once = equals != std::string::npos &&
                      given.emplace(words[i].substr(0, equals), Number(words[i].substr(equals + 1))).second;
    if (!once)
      ADD_FAILURE() << path << ": \"" << words[i] << "\" is no parameter given once as name=value";
  }
  for (const auto& [name, member] : names) {
    const auto found = given.find(name);
    if (found == given.end()) {
      ADD_FAILURE() << path << ": " << words[0] << " lacks " << name;
      continue;
    }
    into.*member = found->second;
    given.erase(found);
  }
  for (const auto& [name, value] : given) ADD_FAILURE() << path << ": " << words[0] << " has no parameter " << name;
}

ReferenceCase Read(const std::filesystem::path& path) {
  ReferenceCase c;
  std::ifstream file(path);
  int rows = 0;
  for (std::string line; std::getline(file, line);) {
    c.lines.push_back(line);
    const std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    DMdl::ModelParameters& p = c.in.parameters;
    if (w[0] == "model" && w.size() == 2) {
      p.CompMdl = int(Number(w[1]));
    } else if (w[0] == "one") {
      ReadNamed(w, kOneNames, p.one, path);
    } else if (w[0] == "two") {
      ReadNamed(w, kTwoNames, p.two, path);
    } else if (w[0] == "row" && w.size() == 6) {
      ++rows;
      const double time = Number(w[2]);
      const double interval = rows == 1 ? time : time - c.in.Sch(rows - 1).DosePnt;
      c.in.Sch(rows) = schedule{int(Number(w[1])), time, interval, Number(w[3]), Number(w[4]), Number(w[5]), ""};
    } else if (w[0] == "end" && w.size() == 2) {
      c.in.Sch(rows + 1).DosePnt = Number(w[1]);
    } else if (w[0] == "step" && w.size() == 2) {
      c.stepTenths = int(Number(w[1]));
    } else if (w.size() == 4) {
      c.points.push_back({int(Number(w[0])), int(Number(w[1])), Number(w[2]), w[3], c.lines.size() - 1});
    } else {
      ADD_FAILURE() << path << ": cannot read \"" << line << "\"";
    }
  }
  c.in.DosageNumber = rows;
  return c;
}

// The program's column: 12 significant digits, few enough that another compiler's last digit of an exponential
// leaves them, enough that any change to a formula shows.
std::string ProgramText(double conc) {
  char text[32];
  std::snprintf(text, sizeof text, "%.11e", conc);
  return text;
}

// Every point of the grid, by dose and time.
std::map<std::pair<int, int>, double> Curve(const DMdl::ConcentrationInput& in, const SC::CurveGrid& grid,
                                            bool fast) {
  std::map<std::pair<int, int>, double> points;
  const auto keep = [&](const SC::CurvePoint& p) { points[{p.dose, p.tenths}] = p.conc; };
  if (fast)
    SC::ForEachCurvePointFast(in, grid, keep);
  else
    SC::ForEachCurvePoint(in, grid, keep);
  return points;
}

// The direct sum and the fast curve near the reference at every listed point, and the direct sum to 12 digits as
// the file has it. Every term of these schedules is positive, so a sum's roundings stay near the last digit of its
// value. What the direct sum may differ by is the equations' roundings (some 1e-15 here) and the rounding of the
// hours since each dose, its rate constant times the hours times 1.1e-16 in parts of itself (below 3e-14 here); the
// fast curve may add 1e-12 of the terms.
TEST(ReferenceCurvesTest, DirectAndFastCurvesMatchTheIndependentSolution) {
  constexpr double kDirect = 1e-13, kFast = kDirect + 1e-12;
  const std::filesystem::path folder = DOVIX_MODEL_REFERENCE_DIR;
  const bool write = std::getenv("DOVIX_WRITE_REFERENCE") != nullptr;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 4u) << folder;
  for (const std::filesystem::path& path : files) {
    const std::string name = path.filename().string();
    ReferenceCase c = Read(path);
    ASSERT_FALSE(c.points.empty()) << name;
    const SC::CurveGrid grid{1, 255, c.stepTenths, false, 1e9, 1, 0};
    const auto direct = Curve(c.in, grid, false);
    const auto fast = Curve(c.in, grid, true);
    int changed = 0;
    for (const ReferenceCase::Point& p : c.points) {
      const std::string at = name + ", dose " + std::to_string(p.dose) + " at " + std::to_string(p.tenths);
      const auto d = direct.find({p.dose, p.tenths});
      const auto f = fast.find({p.dose, p.tenths});
      ASSERT_TRUE(d != direct.end() && f != fast.end()) << at << ": not a point of the curve";
      EXPECT_NEAR(d->second, p.reference, kDirect * std::abs(p.reference)) << at << ": direct";
      EXPECT_NEAR(f->second, p.reference, kFast * std::abs(p.reference)) << at << ": fast";
      const std::string text = ProgramText(d->second);
      if (text == p.program) continue;
      ++changed;
      if (write) {
        std::string& line = c.lines[p.line];
        line = line.substr(0, line.rfind(' ') + 1) + text;
      } else {
        ADD_FAILURE() << at << ": the direct sum is " << text << ", the file has " << p.program
                      << " (DOVIX_WRITE_REFERENCE=1 writes the program's values)";
      }
    }
    if (write && changed > 0) {
      std::ofstream out(path);
      for (const std::string& line : c.lines) out << line << '\n';
      EXPECT_TRUE(out.good()) << path;
    }
  }
}
}  // namespace
