#include "model/DMdl.h"

namespace DMdl {
using SchArray = FixedArray<schedule, 0, kCapacity + 1>;
using MsrDataArray = FixedArray<Measure, 0, kCapacity + 1>;
using PrmArray = FixedArray<Parameter, 0, 63>;
using Prm2Array = FixedArray<Parameter2, 0, 63>;
using RootStrArray = FixedArray<std::string, 0, 10>;

// Every property, listed once: its definition and Reset both come from this list, so that a new property cannot
// be left out of Reset. Each starts value-initialised (zero, false, empty), as the program does.
#define DMDL_STATE(X) \
  X(SchArray, Sch) \
  X(MsrDataArray, MsrData) \
  X(PrmArray, Prm) \
  X(Prm2Array, Prm2) \
  X(RootStrArray, RootStr) \
  X(std::optional<FolderItem>, Document) \
  X(std::string, SchFileName) \
  X(bool, FileHasOpen) \
  X(bool, DataHasChange) \
  X(bool, OverWriteFlag) \
  X(bool, GraphHasOpn) \
  X(bool, PKSetFlag) \
  X(bool, GraphSetFlag) \
  X(bool, InitValSetFlag) \
  X(bool, v2Flag) \
  X(int, DosageNumber) \
  X(int, MsrDataNum) \
  X(int, CompMdl) \
  X(ParameterSet, Committed) \
  X(double, BWght) \
  X(double, Clr) \
  X(double, Kab) \
  X(double, VolD) \
  X(double, Kel) \
  X(double, BioA) \
  X(double, Thalf) \
  X(double, Vd) \
  X(double, BWght2) \
  X(double, Clr2) \
  X(double, Kab2) \
  X(double, VolD2) \
  X(double, BioA2) \
  X(double, k10) \
  X(double, k12) \
  X(double, k21) \
  X(double, alp) \
  X(double, bt) \
  X(double, Vd2) \
  X(int, CScanSpeed) \
  X(int, ScanMaxValue) \
  X(int, SimEndPnt) \
  X(int, SimEndDIVPnt) \
  X(bool, IntAutoSet) \
  X(std::string, DefaultSchDataFolder) \
  X(std::string, DefaultParamFile) \
  X(std::string, releaseNo) \
  X(std::string, VerStage) \
  X(std::string, BuildNo) \
  X(std::string, MacWinOS) \
  X(std::string, ScaleUnit) \
  X(int, XStep) \
  X(bool, logscaleFlag)

#define DMDL_DEFINE(type, name) type name{};
DMDL_STATE(DMDL_DEFINE)

void CommitModel(int model) {
  ParameterSet& c = Committed;
  c.CompMdl = model == 0 ? 0 : 1;
  if (c.CompMdl == 0) {
    c.BWght = BWght, c.Clr = Clr, c.Kab = Kab, c.VolD = VolD, c.Kel = Kel, c.BioA = BioA, c.Thalf = Thalf, c.Vd = Vd;
    return;
  }
  c.BWght2 = BWght2, c.Clr2 = Clr2, c.Kab2 = Kab2, c.VolD2 = VolD2, c.BioA2 = BioA2;
  c.k10 = k10, c.k12 = k12, c.k21 = k21, c.alp = alp, c.bt = bt, c.Vd2 = Vd2;
}

void Reset() {
#define DMDL_RESET(type, name) name = type{};
  DMDL_STATE(DMDL_RESET)
}
}  // namespace DMdl
