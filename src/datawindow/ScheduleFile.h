#pragma once
// ScheduleFile: the schedule data file as the model holds it: the header "v" + release number, one line per
// dose, then, when asked for, the line "MeasuredData" and one line per measured sample. Until the data window's
// lists exist, the model's arrays are what is written and what a file is read into.
#include "base/FolderItem.h"

class TextInputStream;

// Writes the whole file atomically; false, leaving an earlier file as it was, when that fails.
bool WriteScheduleFile(const FolderItem& file, bool withMeasured);
// Reads the lines after the header into DMdl::Sch and DMdl::MsrData (at most 255 of each), sets the counts and
// the simulation end. `version2` selects the layout with the date-time cell.
void ReadScheduleRows(TextInputStream& in, bool version2);
