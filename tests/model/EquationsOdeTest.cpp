// Checks every equation against a numerical solution of the compartment differential equations.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "InputBuilder.h"
#include "model/Equations.h"

namespace {
// Amounts (mg): [0] absorption site, [1] central, [2] peripheral.
using State = std::array<double, 3>;
using Rates = std::function<State(const State&)>;

// One classic fourth-order Runge–Kutta step: slopes at the start, twice at the midpoint and at the
// end, weighted 1, 2, 2, 1 over 6. The 1e-9 relative tolerance in ExpectClose depends on this step
// together with the small step size chosen in Integrate.
State Step(const Rates& f, const State& y, double h) {
  auto add = [](const State& a, const State& b, double s) {
    return State{a[0] + s * b[0], a[1] + s * b[1], a[2] + s * b[2]};
  };
  const State k1 = f(y);
  const State k2 = f(add(y, k1, h / 2));
  const State k3 = f(add(y, k2, h / 2));
  const State k4 = f(add(y, k3, h));
  State next;
  for (int i = 0; i < 3; ++i) next[i] = y[i] + h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
  return next;
}

// Classic RK4 from t0 to t1 with equal steps of at most maxStep.
State Integrate(const Rates& f, State y, double t0, double t1) {
  constexpr double maxStep = 2e-3;
  // ceil keeps h at or below maxStep, and max(1, …) makes a zero span still take one step of h =
  // 0. For example, 0.25 to 1.25 h gives 500 steps of exactly 0.002 h.
  const int n = std::max(1, int(std::ceil((t1 - t0) / maxStep)));
  const double h = (t1 - t0) / n;
  for (int i = 0; i < n; ++i) y = Step(f, y, h);
  return y;
}

// The rate constants of the differential equations: ka moves drug from the absorption site to the
// central compartment, k10 removes it from the central one, and k12 and k21 exchange it with the
// peripheral one. V turns the central amount into a concentration.
struct Rig {
  double ka, k10, k12, k21, V;  // one compartment: k12 = k21 = 0
  Rates WithInput(double rate) const {
    // Copying *this into the closure keeps the rates valid after a temporary Rig is gone.
    return [=, *this](const State& y) {
      // Each term that leaves one compartment enters another, except k10 · y[1] and the input
      // rate, so nothing else is lost or gained.
      return State{-ka * y[0], rate + ka * y[0] + k21 * y[2] - (k10 + k12) * y[1], k12 * y[1] - k21 * y[2]};
    };
  }
};

// Central concentration at each sample time; the infusion runs at `rate` until `duration`, which must be
// one of the sample times so that no step straddles the switch.
std::vector<double> Solve(const Rig& rig, State y, double rate, double duration, const std::vector<double>& times) {
  std::vector<double> conc;
  double t = 0;
  for (double next : times) {
    // The input rate is fixed for the whole segment from t to next. With T = 2 and times 1.25, 2,
    // 3, the segment from 1.25 to 2 infuses and the segment from 2 to 3 does not.
    y = Integrate(rig.WithInput(t < duration ? rate : 0), y, t, next);
    t = next;
    conc.push_back(y[1] / rig.V);
  }
  return conc;
}

// D is the oral and bolus dose, R the infusion rate, T its duration, and C0 the starting
// concentration for CpCalcInitVal.
struct Scenario {
  OneCompartmentSet one;
  TwoCompartmentSet two;
  double D, R, T, C0;
};

const Scenario kScenarios[] = {
    {kExampleOne, kExampleTwo, 100, 50, 2, 10},
    {{2.5, 0.35, 1.0, 45}, {0.9, 0.15, 0.6, 0.4, 0.6, 8}, 250, 80, 1, 12},
    {{0.05, 0.25, 0.5, 3.5}, {0.12, 1.1, 0.35, 3.0, 1.0, 60}, 500, 120, 6, 3.5},
    {{0.8, 0.693 / 6, 0.9, 140}, {0.05, 0.3, 0.08, 0.9, 0.75, 12}, 1000, 40, 0.5, 25},
};

// T is merged into the fixed times so that Solve can switch the infusion off exactly there. unique
// removes T when it equals one of the fixed times.
std::vector<double> SampleTimes(double T) {
  std::vector<double> times{0.25, 1.25, 3.0, 7.5, 16.0, 30.0, T};
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());
  return times;
}

// The tolerance is relative to the reference. A reference of 0 would demand exact equality, but
// every sample time here is after 0.
void ExpectClose(const std::string& what, const std::vector<double>& times, const std::vector<double>& reference,
                 const std::function<double(double)>& equation) {
  for (std::size_t i = 0; i < times.size(); ++i) {
    const double closed = equation(times[i]);
    EXPECT_NEAR(closed, reference[i], 1e-9 * std::abs(reference[i])) << what << " at t = " << times[i];
  }
}

using EquationsOdeTest = testing::Test;

