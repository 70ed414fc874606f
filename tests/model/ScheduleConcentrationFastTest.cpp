// The stepping evaluation of the curve against the direct superposition, point by point.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "InputBuilder.h"
#include "RandomSchedules.h"
#include "model/Equations.h"
#include "model/Estimates.h"
#include "model/ScheduleConcentration.h"
#include "model/ScheduleConcentrationFast.h"

namespace {
namespace SC = ScheduleConcentration;

class CurveFastTest : public testing::Test {
 public:
  static std::vector<SC::CurvePoint> Collect(const DMdl::ConcentrationInput& in, const SC::CurveGrid& grid,
                                             bool fast) {
    std::vector<SC::CurvePoint> points;
    const auto keep = [&](const SC::CurvePoint& p) { points.push_back(p); };
    if (fast)
      SC::ForEachCurvePointFast(in, grid, keep);
    else
      SC::ForEachCurvePoint(in, grid, keep);
    return points;
  }

  // The size of the rows' terms at a direct point: the value and each row's contribution.
  static double TermsAt(const DMdl::ConcentrationInput& in, const SC::CurvePoint& d) {
    double terms = std::abs(d.conc);
    for (int i = 1; i <= d.dose; ++i)
      terms += std::abs(DMdl::DoseContribution(in, i, (d.tenths - 10 * in.Sch(i).DosePnt) / 10));
    return terms;
  }

  // How far the walk may be from the direct sum at a direct point: 1e-12 of the size of the terms (or the smallest
  // normal number, where they have underflowed); and, with `timesRounded`, each term's rounding of the hours since its
  // dose times the fastest rate constant, which the draws that reach 1e3/h need (ScheduleConcentrationFast.h).
  static double Allowed(const DMdl::ConcentrationInput& in, const SC::CurvePoint& d, bool timesRounded) {
    double allowed = 1e-12 * TermsAt(in, d) + DBL_MIN;
    if (!timesRounded) return allowed;
    const DMdl::ModelParameters& p = in.parameters;
    const double fastest =
        p.CompMdl == 0 ? std::max(p.one.Kab, p.one.Kel) : std::max({p.two.Kab2, p.two.alp, p.two.bt});
    for (int i = 1; i <= d.dose; ++i) {
      const double hours = (d.tenths - 10 * in.Sch(i).DosePnt) / 10;
      allowed += std::abs(DMdl::DoseContribution(in, i, hours)) * fastest * std::abs(hours) * DBL_EPSILON;
    }
    return allowed;
  }

  // The same points; each value within Allowed, non-finite at the same points. Returns the number of points
  // compared.
  static std::size_t ExpectAgrees(const DMdl::ConcentrationInput& in, const SC::CurveGrid& grid,
                                  const std::string& name, bool timesRounded = false) {
    const auto direct = Collect(in, grid, false);
    const auto fast = Collect(in, grid, true);
    EXPECT_EQ(fast.size(), direct.size()) << name;
    if (fast.size() != direct.size()) return 0;
    int failures = 0;
    for (std::size_t n = 0; n < fast.size() && failures < 5; ++n) {
      const SC::CurvePoint& d = direct[n];
      const SC::CurvePoint& f = fast[n];
      const std::string at = name + ", point " + std::to_string(n) + " at " + std::to_string(d.tenths);
      if (f.dose != d.dose || f.tenths != d.tenths || f.axisHours != d.axisHours) {
        ADD_FAILURE() << at << ": another point";
        ++failures;
        continue;
      }
      if (std::isfinite(f.conc) != std::isfinite(d.conc) || std::isfinite(f.plotted) != std::isfinite(d.plotted)) {
        ADD_FAILURE() << at << ": fast " << f.conc << ", direct " << d.conc;
        ++failures;
        continue;
      }
      if (!std::isfinite(d.conc)) continue;
      const double bound = Allowed(in, d, timesRounded);
      if (!(std::abs(f.conc - d.conc) <= bound)) {
        ADD_FAILURE() << at << ": fast " << f.conc << ", direct " << d.conc << ", bound " << bound;
        ++failures;
      }
      if (f.plotted != d.plotted && !(std::abs(f.plotted - d.plotted) <= bound * std::abs(grid.unitFactor))) {
        ADD_FAILURE() << at << ": plotted " << f.plotted << " and " << d.plotted;
        ++failures;
      }
    }
    return fast.size();
  }

  // The points for drawing are some of the direct points, in order, with their values (within Allowed, as the
  // curve's); those passed over lie within `flat` of 0 in the display unit, or are not finite between points that are
  // not. Returns how many were drawn.
  static std::size_t ExpectDrawnAmong(const DMdl::ConcentrationInput& in, const SC::CurveGrid& grid, double flat,
                                      const std::string& name, bool timesRounded = false) {
    const auto direct = Collect(in, grid, false);
    std::vector<SC::CurvePoint> drawn;
    SC::ForEachDrawnPointFast(in, grid, flat, [&](const SC::CurvePoint& p) { drawn.push_back(p); });
    std::size_t n = 0;
    int failures = 0;
    for (const auto& p : drawn) {
      bool passedOver = false;
      while (n < direct.size() && !(direct[n].dose == p.dose && direct[n].tenths == p.tenths)) {
        const SC::CurvePoint& d = direct[n];
        if (!(std::abs(d.shown) < flat || (!std::isfinite(d.conc) && !std::isfinite(p.conc))) && failures++ < 5)
          ADD_FAILURE() << name << ": passed over " << d.shown << " at " << d.tenths;
        passedOver = true;
        ++n;
      }
      if (n == direct.size()) {
        ADD_FAILURE() << name << ": drawn point at " << p.tenths << " is none of the curve's";
        return drawn.size();
      }
      const SC::CurvePoint& d = direct[n];
      const bool agrees = std::isfinite(d.conc)
                              ? std::abs(p.conc - d.conc) <= Allowed(in, d, timesRounded)
                              : !std::isfinite(p.conc);
      if ((!agrees || (passedOver && std::isfinite(p.conc) && !(std::abs(p.shown) < flat))) && failures++ < 5)
        ADD_FAILURE() << name << ": drawn " << p.conc << ", direct " << d.conc << " at " << d.tenths;
      ++n;
    }
    EXPECT_EQ(n, direct.size()) << name << ": the last point is drawn";
    return drawn.size();
  }

  // The fast peak of the grid's doses is the direct points' largest value, or not a number where one is not finite.
  static void ExpectPeak(const DMdl::ConcentrationInput& in, const SC::CurveGrid& grid, const std::string& name) {
    const SC::CurveGrid sampled{grid.firstDose, grid.lastDose, grid.stepTenths, true, 0, 1, 0};
    double largest = 0;
    bool finite = true;
    SC::ForEachCurvePoint(in, sampled, [&](const SC::CurvePoint& p) {
      finite = finite && std::isfinite(p.conc);
      if (largest < p.conc) largest = p.conc;
    });
    const double peak = SC::PeakFast(in, sampled);
    if (!finite)
      EXPECT_TRUE(std::isnan(peak)) << name;
    else
      EXPECT_NEAR(peak, largest, 1e-12 * largest + DBL_MIN) << name;
  }

