#pragma once
// The single-dose concentration equations on the parameters given, and what one schedule slot contributes under
// the model chosen. DMdl's equations of the same names (DMdl.h) are these on the committed parameters.
//
// Concentrations in mg/L; times in hours since the dose began, doses in mg, rates in mg/hr. Nothing is checked.
// Equal rate constants (ka = kel, ka = α or β, α = β) give the limit value, and nearly equal ones lose no precision;
// a zero volume, a zero elimination rate of an infusion or the all-zero parameters before a commit give the IEEE
// result (infinity or NaN), which the callers must not draw or convert.
#include "model/ConcentrationInput.h"

namespace DMdl {
double CpCalcPO(const OneCompartmentParameters& p, double D, double t);
double CpCalcIV(const OneCompartmentParameters& p, double D, double t);
double CpCalcCI(const OneCompartmentParameters& p, double R, double t, double T);
double CpCalcInitVal(const OneCompartmentParameters& p, double C0, double t);
double CpCalcIV2(const TwoCompartmentParameters& p, double D, double t);
double CpCalcPO2(const TwoCompartmentParameters& p, double D, double t);
double CpCalcCI2(const TwoCompartmentParameters& p, double R, double t, double T);

// The concentration, in mg/L (before the display unit's factor), that schedule slot k of `in` alone gives t hours
// after it began, under the input's model. An initial concentration under the two-compartment model acts as a
// bolus giving that concentration at t = 0. A slot outside 1..256 or an unknown route code gives 0.
double DoseContribution(const ConcentrationInput& in, int k, double t);
}  // namespace DMdl
