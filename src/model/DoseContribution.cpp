// What one schedule slot contributes to the summed concentration, by route and model.
#include "model/Equations.h"
#include "model/Route.h"

namespace DMdl {
namespace {

double OneCompartment(const OneCompartmentParameters& p, const schedule& s, double t) {
  switch (s.Root) {
    case Code(Route::Oral): return CpCalcPO(p, s.Dose, t);
    case Code(Route::Bolus): return CpCalcIV(p, s.Dose, t);
    case Code(Route::Infusion): return CpCalcCI(p, s.InfRt, t, s.InfSt);
    case Code(Route::InitialConcentration): return CpCalcInitVal(p, s.Dose, t);
    default: return 0;
  }
}

double TwoCompartment(const TwoCompartmentParameters& p, const schedule& s, double t) {
  switch (s.Root) {
    case Code(Route::Oral): return CpCalcPO2(p, s.Dose, t);
    case Code(Route::Bolus): return CpCalcIV2(p, s.Dose, t);
    case Code(Route::Infusion): return CpCalcCI2(p, s.InfRt, t, s.InfSt);
    // The model has no equation of its own for a starting level: the amount that gives it in the
    // central volume, given as a bolus, starts at that level and then follows the model.
    case Code(Route::InitialConcentration): return CpCalcIV2(p, s.Dose * p.Vd2, t);
    default: return 0;
  }
}
}  // namespace

double DoseContribution(const ConcentrationInput& in, int k, double t) {
  if (k < 1 || !in.Sch.InBounds(k)) return 0;
  const ModelParameters& p = in.parameters;
  return p.CompMdl == 0 ? OneCompartment(p.one, in.Sch(k), t) : TwoCompartment(p.two, in.Sch(k), t);
}
}  // namespace DMdl