  // Parameter sets of both models in a patient's range, drawn with uniform(lo, hi).
  template <typename Uniform>
  static void DrawPatientSets(InputBuilder& b, const Uniform& uniform) {
    b.One(OneCompartmentSet{uniform(0.05, 4), uniform(0.005, 1.5), uniform(0.1, 1), uniform(1, 300)});
    b.Two(TwoCompartmentSet{uniform(0.01, 2), uniform(0.01, 2), uniform(0.01, 2), uniform(0.05, 4),
                            uniform(0.1, 1), uniform(1, 300)});
  }

  // A schedule to build under either model, and its name.
  struct Case {
    std::string name;
    std::function<void(InputBuilder&)> build;
  };

  // Calls check(case, input, grid, name) for each case built under each model, on each grid; the name tells them
  // apart (the grid's number only where there is more than one).
  template <typename C, typename Check>
  static void ForEachCaseModelAndGrid(const std::vector<C>& cases, const std::vector<SC::CurveGrid>& grids,
                                      const Check& check) {
    for (const C& c : cases)
      for (int model = 0; model <= 1; ++model) {
        InputBuilder b;
        c.build(b.Model(model));
        const DMdl::ConcentrationInput in = b.Build();
        for (std::size_t g = 0; g < grids.size(); ++g) {
          const std::string name = c.name + ", model " + std::to_string(model) +
                                   (grids.size() > 1 ? ", grid " + std::to_string(g) : "");
          check(c, in, grids[g], name);
        }
      }
  }
};

// The grid's own pitfalls, each a small schedule.
TEST_F(CurveFastTest, PitfallSchedulesAgreeWithTheDirectSum) {
  const std::vector<Case> cases = {
      {"bolus at a dose time on the grid, zero gap",
       [](InputBuilder& b) { b.Bolus(0, 100); b.Bolus(12, 100); b.Bolus(0, 50); b.Bolus(24, 80); }},
      {"step longer than the interval",
       [](InputBuilder& b) { b.Oral(0, 100); b.Oral(0.3, 100); b.Oral(0.2, 100); }},
      {"negative typed interval, start past the next row",
       [](InputBuilder& b) { b.Oral(0, 100); b.Bolus(30, 100); b.Oral(-20, 80); b.Bolus(3, 60); }},
      {"off-grid times, slightly negative first elapsed time",
       [](InputBuilder& b) { b.Oral(0.7 + 0.1, 100); b.Bolus(12.04, 100); b.Infusion(12.02, 30, 2); }},
      {"infusion longer than several intervals",
       [](InputBuilder& b) { b.Infusion(0, 40, 50); b.Bolus(8, 100); b.Infusion(8, 20, 0.05); b.Oral(8, 90); }},
      {"infusion of zero and of negative duration",
       [](InputBuilder& b) { b.Infusion(0, 40, 0); b.Infusion(6, 40, -3); b.Bolus(6, 100); }},
      {"starting level and routes outside 1..4",
       [](InputBuilder& b) { b.Initial(0, 6); b.Row(0, 5, 100); b.Row(5, 5, 100); b.Oral(5, 100); }},
      {"date-entered weekly times",
       [](InputBuilder& b) {
         for (int k = 0; k < 12; ++k) b.Row(1 + k % 4, k == 0 ? 0 : 168 + 1.0 / 60 * (k % 7), 100, 25, 1.5);
       }},
  };
  const std::vector<SC::CurveGrid> grids = {
      {1, 255, 1, false, 1e9, 1, 0}, {1, 255, 7, true, 0, 1000, 0}, {2, 3, 3, true, 0, 1, 0},
      {1, 255, 1, false, 20, 1, 0.5}, {1, 255, 2400, false, 1e9, 1, 0}};
  ForEachCaseModelAndGrid(cases, grids, [](const Case&, const auto& in, const auto& grid, const std::string& name) {
    ExpectAgrees(in, grid, name);
    ExpectPeak(in, grid, name);
    ExpectDrawnAmong(in, grid, 0.05, name);
  });
}

// Parameters for which the equations are not finite (a zero volume, the all-zero set before a commit, an
// infusion with no elimination, equal rate constants): the same points are non-finite on both paths.
TEST_F(CurveFastTest, NonFiniteWhereTheDirectSumIs) {
  struct ParameterCase {
    std::string name;
    bool nonFinite;  // some points are not finite
    std::function<void(InputBuilder&)> build;
  };
  // The parameters changed, then the same schedule.
  const auto with = [](std::function<void(DMdl::ModelParameters&)> parameters) {
    return [parameters](InputBuilder& b) {
      parameters(b.parameters);
      b.Initial(0, 5).Oral(0, 100).Infusion(12, 40, 2).Bolus(12, 100).Infusion(-6, 40, 30);
    };
  };
  const std::vector<ParameterCase> cases = {
      {"zero volumes", true, with([](DMdl::ModelParameters& p) { p.one.Vd = 0; p.two.Vd2 = 0; })},
      {"all zero", true, with([](DMdl::ModelParameters& p) { p.one = {}; p.two = {}; })},
      {"no elimination", true, with([](DMdl::ModelParameters& p) { p.one.Kel = 0; p.two.bt = 0; })},
      {"equal rate constants", false,
       with([](DMdl::ModelParameters& p) { p.one.Kab = p.one.Kel; p.two.Kab2 = p.two.alp; })},
      {"negative elimination", false, with([](DMdl::ModelParameters& p) { p.one.Kel = -0.05; p.two.bt = -0.01; })},
      {"not a number", true,
       with([](DMdl::ModelParameters& p) { p.one.Kab = std::nan(""); p.two.Kab2 = std::nan(""); })},
  };
  ForEachCaseModelAndGrid(cases, {{1, 255, 1, false, 1e9, 1, 0}},
                          [](const ParameterCase& c, const auto& in, const auto& grid, const std::string& name) {
                            ExpectAgrees(in, grid, name);
                            ExpectPeak(in, grid, name);
                            ExpectDrawnAmong(in, grid, 0.05, name);
                            bool anyNonFinite = false;
                            for (const auto& p : Collect(in, grid, true)) anyNonFinite |= !std::isfinite(p.conc);
                            EXPECT_EQ(anyNonFinite, c.nonFinite) << name;
                          });
}

// Seeded random schedules: every route, both models, parameter sets as committed from a page's texts, infusions
// longer than the interval, weekly times entered by date, negative intervals, steps from a tenth to a day, with and
// without the axis cut.
TEST_F(CurveFastTest, RandomSchedulesAgreeWithTheDirectSum) {
  std::mt19937_64 random(25);
  const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int round = 0; round < 60; ++round) {
    InputBuilder b;
    b.Model(round % 2);
    const int afterDose = pick(0, 200);
    const int afterInfusion = pick(0, 200);
    b.End(afterDose, afterInfusion);
    DrawPatientSets(b, uniform);
    // Half the sets as a page commits them, with rates that coincide to the last digit and terms exactly 0.
    if (pick(0, 1) == 0) DrawCommittedParameters(random, b.parameters);
    const int doses = pick(1, round % 10 == 0 ? 255 : 40);
    const int kind = pick(0, 3);
    for (int k = 0; k < doses; ++k) {
      double interval = k == 0 ? uniform(0, 5) : 0;
      if (k > 0) {
        if (kind == 0) interval = 24;
        if (kind == 1) interval = 168 + pick(-30, 30) / 60.0;      // minutes off the week, as a date gives
        if (kind == 2) interval = uniform(0, 36);
        if (kind == 3) interval = pick(0, 9) == 0 ? -uniform(0, 20) : uniform(0, 48);
      }
      const int route = pick(0, 9) == 0 ? pick(0, 6) : pick(1, 4);
      const double duration = pick(0, 5) == 0 ? uniform(-2, 300) : uniform(0.1, 4);
      b.Row(route, interval, uniform(1, 1000), uniform(1, 200), duration);
    }
    SC::CurveGrid grid;
    grid.firstDose = pick(0, 3) == 0 ? pick(1, doses) : 1;
    grid.lastDose = pick(0, 3) == 0 ? pick(grid.firstDose, 255) : 255;
    const int steps[] = {1, 1, 2, 3, 7, 10, 50, 240};
    grid.stepTenths = steps[pick(0, 7)];
    grid.pointToPoint = pick(0, 1) == 1;
    grid.axisEndHours = pick(0, 1) ? 1e9 : uniform(0, 2000);
    grid.unitFactor = pick(0, 1) ? 1 : 1000;
    grid.logMinimum = pick(0, 1) ? 0 : uniform(0.001, 1);
    const std::string name = "round " + std::to_string(round);
    const DMdl::ConcentrationInput in = b.Build();
    // A committed set may reach 1e3/h, where a term moves past 1e-12 with the rounding of the hours since its dose.
    ExpectAgrees(in, grid, name, true);
    ExpectPeak(in, grid, name);
    ExpectDrawnAmong(in, grid, pick(0, 1) ? 0.05 : 0.5 * grid.unitFactor, name, true);
  }
}

