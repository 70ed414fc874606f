#pragma once
// DisplayUnit: the unit in which concentrations are shown, typed and saved, with its factor from mg/L. The graph
// settings' commit chooses one (ModuleGW::Unit); the axis title, the scan's label, the estimates and the schedule
// file's first line all read that one value, so that a name and a factor never part.
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

struct DisplayUnit {
  std::string_view name = "μg/mL";
  double factor = 1;  // mg/L to this unit
  friend bool operator==(const DisplayUnit&, const DisplayUnit&) = default;
};

namespace DisplayUnits {
inline constexpr DisplayUnit kMicrogramsPerMl{"μg/mL", 1};
// The units in the order of the graph settings' unit popup.
inline constexpr DisplayUnit kAll[] = {kMicrogramsPerMl, {"ng/mL", 1000}, {"mEq/L", 0.027}};

// The unit popup's items, one a line, in the table's order: the row chosen is the table's row.
inline std::string PopupItems() {
  std::string items;
  for (const DisplayUnit& unit : kAll) items += (items.empty() ? "" : "\n") + std::string(unit.name);
  return items;
}

// The unit of a popup row; none for a row outside the list.
constexpr std::optional<DisplayUnit> AtRow(int row) {
  if (row < 0 || row >= int(std::size(kAll))) return std::nullopt;
  return kAll[row];
}

// The unit named exactly so; none for a name the program does not know.
constexpr std::optional<DisplayUnit> Named(std::string_view name) {
  for (const DisplayUnit& unit : kAll)
    if (unit.name == name) return unit;
  return std::nullopt;
}

// The popup row of a unit.
constexpr int RowOf(const DisplayUnit& unit) {
  for (int row = 0; row < int(std::size(kAll)); ++row)
    if (kAll[row] == unit) return row;
  return 0;
}
}  // namespace DisplayUnits