TEST_F(EquationsOdeTest, EveryEquationMatchesTheCompartmentModel) {
  for (const Scenario& s : kScenarios) {
    const DMdl::OneCompartmentParameters p1 = ParametersOf(s.one);
    const DMdl::TwoCompartmentParameters p2 = ParametersOf(s.two);
    const auto times = SampleTimes(s.T);
    // One compartment is the two-compartment rig with no exchange, so Kel serves as k10.
    const Rig one{s.one.Kab, s.one.Kel, 0, 0, s.one.Vd};
    const Rig two{s.two.Kab2, s.two.k10, s.two.k12, s.two.k21, s.two.Vd2};
    const std::string set = " (set with Kab " + std::to_string(s.one.Kab) + ")";
    using namespace DMdl;

    // The starting amounts give each route: F · D at the absorption site for oral, D in the
    // central compartment for a bolus, nothing for an infusion, and C0 · V in the central
    // compartment so that the concentration starts at C0.
    ExpectClose("CpCalcPO" + set, times, Solve(one, {s.one.BioA * s.D, 0, 0}, 0, 0, times),
                [&](double t) { return CpCalcPO(p1, s.D, t); });
    ExpectClose("CpCalcIV" + set, times, Solve(one, {0, s.D, 0}, 0, 0, times),
                [&](double t) { return CpCalcIV(p1, s.D, t); });
    ExpectClose("CpCalcCI" + set, times, Solve(one, {0, 0, 0}, s.R, s.T, times),
                [&](double t) { return CpCalcCI(p1, s.R, t, s.T); });
    ExpectClose("CpCalcInitVal" + set, times, Solve(one, {0, s.C0 * s.one.Vd, 0}, 0, 0, times),
                [&](double t) { return CpCalcInitVal(p1, s.C0, t); });
    ExpectClose("CpCalcPO2" + set, times, Solve(two, {s.two.BioA2 * s.D, 0, 0}, 0, 0, times),
                [&](double t) { return CpCalcPO2(p2, s.D, t); });
    ExpectClose("CpCalcIV2" + set, times, Solve(two, {0, s.D, 0}, 0, 0, times),
                [&](double t) { return CpCalcIV2(p2, s.D, t); });
    ExpectClose("CpCalcCI2" + set, times, Solve(two, {0, 0, 0}, s.R, s.T, times),
                [&](double t) { return CpCalcCI2(p2, s.R, t, s.T); });
  }
}
// Equal rate constants, where the closed forms take their limits, against the same differential equations.
TEST_F(EquationsOdeTest, EqualRateConstantsMatchTheCompartmentModel) {
  using namespace DMdl;
  const auto times = SampleTimes(2);
  const double D = 100, R = 50, T = 2;

  OneCompartmentParameters p1 = ParametersOf(kExampleOne);
  p1.Kab = p1.Kel;
  const Rig one{p1.Kel, p1.Kel, 0, 0, p1.Vd};
  ExpectClose("CpCalcPO, ka = kel", times, Solve(one, {p1.BioA * D, 0, 0}, 0, 0, times),
              [&](double t) { return CpCalcPO(p1, D, t); });

  TwoCompartmentParameters p2 = ParametersOf(kExampleTwo);
  // Only the k constants and volume of this rig are reused. Its ka of 0 is replaced in each oral
  // rig below.
  const Rig two{0, kExampleTwo.k10, kExampleTwo.k12, kExampleTwo.k21, p2.Vd2};
  // Setting Kab2 to α and then to β drives CpCalcPO2 into each of its two equal-constant limits.
  for (const double rate : {p2.alp, p2.bt}) {
    p2.Kab2 = rate;
    const Rig oral{rate, two.k10, two.k12, two.k21, p2.Vd2};
    ExpectClose("CpCalcPO2, ka = " + std::to_string(rate), times, Solve(oral, {p2.BioA2 * D, 0, 0}, 0, 0, times),
                [&](double t) { return CpCalcPO2(p2, D, t); });
  }

  // α = β needs k12 = 0 and k10 = k21: the peripheral compartment is then cut off.
  p2 = ParametersOf(TwoCompartmentSet{0.25, 0, 0.25, 0.25, 0.9, 15});
  ASSERT_EQ(p2.alp, p2.bt);
  // These are the constants of the set above written as a rig, with k12 = 0 so the peripheral
  // compartment never fills.
  const Rig single{0.25, 0.25, 0, 0.25, 15};
  ExpectClose("CpCalcIV2, alpha = beta", times, Solve(single, {0, D, 0}, 0, 0, times),
              [&](double t) { return CpCalcIV2(p2, D, t); });
  ExpectClose("CpCalcCI2, alpha = beta", times, Solve(single, {0, 0, 0}, R, T, times),
              [&](double t) { return CpCalcCI2(p2, R, t, T); });
  ExpectClose("CpCalcPO2, ka = alpha = beta", times, Solve(single, {0.9 * D, 0, 0}, 0, 0, times),
              [&](double t) { return CpCalcPO2(p2, D, t); });
}
}  // namespace