// Infusions running together, carried on a chain of their own and taken out of it as each ends: the same points
// as the direct sum wherever they start (on the grid or off it) and in whatever order they end, with the sums taken
// afresh where what was taken out would outweigh what is left (a large infusion ending under small ones that run
// on long after its terms have fallen away), and where every one has ended.
TEST_F(CurveFastTest, InfusionsRunningTogetherAgreeWithTheDirectSum) {
  const std::vector<Case> cases = {
      {"forty an hour apart, each running under all the others",
       [](InputBuilder& b) {
         for (int k = 0; k < 40; ++k) b.Infusion(k == 0 ? 0 : 1, 10, 200);
       }},
      {"off the grid, ending before those begun earlier",
       [](InputBuilder& b) {
         for (int k = 0; k < 30; ++k) b.Infusion(k == 0 ? 0.03 : 0.77, 5 + k, 120 - 3.7 * k);
       }},
      {"a large infusion ending under small ones that run on",
       [](InputBuilder& b) {
         b.Infusion(0, 1e6, 10);
         for (int k = 0; k < 5; ++k) b.Infusion(1.5, 1e-6 * (k + 1), 400);
       }},
      {"doses and boluses among them, one ending at the next row",
       [](InputBuilder& b) {
         b.Infusion(0, 20, 50).Oral(5, 100).Infusion(5, 3, 5).Bolus(5, 50).Infusion(2, 8, 30).Initial(40, 1);
       }},
  };
  const std::vector<SC::CurveGrid> grids = {
      {1, 255, 1, false, 1e9, 1, 0}, {1, 255, 7, true, 0, 1000, 0}, {2, 255, 3, false, 9000, 1, 0.5}};
  ForEachCaseModelAndGrid(cases, grids, [](const Case&, const auto& in, const auto& grid, const std::string& name) {
    ExpectAgrees(in, grid, name);
    ExpectPeak(in, grid, name);
    ExpectDrawnAmong(in, grid, 0.05 * grid.unitFactor, name);
  });
  // With the patient's rate constants fast enough that the large infusion's terms have fallen to nothing long before
  // the small ones end, only the small ones are left to measure the roundings against.
  for (int model = 0; model <= 1; ++model) {
    InputBuilder b;
    b.Model(model).One(OneCompartmentSet{1, 0.9, 1, 20}).Two(TwoCompartmentSet{0.9, 0.4, 0.6, 1, 1, 20});
    b.Infusion(0, 1e6, 10);
    for (int k = 0; k < 5; ++k) b.Infusion(1.5, 1e-6 * (k + 1), 400);
    ExpectAgrees(b.Build(), {1, 255, 1, false, 1e9, 1, 0}, "fast rates, model " + std::to_string(model));
  }
  // Seeded: up to sixty infusions, each starting anywhere in the hours before the last began and running for up to
  // twice that, at rates over twelve orders of magnitude, among a few other doses; under a patient's rate constants,
  // at which the roundings of the hours since each dose stay below 1e-12 of the terms (past that, the walk and the
  // direct sum differ by those roundings alone, as the schedules with long gaps show).
  std::mt19937_64 random(58);
  const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int round = 0; round < 40; ++round) {
    InputBuilder b;
    b.Model(round % 2);
    DrawPatientSets(b, uniform);
    const int doses = pick(2, 60);
    const double span = uniform(1, 100);
    for (int k = 0; k < doses; ++k) {
      const double interval = k == 0 ? uniform(0, 2) : uniform(0, 2 * span / doses);
      if (pick(0, 7) == 0)
        b.Row(pick(1, 4), interval, uniform(1, 1000), uniform(1, 200), uniform(0.1, 4));
      else
        b.Infusion(interval, std::pow(10.0, uniform(-6, 6)), pick(0, 9) == 0 ? uniform(0, 1) : uniform(1, 2 * span));
    }
    const int steps[] = {1, 1, 2, 3, 10};
    const SC::CurveGrid grid{1, 255, steps[pick(0, 4)], pick(0, 1) == 1, 1e9, pick(0, 1) ? 1.0 : 1000.0, 0};
    const std::string name = "round " + std::to_string(round);
    const DMdl::ConcentrationInput in = b.Build();
    ExpectAgrees(in, grid, name);
    ExpectPeak(in, grid, name);
    ExpectDrawnAmong(in, grid, 0.05 * grid.unitFactor, name);
  }
}

// The largest daily schedule, in both models, over thousands of steps between re-anchorings of old doses.
TEST_F(CurveFastTest, LargestDailySchedule) {
  for (int model = 0; model <= 1; ++model) {
    InputBuilder b;
    b.Model(model);
    for (int k = 0; k < 255; ++k) b.Row(1 + k % 4, k == 0 ? 0 : 24, 100, 50, 1);
    EXPECT_GT(ExpectAgrees(b.Build(), {1, 255, 1, false, 1e9, 1, 0}, "model " + std::to_string(model)), 60000u);
  }
}

// A long end span: the sums fall through the subnormal numbers to 0, carried all the way, not summed directly.
TEST_F(CurveFastTest, LongEndSpanUnderflowsWithoutTheDirectSum) {
  for (int model = 0; model <= 1; ++model) {
    const DMdl::ConcentrationInput in =
        InputBuilder().Model(model).End(20000, 20000).Oral(0, 100).Infusion(24, 50, 2).Bolus(24, 100).Build();
    ExpectAgrees(in, {1, 255, 5, false, 1e9, 1, 0}, "model " + std::to_string(model));
    const unsigned long long before = SC::DirectSums();
    const auto points = Collect(in, {3, 3, 5, false, 1e9, 1, 0}, true);
    EXPECT_EQ(SC::DirectSums(), before) << model;
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.back().conc, 0);
  }
}

