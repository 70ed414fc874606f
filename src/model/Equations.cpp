// The seven single-dose concentration equations. The groupings are the order of evaluation, kept as
// written so that results agree to the last bit wherever they are compared.
#include <cmath>

#include "model/DMdl.h"

namespace DMdl {
namespace {
double e(double x) { return std::exp(x); }
}  // namespace

double CpCalcPO(double D, double t) {
  const double c = ((Kab * BioA) * D) / (Vd * (Kab - Kel));
  return c * (e(-Kel * t) - e(-Kab * t));
}

double CpCalcIV(double D, double t) { return (D / Vd) * e(-Kel * t); }

double CpCalcCI(double R, double t, double T) {
  if (t < T) return (R / (Vd * Kel)) * (1 - e(-Kel * t));
  return ((R / (Vd * Kel)) * (1 - e(-Kel * T))) * e(-Kel * (t - T));
}

double CpCalcInitVal(double C0, double t) { return C0 * e(-Kel * t); }

double CpCalcIV2(double D, double t) {
  const double a = (D * (k21 - alp)) / (Vd2 * (bt - alp));
  const double b = (D * (k21 - bt)) / (Vd2 * (alp - bt));
  return a * e(-alp * t) + b * e(-bt * t);
}

double CpCalcPO2(double D, double t) {
  const double d = (BioA2 * D) * Kab2;
  const double p = -((d * (Kab2 - k21)) / ((Vd2 * (alp - Kab2)) * (bt - Kab2)));
  const double q = (d * (k21 - alp)) / ((Vd2 * (Kab2 - alp)) * (bt - alp));
  const double s = (d * (k21 - bt)) / ((Vd2 * (Kab2 - bt)) * (alp - bt));
  return (p * e(-Kab2 * t) + q * e(-alp * t)) + s * e(-bt * t);
}

double CpCalcCI2(double R, double t, double T) {
  if (t < T)
    return ((R * (k21 - alp)) / ((Vd2 * alp) * (alp - bt))) * (e(-alp * t) - 1) +
           ((R * (bt - k21)) / ((Vd2 * bt) * (alp - bt))) * (e(-bt * t) - 1);
  return (((R * (k21 - alp)) * (e(-alp * T) - 1)) / ((Vd2 * alp) * (alp - bt))) * e(-alp * (t - T)) +
         (((R * (bt - k21)) * (e(-bt * T) - 1)) / ((Vd2 * bt) * (alp - bt))) * e(-bt * (t - T));
}
}  // namespace DMdl
