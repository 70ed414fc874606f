#include "core/FileTypes.h"

namespace FileTypes {
FileType pText;
FileType pPrm;
FileType pPref;

void Register() {
  pText = FileType{"text", {".dxs"}, "TEXT", "dVix", false};
  pPrm = FileType{"prm", {".prm"}, "prmt", "dVix", true};  // the default "ParameterSet" has no extension
  pPref = FileType{"pref", {}, "pref", "dVix", false};
  for (const FileType* t : {&pText, &pPrm, &pPref}) FileType::Register(*t);
}
}  // namespace FileTypes