// A term as slow as the carried sums keep within 1e-12 for certain (2e-3 per hour: 3.7 million points on a tenth-hour
// step before it underflows), walked through its whole life: the anchor moves some 7,000 times, each move's rounding
// adding to the last, and the sums still agree with the direct ones.
TEST_F(CurveFastTest, ASlowTermCarriedThroughItsWholeLifeKeepsItsPrecision) {
  for (int model = 0; model <= 1; ++model) {
    InputBuilder b;
    b.Model(model).End(372'500).One(OneCompartmentSet{1, 2e-3, 1, 20}).Bolus(0, 100);
    b.parameters.two = {1, 1, 20, 4e-3, 6e-3, 2e-3};
    const DMdl::ConcentrationInput in = b.Build();
    std::size_t points = 0;
    int failures = 0;
    SC::ForEachCurvePointFast(in, {1, 1, 1, false, 1e9, 1, 0}, [&](const SC::CurvePoint& p) {
      if (points++ % 997 != 0) return;
      // Every term is positive: their size is the sum's.
      const double direct = SC::AtTenths(in, 1, p.tenths);
      if (!(std::abs(p.conc - direct) <= 1e-12 * direct + DBL_MIN) && failures++ < 5)
        ADD_FAILURE() << "model " << model << ", at " << p.tenths << ": fast " << p.conc << ", direct " << direct;
    });
    EXPECT_GT(points, 3'700'000u) << model;
  }
}

// Doses far apart, each followed by a tail that underflows long before the next dose: the fast values against the
// direct ones, the peak against the direct points' largest value, and the points for drawing a subset of the fast
// ones whose omitted stretches stay within the flat band.
TEST_F(CurveFastTest, LongGapsAgreeWithTheDirectSum) {
  struct Case {
    double gap;
    int step;
  };
  for (const Case& c : {Case{1000, 1}, Case{8000, 7}, Case{100000, 100}}) {
    for (int model = 0; model <= 1; ++model) {
      InputBuilder b;
      b.Model(model);
      for (int k = 0; k < 5; ++k) b.Row(1 + k % 4, k == 0 ? 0 : c.gap, 100, 40, 3);
      const DMdl::ConcentrationInput in = b.Build();
      const std::string name = std::to_string(c.gap) + " h, model " + std::to_string(model);
      const SC::CurveGrid grid{1, 255, c.step, true, 0, 1000, 0};
      ExpectAgrees(in, grid, name);

      const auto direct = Collect(in, grid, false);
      double largest = 0;
      for (const auto& p : direct) largest = std::max(largest, p.conc);
      const unsigned long long before = SC::DirectSums();
      EXPECT_NEAR(Estimates::Peak(in, 1, 255, c.step), largest, 1e-12 * largest) << name;

      SC::ForEachDrawnPointFast(in, grid, 0.05, [](const SC::CurvePoint&) {});
      EXPECT_EQ(SC::DirectSums(), before) << name;
      EXPECT_LT(ExpectDrawnAmong(in, grid, 0.05, name) * 2, direct.size()) << name;
    }
  }
}

// The uncommitted model (every parameter 0) gives sums that are not finite, and a committed one long tails that
// underflow: schedules of 255 doses far apart are evaluated without summing every row at a point, the
// peak of the uncommitted model is not a number, and the committed one is the single dose's peak.
TEST_F(CurveFastTest, LongSchedulesNeedNoDirectSum) {
  const auto uncommitted = [](InputBuilder& b) {
    b.One(OneCompartmentSet{0, 0, 0, 0}).Two(TwoCompartmentSet{0, 0, 0, 0, 0, 0});
  };
  for (int model = 0; model <= 1; ++model) {
    for (int route : {2, 1, 3, 0}) {
      const std::string name = "model " + std::to_string(model) + ", route " + std::to_string(route);
      InputBuilder b;
      uncommitted(b.Model(model));
      for (int k = 0; k < 255; ++k) b.Row(route ? route : 1 + k % 4, k == 0 ? 0 : 1000, 100, 40, 3);
      const DMdl::ConcentrationInput in = b.Build();
      const unsigned long long before = SC::DirectSums();
      EXPECT_TRUE(std::isnan(Estimates::Peak(in, 1, 255, 1))) << name;
      std::size_t points = 0, finite = 0;
      SC::ForEachCurvePointFast(in, {1, 255, 1, false, 1e9, 1, 0}, [&](const SC::CurvePoint& p) {
        ++points;
        finite += std::isfinite(p.conc);
      });
      std::size_t expected = 0;  // each dose's tenths up to and including the next row's time
      for (int k = 1; k <= 255; ++k) expected += std::size_t(10 * (in.Sch(k + 1).DosePnt - in.Sch(k).DosePnt)) + 1;
      EXPECT_EQ(points, expected) << name;
      EXPECT_EQ(finite, 0u) << name;
      EXPECT_EQ(SC::DirectSums(), before) << name;

      InputBuilder spread;
      spread.Model(model);
      for (int k = 0; k < 255; ++k) spread.Row(route ? route : 1 + k % 4, k == 0 ? 0 : 8000, 100, 40, 3);
      const DMdl::ConcentrationInput apart = spread.Build();
      double single = 0;  // the first dose's peak: nothing of it is left 8000 h on
      SC::ForEachCurvePoint(apart, {1, 1, 1, true, 0, 1, 0},
                            [&](const SC::CurvePoint& p) { single = std::max(single, p.conc); });
      const unsigned long long committed = SC::DirectSums();
      const double peak = Estimates::Peak(apart, 1, 255, 1);
      if (route == 0)
        EXPECT_GE(peak, single) << name;  // another route may rise higher
      else
        EXPECT_NEAR(peak, single, 1e-12 * single) << name;
      std::size_t drawn = 0;
      SC::ForEachDrawnPointFast(apart, {1, 255, 1, false, 1e9, 1, 0}, 0.01,
                                [&](const SC::CurvePoint&) { ++drawn; });
      EXPECT_LT(drawn, 255u * 8000) << name;  // a tenth of the points, at most
      EXPECT_EQ(SC::DirectSums(), committed) << name;
    }
  }
}

// The peak over a dose range, from the fast points, is the direct points' largest value.
TEST_F(CurveFastTest, PeakOnBothPaths) {
  for (int model = 0; model <= 1; ++model) {
    InputBuilder b;
    b.Model(model);
    for (int k = 0; k < 30; ++k) b.Row(1 + k % 3, k == 0 ? 0 : 12, 200, 80, 1.5);
    const DMdl::ConcentrationInput in = b.Build();
    for (const auto& [first, last, step] : std::vector<std::tuple<int, int, int>>{{1, 30, 1}, {5, 9, 7}, {30, 30, 3}}) {
      double direct = 0;
      SC::CurveGrid grid{first, last, step, true, 0, 1, 0};
      SC::ForEachCurvePoint(in, grid, [&](const SC::CurvePoint& p) {
        if (direct < p.conc) direct = p.conc;
      });
      const double peak = Estimates::Peak(in, first, last, step);
      EXPECT_NEAR(peak, direct, 1e-12 * direct) << model << " " << first << ".." << last;
      EXPECT_GT(peak, 0);
    }
  }
}
}  // namespace

namespace {
// What the drawing is given: a point, or a run standing for its points.
struct Given {
  std::optional<SC::CurvePoint> point;
  std::optional<SC::CurveRun> run;
};

class CurveRunsTest : public CurveFastTest {
 public:
  // The rows' terms at a point, for the rounding allowed there.
  static double Terms(const DMdl::ConcentrationInput& in, const SC::CurvePoint& p) {
    double terms = std::abs(p.conc);
    for (int i = 1; i <= p.dose; ++i)
      terms += std::abs(DMdl::DoseContribution(in, i, (p.tenths - 10 * in.Sch(i).DosePnt) / 10));
    return terms;
  }

