#pragma once
// DMdl: the model, and nothing else: the document (its schedule, its samples, their counts, its file and flags),
// the parameter set last committed, the two graph settings kept here by name (the x axis's minor ticks and the log
// scale; the rest are ModuleGW's), the preferences and the version texts. The windows' own working values (the
// pages' recomputed numbers and stored sets, the graph's picture, estimates and scan) live in the windows. A change
// here takes effect when a reader next runs; the README names who writes what. The preferences are declared with
// their table (Preferences.h).
#include <optional>
#include <string>
#include <string_view>

#include "model/FixedArray.h"
#include "model/Limits.h"
#include "model/Preferences.h"
#include "model/Records.h"
#include "base/FolderItem.h"

namespace DMdl {
// Arrays, fixed slots.
extern FixedArray<schedule, 0, kCapacity + 1> Sch;
extern FixedArray<Measure, 0, kCapacity + 1> MsrData;

// Document state. The document's file, name and flags change through the operations below; the windows read them.
extern std::optional<FolderItem> Document;  // the schedule data file; empty when the document has none
// The bytes the document's file held when this window last read or wrote it: a save into it first checks that the
// file still holds them, so that a change made there by another copy or program is not written over unread.
extern std::optional<std::string> DocumentBytes;
extern std::string SchFileName;
extern bool FileHasOpen;
extern bool DataHasChange;  // the lists hold what no file or answer to the save question has taken
extern bool OverWriteFlag;
extern bool GraphHasOpn;
extern bool PKSetFlag;
extern bool GraphSetFlag;
extern bool InitValSetFlag;

// The name of a document that has no file yet, shown and offered to Save.
inline constexpr const char* kUntitledName = "名称未設定";
// A new, untitled document: no file, nothing unsaved, no parameters or graph settings committed for it.
void ResetDocument();
// The document is `file`, just opened or saved with `bytes`: its name shown, nothing unsaved.
void DocumentIsFile(const FolderItem& file, std::string bytes);
// The lists changed since they were last saved or given up; and the reverse.
void MarkUnsaved();
void ClearUnsaved();

// Counts: Sch(1..DosageNumber) and MsrData(1..MsrDataNum) hold the records, at most kCapacity each.
extern int DosageNumber;
extern int MsrDataNum;

// Every value of one model's parameters. One compartment: kg, L/hr/kg, 1/hr, L/kg, 1/hr, fraction, hr, L (the
// total volume, body weight × volume per kg).
struct OneCompartmentValues {
  double BWght = 0, Clr = 0, Kab = 0, VolD = 0, Kel = 0, BioA = 0, Thalf = 0, Vd = 0;
};
// Two compartments: kg, L/hr/kg, 1/hr, L/kg, fraction, 1/hr ×5 (k10, k12, k21, α, β), L (the central volume, body
// weight × volume per kg).
struct TwoCompartmentValues {
  double BWght2 = 0, Clr2 = 0, Kab2 = 0, VolD2 = 0, BioA2 = 0, k10 = 0, k12 = 0, k21 = 0, alp = 0, bt = 0, Vd2 = 0;
};

// Both models' parameters and the model chosen (0 one-compartment, 1 two-compartment).
struct ParameterSet {
  int CompMdl = 0;
  OneCompartmentValues one;
  TwoCompartmentValues two;
};

// The set last committed from a parameter page, as the parameter scan has stepped it since: what is drawn,
// estimated, read out and printed. Typing on a page or pressing a model button changes nothing here: only a
// commit does, so that no number shown mixes a typed value with a committed one.
extern ParameterSet Committed;
// Whether the parameter scan has stepped the committed set since its commit: its values are then no stored set's.
extern bool CommittedScanned;
// The set name the committed values were committed under, as the page showed it at the commit, and whether they
// were typed over the stored set of that name (its values then differ): what is shown and printed beside the curve,
// whatever the page shows since.
extern std::string CommittedName;
extern bool CommittedEdited;

// The heading of the committed values: the name they were committed under, marked once as typed over the stored set
// of that name (" (edited)") and once stepped by the parameter scan (" (scanned)"), so that no printed or shown name
// presents other values as a stored set's.
inline constexpr std::string_view kEditedMark = " (edited)";
inline constexpr std::string_view kScannedMark = " (scanned)";
std::string SetHeading();
// A set name with the mark after it, also when it already ends in one.
std::string ScannedName(const std::string& name);
std::string EditedName(const std::string& name);
// The mark a set name ends in, blanks after it aside ("A (edited) " shows it), without the space put before it
// ("(edited)", which also marks an empty name); none when the name ends in neither. A stored set of such a name
// would read as marked values, so no set is stored under one.
std::optional<std::string_view> EndingMark(std::string_view name);

// One model's values become the committed set's, under `name` (marked as edited when `edited`), and that model the
// one drawn; the other model's committed values stay as they were.
void CommitModel(const OneCompartmentValues& values, const std::string& name, bool edited);
void CommitModel(const TwoCompartmentValues& values, const std::string& name, bool edited);

// Version texts, set once at start-up.
extern std::string releaseNo;
extern std::string VerStage;
extern std::string BuildNo;
extern std::string MacWinOS;

// Graph settings kept in the model by name: minor ticks per day on the x axis, and whether the y axis is
// logarithmic.
extern int XStep;
extern bool logscaleFlag;

// Returns every property above to its value at the start of the program.
void Reset();

// The end of the simulation after the last dose `last` (Sch(0) for an empty schedule) with the preferences' spans:
// SimEndDIVPnt hours after the end of a last infusion, SimEndPnt hours after any other last dose.
double SimulationEnd(const schedule& last);

// Sets the end of the simulation in Sch(DosageNumber + 1).DosePnt. Returns false, writing nothing,
// when DosageNumber is outside 0..kCapacity, since the end would not fit in the array.
bool SimEnP();
}  // namespace DMdl
