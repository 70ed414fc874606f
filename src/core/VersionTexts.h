#pragma once
// VersionTexts: turns the application's version fields into the version texts of DMdl, once at start-up.

struct VersionFields {
  int MajorVersion = 0;
  int MinorVersion = 0;
  int StageCode = 0;  // 0 development, 1 alpha, 2 beta, 3 final
  int BugVersion = 0;
  int NonReleaseVersion = 0;
};

// Sets DMdl::MacWinOS, releaseNo ("2.0"), VerStage (unchanged for an unknown stage code) and
// BuildNo (bug and non-release digits run together).
void SetVersionTexts(const VersionFields& fields);