  // The drawing's points and runs, in order, stand for the direct points: a point is one of them with its value (or
  // the last of a dose's rest within `flat` of 0); a run is the next of them, every one, which rise or fall
  // throughout to the roundings of their terms, with its ends' values; a run that is not finite at its ends is not
  // finite anywhere. Returns how many points were given one by one, and how many the walk has. The roundings
  // allowed are `roundings` of the terms' size: the direct sum's own times are rounded to the last digit of the
  // hours since each dose, which moves a term by its rate constant times that much.
  static std::array<std::size_t, 2> ExpectRunsStandForTheWalk(const DMdl::ConcentrationInput& in,
                                                               const SC::CurveGrid& grid, double flat,
                                                               const std::string& name,
                                                               double roundings = 1e-12) {
    const auto direct = Collect(in, grid, false);
    std::vector<Given> given;
    SC::ForEachDrawnPointFast(
        in, grid, flat, [&](const SC::CurvePoint& p) { given.push_back({p, std::nullopt}); },
        [&](const SC::CurveRun& r) {
          // A run is valid only while it is given: its middle point is read now.
          SC::CurveRun kept = r;
          const SC::CurvePoint middle = r.At(r.Count() / 2);
          kept.point = [middle](int) { return middle; };
          given.push_back({std::nullopt, kept});
        });
    const auto agrees = [&](const SC::CurvePoint& p, const SC::CurvePoint& d) {
      return p.dose == d.dose && p.tenths == d.tenths && p.axisHours == d.axisHours &&
             (std::isfinite(d.conc) ? std::abs(p.conc - d.conc) <= roundings * Terms(in, d) + DBL_MIN
                                    : !std::isfinite(p.conc));
    };
    std::size_t n = 0, points = 0;
    int failures = 0;
    const auto fail = [&](const std::string& what) {
      if (failures++ < 5) ADD_FAILURE() << name << ": " << what;
    };
    for (const Given& g : given) {
      if (g.point) {
        const SC::CurvePoint& p = *g.point;
        while (n < direct.size() && !(direct[n].dose == p.dose && direct[n].tenths == p.tenths)) {
          if (!(std::abs(direct[n].shown) < flat || !std::isfinite(direct[n].conc)))
            fail("passed over " + std::to_string(direct[n].shown) + " at " + std::to_string(direct[n].tenths));
          ++n;
        }
        if (n == direct.size()) {
          fail("a point that is none of the curve's");
          return {points, direct.size()};
        }
        ++points;
        if (!agrees(p, direct[n])) fail("point at " + std::to_string(p.tenths) + " differs");
        ++n;
        continue;
      }
      const SC::CurveRun& r = *g.run;
      const long long count = r.Count();
      if (n + std::size_t(count) > direct.size() || r.Tenths(count - 1) != r.lastTenths) {
        fail("a run past the curve's end");
        return {points, direct.size()};
      }
      const std::string at = "run " + std::to_string(r.firstTenths) + ".." + std::to_string(r.lastTenths);
      if (!agrees(r.first, direct[n]) || !agrees(r.last, direct[n + std::size_t(count) - 1]))
        fail(at + ": its ends differ from the walk's points");
      if (!agrees(r.At(count / 2), direct[n + std::size_t(count / 2)])) fail(at + ": its middle differs");
      const double rise = r.last.conc - r.first.conc;
      for (long long k = 0; k < count; ++k) {
        const SC::CurvePoint& d = direct[n + std::size_t(k)];
        if (d.dose != r.dose || d.tenths != r.Tenths(k) || d.axisHours != r.AxisHours(k)) {
          fail(at + ": not the walk's next points");
          break;
        }
        if (!std::isfinite(r.first.conc)) {
          if (std::isfinite(d.conc)) fail(at + ": finite at " + std::to_string(d.tenths));
          continue;
        }
        // Between its ends: a run whose ends are level is level throughout.
        const double lowest = std::min(r.first.conc, r.last.conc), highest = std::max(r.first.conc, r.last.conc);
        const double ends = roundings * (Terms(in, d) + Terms(in, r.first) + Terms(in, r.last)) + DBL_MIN;
        if (!(d.conc >= lowest - ends && d.conc <= highest + ends)) {
          fail(at + ": leaves its ends' span at " + std::to_string(d.tenths));
          break;
        }
        if (k == 0) continue;
        const SC::CurvePoint& before = direct[n + std::size_t(k) - 1];
        const double step = d.conc - before.conc;
        if (!std::isfinite(d.conc) || step * rise < -roundings * (Terms(in, d) + Terms(in, before)) - DBL_MIN) {
          fail(at + ": turns at " + std::to_string(d.tenths));
          break;
        }
      }
      n += std::size_t(count);
    }
    EXPECT_EQ(n, direct.size()) << name << ": the walk's last points are given";
    return {points, direct.size()};
  }

