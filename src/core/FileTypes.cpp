#include "core/FileTypes.h"

namespace FileTypes {
FileType pText;
FileType pPrm;
FileType pPref;
FileType pPict;

void Register() {
  pText = FileType{"text", {".dxs"}, "TEXT", "dVix", false, "スケジュールデータファイル"};
  // The default "ParameterSet" has no extension.
  pPrm = FileType{"prm", {".prm"}, "prmt", "dVix", true, "薬物動態パラメータファイル"};
  pPref = FileType{"pref", {}, "pref", "dVix", false, "環境設定ファイル"};
  // The graph picture is saved under the picture type's filter and written as PNG.
  pPict = FileType{"image/pict", {".png"}, "PICT", "dVix", false, "グラフ画像"};
  for (const FileType* t : {&pText, &pPrm, &pPref, &pPict}) FileType::Register(*t);
}
}  // namespace FileTypes
