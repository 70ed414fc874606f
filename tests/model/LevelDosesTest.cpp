// Levels kept with the dose they were counted from as doses are deleted and inserted: the numbers they follow, the
// hours a level on a deleted dose takes from the dose before, the refusal at the first dose, and the moments the
// model then gives each level.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Numbers.h"
#include "model/DMdl.h"
#include "model/LevelDoses.h"
#include "model/ListsToModel.h"
#include "support/DovixTest.h"
#include "support/ListRowValues.h"

namespace {
using ListRowValues::Cells;
using ListRowValues::Doses;
using ListRowValues::Samples;
using Kind = DMdl::DoseChange::Kind;

const std::string kNoDate = "- - - - - - - ";

// Four doses: 12 h, then 5.8 h (a date-mode interval, 5 h 50 min), then a dose at the same moment.
std::vector<DMdl::ScheduleRow> FourDoses() {
  // Cells in list order: number, date, route, interval, dose, rate, duration. The dose times are
  // thus 0, 12, 17.8 and 17.8 h, the last two at the same moment.
  return Doses({{"1", kNoDate, "経　　口", "0", "100", "---", "---"},
                {"2", kNoDate, "経　　口", "12", "100", "---", "---"},
                {"3", kNoDate, "経　　口", "5.8", "100", "---", "---"},
                {"4", kNoDate, "経　　口", "0", "100", "---", "---"}});
}

// Levels on every dose, with the graph's estimate beside one, and cells that name no dose or one past the schedule.
const std::vector<Cells> kLevels = {
    {"1", "1", "1", "10", "9.5", "0.5"},
    {"2", "2", "2", "20"},
    {"3", "2", "10", "15"},
    {"4", "3", "4", "12"},
    {"5", "4", "0.5", "8"},
    {"6", "0", "3", "5"},
    {"7", "abc", "3", "5"},
    {"8", "9", "1", "1"},
};

// Takes the rows by value and erases the one at index i, so the caller's list is left as it was.
// It serves both the Cells lists and MeasuredRow lists.
template <class Row>
std::vector<Row> Without(std::vector<Row> rows, std::size_t i) {
  rows.erase(rows.begin() + std::ptrdiff_t(i));
  return rows;
}

// Fixture for the one test that copies rows into the model through CopySchedule and CopyMeasured;
// the other tests only transform rows and use plain TEST.
class LevelDosesModel : public DovixTest {};
}  // namespace

