#pragma once
// FileTypes: the program's three registered document types.
#include "base/FileType.h"

namespace FileTypes {
extern FileType pText;  // schedule data file
extern FileType pPrm;   // parameter-set file
extern FileType pPref;  // preferences file

// Creates and registers the three types, in the order pText, pPrm, pPref.
void Register();
}  // namespace FileTypes
