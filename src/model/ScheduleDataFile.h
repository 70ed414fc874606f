#pragma once
// ScheduleDataFile: the schedule data file, the data window's document. Line 1 is "v" and the release number,
// followed, when the levels were typed in another unit than μg/mL, by "," and that unit's name ("v2.0,ng/mL"); a
// reader that looks only at the first two characters reads such a file as before. A version-2 first line holds
// nothing else: any other text after its release number is refused, never read as μg/mL. One line per dose follows, then, when there are measured samples, the line "MeasuredData" and one line per
// sample. A line is the list row's cells joined by ",", each cell the text the list shows, converted in no way.
// A header that begins with "v2" announces seven cells per dose; any other header that begins with "v" the older
// layout of six, without the date-time cell. A sample has four cells in both.
#include <cstddef>
#include <string>

#include "base/LockedRewrite.h"
#include "model/DisplayUnit.h"
#include "model/Limits.h"
#include "model/ListColumns.h"
#include "model/ScheduleRows.h"

class TextInputStream;

namespace ScheduleDataFile {
inline constexpr std::size_t kScheduleCells = DMdl::ScheduleColumn::Count;
inline constexpr std::size_t kMeasuredCells = DMdl::MeasuredColumn::Stored;
inline constexpr const char* kMeasuredMarker = "MeasuredData";
// A cell is a number, a route or a date-time as the lists show them: one longer than this is no cell of ours.
inline constexpr std::size_t kMaxCellBytes = 1024;
// No file of ours is larger: the header, the marker and the rows of both sections, every cell at its longest,
// with "\r\n" line endings and a byte-order mark. A reader need read no further to refuse a file.
inline constexpr std::size_t kMaxFileBytes = 4u << 20;
static_assert(kMaxFileBytes >=
              3 + 2 * (kMaxCellBytes + 2) + 2 * std::size_t(DMdl::kCapacity) * (kScheduleCells * (kMaxCellBytes + 1) + 1));
// The date-time cell that a dose of the older layout is shown with.
inline constexpr const char* kNoDateVersion1 = "-----------------------------";

// A file as the two lists will show it.
struct Contents {
  bool version2 = true;
  // The unit the measured levels were typed in: μg/mL for a file whose first line names none.
  DisplayUnit unit;
  std::vector<DMdl::ScheduleRow> schedule;
  // The row's number, the dose number as a whole number, the time and the concentration as the file has them; no
  // estimate or difference.
  std::vector<DMdl::MeasuredRow> measured;
};

enum class Problem {
  None,
  // No "v" header, a line without the cells of its layout, a cell longer than any of ours, or more than
  // kMaxFileBytes in all.
  WrongKind,
  TooManyDoses,    // more schedule rows than the list holds
  TooManySamples,  // more measured rows than the list holds
  // A row's cell that the model reads as a number is none: the list would show one thing and the model compute
  // with another (0, or the leading part).
  NotANumber,
  UnknownRoute,    // a dose's route cell names no route, its spaces aside
  NegativeAmount,  // a dose, starting concentration, rate or infusion time below 0
  RunsBack,        // a dose before the one before it: an interval below 0, or an earlier date-time
  UnknownUnit,     // the first line names a unit the program does not know
  // A version-2 first line with more than the release number and ",unit" after its "v" ("v2.0;ng/mL").
  BadFirstLine,
  // A row of a file whose version-2 first line shows it is ours, without its layout's cells (cut short, most often)
  // or with a cell longer than any of ours: the file is ours, the row is not whole.
  BadRow,
};

// How a row refused as BadRow is not whole.
enum class RowFault { FewCells, ManyCells, LongCell };

// Where a row's cell made the file fail, for the message.
struct CellAt {
  bool measured = false;  // the row is a sample, not a dose
  int row = 0;            // 1 for the first row of its section
  std::string field;      // the cell, named as the entry field that fills it
  RowFault fault = RowFault::FewCells;  // for BadRow
};

struct ReadResult {
  Problem problem = Problem::None;
  CellAt at;          // for NotANumber, UnknownRoute, NegativeAmount, RunsBack and BadRow
  std::string unit;       // for UnknownUnit: the unit's text as the file has it
  std::string firstLine;  // for BadFirstLine: the line as the file has it
  // The file's line where the reading stopped, the header being line 1: the line refused, or the last line of a
  // file taken. 0 for a file with no line at all.
  int line = 0;
  Contents contents;  // empty unless problem is None
};

// Reads and checks the whole text, stopping at the first line that shows the file cannot be one of ours. Blank
// lines are no rows; a file that ends after its header is an empty schedule, and a "MeasuredData" line with
// nothing after it adds no sample. A stream cut short (Truncated) is refused when the reading reaches its end.
//
// A dose's route cell must name a route; one that differs from a route's name only in its spaces (ASCII or
// ideographic) is that route and is listed under its name.
//
// The cells the model reads as numbers (a dose's interval, dose, rate and infusion time; a sample's dose number,
// time and concentration) must each be wholly a number, its full-width digits read as the digits they are and
// listed in half-width, so that the list shows what the model computes with; a dose's cell that its route leaves
// unused may hold "---" instead. A schedule runs forward: no amount and no interval below 0, and no dose dated
// before a dated dose above it. The dose number cell is the list's label and is kept as it stands.
ReadResult Read(TextInputStream& in);

// The warning for a refused file: the system's own for a file of the wrong kind or with more rows than the lists
// hold, and for a row or a cell (BadRow, NotANumber, UnknownRoute, NegativeAmount, RunsBack) one that names its row.
// Empty for a file taken.
std::string Message(const ReadResult& refused);

// Why overlay mode does not open a file whose levels are in `file`'s unit while the graph shows `shown`'s.
std::string OverlayUnitMessage(const DisplayUnit& file, const DisplayUnit& shown);

// The whole file for these rows, in the layout with the date-time cell, the levels typed in `unit`. No "MeasuredData" line when `measured`
// is empty. A cell's line breaks are left out, since they would end its line.
std::string Text(const std::string& releaseNo, const DisplayUnit& unit, const std::vector<DMdl::ScheduleRow>& schedule,
                 const std::vector<DMdl::MeasuredRow>& measured);

// ---- saving over a file another copy of the program may share
// The file as the window last saw it: the bytes it read from it or wrote to it.
LockedRewrite::Found Seen(const std::string& bytes);
// Whether a save may replace the file, as it is found now under the lock, without asking: it still holds what the
// window last saw there (or what the user agreed to write over), or it has been deleted and holds nothing to lose.
// A file changed, replaced, grown past what a reader reads or become unreadable since is not written over unasked.
bool MayReplace(const LockedRewrite::Found& now, const LockedRewrite::Found& seen);
// The question before a save writes over the file at `path` that changed elsewhere since this window last read or
// wrote it; `unreadable` when it is there but cannot be read.
std::string ChangedElsewhereQuestion(const std::string& path, bool unreadable);
// Why nothing was saved into the file at `path`: another copy of the program held its lock past the wait.
std::string BusyMessage(const std::string& path);
}  // namespace ScheduleDataFile
