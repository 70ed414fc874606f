#pragma once
// The preferences as one value, through the model's table: put into the model, and one setting of it named by the
// model's variable.
#include <cstddef>
#include <tuple>
#include <type_traits>

#include "model/Preferences.h"

inline void ApplyPreferences(const DMdl::PreferenceValues& values) {
  DMdl::ForEachPreference([&](const auto& row, auto i) { *row.setting = std::get<i>(values); });
}

// The value in `values` of the setting the model keeps in `variable`.
template <auto* variable>
auto& SettingOf(DMdl::PreferenceValues& values) {
  constexpr std::size_t index = [] {
    std::size_t found = DMdl::kPreferenceCount;
    DMdl::ForEachPreference([&](const auto& row, auto i) {
      if constexpr (std::is_same_v<decltype(row.setting), decltype(variable)>) {
        if (row.setting == variable) found = i;
      }
    });
    return found;
  }();
  static_assert(index < DMdl::kPreferenceCount, "a variable with no row in the preferences' table");
  return std::get<index>(values);
}
