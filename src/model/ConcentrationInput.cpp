#include "model/ConcentrationInput.h"

#include "model/DMdl.h"

namespace DMdl {
ModelParameters ParametersOf(const ParameterSet& set) {
  ModelParameters p;
  p.CompMdl = set.CompMdl;
  p.one = {set.Kab, set.BioA, set.Vd, set.Kel};
  p.two = {set.Kab2, set.BioA2, set.Vd2, set.k21, set.alp, set.bt};
  return p;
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
