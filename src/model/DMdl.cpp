#include "model/DMdl.h"

namespace DMdl {
using SchArray = FixedArray<schedule, 0, kCapacity + 1>;
using MsrDataArray = FixedArray<Measure, 0, kCapacity + 1>;

// Every property, listed once: its definition and Reset both come from this list, so that a new property cannot
// be left out of Reset. Each starts value-initialised (zero, false, empty), as the program does.
#define DMDL_STATE(X) \
  X(SchArray, Sch) \
  X(MsrDataArray, MsrData) \
  X(std::optional<FolderItem>, Document) \
  X(std::string, SchFileName) \
  X(bool, FileHasOpen) \
  X(bool, DataHasChange) \
  X(bool, OverWriteFlag) \
  X(bool, GraphHasOpn) \
  X(bool, PKSetFlag) \
  X(bool, GraphSetFlag) \
  X(bool, InitValSetFlag) \
  X(int, DosageNumber) \
  X(int, MsrDataNum) \
  X(ParameterSet, Committed) \
  X(bool, CommittedScanned) \
  X(int, CScanSpeed) \
  X(int, ScanMaxValue) \
  X(int, SimEndPnt) \
  X(int, SimEndDIVPnt) \
  X(bool, IntAutoSet) \
  X(std::string, DefaultSchDataFolder) \
  X(std::string, DefaultParamFile) \
  X(std::optional<PreferenceValues>, PreferencesFiled) \
  X(std::string, releaseNo) \
  X(std::string, VerStage) \
  X(std::string, BuildNo) \
  X(std::string, MacWinOS) \
  X(int, XStep) \
  X(bool, logscaleFlag)

#define DMDL_DEFINE(type, name) type name{};
DMDL_STATE(DMDL_DEFINE)

void CommitModel(const OneCompartmentValues& values) {
  Committed.CompMdl = 0;
  Committed.one = values;
  CommittedScanned = false;
}

void CommitModel(const TwoCompartmentValues& values) {
  Committed.CompMdl = 1;
  Committed.two = values;
  CommittedScanned = false;
}

std::string ScannedName(const std::string& name) {
  if (name.empty()) return std::string(kScannedMark.substr(1));
  if (name.ends_with(kScannedMark)) return name;
  return name + std::string(kScannedMark);
}

std::string SetHeading(const std::string& name) { return CommittedScanned ? ScannedName(name) : name; }

void ResetDocument() {
  Document.reset();
  SchFileName = kUntitledName;
  FileHasOpen = false;
  ClearUnsaved();
  PKSetFlag = false;
  GraphSetFlag = false;
  InitValSetFlag = false;
}

void DocumentIsFile(const FolderItem& file) {
  Document = file;
  SchFileName = file.Name();
  FileHasOpen = true;
  ClearUnsaved();
}

void MarkUnsaved() { DataHasChange = true; }
void ClearUnsaved() { DataHasChange = false; }

void Reset() {
#define DMDL_RESET(type, name) name = type{};
  DMDL_STATE(DMDL_RESET)
}
}  // namespace DMdl
