// What the graph-settings page makes of its controls: the unit factors, the curve steps, the x-axis tick counts,
// the marker size under its arrows, the peak label and the commit's checks of the y-axis maximum and dose range.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/DisplayUnit.h"
#include "model/GraphSettings.h"

using GraphSettings::DoseRangeFault;

TEST(GraphSettingsTest, PopupRowsGiveTheirFactorsStepsAndTickCounts) {
  // The unit popup is built from the unit table, so a row always commits its own unit's factor.
  std::vector<std::string> items;
  std::istringstream popup(DisplayUnits::PopupItems());
  for (std::string item; std::getline(popup, item);) items.push_back(item);
  ASSERT_EQ(items.size(), std::size(DisplayUnits::kAll));
  for (std::size_t row = 0; row < items.size(); ++row) {
    EXPECT_EQ(items[row], DisplayUnits::kAll[row].name);
    EXPECT_EQ(DisplayUnits::AtRow(int(row)), DisplayUnits::kAll[row]);
  }
  EXPECT_EQ(DisplayUnits::AtRow(0)->factor, 1.0);
  EXPECT_EQ(DisplayUnits::AtRow(1)->factor, 1000.0);
  EXPECT_EQ(DisplayUnits::AtRow(2)->factor, 0.027);
  EXPECT_EQ(DisplayUnits::AtRow(-1), std::nullopt);
  EXPECT_EQ(DisplayUnits::AtRow(3), std::nullopt);

  const std::vector<std::pair<std::string, int>> steps = {{"0.1", 1},  {"0.2", 2},   {"0.5", 5},   {"1.0", 10},
                                                          {"2.0", 20}, {"4.0", 40},  {"6.0", 60},  {"8.0", 80},
                                                          {"12.0", 120}, {"24.0", 240}, {"", 0}};
  for (const auto& [text, tenths] : steps) EXPECT_EQ(GraphSettings::CalcTimeStepTenths(text), tenths) << text;

  // "2 hr", "4 hr", "6 hr", "8 hr", "12 hr": the minor ticks between two day ticks.
  const std::vector<std::optional<int>> ticks = {std::nullopt, 11, 5, 3, 2, 1, std::nullopt};
  for (int row = -1; row <= 5; ++row) EXPECT_EQ(GraphSettings::XStepForTickRow(row), ticks[std::size_t(row + 1)]);
}

TEST(GraphSettingsTest, MarkerArrowsStayAtOneOrMoreAndWithinTheIntegerRange) {
  struct Case {
    const char* typed;
    int up, down;
  };
  const std::vector<Case> cases = {
      {"6", 7, 5},
      {"1", 2, 1},
      {"0", 1, 1},
      {"-7", 1, 1},  // whatever was typed, the size the arrows give is a visible mark
      {"abc", 1, 1},
      {"2.6", 4, 2},
      {"2147483647", INT_MAX, INT_MAX - 1},
      {"1e30", INT_MAX, INT_MAX - 1},
      {"-1e30", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(GraphSettings::MarkerUp(c.typed), c.up);
    EXPECT_EQ(GraphSettings::MarkerDown(c.typed), c.down);
  }
}

TEST(GraphSettingsTest, PeakTextIsThePeakInTheDisplayUnitWithItsUnit) {
  EXPECT_EQ(GraphSettings::PeakText(1.5, 1000, "#.##00 ", "ng/mL"), "1500.0000  ng/mL");
  EXPECT_EQ(GraphSettings::PeakText(1.5, 0.027, "#.##00 ", "mEq/L"), "0.0405  mEq/L");
  EXPECT_EQ(GraphSettings::PeakText(12.3456, 1, "#.## ", "μg/mL"), "12.35  μg/mL");
  EXPECT_EQ(GraphSettings::PeakText(0, 1, "#.##00 ", "μg/mL"), "0.0000  μg/mL");
}

TEST(GraphSettingsTest, AxisMaximumMustReadAsAPositiveNumber) {
  for (const char* usable : {"10", "0.5", "1e-3", " 3", "4abc"}) EXPECT_TRUE(GraphSettings::AxisMaximumUsable(usable)) << usable;
  for (const char* refused : {"0", "0.0", "-1", "abc", "", "---", "1e999"})
    EXPECT_FALSE(GraphSettings::AxisMaximumUsable(refused)) << refused;
}

// An axis up to the highest maximum labels its ticks in five digits at most.
TEST(GraphSettingsTest, AxisMaximumMustLeaveLabelsThatFit) {
  for (const char* labelled : {"99999", "99998.9", "20", "0.001", "9.9999e4"})
    EXPECT_TRUE(GraphSettings::AxisMaximumLabelled(labelled)) << labelled;
  for (const char* refused : {"99999.01", "100000", "1e9", "1e308"})
    EXPECT_FALSE(GraphSettings::AxisMaximumLabelled(refused)) << refused;
}

TEST(GraphSettingsTest, DoseRangeMustLieInTheSchedule) {
  struct Case {
    const char* first;
    const char* last;
    int count;
    DoseRangeFault fault;
  };
  const std::vector<Case> cases = {
      {"1", "3", 3, DoseRangeFault::None},
      {"3", "3", 3, DoseRangeFault::None},
      {"0.6", "3.4", 3, DoseRangeFault::None},  // the numbers the commit stores: 1 and 3
      {"0", "3", 3, DoseRangeFault::FirstBelowOne},
      {"-2", "9", 3, DoseRangeFault::FirstBelowOne},
      {"abc", "2", 3, DoseRangeFault::FirstBelowOne},
      {"1", "4", 3, DoseRangeFault::LastAboveCount},
      {"2", "1e30", 3, DoseRangeFault::LastAboveCount},
      {"1", "1", 0, DoseRangeFault::LastAboveCount},  // an empty schedule has no dose to choose
      {"3", "2", 3, DoseRangeFault::None},            // reversed: the caller's own check
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + ".." + c.last);
    EXPECT_EQ(GraphSettings::CheckDoseRange(c.first, c.last, c.count), c.fault);
  }
}