  // The peak against the largest value of the direct walk over the grid's doses, and as the graph settings show it.
  static void ExpectPeakOfTheWalk(const DMdl::ConcentrationInput& in, const SC::CurveGrid& grid,
                                  const std::string& name) {
    const SC::CurveGrid sampled{grid.firstDose, grid.lastDose, grid.stepTenths, true, 0, 1, 0};
    double largest = 0;
    bool finite = true;
    SC::ForEachCurvePoint(in, sampled, [&](const SC::CurvePoint& p) {
      finite = finite && std::isfinite(p.conc);
      if (largest < p.conc) largest = p.conc;
    });
    const double peak = Estimates::Peak(in, grid.firstDose, grid.lastDose, grid.stepTenths);
    if (!finite) {
      EXPECT_TRUE(std::isnan(peak)) << name;
      return;
    }
    EXPECT_NEAR(peak, largest, 1e-13 * largest + DBL_MIN) << name;
  }
};

// Schedules with stretches too long to walk, each under both models, on grids with and without the axis cut: the
// runs stand for the direct points and the peak is theirs.
TEST_F(CurveRunsTest, RunsStandForThePointsOfTheWalkAndThePeakIsTheirs) {
  const auto slow = [](InputBuilder& b) {
    b.One(OneCompartmentSet{0.002, 0.0005, 0.9, 40}).Two(TwoCompartmentSet{0.0004, 0.001, 0.0008, 0.003, 0.9, 40});
  };
  const std::vector<Case> cases = {
      {"an infusion of 100,000 h", [](InputBuilder& b) { b.Infusion(0, 1, 100000); }},
      {"an infusion over later doses, then oral doses far apart",
       [](InputBuilder& b) {
         b.Infusion(0, 40, 3000);
         for (int k = 0; k < 6; ++k) b.Bolus(24, 100);
         for (int k = 0; k < 4; ++k) b.Oral(4000, 300);
       }},
      {"a starting level, then a long infusion and a bolus on it",
       [](InputBuilder& b) {
         b.Initial(0, 8);
         b.Infusion(10, 5, 20000);
         b.Bolus(9000, 200);
       }},
      {"every route 5,000 h apart, slow elimination",
       [slow](InputBuilder& b) {
         slow(b);
         for (int k = 0; k < 8; ++k) b.Row(1 + k % 4, k == 0 ? 0 : 5000, 100, 20, 300);
       }},
      {"equal rate constants, doses 3,000 h apart",
       [](InputBuilder& b) {
         b.parameters.one.Kab = b.parameters.one.Kel;
         b.parameters.two.Kab2 = b.parameters.two.alp;
         for (int k = 0; k < 4; ++k) b.Row(1 + k % 2, k == 0 ? 0 : 3000, 100);
       }},
      {"date-entered times off the grid, long infusions",
       [](InputBuilder& b) {
         for (int k = 0; k < 6; ++k) b.Row(k % 2 ? 3 : 1, k == 0 ? 0.03 : 2000 + 1.0 / 60 * k, 100, 25, 900);
       }},
      {"a small oral dose while a bolus still distributes: two compartments fall, rise and fall again",
       [](InputBuilder& b) {
         b.Two(TwoCompartmentSet{0.0105, 0.756, 0.7163, 0.083, 1, 20});
         b.Bolus(0, 100);
         b.Oral(3.3, 8.4);
         b.Oral(1500, 8.4);
       }},
      {"a growing exponential that overflows in a long infusion",
       [](InputBuilder& b) {
         b.parameters.one.Kel = -0.05;
         b.parameters.two.bt = -0.05;
         b.Bolus(0, 100);
         b.Infusion(5, 10, 40000);
       }},
      {"rate constants of 0: an infusion that is not finite while it runs",
       [](InputBuilder& b) {
         b.parameters.one.Kel = 0;
         b.parameters.two.alp = b.parameters.two.bt = 0;
         b.Bolus(0, 100);
         b.Infusion(100, 10, 20000);
       }},
  };
  const std::vector<SC::CurveGrid> grids = {
      {1, 255, 1, false, 1e9, 1, 0}, {2, 255, 7, true, 0, 1000, 0}, {1, 255, 3, false, 9000, 1, 0.5}};
  ForEachCaseModelAndGrid(cases, grids, [](const Case&, const auto& in, const auto& grid, const std::string& name) {
    const auto [given, walked] = ExpectRunsStandForTheWalk(in, grid, 0.05, name);
    EXPECT_LE(given * 10, walked) << name << ": the long stretches come as runs";
    ExpectPeakOfTheWalk(in, grid, name);
  });
}

// A file of the longest kind (an infusion of 1 mg/hr for 190,000,000 h under 60 kg, CL 0.05 L/hr/kg, V 0.5 L/kg) and the
// same for 10,000,000 h, under both models, and 255 infusions that all run to the end: the peak and the points
// to draw take a few sums per dose, however many points the curve has. The peak of one infusion is its level at
// the end, R/CL to the last digit.
TEST_F(CurveRunsTest, TheLongestInfusionsCostDosesNotPoints) {
  for (const double hours : {1e7, 1.9e8}) {
    for (const bool overlapping : {false, true}) {
      for (int model = 0; model <= 1; ++model) {
        const std::string name = std::to_string(hours) + " h, model " + std::to_string(model) +
                                 (overlapping ? ", 255 infusions" : "");
        InputBuilder b;
        b.Model(model).One(OneCompartmentSet{1.5, 0.1, 1, 30});
        const int doses = overlapping ? 255 : 1;
        for (int k = 0; k < doses; ++k) b.Infusion(k == 0 ? 0 : 24, 1, hours - 24 * k);
        const DMdl::ConcentrationInput in = b.Build();
        const unsigned long long before = SC::FastSums(), direct = SC::DirectSums();
        const double peak = Estimates::Peak(in, 1, doses, 1);
        EXPECT_LE(SC::FastSums() - before, 4u * doses) << name;
        if (!overlapping && model == 0) {
          EXPECT_NEAR(peak, 1.0 / 3, 1e-15) << name;
        }
        EXPECT_GT(peak, 0) << name;

        std::size_t points = 0, runs = 0;
        const unsigned long long drawing = SC::FastSums();
        SC::ForEachDrawnPointFast(
            in, {1, 255, 1, false, 1e12, 1, 0}, 0.01, [&](const SC::CurvePoint&) { ++points; },
            [&](const SC::CurveRun& r) {
              runs += std::size_t(r.Count());
              if (r.lastTenths <= 10 * hours) {
                EXPECT_LE(r.first.conc, r.last.conc) << name << ": the curve rises while every infusion runs";
              }
            });
        EXPECT_LE(SC::FastSums() - drawing, 4u * doses) << name;
        EXPECT_LT(points, 300u * doses) << name;
        EXPECT_GT(runs, std::size_t(9 * hours)) << name;
        EXPECT_EQ(SC::DirectSums(), direct) << name;
      }
    }
  }
}
}  // namespace

namespace {
// Where every exponential of a stretch has fallen to 0 at its far end, or a dose off the grid starts with rate
// constants in the hundreds, the stretch's turns are still found: the peak is the walk's, to the roundings.
TEST_F(CurveRunsTest, TurnsAreFoundWhereTheFarEndHasUnderflowedOrTheDoseIsOffTheGrid) {
  struct Case {
    std::string name;
    std::function<void(InputBuilder&)> build;
    int stepTenths;
    double peak;  // mg/L, from an independent solution
  };
  const std::vector<Case> cases = {
      {"one oral dose, the simulation ending 7,500 h after it",
       [](InputBuilder& b) { b.One(OneCompartmentSet{1.5, 0.1, 1, 30}).End(7500).Oral(0, 1000); }, 1, 27.4684},
      {"a dose 10,000 h before the next",
       [](InputBuilder& b) { b.One(OneCompartmentSet{1.5, 0.1, 1, 30}).Oral(0, 1000).Oral(10000, 100); }, 1,
       27.4684},
      {"two compartments, the simulation ending 1,500 h after an oral dose",
       [](InputBuilder& b) { b.Model(1).Two(TwoCompartmentSet{1, 0.8, 1.3, 2, 0.6, 17}).End(1500).Oral(0, 20); }, 1,
       0.29026},
      {"an oral dose on an infusion of 30,000 h",
       [](InputBuilder& b) {
         b.One(OneCompartmentSet{0.373, 0.0325, 0.87, 177.6}).Oral(0, 80).Infusion(0, 2, 30000);
       },
       2, 0.398},
      {"an oral dose off the grid, kel 924/h",
       [](InputBuilder& b) { b.One(OneCompartmentSet{0.0357, 924, 0.0947, 2.467}).Oral(3300.64, 10); }, 1,
       1.480e-5},
  };
  for (const Case& c : cases) {
    InputBuilder b;
    c.build(b);
    const DMdl::ConcentrationInput in = b.Build();
    const SC::CurveGrid grid{1, 255, c.stepTenths, false, 1e9, 1, 0};
    ExpectPeakOfTheWalk(in, grid, c.name);
    EXPECT_NEAR(Estimates::Peak(in, 1, 255, c.stepTenths), c.peak, 1e-3 * c.peak) << c.name;
    ExpectRunsStandForTheWalk(in, grid, 1e-300, c.name);
  }
}
}  // namespace

