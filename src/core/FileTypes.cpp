#include "core/FileTypes.h"

namespace FileTypes {
FileType pText;
FileType pPrm;
FileType pPref;

void Register() {
  pText = FileType{"text", {".dxs"}, "TEXT", "dVix"};
  pPrm = FileType{"prm", {".prm"}, "prmt", "dVix"};
  pPref = FileType{"pref", {}, "pref", "dVix"};
  for (const FileType* t : {&pText, &pPrm, &pPref}) FileType::Register(*t);
}
}  // namespace FileTypes
