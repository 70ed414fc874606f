#include "model/ConcentrationInput.h"

#include "model/DMdl.h"

namespace DMdl {
ModelParameters CommittedParameters() {
  ModelParameters p;
  p.CompMdl = CompMdl;
  p.one = {Kab, BioA, Vd, Kel};
  p.two = {Kab2, BioA2, Vd2, k21, alp, bt};
  return p;
}

ConcentrationInput CommittedInput() {
  ConcentrationInput in;
  in.parameters = CommittedParameters();
  in.Sch = Sch;
  in.DosageNumber = DosageNumber;
  in.MsrData = MsrData;
  in.MsrDataNum = MsrDataNum;
  return in;
}
}  // namespace DMdl
