#include "model/ConcentrationInput.h"

#include "model/DMdl.h"

namespace DMdl {
ModelParameters ParametersOf(const ParameterSet& set) {
  ModelParameters p;
  p.CompMdl = set.CompMdl;
  p.one = {set.one.Kab, set.one.BioA, set.one.Vd, set.one.Kel};
  p.two = {set.two.Kab2, set.two.BioA2, set.two.Vd2, set.two.k21, set.two.alp, set.two.bt};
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
