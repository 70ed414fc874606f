#pragma once
// FileTypes: the program's registered file types: three documents and the graph picture.
#include "base/FileType.h"

namespace FileTypes {
extern FileType pText;  // schedule data file
extern FileType pPrm;   // parameter-set file
extern FileType pPref;  // preferences file
extern FileType pPict;  // graph picture, written as PNG

// Creates and registers the types, in the order pText, pPrm, pPref, pPict.
void Register();
}  // namespace FileTypes
