#pragma once
// The single-dose concentration equations on the parameters given, and what one schedule slot contributes under
// the model chosen.
//
// Concentrations in mg/L; times in hours since the dose began, doses in mg, rates in mg/hr. Nothing is checked.
// Equal rate constants (ka = kel, ka = α or β, α = β) give the limit value, and nearly equal ones lose no precision;
// a zero volume, a zero elimination rate of an infusion or the all-zero parameters before a commit give the IEEE
// result (infinity or NaN), which the callers must not draw or convert.
#include <array>
#include <optional>

#include "model/ConcentrationInput.h"

namespace DMdl {
double CpCalcPO(const OneCompartmentParameters& p, double D, double t);
double CpCalcIV(const OneCompartmentParameters& p, double D, double t);
double CpCalcCI(const OneCompartmentParameters& p, double R, double t, double T);
double CpCalcInitVal(const OneCompartmentParameters& p, double C0, double t);
double CpCalcIV2(const TwoCompartmentParameters& p, double D, double t);
double CpCalcPO2(const TwoCompartmentParameters& p, double D, double t);
double CpCalcCI2(const TwoCompartmentParameters& p, double R, double t, double T);

// What a row contributes is described once per route and model (DoseContribution.cpp): the closed-form equation
// above, which the direct sum evaluates, and the same equation as exponential terms once its formula no longer
// changes, which the fast curve carries from point to point.

// The concentration, in mg/L (before the display unit's factor), that schedule slot k of `in` alone gives t hours
// after it began, under the input's model. An initial concentration under the two-compartment model acts as a
// bolus giving that concentration at t = 0. A slot outside 1..kCapacity + 1 or an unknown route code gives 0.
double DoseContribution(const ConcentrationInput& in, int k, double t);

// The rate constants of one of a model's chains, in the order the terms use them.
struct RateChain {
  int count = 0;
  std::array<double, 3> x{};
};

// The model's chains: one compartment {kel, ka}; two compartments {α, β} and {α, ka, β}.
std::array<RateChain, 2> RateChains(const ModelParameters& p);

// The chain of a running infusion: the elimination's rate constants and then 0, {kel, 0} or {α, β, 0}. While it
// runs, an infusion has given the integral of its bolus response, and the integral of a divided difference over
// some rate constants is the divided difference over the same and 0.
RateChain RisingChain(const ModelParameters& p);

// A row's equation from the time its formula stops changing: `settles` hours after the row began (the duration
// of an infusion, else 0), its value at t is Σ_j c[j]·P_j(t − settles), with P_j the divided difference of
// x ↦ e^{−x·τ} over the first j + 1 rate constants of chain `chain` (P_0 = e^{−x_0·τ}); by the equation's rounding,
// not to the last digit.
struct SettledTerms {
  int chain = 0;
  int needs = 0;       // the chain's rate constants that the terms use
  double scale = 0;    // the equation's factor in front of its exponentials
  std::array<double, 3> c{};
  double settles = 0;  // hours after the row began
  // An infusion's equation is another before `settles` (at any t < settles): there it rises at the rate
  // Σ_j slope[j]·P_j(t), the bolus response to its rate, on the same chain. False for a row whose equation is the
  // same on both sides of `settles`.
  bool rises = false;
  std::array<double, 3> slope{};
  // And its value there, Σ_j rise[j]·Q_j(t), with Q_j the divided difference over the first j + 1 rate constants of
  // RisingChain: all terms of one sign for a valid parameter set, as the equation's own.
  std::array<double, 3> rise{};
};

// The settled terms of `row` under the model; none for an unknown route code.
std::optional<SettledTerms> DoseTerms(const ModelParameters& p, const schedule& row);
}  // namespace DMdl
