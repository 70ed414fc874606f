#pragma once
// Seeded random schedules for the comparisons of the curve's fast paths with the walk of every point: both models,
// every route, 1 to 255 doses, gaps from none to the longest the schedule holds, rate constants from 1e-4 to 1e3
// per hour, dose times off the tenth-hour grid and simulation ends across the preferences' range. Each case costs
// at most `budget` points to walk where its terms have not yet fallen to 0, so that a walk of every point is a
// reference the test can afford.
//
// Half of the parameter sets are committed as a page commits them (DrawCommittedParameters), so that equal texts give
// equal rates to the last digit and a term is exactly 0 where the equations say so; some doses and rates are 0, some
// infusions end exactly at the next row, and some run under every later row.
#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Numbers.h"
#include "model/InputBuilder.h"
#include "model/ParameterFormulas.h"
#include "model/Route.h"
#include "model/ScheduleConcentration.h"

struct RandomSchedule {
  DMdl::ConcentrationInput in;
  ScheduleConcentration::CurveGrid grid;  // every dose, point to point, on a random step
  std::string description;                // enough to write the case again
};

// Parameters as a page commits them, each rate read back from the text its field shows (FormatKeepingDigits), over
// sets drawn so that texts coincide: k12 = 0, with k21 below k10 (β = k21, every β term 0), above it (α = k21) or
// equal to it (α = β); ka = α, ka = β, ka = kel; a bioavailability of 0. The rates are mostly a patient's, whose
// rises and falls the grid resolves, and sometimes any from 1e-4 to 1e3 per hour. The volumes are left as they are.
inline void DrawCommittedParameters(std::mt19937_64& random, DMdl::ModelParameters& p) {
  const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  const auto chance = [&](double share) { return uniform(0, 1) < share; };
  const auto logUniform = [&](double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); };
  const auto committed = [](double rate) { return Val(FormatKeepingDigits(rate, ParameterFormulas::kRatePattern)); };
  const auto rate = [&](double lo, double hi) {
    return committed(chance(0.7) ? logUniform(lo, hi) : logUniform(1e-4, 1e3));
  };
  p.one.Kel = rate(0.01, 2);
  p.one.Kab = chance(0.25) ? p.one.Kel : rate(0.1, 10);
  const double k10 = rate(0.02, 2);
  const double k21 = chance(0.15) ? k10 : rate(0.005, 1);
  const double k12 = chance(0.5) ? 0 : rate(0.005, 2);
  const ParameterFormulas::HybridRates hybrid = ParameterFormulas::FromTransferRates(k12, k21, k10);
  p.two.k21 = k21;
  p.two.alp = committed(hybrid.alpha);
  p.two.bt = committed(hybrid.beta);
  const double ka = uniform(0, 1);
  p.two.Kab2 = ka < 0.2 ? p.two.alp : ka < 0.3 ? p.two.bt : rate(0.1, 10);
  if (chance(0.05)) p.one.BioA = 0;
  if (chance(0.05)) p.two.BioA2 = 0;
}

class RandomSchedules {
 public:
  // `committed` of the parameter sets are committed from the texts of a page; the rest are any doubles.
  explicit RandomSchedules(unsigned seed, double committed = 0.5) : random_(seed), committed_(committed) {}

  // A case whose walk, up to where every term has underflowed after each dose, takes at most `budget` points; and,
  // with `everyPoint`, whose walk of every point, underflowed or not, does too.
  RandomSchedule Next(double budget, bool everyPoint = false) {
    for (;;) {
      RandomSchedule c = Draw();
      if (Cost(c, everyPoint) <= budget) return c;
    }
  }

 private:
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
  double LogUniform(double lo, double hi) { return std::exp(Uniform(std::log(lo), std::log(hi))); }
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  bool Chance(double p) { return Uniform(0, 1) < p; }
  double Rate() { return LogUniform(1e-4, 1e3); }

