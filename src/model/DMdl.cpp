#include "model/DMdl.h"

#include <utility>

namespace DMdl {
using SchArray = FixedArray<schedule, 0, kCapacity + 1>;
using MsrDataArray = FixedArray<Measure, 0, kCapacity + 1>;

// Every property, listed once: its definition and Reset both come from this list, so that a new property cannot
// be left out of Reset. Each starts value-initialised (zero, false, empty), as the program does.
#define DMDL_STATE(X) \
  X(SchArray, Sch) \
  X(MsrDataArray, MsrData) \
  X(std::optional<FolderItem>, Document) \
  X(std::optional<std::string>, DocumentBytes) \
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
  X(std::string, CommittedName) \
  X(bool, CommittedEdited) \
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

namespace {
void CommitName(const std::string& name, bool edited) {
  CommittedName = name;
  CommittedEdited = edited;
  CommittedScanned = false;
}

// The name with `mark` after it; a name that is empty is the mark alone. A stored name may already end in the
// mark (written by hand, or before such names were refused): it gets the mark again, so that the heading of values
// no stored set holds never reads as that set's name.
std::string Marked(const std::string& name, std::string_view mark) {
  if (name.empty()) return std::string(mark.substr(1));
  return name + std::string(mark);
}
}  // namespace

void CommitModel(const OneCompartmentValues& values, const std::string& name, bool edited) {
  Committed.CompMdl = 0;
  Committed.one = values;
  CommitName(name, edited);
}

void CommitModel(const TwoCompartmentValues& values, const std::string& name, bool edited) {
  Committed.CompMdl = 1;
  Committed.two = values;
  CommitName(name, edited);
}

std::string ScannedName(const std::string& name) { return Marked(name, kScannedMark); }
std::string EditedName(const std::string& name) { return Marked(name, kEditedMark); }

std::optional<std::string_view> EndingMark(std::string_view name) {
  constexpr std::string_view kIdeographicSpace = "\u3000";
  while (true) {
    if (name.ends_with(' ') || name.ends_with('\t')) {
      name.remove_suffix(1);
    } else if (name.ends_with(kIdeographicSpace)) {
      name.remove_suffix(kIdeographicSpace.size());
    } else {
      break;
    }
  }
  for (const std::string_view mark : {kEditedMark, kScannedMark})
    if (name.ends_with(mark.substr(1))) return mark.substr(1);
  return std::nullopt;
}

// Typed over first, then stepped: the marks in the order the values left the stored set.
std::string SetHeading() {
  std::string heading = CommittedEdited ? EditedName(CommittedName) : CommittedName;
  return CommittedScanned ? ScannedName(heading) : heading;
}

void ResetDocument() {
  Document.reset();
  DocumentBytes.reset();
  SchFileName = kUntitledName;
  FileHasOpen = false;
  ClearUnsaved();
  PKSetFlag = false;
  GraphSetFlag = false;
  InitValSetFlag = false;
}

void DocumentIsFile(const FolderItem& file, std::string bytes) {
  Document = file;
  DocumentBytes = std::move(bytes);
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
