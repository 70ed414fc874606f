#include "model/ClearanceEstimators.h"

#include <cmath>

namespace ClearanceEstimators {
namespace {
constexpr double kMLPerMinToLPerHr = 60.0 / 1000.0;

double ToMLPerMin(double lPerHr) { return lPerHr * 1000 / 60; }
}  // namespace

bool IsEstimate(double value) { return std::isfinite(value) && value > 0; }

double PerKg(double value, double weightKg) { return value / weightKg; }

bool WarnsForChildAge(int equation, double ageYears) {
  return (equation == CockcroftGault || equation == Jelliffe) && ageYears < 18;
}

double BodySurfaceArea(double weightKg, double heightCm) {
  return std::pow(weightKg, 0.425) * std::pow(heightCm, 0.725) * 71.84 / 10000;
}

// These are this program's own variants of the published equations, kept as its users know them from its
// worked examples: Cockcroft-Gault with a female factor of 0.8 (the paper has 0.85), and Jelliffe scaled by body
// weight over 70 kg instead of by body surface area over 1.73 m².
double CreatinineClearance(int equation, const CreatinineInput& in) {
  switch (equation) {
    case CockcroftGault: {
      const double female = in.female ? 0.8 : 1;
      return (140 - in.ageYears) * in.weightKg / (72 * in.serumCreatinine) * female;
    }
    case Jelliffe: {
      const double female = in.female ? 0.9 : 1;
      return (98 - 0.8 * (in.ageYears - 20)) / in.serumCreatinine * female / 70 * in.weightKg;
    }
    case Paediatric:
      return BodySurfaceArea(in.weightKg, in.heightCm) / 1.73 * (0.48 * in.heightCm / in.serumCreatinine);
    default:
      return 0;
  }
}

CreatinineClearanceUnits InUnits(double mLPerMin, double weightKg) {
  const double lPerHr = mLPerMin * kMLPerMinToLPerHr;
  return {mLPerMin, lPerHr, PerKg(lPerHr, weightKg)};
}

DigoxinEstimate Digoxin(double creatinineClearanceMLPerMin, double weightKg, bool heartFailure) {
  const double crcl = creatinineClearanceMLPerMin;
  const double clearance = heartFailure ? 0.33 * weightKg + 0.9 * crcl : 0.8 * weightKg + crcl;
  const double volume = 3.8 * weightKg + 3.1 * crcl;
  return {clearance, PerKg(clearance * kMLPerMinToLPerHr, weightKg), volume, PerKg(volume, weightKg)};
}

double VancomycinChildClearancePerKg(double ageYears) {
  if (ageYears <= 1) return (ageYears - 1) * 0.0619 + 0.119;
  return (1 - ageYears) * 0.00508 + 0.119;
}

// Captions 1 to 3 of the menu give their coefficients for mL/min; times 60/1000 they are the coefficients here.
// Equation 3's caption speaks of a clearance per kilogram, but the creatinine clearance enters whole, in mL/min,
// and the bracket is multiplied by the body weight: that is the equation the program has always computed.
ClearanceAndVolume VancomycinOneCompartment(int equation, double creatinineClearanceLPerHr, double weightKg,
                                            double ageYears) {
  const double crclLPerHr = creatinineClearanceLPerHr;
  const double crclMLPerMin = ToMLPerMin(crclLPerHr);
  switch (equation) {
    case 0:
      return {0.69 * crclLPerHr + 0.05, 0.47 * weightKg};
    case 1:
      return {0.04626 * crclMLPerMin + 1.134, 0.69 * weightKg};
    case 2:
      return {0.04134 * crclMLPerMin + 0.2196, 0.87 * weightKg};
    case 3:
      return {(0.00045 * crclMLPerMin + 0.0024) * weightKg, 0.47 * weightKg};
    case 4:
      return {VancomycinChildClearancePerKg(ageYears) * weightKg, 0.522 * weightKg};
    default:
      return {};
  }
}

ClearanceAndVolume VancomycinTwoCompartment(int equation, double creatinineClearanceLPerHr, double weightKg) {
  const double crclMLPerMin = ToMLPerMin(creatinineClearanceLPerHr);
  switch (equation) {
    case 0:
      return {crclMLPerMin * 0.0478, 17.52};
    case 1:
      return {0.003 * weightKg + 0.045 * crclMLPerMin, 0.21 * weightKg};
    case 2: {
      const double centralVolume = 0.14 * weightKg;
      return {(0.0063 * crclMLPerMin + 0.002) * centralVolume, centralVolume};
    }
    default:
      return {};
  }
}

double Cibenzoline(double bioavailability, double creatinineClearanceMLPerMin) {
  return bioavailability * (0.325 * creatinineClearanceMLPerMin + 6.77);
}

double Teicoplanin(double creatinineClearanceMLPerMin, double weightKg) {
  return 0.00498 * creatinineClearanceMLPerMin + 0.00426 * weightKg;
}

double TeicoplaninWithAlbumin(double creatinineClearanceMLPerMin, double albumin, double weightKg) {
  return 0.0117 * creatinineClearanceMLPerMin / albumin + 0.00468 * weightKg;
}

}  // namespace ClearanceEstimators
