// What one schedule slot contributes to the summed concentration, by route and model.
#include "model/DMdl.h"
#include "model/Route.h"

namespace DMdl {
namespace {

double OneCompartment(const schedule& s, double t) {
  switch (s.Root) {
    case Code(Route::Oral): return CpCalcPO(s.Dose, t);
    case Code(Route::Bolus): return CpCalcIV(s.Dose, t);
    case Code(Route::Infusion): return CpCalcCI(s.InfRt, t, s.InfSt);
    case Code(Route::InitialConcentration): return CpCalcInitVal(s.Dose, t);
    default: return 0;
  }
}

double TwoCompartment(const schedule& s, double t) {
  switch (s.Root) {
    case Code(Route::Oral): return CpCalcPO2(s.Dose, t);
    case Code(Route::Bolus): return CpCalcIV2(s.Dose, t);
    case Code(Route::Infusion): return CpCalcCI2(s.InfRt, t, s.InfSt);
    // The model has no equation of its own for a starting level: the amount that gives it in the
    // central volume, given as a bolus, starts at that level and then follows the model.
    case Code(Route::InitialConcentration): return CpCalcIV2(s.Dose * Vd2, t);
    default: return 0;
  }
}
}  // namespace

double DoseContribution(int k, double t) {
  if (k < 1 || !Sch.InBounds(k)) return 0;
  return CompMdl == 0 ? OneCompartment(Sch(k), t) : TwoCompartment(Sch(k), t);
}
}  // namespace DMdl
