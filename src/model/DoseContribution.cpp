// What one schedule slot contributes to the summed concentration, by route and model: each route under each model
// described once, as its closed-form equation and as the exponential terms that the same equation settles into.
#include "model/DividedDifferences.h"
#include "model/Equations.h"
#include "model/Route.h"

namespace DMdl {
namespace {
using Exp::Diff2;
using Exp::Integral;
using P = const ModelParameters&;
using S = const schedule&;

// One route under one model.
struct RouteForm {
  double (*at)(P p, S s, double t);     // the equation, as the direct sum evaluates it
  SettledTerms (*settled)(P p, S s);    // the same once settled, as the fast curve carries it
};

// [one or two compartments][route code − 1]. A term of the second compartment's equations carries k21 − β.
const RouteForm kForms[2][kRouteCount] = {
    {
        // Oral: F·D·ka/V · (e^{−kel·t} − e^{−ka·t}) / (ka − kel).
        {[](P p, S s, double t) { return CpCalcPO(p.one, s.Dose, t); },
         [](P p, S s) {
           const double scale = ((p.one.Kab * p.one.BioA) * s.Dose) / p.one.Vd;
           return SettledTerms{0, 2, scale, {0, scale, 0}, 0};
         }},
        // Bolus: D/V · e^{−kel·t}.
        {[](P p, S s, double t) { return CpCalcIV(p.one, s.Dose, t); },
         [](P p, S s) {
           const double scale = s.Dose / p.one.Vd;
           return SettledTerms{0, 1, scale, {scale, 0, 0}, 0};
         }},
        // Infusion: after its end, what it gave decays as a bolus; while it runs it rises as the bolus response
        // to its rate.
        {[](P p, S s, double t) { return CpCalcCI(p.one, s.InfRt, t, s.InfSt); },
         [](P p, S s) {
           // Running: R/V · (1 − e^{−kel·t}) / kel, the first divided difference over {kel, 0}.
           const double scale = s.InfRt / p.one.Vd;
           return SettledTerms{0, 1, scale, {scale * Integral(p.one.Kel, s.InfSt), 0, 0}, s.InfSt, true,
                               {scale, 0, 0}, {0, scale, 0}};
         }},
        // Initial concentration: C0 · e^{−kel·t}.
        {[](P p, S s, double t) { return CpCalcInitVal(p.one, s.Dose, t); },
         [](P, S s) { return SettledTerms{0, 1, s.Dose, {s.Dose, 0, 0}, 0}; }},
    },
    {
        // Oral: over {α, ka, β}.
        {[](P p, S s, double t) { return CpCalcPO2(p.two, s.Dose, t); },
         [](P p, S s) {
           const double scale = ((p.two.BioA2 * s.Dose) * p.two.Kab2) / p.two.Vd2;
           return SettledTerms{1, 3, scale, {0, scale, scale * (p.two.k21 - p.two.bt)}, 0};
         }},
        // Bolus: over {α, β}.
        {[](P p, S s, double t) { return CpCalcIV2(p.two, s.Dose, t); },
         [](P p, S s) {
           const double scale = s.Dose / p.two.Vd2;
           return SettledTerms{0, 2, scale, {scale, scale * (p.two.k21 - p.two.bt), 0}, 0};
         }},
        // Infusion: after its end, over {α, β}; while it runs, the bolus response to its rate, and its value over
        // {α, β, 0}: R/V · (E[α, 0] + (k21 − β)·E[α, β, 0]), where E[α, 0] = E[α, β] + β·E[α, β, 0].
        {[](P p, S s, double t) { return CpCalcCI2(p.two, s.InfRt, t, s.InfSt); },
         [](P p, S s) {
           const TwoCompartmentParameters& q = p.two;
           const double scale = s.InfRt / q.Vd2;
           const double spread = q.k21 - q.bt;
           return SettledTerms{0, 2, scale,
                               {scale * (Integral(q.alp, s.InfSt) + spread * Diff2(q.alp, q.bt, 0, s.InfSt)),
                                scale * (spread * Integral(q.bt, s.InfSt)), 0},
                               s.InfSt, true, {scale, scale * spread, 0}, {0, scale, scale * q.k21}};
         }},
        // Initial concentration: the model has no equation of its own for a starting level; the amount that gives
        // it in the central volume, given as a bolus, starts at that level and then follows the model.
        {[](P p, S s, double t) { return CpCalcIV2(p.two, s.Dose * p.two.Vd2, t); },
         [](P p, S s) {
           const double scale = (s.Dose * p.two.Vd2) / p.two.Vd2;
           return SettledTerms{0, 2, scale, {scale, scale * (p.two.k21 - p.two.bt), 0}, 0};
         }},
    },
};

// The form of a route code under the model; none for a code that names no route.
const RouteForm* FormOf(P p, int route) {
  if (route < Code(Route::Oral) || route > kRouteCount) return nullptr;
  return &kForms[p.CompMdl == 0 ? 0 : 1][route - 1];
}
}  // namespace

double DoseContribution(const ConcentrationInput& in, int k, double t) {
  if (k < 1 || !in.Sch.InBounds(k)) return 0;
  const schedule& s = in.Sch(k);
  const RouteForm* form = FormOf(in.parameters, s.Root);
  return form ? form->at(in.parameters, s, t) : 0;
}

std::array<RateChain, 2> RateChains(const ModelParameters& p) {
  if (p.CompMdl == 0) return {RateChain{2, {p.one.Kel, p.one.Kab, 0}}, RateChain{}};
  return {RateChain{2, {p.two.alp, p.two.bt, 0}}, RateChain{3, {p.two.alp, p.two.Kab2, p.two.bt}}};
}

RateChain RisingChain(const ModelParameters& p) {
  if (p.CompMdl == 0) return RateChain{2, {p.one.Kel, 0, 0}};
  return RateChain{3, {p.two.alp, p.two.bt, 0}};
}

std::optional<SettledTerms> DoseTerms(const ModelParameters& p, const schedule& row) {
  const RouteForm* form = FormOf(p, row.Root);
  if (!form) return std::nullopt;
  return form->settled(p, row);
}
}  // namespace DMdl
