#include "model/ConcentrationInput.h"

#include "model/DMdl.h"

namespace DMdl {
// Every member of the equations' parameters is handed on below by name: a member added there fails the build here
// until it is, rather than reaching the equations as 0.
static_assert(sizeof(OneCompartmentParameters) == 4 * sizeof(double), "hand the new member on in ParametersOf");
static_assert(sizeof(TwoCompartmentParameters) == 6 * sizeof(double), "hand the new member on in ParametersOf");

ModelParameters ParametersOf(const ParameterSet& set) {
  // Each value by name: a reordered record cannot hand one value on as another.
  return {
      .CompMdl = set.CompMdl,
      .one = {.Kab = set.one.Kab, .BioA = set.one.BioA, .Vd = set.one.Vd, .Kel = set.one.Kel},
      .two = {.Kab2 = set.two.Kab2, .BioA2 = set.two.BioA2, .Vd2 = set.two.Vd2, .k21 = set.two.k21,
              .alp = set.two.alp, .bt = set.two.bt},
  };
}

ConcentrationInput CommittedInput() {
  ConcentrationInput in;
  in.parameters = ParametersOf(Committed);
  in.Sch = Sch;
  in.DosageNumber = DosageNumber;
  in.MsrData = MsrData;
  in.MsrDataNum = MsrDataNum;
  return in;
}
}  // namespace DMdl
