#include "core/FileTypes.h"

namespace FileTypes {
FileType pText;
FileType pPrm;
FileType pPref;

void Register() {
  pText = FileType{"text", {".dxs"}, "TEXT", "dVix", false, "スケジュールデータファイル"};
  // The default "ParameterSet" has no extension.
  pPrm = FileType{"prm", {".prm"}, "prmt", "dVix", true, "薬物動態パラメータファイル"};
  pPref = FileType{"pref", {}, "pref", "dVix", false, "環境設定ファイル"};
  for (const FileType* t : {&pText, &pPrm, &pPref}) FileType::Register(*t);
}
}  // namespace FileTypes