namespace {
// Seeded random schedules with long gaps, extreme rate constants and doses off the grid: the peak is the largest
// value of the walk of every point (which agrees with the direct sum, above), and on cases small enough for the
// direct sum to walk, every run the drawing is given rises or falls throughout as the direct points do.
TEST_F(CurveRunsTest, RandomSchedulesWithLongGapsKeepEveryTurn) {
  RandomSchedules cases(20261215);
  const auto expectPeak = [](double peak, double largest, bool finite, const std::string& name) {
    if (!finite)
      EXPECT_TRUE(std::isnan(peak)) << name;
    else
      EXPECT_NEAR(peak, largest, 1e-9 * largest + DBL_MIN) << name;
  };
  for (int n = 0; n < 400; ++n) {
    const RandomSchedule c = cases.Next(3e5);
    const std::string name = "case " + std::to_string(n) + ": " + c.description;
    double largest = 0;
    bool finite = true;
    // Each dose's own, too: a hump lower than another dose's is still a turn to keep.
    std::vector<double> largestOfDose(std::size_t(c.in.DosageNumber) + 1, 0);
    std::vector<bool> finiteDose(std::size_t(c.in.DosageNumber) + 1, true);
    SC::ForEachCurvePointFast(c.in, c.grid, [&](const SC::CurvePoint& p) {
      finite = finite && std::isfinite(p.conc);
      if (largest < p.conc) largest = p.conc;
      finiteDose[std::size_t(p.dose)] = finiteDose[std::size_t(p.dose)] && std::isfinite(p.conc);
      if (largestOfDose[std::size_t(p.dose)] < p.conc) largestOfDose[std::size_t(p.dose)] = p.conc;
    });
    expectPeak(Estimates::Peak(c.in, 1, 255, c.grid.stepTenths), largest, finite, name);
    for (int dose = 1; dose <= c.in.DosageNumber; ++dose)
      expectPeak(Estimates::Peak(c.in, dose, dose, c.grid.stepTenths), largestOfDose[std::size_t(dose)],
                 finiteDose[std::size_t(dose)], name + ", dose " + std::to_string(dose));
  }
  for (int n = 0; n < 60; ++n) {
    const RandomSchedule c = cases.Next(2e5, true);
    ExpectRunsStandForTheWalk(c.in, c.grid, 1e-300, "runs case " + std::to_string(n) + ": " + c.description, 1e-9);
  }
}

// Past 1e-12 of the terms the walk differs from the direct sum only by their roundings of the hours since each dose:
// a term moves by its rate constant times that rounding, which after a long infusion's end is more than 1e-12 of
// it. The draw holds such cases.
TEST_F(CurveRunsTest, RandomSchedulesWithLongGapsAgreeWithTheDirectSumToTheRoundingOfTheirTimes) {
  RandomSchedules cases(27);
  double pastTerms = 0;  // the largest difference, in 1e-12 of the terms
  for (int n = 0; n < 60; ++n) {
    const RandomSchedule c = cases.Next(2e5, true);
    const std::string name = "case " + std::to_string(n) + ": " + c.description;
    const auto direct = Collect(c.in, c.grid, false);
    const auto fast = Collect(c.in, c.grid, true);
    ASSERT_EQ(fast.size(), direct.size()) << name;
    int failures = 0;
    for (std::size_t k = 0; k < direct.size() && failures < 5; ++k) {
      const SC::CurvePoint& d = direct[k];
      if (!std::isfinite(d.conc)) continue;
      const double difference = std::abs(fast[k].conc - d.conc);
      if (!(difference <= Allowed(c.in, d, true))) {
        ADD_FAILURE() << name << ", at " << d.tenths << ": fast " << fast[k].conc << ", direct " << d.conc;
        ++failures;
      }
      pastTerms = std::max(pastTerms, difference / (1e-12 * TermsAt(c.in, d) + DBL_MIN));
    }
  }
  EXPECT_GT(pastTerms, 10);
}
}  // namespace

namespace {
// The two-compartment set a page commits from K12 0 and K21 0.001 under weight 58 and CL 0.15: K10 0.3, α 0.3 and
// β 0.001 from their texts, so that β equals k21 to the last digit and an oral dose's β term is exactly 0; the
// central volume is the weight times the volume per kg.
DMdl::TwoCompartmentParameters CommittedWithBetaEqualToK21(double weight, double volumePerKg) {
  DMdl::TwoCompartmentParameters p;
  p.Kab2 = 3.75;
  p.BioA2 = 0.97;
  p.Vd2 = weight * volumePerKg;
  p.k21 = 0.001;
  p.alp = 0.3;
  p.bt = 0.001;
  return p;
}

// An infusion still running at an oral dose, the next row long after it: the oral dose's rise is a run of its own.
DMdl::ConcentrationInput OralDoseOnAnInfusion(double weight, double volumePerKg, double gap) {
  InputBuilder b;
  b.Model(1).parameters.two = CommittedWithBetaEqualToK21(weight, volumePerKg);
  return b.Infusion(0, 40, 1e8).Oral(200000, 1000).Infusion(gap, 100, 10).Build();
}

// Where one of an oral dose's terms is exactly 0 (β = k21) and an infusion runs on under it, the stretch after the
// dose still rises before it falls: the peak and the runs drawn are the walk's, over central volumes from 5 to
// 100 L and gaps to the next row on either side of 745/α hours.
TEST_F(CurveRunsTest, AnOralDoseWithAZeroTermKeepsItsRise) {
  for (const double weight : {10.0, 20.0, 29.0, 36.0, 43.0, 58.0, 64.0, 77.0, 85.0, 120.0, 160.0, 200.0})
    for (const double gap : {2000.0, 2500.0, 4000.0, 20000.0}) {
      const DMdl::ConcentrationInput in = OralDoseOnAnInfusion(weight, 0.5, gap);
      const std::string name = "V " + std::to_string(weight * 0.5) + " L, next row " + std::to_string(gap) + " h on";
      ExpectPeakOfTheWalk(in, {2, 2, 1, true, 0, 1, 0}, name);
      ExpectRunsStandForTheWalk(in, {2, 2, 1, true, 0, 1, 0}, 1e-300, name);
    }
}

// The schedule as reported: 1000 mg oral 200,000 h into an infusion of 40 mg/hr for 100,000,000 h, then 100 mg/hr
// for 90,000 h 9,000,000 h later. The peak is the oral dose's hump on the plateau, 0.7 h after the dose.
TEST_F(CurveRunsTest, TheReportedOralDoseOnAnInfusionPeaksAtItsHump) {
  InputBuilder b;
  b.Model(1).parameters.two = CommittedWithBetaEqualToK21(58, 0.5);
  const DMdl::ConcentrationInput in = b.Infusion(0, 40, 1e8).Oral(200000, 1000).Infusion(9e6, 100, 90000).Build();
  // The points near the dose do not depend on how far off the next row is: walked on a nearer one.
  double hump = 0;
  SC::ForEachCurvePoint(OralDoseOnAnInfusion(58, 0.5, 1000), {2, 2, 1, true, 0, 1, 0},
                        [&](const SC::CurvePoint& p) { hump = std::max(hump, p.conc); });
  EXPECT_NEAR(hump, 31.4343, 1e-4);
  EXPECT_NEAR(Estimates::Peak(in, 1, 255, 1), hump, 1e-13 * hump);
}
}  // namespace