TEST(LevelDoses, EachLevelStaysWithItsDoseThroughADeletionOrAnInsertion) {
  struct Case {
    const char* what;
    DMdl::DoseChange change;
    std::vector<Cells> levels;
    std::vector<Cells> after;  // empty when refused
    // Index in levels of the first level counted from a deleted first dose; std::nullopt when the
    // change goes through.
    std::optional<std::size_t> refused;
    std::size_t moreRefused;  // the later levels on a deleted first dose, for the refusal's "and others"
  };
  // kLevels without its only level on dose 1, so deleting the first dose finds nothing to refuse.
  const std::vector<Cells> noneOnTheFirst = Without(kLevels, 0);
  // Deleting dose 2 moves level 2 (dose 2, 2 h) to dose 1 at 2 + 12 = 14 h, and deleting dose 3
  // adds its 5.8 h, so 4 becomes 9.8. Dose numbers "0" and "abc" never change. Number 9, past the
  // four doses, steps down to 8 on a deletion and up to 10 on any insertion. Inserting at d raises
  // every level on dose d or later: at 3, doses 3 and 4 become 4 and 5. In the first refusal the
  // levels on dose 1 sit at indices 1 and 3, so moreRefused counts the one after.
  const std::vector<Case> cases = {
      {"delete a middle dose: its levels count from the dose before, 12 h more; later ones follow",
       DMdl::DoseDeleted(FourDoses(), 2),
       kLevels,
       {{"1", "1", "1", "10", "9.5", "0.5"},
        {"2", "1", "14", "20"},
        {"3", "1", "22", "15"},
        {"4", "2", "4", "12"},
        {"5", "3", "0.5", "8"},
        {"6", "0", "3", "5"},
        {"7", "abc", "3", "5"},
        {"8", "8", "1", "1"}},
       std::nullopt,
       0},
      {"delete a dose measured from date-times: its interval to a tenth",
       DMdl::DoseDeleted(FourDoses(), 3),
       kLevels,
       {{"1", "1", "1", "10", "9.5", "0.5"},
        {"2", "2", "2", "20"},
        {"3", "2", "10", "15"},
        {"4", "2", "9.8", "12"},
        {"5", "3", "0.5", "8"},
        {"6", "0", "3", "5"},
        {"7", "abc", "3", "5"},
        {"8", "8", "1", "1"}},
       std::nullopt,
       0},
      {"delete the last dose, given with the one before: 0 h more keeps the hours as typed",
       DMdl::DoseDeleted(FourDoses(), 4),
       kLevels,
       {{"1", "1", "1", "10", "9.5", "0.5"},
        {"2", "2", "2", "20"},
        {"3", "2", "10", "15"},
        {"4", "3", "4", "12"},
        {"5", "3", "0.5", "8"},
        {"6", "0", "3", "5"},
        {"7", "abc", "3", "5"},
        {"8", "8", "1", "1"}},
       std::nullopt,
       0},
      {"delete the first dose while levels count from it: refused at the first such level, the others counted",
       DMdl::DoseDeleted(FourDoses(), 1),
       {{"1", "2", "2", "20"}, {"2", "1", "1", "10"}, {"3", "3", "1", "5"}, {"4", "1", "3", "8"}},
       {},
       1,
       1},
      {"delete the first dose while one level counts from it: refused at it, with no others",
       DMdl::DoseDeleted(FourDoses(), 1),
       {{"1", "1", "1", "10"}, {"2", "2", "2", "20"}},
       {},
       0,
       0},
      {"delete the first dose with no level on it: every later one follows",
       DMdl::DoseDeleted(FourDoses(), 1),
       noneOnTheFirst,
       {{"2", "1", "2", "20"},
        {"3", "1", "10", "15"},
        {"4", "2", "4", "12"},
        {"5", "3", "0.5", "8"},
        {"6", "0", "3", "5"},
        {"7", "abc", "3", "5"},
        {"8", "8", "1", "1"}},
       std::nullopt,
       0},
      {"insert before the first dose",
       DMdl::DoseInserted(1),
       kLevels,
       {{"1", "2", "1", "10", "9.5", "0.5"},
        {"2", "3", "2", "20"},
        {"3", "3", "10", "15"},
        {"4", "4", "4", "12"},
        {"5", "5", "0.5", "8"},
        {"6", "0", "3", "5"},
        {"7", "abc", "3", "5"},
        {"8", "10", "1", "1"}},
       std::nullopt,
       0},
      {"insert before a middle dose",
       DMdl::DoseInserted(3),
       kLevels,
       {{"1", "1", "1", "10", "9.5", "0.5"},
        {"2", "2", "2", "20"},
        {"3", "2", "10", "15"},
        {"4", "4", "4", "12"},
        {"5", "5", "0.5", "8"},
        {"6", "0", "3", "5"},
        {"7", "abc", "3", "5"},
        {"8", "10", "1", "1"}},
       std::nullopt,
       0},
      {"a dose added after the last: only a number past the schedule moves, and stays past it",
       DMdl::DoseInserted(5),
       kLevels,
       {{"1", "1", "1", "10", "9.5", "0.5"},
        {"2", "2", "2", "20"},
        {"3", "2", "10", "15"},
        {"4", "3", "4", "12"},
        {"5", "4", "0.5", "8"},
        {"6", "0", "3", "5"},
        {"7", "abc", "3", "5"},
        {"8", "10", "1", "1"}},
       std::nullopt,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Samples turns the cell lists into MeasuredRow values, the form LevelsAfter takes and
    // returns.
    const DMdl::LevelsAfterChange result = DMdl::LevelsAfter(c.change, Samples(c.levels));
    EXPECT_EQ(result.refused, c.refused);
    EXPECT_EQ(result.moreRefused, c.moreRefused);
    // A refusal hands back the levels unchanged, so the expectation falls back to the input rows.
    EXPECT_EQ(result.levels, c.refused ? Samples(c.levels) : Samples(c.after));
  }
}

TEST(LevelDoses, TheHoursOfALevelOnADeletedDoseReadAsTheSumAndKeepTheirLeadingZero) {
  struct Case {
    const char* time;
    const char* interval;
    const char* after;
  };
  // Each case adds the deleted dose's interval to the level's time. 2.1 + 12.2 gives "14.3" with
  // no floating-point tail, and 0.2 + 0.3 keeps its leading zero as "0.5". A zero interval returns
  // the typed "2.50" as it stands, and −1 + 12 carries past zero to 11.
  for (const Case& c : std::vector<Case>{{"2", "12", "14"},
                                         {"2.1", "12.2", "14.3"},
                                         {"0.2", "0.3", "0.5"},
                                         {"0.5", "0", "0.5"},
                                         {"2.50", "0", "2.50"},
                                         {"-1", "12", "11"},
                                         {"1.5", "24", "25.5"}}) {
    SCOPED_TRACE(std::string(c.time) + " + " + c.interval);
    // A level on dose 2 with dose 2 deleted, so it moves to dose 1 and takes this interval into
    // its hours.
    const DMdl::DoseChange change{.kind = Kind::Deleted, .dose = 2, .interval = c.interval};
    const std::optional<DMdl::MeasuredRow> after =
        DMdl::LevelAfter(change, DMdl::MeasuredRow::FromCells({"1", "2", c.time, "3"}));
    ASSERT_TRUE(after);
    // Only the dose number and the time change; the concentration cell passes through as typed.
    EXPECT_EQ(after->DoseNum, "1");
    EXPECT_EQ(after->Time, c.after);
    EXPECT_EQ(after->Conc, "3");
  }
}

// In date mode a deletion measures the next row's interval again, so every later dose keeps its moment; the
// levels, following their doses, then keep theirs in the model.
TEST_F(LevelDosesModel, InDateModeEveryLevelKeepsItsMomentInTheModelAfterADeletion) {
  const std::vector<DMdl::ScheduleRow> schedule = FourDoses();
  const std::vector<DMdl::MeasuredRow> levels = Samples(kLevels);
  // Loads the rows into the model and returns, for each level in order, the absolute hour of its
  // dose plus its own time.
  const auto moments = [](const std::vector<DMdl::ScheduleRow>& doses, const std::vector<DMdl::MeasuredRow>& samples) {
    DMdl::CopySchedule(doses);
    DMdl::CopyMeasured(samples);
    std::vector<double> at;
    for (int k = 1; k <= DMdl::MsrDataNum; ++k) {
      const Measure& m = DMdl::MsrData(k);
      // Only levels on a dose of the schedule have a moment.
      if (m.DoseNum >= 1 && m.DoseNum <= DMdl::DosageNumber) at.push_back(DMdl::Sch(m.DoseNum).DosePnt + m.time);
    }
    return at;
  };
  // Reference moments on the full schedule, taken with kLevels' first level left out, as every
  // deletion below also leaves it out.
  const std::vector<double> before = moments(schedule, Without(levels, 0));
  // Dose 1 is not deleted here; deleting the first dose has its own refusal, tested above.
  for (int dose = 2; dose <= 4; ++dose) {
    SCOPED_TRACE(dose);
    std::vector<DMdl::ScheduleRow> left = schedule;
    left.erase(left.begin() + dose - 1);
    // The row after the deleted one now follows the dose before it, so its interval becomes the
    // sum of both. Deleting dose 2 gives the old third row 12 + 5.8 = 17.8 h, so its time stays
    // 17.8. When dose 4 is deleted no row follows, so nothing is adjusted.
    if (dose - 1 < int(left.size()))
      left[std::size_t(dose - 1)].Interval =
          Str(Val(schedule[std::size_t(dose - 1)].Interval) + Val(schedule[std::size_t(dose)].Interval));
    // DoseDeleted reads the unedited schedule, so it still sees the deleted dose's interval.
    const DMdl::LevelsAfterChange after = DMdl::LevelsAfter(DMdl::DoseDeleted(schedule, dose), Without(levels, 0));
    ASSERT_FALSE(after.refused);
    const std::vector<double> now = moments(left, after.levels);
    // Levels on no dose drop out of both lists alike, so matching sizes mean the same levels were
    // counted before and after.
    ASSERT_EQ(now.size(), before.size());
    // The tolerance covers doubles summed in a different order, such as 12 + 5.8 against 17.8 read
    // from one cell.
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_NEAR(now[i], before[i], 1e-12) << i;
  }
}

// The same level named with the flag off and on. The only difference is "など" (and others) after
// the level's number, the wording a nonzero moreRefused calls for.
TEST(LevelDoses, TheRefusalNamesTheLevelAsThePageReadsIt) {
  const DMdl::MeasuredRow level = DMdl::MeasuredRow::FromCells({"3", "1", "2.5", "8"});
  EXPECT_EQ(DMdl::FirstDoseHasLevelMessage(level, false),
            "投与1回目の2.5時間後の実測値（No. 3）があるため、1回目の投与は削除できません。"
            "実測値の投与回を訂正してから削除して下さい");
  EXPECT_EQ(DMdl::FirstDoseHasLevelMessage(level, true),
            "投与1回目の2.5時間後の実測値（No. 3）などがあるため、1回目の投与は削除できません。"
            "実測値の投与回を訂正してから削除して下さい");
}
