#include "model/ParameterFormulas.h"

#include <cmath>
#include <limits>

#include "base/Numbers.h"

namespace ParameterFormulas {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A result formed from a value that is not finite is not finite either: where IEEE arithmetic would give a number
// (a finite value divided by an infinite one gives 0), it is NaN instead.
template <class... Inputs>
double From(double result, Inputs... inputs) {
  return !std::isfinite(result) || (std::isfinite(inputs) && ...) ? result : kNaN;
}

}  // namespace

double FieldValue(std::string_view text) { return TypedNumber(text).value_or(kNaN); }

KelAndHalfLife FromClearance(double clr, double vold) {
  const double kel = clr / vold;
  return {kel, From(kHalfLifeConstant / kel, kel)};
}

ClearanceAndHalfLife FromKel(double kel, double vold) {
  return {From(kel * vold, kel, vold), From(kHalfLifeConstant / kel, kel)};
}

KelAndClearance FromHalfLife(double thalf, double vold) {
  const double kel = From(kHalfLifeConstant / thalf, thalf);
  return {kel, From(kel * vold, kel, vold)};
}

double K10(double clr2, double vold2) { return clr2 / vold2; }

HybridRates FromTransferRates(double k12, double k21, double k10) {
  if (!std::isfinite(k12) || !std::isfinite(k21) || !std::isfinite(k10)) return {kNaN, kNaN};
  const double s = (k10 + k12) + k21;
  // s² − 4·k21·k10 written as (k10 − k21)² + k12·(k12 + 2·k10 + 2·k21): the same value, but never below zero for
  // rates that are not negative, so that k12 = 0 with k10 = k21 (a double root) gives α = β instead of a root of a
  // rounding error's negative. Only a negative rate makes it negative, and its root then is NaN.
  const double d = (k10 - k21) * (k10 - k21) + k12 * (k12 + 2 * k10 + 2 * k21);
  const double root = std::sqrt(d);
  return {(s + root) / 2, (s - root) / 2};
}

TransferRates FromHybridRates(double alpha, double beta, double k10) {
  if (!std::isfinite(alpha) || !std::isfinite(beta) || !std::isfinite(k10)) return {kNaN, kNaN};
  const double k21 = (alpha * beta) / k10;
  return {k21, From((alpha + beta) - (k21 + k10), k21)};
}

}  // namespace ParameterFormulas