namespace {
// The quiet stretches turned off for its life (SetQuietStretchesForTests), on again after.
struct EveryPointByItself {
  EveryPointByItself() { SC::SetQuietStretchesForTests(false); }
  ~EveryPointByItself() { SC::SetQuietStretchesForTests(true); }
  EveryPointByItself(const EveryPointByItself&) = delete;
  EveryPointByItself& operator=(const EveryPointByItself&) = delete;
};

// The same value to the last bit, a not-a-number for a not-a-number.
bool Same(double a, double b) { return a == b ? std::signbit(a) == std::signbit(b) : std::isnan(a) && std::isnan(b); }

bool Same(const SC::CurvePoint& a, const SC::CurvePoint& b) {
  return a.dose == b.dose && a.tenths == b.tenths && Same(a.axisHours, b.axisHours) && Same(a.conc, b.conc) &&
         Same(a.shown, b.shown) && Same(a.plotted, b.plotted);
}

// What the three walks give for one schedule and grid, and the sums they count.
struct ThreeWalks {
  std::vector<SC::CurvePoint> curve;  // empty where the case's walk of every point is too long to keep
  // The drawing's points and runs in order: a run as a mark (dose −1, its number in `runs`), then its first, middle
  // and last points, read while it is given.
  std::vector<SC::CurvePoint> drawn;
  std::vector<std::array<int, 4>> runs;  // dose, first and last grid time, step
  double peak = 0;
  unsigned long long sums = 0;
};

struct DrawingCase {
  double flat;
  bool runs;
  SC::DrawingColumns columns;
};

ThreeWalks WalkAllThree(const DMdl::ConcentrationInput& in, const SC::CurveGrid& grid, const DrawingCase& drawing,
                bool everyPoint) {
  ThreeWalks w;
  const unsigned long long before = SC::FastSums();
  if (everyPoint) SC::ForEachCurvePointFast(in, grid, [&](const SC::CurvePoint& p) { w.curve.push_back(p); });
  std::function<void(const SC::CurveRun&)> run;
  if (drawing.runs)
    run = [&](const SC::CurveRun& r) {
      SC::CurvePoint mark;
      mark.dose = -1;
      mark.tenths = int(w.runs.size());
      w.runs.push_back({r.dose, r.firstTenths, r.lastTenths, r.stepTenths});
      w.drawn.insert(w.drawn.end(), {mark, r.first, r.At(r.Count() / 2), r.last});
    };
  SC::ForEachDrawnPointFast(
      in, grid, drawing.flat, [&](const SC::CurvePoint& p) { w.drawn.push_back(p); }, run, drawing.columns);
  w.peak = SC::PeakFast(in, grid);
  w.sums = SC::FastSums() - before;
  return w;
}

// The first difference between two lists of points, if any.
std::string FirstDifference(const std::vector<SC::CurvePoint>& quiet, const std::vector<SC::CurvePoint>& each) {
  if (quiet.size() != each.size())
    return std::to_string(quiet.size()) + " points, by themselves " + std::to_string(each.size());
  const auto text = [](const SC::CurvePoint& p) {
    char value[64];
    std::snprintf(value, sizeof value, "%.17g (shown %.17g)", p.conc, p.shown);
    return std::to_string(p.dose) + " at " + std::to_string(p.tenths) + ": " + value;
  };
  for (std::size_t n = 0; n < quiet.size(); ++n)
    if (!Same(quiet[n], each[n]))
      return "point " + std::to_string(n) + ", dose " + text(quiet[n]) + ", by itself " + text(each[n]);
  return "";
}

void ExpectSameWalks(const DMdl::ConcentrationInput& in, const SC::CurveGrid& grid, const DrawingCase& drawing,
                     bool everyPoint, const std::string& name) {
  const ThreeWalks quiet = WalkAllThree(in, grid, drawing, everyPoint);
  ThreeWalks each;
  {
    const EveryPointByItself off;
    each = WalkAllThree(in, grid, drawing, everyPoint);
  }
  EXPECT_EQ(FirstDifference(quiet.curve, each.curve), "") << name << ": the curve";
  EXPECT_EQ(FirstDifference(quiet.drawn, each.drawn), "") << name << ": the drawing";
  EXPECT_EQ(quiet.runs, each.runs) << name << ": the drawing's runs";
  EXPECT_TRUE(Same(quiet.peak, each.peak)) << name << ": peak " << quiet.peak << ", by itself " << each.peak;
  EXPECT_EQ(quiet.sums, each.sums) << name << ": the sums counted";
}

// The quiet stretches against the walk of every point by itself, through the curve, the drawing and the peak: the
// same points, runs and peak to the last bit, and the same count of sums. Exactly, not to a tolerance: both read a
// point's sum as the same products of the same carried terms and maps, added in the same order, and decide nothing
// else differently. Seeded random schedules up to the extremes the program takes (255 doses, rate constants from
// 1e-4 to 1e3 per hour, schedules to 2e8 h) on random grids and drawings, and the largest daily and the longest
// schedules.
TEST(QuietStretchesTest, GiveWhatTheWalkOfEveryPointByItselfGives) {
  RandomSchedules cases(1958);
  std::mt19937_64 random(58);
  const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int n = 0; n < 160; ++n) {
    // Every other case short enough to keep the walk of every point.
    const bool everyPoint = n % 2 == 0;
    RandomSchedule c = cases.Next(everyPoint ? 1e5 : 3e5, everyPoint);
    const int doses = c.in.DosageNumber;
    const double span = c.in.Sch(doses + 1).DosePnt - c.in.Sch(1).DosePnt;
    SC::CurveGrid& grid = c.grid;
    if (pick(0, 3) == 0) {
      grid.firstDose = pick(1, doses);
      grid.lastDose = pick(grid.firstDose, doses);
    }
    if (pick(0, 2) == 0) {
      grid.pointToPoint = false;
      grid.axisEndHours = c.in.Sch(1).DosePnt + uniform(0, 1.2) * span;
    }
    grid.unitFactor = pick(0, 1) ? 1 : 1000;
    grid.logMinimum = pick(0, 2) ? 0 : uniform(1e-3, 1) * grid.unitFactor;
    const double flats[] = {0, 1e-300, 0.05 * grid.unitFactor, 0.5 * grid.unitFactor};
    DrawingCase drawing{flats[pick(0, 3)], pick(0, 2) > 0, {}};
    if (pick(0, 1)) drawing.columns = {span / 640, 640};
    ExpectSameWalks(c.in, grid, drawing, everyPoint, "case " + std::to_string(n) + ": " + c.description);
  }

  for (int model = 0; model <= 1; ++model) {
    InputBuilder daily;
    daily.Model(model);
    for (int k = 0; k < 255; ++k) daily.Row(1 + k % 4, k == 0 ? 0 : 24, 100, 50, 1);
    ExpectSameWalks(daily.Build(), {1, 255, 1, false, 1e9, 1, 0}, {0.05, true, {9.6, 640}}, true,
                    "the largest daily schedule, model " + std::to_string(model));
    for (const bool overlapping : {false, true}) {
      InputBuilder b;
      b.Model(model).One(OneCompartmentSet{1.5, 0.1, 1, 30});
      for (int k = 0; k < (overlapping ? 255 : 1); ++k) b.Infusion(k == 0 ? 0 : 24, 1, 1.9e8 - 24 * k);
      ExpectSameWalks(b.Build(), {1, 255, 1, false, 2e8, 1, 0}, {0.01, true, {2e8 / 640, 640}}, false,
                      "infusions of 1.9e8 h, model " + std::to_string(model) + (overlapping ? ", 255 of them" : ""));
    }
  }
}
}  // namespace
