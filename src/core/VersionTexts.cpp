/*
 * Builds DMdl's version texts from the numeric fields. For example, major 2, minor 0, bug 1 and
 * non-release 3 give "2.0" and build "13".
 */
#include "core/VersionTexts.h"

#include <string>

#include "model/DMdl.h"

void SetVersionTexts(const VersionFields& fields) {
  static const char* const kStages[] = {"Development", "Alpha", "Beta", "Final"};
  DMdl::MacWinOS = "Linux";
  DMdl::releaseNo = std::to_string(fields.MajorVersion) + "." + std::to_string(fields.MinorVersion);
  if (fields.StageCode >= 0 && fields.StageCode <= 3) DMdl::VerStage = kStages[fields.StageCode];
  DMdl::BuildNo = std::to_string(fields.BugVersion) + std::to_string(fields.NonReleaseVersion);
}