  RandomSchedule Draw() {
    InputBuilder b;
    const int model = Int(0, 1);
    b.Model(model);
    OneCompartmentSet one{Rate(), Rate(), Uniform(0.05, 1), LogUniform(1, 300)};
    TwoCompartmentSet two{Rate(), Rate(), Rate(), Rate(), Uniform(0.05, 1), LogUniform(1, 300)};
    if (Chance(0.1)) one.Kab = one.Kel;  // equal rate constants take the equations' limits
    b.One(one).Two(two);
    if (Chance(0.1)) b.parameters.two.Kab2 = Chance(0.5) ? b.parameters.two.alp : b.parameters.two.bt;
    if (Chance(committed_)) DrawCommittedParameters(random_, b.parameters);
    const auto end = [&] { return Chance(0.5) ? Int(24, 96) : int(LogUniform(24, 20000)); };
    b.End(end(), end());

    // Mostly a few doses, sometimes the most the schedule holds.
    const int doses = Chance(0.15) ? Int(100, 255) : Chance(0.5) ? Int(1, 3) : Int(4, 40);
    // The schedule's times are whole tenths of hours up to the int range: its span stays below 2e8 h.
    const double longest = 2e8 / doses;
    std::vector<double> intervals(std::size_t(doses) + 1, 0);
    for (int k = 0; k < doses; ++k) {
      double interval = 0;
      if (k > 0 || Chance(0.3)) {
        const double draw = Uniform(0, 1);
        interval = draw < 0.05 ? 0 : draw < 0.5 ? Uniform(0, 48) : LogUniform(1, std::min(longest, 1e6));
        // Times entered by date land between the tenths.
        if (Chance(0.4)) interval = std::floor(interval * 10) / 10 + Uniform(0.001, 0.099);
      }
      intervals[std::size_t(k)] = interval;
    }
    // Sometimes the doses are given on an infusion that runs under all of them.
    const bool underlying = doses > 1 && Chance(0.2);
    for (int k = 0; k < doses; ++k) {
      int route = Int(1, 3);
      if (k == 0 && Chance(0.2)) route = DMdl::Code(DMdl::Route::InitialConcentration);
      if (k == 0 && underlying) route = DMdl::Code(DMdl::Route::Infusion);
      const double amount = Chance(0.05) ? 0 : LogUniform(0.1, 2000);
      const double rate = Chance(0.05) ? 0 : LogUniform(0.01, 200);
      double hours = Chance(0.2) ? LogUniform(0.1, 1e5) : LogUniform(0.1, 48);
      // An infusion that ends at the next row's time, or runs on under every later row.
      const double which = Uniform(0, 1);
      if (k + 1 < doses && which < 0.1) hours = intervals[std::size_t(k) + 1];
      if ((which >= 0.1 && which < 0.2) || (k == 0 && underlying)) {
        hours = LogUniform(0.1, 1000);
        for (int later = k + 1; later < doses; ++later) hours += intervals[std::size_t(later)];
      }
      b.Row(route, intervals[std::size_t(k)], amount, rate, hours);
    }

    RandomSchedule c;
    c.in = b.Build();
    static constexpr int kSteps[] = {1, 1, 1, 2, 3, 5, 10, 50};
    const int step = kSteps[Int(0, 7)];
    c.grid = {1, 255, step, true, 0, 1, 0};
    const DMdl::ModelParameters& p = c.in.parameters;
    std::ostringstream d;
    d.precision(17);
    d << "model " << model << ", one {ka " << p.one.Kab << ", kel " << p.one.Kel << ", F " << p.one.BioA << ", V "
      << p.one.Vd << "}, two {k21 " << p.two.k21 << ", alpha " << p.two.alp << ", beta " << p.two.bt << ", ka "
      << p.two.Kab2 << ", F " << p.two.BioA2 << ", V " << p.two.Vd2 << "}, step " << step << ", end at "
      << c.in.Sch(doses + 1).DosePnt << " h; rows (route, time, amount, rate, hours):";
    for (int k = 1; k <= doses; ++k) {
      const schedule& row = c.in.Sch(k);
      d << " (" << row.Root << ", " << row.DosePnt << ", " << row.Dose << ", " << row.InfRt << ", "
        << row.InfSt << ")";
    }
    c.description = d.str();
    return c;
  }

  // The points walked after each dose: every one, or those before its terms and the earlier doses' have all
  // fallen below the smallest number (about 745 times the slowest rate constant's time after each dose, or after
  // the end of an infusion; while one runs, every point is evaluated).
  static double Cost(const RandomSchedule& c, bool everyPoint) {
    const DMdl::ModelParameters& p = c.in.parameters;
    // Where β = k21 no term has β's exponential.
    const double beta = p.two.bt == p.two.k21 ? HUGE_VAL : p.two.bt;
    const double slowest = p.CompMdl == 0 ? std::min(p.one.Kab, p.one.Kel) : std::min({p.two.Kab2, p.two.alp, beta});
    const double horizon = 760 / slowest + 1;
    double points = 0, busyUntil = -HUGE_VAL;
    for (int k = 1; k <= c.in.DosageNumber; ++k) {
      const schedule& row = c.in.Sch(k);
      busyUntil = std::max(busyUntil, row.DosePnt + horizon + (row.Root == 3 ? row.InfSt : 0));
      const double span = c.in.Sch(k + 1).DosePnt - row.DosePnt;
      const double walked = everyPoint ? span : std::clamp(busyUntil - row.DosePnt, 0.0, span);
      points += (walked * 10 / c.grid.stepTenths + 1) * (everyPoint ? k : 1);
    }
    return points;
  }

  std::mt19937_64 random_;
  double committed_;
};
