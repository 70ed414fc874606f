#pragma once
// DMdl: the shared model state of the current document and the concentration equations.
#include "model/FixedArray.h"
#include "model/Records.h"

namespace DMdl {
extern FixedArray<schedule, 0, 256> Sch;
extern FixedArray<Measure, 0, 256> MsrData;
extern FixedArray<Parameter, 0, 63> Prm;
extern FixedArray<Parameter2, 0, 63> Prm2;
extern FixedArray<std::string, 0, 10> RootStr;
}  // namespace DMdl
