#pragma once
// The divided differences of x ↦ e^{−x·t} that the single-dose equations are built from, shared with the
// curve's stepping evaluation so that both take their exponentials from the same forms.
namespace DMdl::Exp {
// (e^{−a·t} − e^{−b·t}) / (b − a), symmetric; t·e^{−a·t} when a = b.
double Diff1(double a, double b, double t);
// (1 − e^{−x·T}) / x; 0/0 at x = 0.
double Integral(double x, double T);
// The second divided difference of x ↦ e^{−x·t} over a, b, c in any order.
double Diff2(double a, double b, double c, double t);
}  // namespace DMdl::Exp
