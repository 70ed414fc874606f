#include "model/DMdl.h"

namespace DMdl {
FixedArray<schedule, 0, 256> Sch;
FixedArray<Measure, 0, 256> MsrData;
FixedArray<Parameter, 0, 63> Prm;
FixedArray<Parameter2, 0, 63> Prm2;
FixedArray<std::string, 0, 10> RootStr;
}  // namespace DMdl
