#pragma once
// What the preferences fuzz targets ask of the settings, through the model's table.
#include <type_traits>

#include "FuzzSupport.h"
#include "model/Preferences.h"

// Every setting emptied, so that a load that leaves one as it was shows.
inline void ClearPreferences() {
  DMdl::ForEachPreference([](const auto& row, auto) { *row.setting = {}; });
}

// Every number within its row's bounds, every path absolute.
inline void CheckPreferencesUsable() {
  DMdl::ForEachPreference([](const auto& row, auto) {
    using Row = std::decay_t<decltype(row)>;
    const auto& value = *row.setting;
    if constexpr (std::is_same_v<Row, DMdl::NumberPreference>) {
      FUZZ_CHECK(value >= row.lowest && value <= row.highest);
    } else if constexpr (std::is_same_v<Row, DMdl::PathPreference>) {
      FUZZ_CHECK(!value.empty() && value.front() == '/');
    }
  });
}
