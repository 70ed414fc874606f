#pragma once
// The preferences as one value, through the model's table: put into the model, and one setting of it named by the
// model's variable.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>

#include "model/Preferences.h"

inline void ApplyPreferences(const DMdl::PreferenceValues& values) {
  DMdl::ForEachPreference([&](const auto& row, auto i) { *row.setting = std::get<i>(values); });
}

// The value in `values` of the setting the model keeps in `variable`. Found as the tests run: the sanitizers' build
// does not compare the addresses of two variables while compiling.
template <auto* variable>
auto& SettingOf(DMdl::PreferenceValues& values) {
  std::remove_pointer_t<decltype(variable)>* found = nullptr;
  DMdl::ForEachPreference([&](const auto& row, auto i) {
    if constexpr (std::is_same_v<decltype(row.setting), decltype(variable)>) {
      if (row.setting == variable) found = &std::get<i>(values);
    }
  });
  if (!found) throw std::logic_error("a variable with no row in the preferences' table");
  return *found;
}

// One value of every setting by name, each put into the setting of the model's variable beside it wherever its row
// stands in the table.
struct Prefs {
  int scanSpeed;         // CScanSpeed
  std::string folder;    // DefaultSchDataFolder
  std::string file;      // DefaultParamFile
  int simEnd;            // SimEndPnt
  int simEndDiv;         // SimEndDIVPnt
  int scanMax;           // ScanMaxValue
  bool autoInterval;     // IntAutoSet

  operator DMdl::PreferenceValues() const {
    static_assert(DMdl::kPreferenceCount == 7, "a new setting needs its field here");
    DMdl::PreferenceValues values;
    SettingOf<&DMdl::CScanSpeed>(values) = scanSpeed;
    SettingOf<&DMdl::DefaultSchDataFolder>(values) = folder;
    SettingOf<&DMdl::DefaultParamFile>(values) = file;
    SettingOf<&DMdl::SimEndPnt>(values) = simEnd;
    SettingOf<&DMdl::SimEndDIVPnt>(values) = simEndDiv;
    SettingOf<&DMdl::ScanMaxValue>(values) = scanMax;
    SettingOf<&DMdl::IntAutoSet>(values) = autoInterval;
    return values;
  }
};
