/*
 * Checks row sorting of a list control: StableRowOrder on its own, then heading clicks on a
 * Listbox whose CompareRows, SortColumn, RowsReordered and Change callbacks are steered by flags
 * in the Sorting window. Each list test takes the window's implicit instance, sets flags, clicks a
 * heading through Harness, and reads columns back with Column. Orders are checked on several
 * columns at once, so whole rows are seen to move together. The callback counters show when the
 * window is told of a reorder.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/Numbers.h"
#include "support/DovixTest.h"
#include "support/Input.h"
#include "ui/app/Harness.h"
#include "ui/controls/Listbox.h"
#include "ui/controls/RowOrder.h"
#include "ui/window/WindowClass.h"

using RowOrderTest = DovixTest;
using ListSortTest = DovixTest;

namespace {
// The measured-data list's comparison: 1 when row1's number is greater, -1 otherwise (equal numbers too).
int GreaterOrMinusOne(double a, double b) { return a > b ? 1 : -1; }

class Sorting : public WindowClass<Sorting> {
 public:
  Listbox* List = nullptr;
  // When true, SortColumn answers true and the click leaves the rows as they are.
  bool refuse = false;
  // Set false to make CompareRows answer false, so the list falls back to comparing cell texts.
  bool numeric = true;
  bool failing = false;
  // Counts RowsReordered calls. changes counts Change calls, which a reorder is expected not to
  // raise even when the selected index moves.
  int reordered = 0;
  int changes = 0;

 protected:
  void CreateControls() override {
    List = &Create<Listbox>("List", {10, 10, 400, 200});
    List->SetColumnCount(3);
    List->SetHasHeading(true);
    // The first line is the heading. Times 10, 1.5, 2, 1.5, 2 give two pairs of equal keys and an
    // order where text and value disagree ("10" before "2"). Conc holds case pairs such as A/a.
    List->SetInitialValue("No.\tTime\tConc\n1\t10\ta\n2\t1.5\tB\n3\t2\tc\n4\t1.5\tA\n5\t2\tb");
    List->SortColumn = [this](int) { return refuse; };
    List->CompareRows = [this](int row1, int row2, int column, int& result) {
      if (failing) throw std::runtime_error("no comparison");
      if (!numeric) return false;
      // Val parses each cell, so 10 > 2 as numbers. Equal values answer -1, the same as "less".
      result = GreaterOrMinusOne(Val(List->Cell(row1, column)), Val(List->Cell(row2, column)));
      return true;
    };
    List->RowsReordered = [this] { ++reordered; };
    List->Change = [this] { ++changes; };
  }
};

std::vector<std::string> Column(const Listbox& list, int column) {
  std::vector<std::string> cells;
  // Walks rows 0..ListCount()-1, so the heading line is not included.
  for (int row = 0; row < list.ListCount(); ++row) cells.push_back(list.Cell(row, column));
  return cells;
}
}  // namespace

TEST_F(RowOrderTest, StableForEveryComparisonStyleAndAPermutationEvenForNonsense) {
  const std::vector<double> keys = {3, 1, 2, 1, 3, 0, 2, 1};
  const auto minusOne = [&](int a, int b) { return GreaterOrMinusOne(keys[a], keys[b]); };
  const auto threeWay = [&](int a, int b) { return keys[a] < keys[b] ? -1 : keys[a] > keys[b] ? 1 : 0; };
  // Traced: key 0 is row 5, key 1 rows 1, 3, 7, key 2 rows 2, 6, key 3 rows 0, 4. Descending lists
  // the groups in reverse but keeps rows inside each group in index order.
  const std::vector<int> ascending = {5, 1, 3, 7, 2, 6, 0, 4};
  const std::vector<int> descending = {0, 4, 2, 6, 1, 3, 7, 5};
  EXPECT_EQ(StableRowOrder(8, minusOne, false), ascending);
  EXPECT_EQ(StableRowOrder(8, threeWay, false), ascending);
  EXPECT_EQ(StableRowOrder(8, minusOne, true), descending);
  EXPECT_EQ(StableRowOrder(8, threeWay, true), descending);

  EXPECT_TRUE(StableRowOrder(0, threeWay, false).empty());
  // A comparison that contradicts itself still gives every row exactly once.
  int calls = 0;
  // calls runs 1, 2, 3, ..., so the answers cycle 0, 1, -1. Sorting the result and checking 0..36
  // proves it is a permutation.
  std::vector<int> order = StableRowOrder(37, [&](int, int) { return ++calls % 3 - 1; }, false);
  std::sort(order.begin(), order.end());
  for (int k = 0; k < 37; ++k) EXPECT_EQ(order[k], k);
}

TEST_F(ListSortTest, AHeadingClickSortsNumbersByValueKeepsEqualKeysInOrderAndTellsTheWindowOnce) {
  Sorting* w = Sorting::ImplicitInstance();
  Listbox& list = *w->List;
  list.SetListIndex(0);  // the row "10"
  w->changes = 0;
  ASSERT_TRUE(Harness::ClickHeading(list, 1));
  EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"1.5", "1.5", "2", "2", "10"}));
  // Rows with time 1.5 (No. 2 and 4) and 2 (No. 3 and 5) stay in their initial order.
  EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"2", "4", "3", "5", "1"}));
  EXPECT_EQ(Column(list, 2), (std::vector<std::string>{"B", "A", "c", "b", "a"}));
  EXPECT_EQ(w->reordered, 1);
  // The selection stays with its row.
  EXPECT_EQ(list.ListIndex(), 4);
  EXPECT_EQ(w->changes, 0);

  // A second click on the same heading reverses, still keeping equal keys in their order.
  ASSERT_TRUE(Harness::ClickHeading(list, 1));
  // Descending gives 10 (No. 1), then 2 (No. 3, 5), then 1.5 (No. 2, 4), with each equal pair in
  // its earlier order.
  EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"1", "3", "5", "2", "4"}));
  EXPECT_TRUE(list.SortedDescending());
  EXPECT_EQ(w->reordered, 2);
}

TEST_F(ListSortTest, WithoutAnAnswerFromCompareRowsTheTextsAreCompared) {
  Sorting* w = Sorting::ImplicitInstance();
  w->numeric = false;
  Harness::ClickHeading(*w->List, 1);
  // As text, "10" sorts before "2".
  EXPECT_EQ(Column(*w->List, 1), (std::vector<std::string>{"1.5", "1.5", "10", "2", "2"}));
  // Case does not order texts: "A" and "a" keep the order they had.
  Harness::ClickHeading(*w->List, 2);
  // After the first sort the Conc column reads B, A, a, c, b, so A precedes a here, although a
  // came first in the initial rows.
  EXPECT_EQ(Column(*w->List, 2), (std::vector<std::string>{"A", "a", "B", "b", "c"}));
}

TEST_F(ListSortTest, SortColumnMayRefuseAndAnOrderThatDoesNotChangeTellsNothing) {
  Sorting* w = Sorting::ImplicitInstance();
  w->refuse = true;
  Harness::ClickHeading(*w->List, 1);
  EXPECT_EQ(Column(*w->List, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  w->refuse = false;
  // Column 0 already ascends 1..5, so the sort changes nothing and RowsReordered is not called.
  // The refused click before it raised none either.
  Harness::ClickHeading(*w->List, 0);  // already in order
  EXPECT_EQ(Column(*w->List, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(w->reordered, 0);
}

TEST_F(ListSortTest, AFailingComparisonIsReportedOnceAndLeavesTheRows) {
  Sorting* w = Sorting::ImplicitInstance();
  w->failing = true;
  // Set up before the click, since the comparison failure shows a message box during it.
  Harness::AcknowledgeMsgBox();
  Harness::ClickHeading(*w->List, 1);
  // The rows keep their initial order, RowsReordered is not called, and exactly one message is
  // recorded.
  EXPECT_EQ(Column(*w->List, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(w->reordered, 0);
  ASSERT_EQ(Harness::Messages().size(), 1u);
  EXPECT_EQ(Harness::Messages()[0].Kind, "MsgBox");
}
