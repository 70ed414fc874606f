#pragma once
// What the preferences fuzz targets ask of the settings, through the model's table.
#include "FuzzSupport.h"
#include "model/Preferences.h"

// Every setting emptied, so that a load that leaves one as it was shows.
inline void ClearPreferences() {
  DMdl::ForEachPreference([](const auto& row, auto) { *row.setting = {}; });
}

// A row's value usable as the program reads it, by the row's kind. A kind with no check of its own does not compile,
// so a new kind cannot go unchecked.
inline void CheckUsable(const DMdl::NumberPreference& row) {
  FUZZ_CHECK(*row.setting >= row.lowest && *row.setting <= row.highest);
}
inline void CheckUsable(const DMdl::PathPreference& row) {
  FUZZ_CHECK(!row.setting->empty() && row.setting->front() == '/');
}
inline void CheckUsable(const DMdl::FlagPreference&) {}  // either value is usable
template <class Row>
void CheckUsable(const Row&) = delete;

// Every number within its row's bounds, every path absolute.
inline void CheckPreferencesUsable() {
  DMdl::ForEachPreference([](const auto& row, auto) { CheckUsable(row); });
}
