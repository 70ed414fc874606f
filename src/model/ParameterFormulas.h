#pragma once
// ParameterFormulas: the relations between the parameters that the parameter pages keep in step as the user types,
// and how a field's text enters them.
//
// One-compartment: Kel = CL / Vd, t1/2 = 0.693 / Kel (0.693, not the exact ln 2: the program's constant).
// Two-compartment: k10 = CL / Vc; α and β are the roots of x² − (k10 + k12 + k21)·x + k21·k10 = 0, α the larger;
// inverted, k21 = α·β / k10 and k12 = α + β − k21 − k10.
//
// Nothing here guards a divisor or a root: a zero divisor or a negative value under the root gives a value that is
// not finite, and a result formed from a value that is not finite is never finite either (0.693 / ∞ would read as a
// half-life of 0). Format shows every such value as "---".
#include <string_view>

namespace ParameterFormulas {

inline constexpr double kHalfLifeConstant = 0.693;

// The patterns of the fields that show computed values.
inline constexpr std::string_view kRatePattern = "##.####";       // Kel, k10, k12, k21, α, β
inline constexpr std::string_view kClearancePattern = "##.0000";  // one-compartment CL
inline constexpr std::string_view kHalfLifePattern = "###.00";    // t1/2

// A field's text as a parameter: its number when the whole text is one (TypedNumber), else NaN ("abc", "1,2",
// "8:30", "-", ".", "---", a blank, the empty text). A text that is not a number never enters a computation as 0
// or as its leading part: every result formed from it is NaN too, and is shown as "---".
double FieldValue(std::string_view text);

// One-compartment results, each formed from the unrounded values.
struct KelAndHalfLife {
  double kel;
  double thalf;
};
struct ClearanceAndHalfLife {
  double clr;
  double thalf;
};
struct KelAndClearance {
  double kel;
  double clr;
};
KelAndHalfLife FromClearance(double clr, double vold);
ClearanceAndHalfLife FromKel(double kel, double vold);
KelAndClearance FromHalfLife(double thalf, double vold);

// Two-compartment results.
double K10(double clr2, double vold2);
struct HybridRates {
  double alpha;
  double beta;
};
struct TransferRates {
  double k21;
  double k12;
};
HybridRates FromTransferRates(double k12, double k21, double k10);
TransferRates FromHybridRates(double alpha, double beta, double k10);

}  // namespace ParameterFormulas
