#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "ui/DesignLines.h"
#include "ui/Harness.h"
#include "ui/Listbox.h"
#include "ui/PopupMenu.h"
#include "ui/WindowClass.h"
#include "support/DovixTest.h"
#include "support/Input.h"

using DesignLinesTest = DovixTest;
using PopupMenuTest = DovixTest;
using ListboxTest = DovixTest;

namespace {
class Lists : public WindowClass<Lists> {
 public:
  PopupMenu* Route = nullptr;
  Listbox* List = nullptr;
  std::vector<std::string> fired;

 protected:
  void CreateControls() override {
    Route = &Create<PopupMenu>("Route", {10, 10, 100, 22});
    Route->SetInitialValue("経　　口\r急速静注\r点滴静注");
    Route->SetListIndex(1);  // design: before the handler is bound
    Route->Change = [this] { fired.push_back("Route:" + std::to_string(Route->ListIndex()) + ":" + Route->Text()); };
    List = &Create<Listbox>("List", {10, 40, 400, 200});
    List->SetColumnCount(3);
    List->SetColumnWidths("20%, 30%,50%");
    List->SetHasHeading(true);
    List->SetInitialValue("No.\t投与回\t時間後\n1\ta\tx\n2\tb\ty\n");
    List->Change = [this] { fired.push_back("List:" + std::to_string(List->ListIndex())); };
  }
};

std::vector<std::string> Items(const PopupMenu& popup) {
  std::vector<std::string> items;
  for (int i = 0; i < popup.ListCount(); ++i) items.push_back(popup.List(i));
  return items;
}
}  // namespace

TEST_F(DesignLinesTest, LineBreaksOfEveryKindSeparateAndATrailingOneAddsNothing) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"a\rb\rc", {"a", "b", "c"}},
      {"a\r\nb\nc\r", {"a", "b", "c"}},
      {"a\r\rb", {"a", "", "b"}},
      {"", {}},
      {"Vd\r", {"Vd"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(DesignLines(text), lines) << text;
}

TEST_F(PopupMenuTest, ChangeFiresOnceForEveryChangeOfListIndexAndNotForTheSameOrAMissingItem) {
  Lists* w = Lists::ImplicitInstance();
  EXPECT_EQ(w->Route->ListIndex(), 1);
  EXPECT_TRUE(w->fired.empty());  // the design choice fires nothing
  w->Route->SetListIndex(2);
  w->Route->SetListIndex(2);
  w->Route->SetListIndex(3);
  w->Route->SetListIndex(-2);
  w->Route->SetListIndex(-1);
  EXPECT_EQ(w->Route->Text(), "");
  EXPECT_EQ(w->Route->List(7), "");
  EXPECT_EQ(w->fired, (std::vector<std::string>{"Route:2:点滴静注", "Route:-1:"}));
}

TEST_F(PopupMenuTest, StructuralChangesKeepTheChosenItemOrLeaveNone) {
  Lists* w = Lists::ImplicitInstance();
  PopupMenu& route = *w->Route;
  route.AddRow("初期濃度");
  route.InsertRow(0, "first");
  EXPECT_EQ(route.ListIndex(), 2);  // still 急速静注
  route.RemoveRow(0);
  route.RemoveRow(9);
  EXPECT_EQ(route.Text(), "急速静注");
  EXPECT_TRUE(w->fired.empty());

  route.RemoveRow(1);  // the chosen one
  EXPECT_EQ(route.ListIndex(), -1);
  EXPECT_EQ(Items(route), (std::vector<std::string>{"経　　口", "点滴静注", "初期濃度"}));
  route.SetListIndex(2);
  route.DeleteAllRows();
  route.AddRow("1回目");  // adding to an empty popup chooses nothing
  EXPECT_EQ(route.ListIndex(), -1);
  route.DeleteAllRows();  // nothing was chosen: no Change
  EXPECT_EQ(w->fired, (std::vector<std::string>{"Route:-1:", "Route:2:初期濃度", "Route:-1:"}));
}

TEST_F(ListboxTest, DesignTextGivesHeadingsAndRowsAndCellsOutsideTheListAreHarmless) {
  Lists* w = Lists::ImplicitInstance();
  Listbox& list = *w->List;
  EXPECT_EQ(list.Heading(1), "投与回");
  ASSERT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.Cell(1, 2), "y");
  EXPECT_EQ(list.List(0), "1");
  EXPECT_EQ(list.Cell(2, 0), "");
  EXPECT_EQ(list.Cell(0, 3), "");
  EXPECT_EQ(list.Cell(-1, 0), "");
  list.SetCell(5, 0, "x");
  list.SetCell(0, -1, "x");
  list.RemoveRow(2);
  list.RemoveRow(-1);
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_FALSE(list.Selected(-1));
  EXPECT_FALSE(list.Selected(7));
  // Widths are shares of the list's inner width.
  auto* table = qobject_cast<QTableWidget*>(list.Widget());
  const int inner = table->viewport()->width();
  EXPECT_GT(inner, 300);
  EXPECT_EQ(table->columnWidth(0), inner * 20 / 100);
  EXPECT_EQ(table->columnWidth(2), inner * 50 / 100);
}

TEST_F(ListboxTest, ChangeFiresOnceForCodeAndClicksAndStructuralChangesKeepTheSelectedRow) {
  Lists* w = Lists::ImplicitInstance();
  Listbox& list = *w->List;
  list.SetListIndex(1);
  list.SetListIndex(1);
  list.SetListIndex(2);  // no such row
  EXPECT_TRUE(list.Selected(1));
  EXPECT_TRUE(Harness::ClickRow(list, 0));
  EXPECT_EQ(list.ListIndex(), 0);

  list.InsertRow(0, "0");  // the selected row moves down with its contents
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(list.Cell(1, 1), "a");
  list.AddRow("3");
  list.InsertRow(99, "4");  // beyond the end: appended
  EXPECT_EQ(list.List(4), "4");
  EXPECT_EQ(list.Cell(4, 1), "");
  list.RemoveRow(0);
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(w->fired, (std::vector<std::string>{"List:1", "List:0"}));

  list.RemoveRow(0);  // the selected row
  EXPECT_EQ(list.ListIndex(), -1);
  list.SetListIndex(0);
  list.DeleteAllRows();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(w->fired, (std::vector<std::string>{"List:1", "List:0", "List:-1", "List:0", "List:-1"}));
}

// Rows added together are the rows that AddRow and SetCell make one by one: their cells (one past the columns
// dropped, a missing one empty) and each column's alignment; the selected row stays selected, and nothing fires.
TEST_F(ListboxTest, RowsAddedTogetherAreTheRowsAddedOneByOne) {
  Lists* w = Lists::ImplicitInstance();
  Listbox& list = *w->List;
  list.SetColumnAlignment(1, Align::Right);
  list.SetListIndex(1);
  w->fired.clear();
  auto* table = qobject_cast<QTableWidget*>(list.Widget());
  ASSERT_NE(table, nullptr);
  const auto shown = [&] {
    std::vector<std::pair<std::string, int>> cells;
    for (int r = 0; r < table->rowCount(); ++r)
      for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem* item = table->item(r, c);
        cells.emplace_back(item ? item->text().toStdString() : "<none>", item ? int(item->textAlignment()) : -1);
      }
    return cells;
  };
  const std::vector<std::vector<std::string>> rows = {{"3", "c", "z"}, {"4", "d"}, {"5", "e", "w", "past"}, {}};
  for (const auto& row : rows) {
    list.AddRow(row.empty() ? "" : row[0]);
    for (std::size_t c = 1; c < row.size(); ++c) list.SetCell(list.ListCount() - 1, int(c), row[c]);
  }
  const auto oneByOne = shown();
  while (list.ListCount() > 2) list.RemoveRow(2);
  list.AddRows(rows);
  EXPECT_EQ(shown(), oneByOne);
  EXPECT_EQ(list.ListCount(), 6);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_TRUE(table->item(1, 0)->isSelected());
  EXPECT_TRUE(w->fired.empty());
}

// The list draws its cells as the style's own delegate would, also a selected row, a column aligned right or centred,
// a text too wide for its column (cut with an ellipsis) and a disabled list: pixel for pixel.
TEST_F(ListboxTest, CellsDrawAsTheStylesOwnDelegateDrawsThem) {
  Lists* w = Lists::ImplicitInstance();
  Listbox& list = *w->List;
  list.SetColumnAlignment(1, Align::Right);
  list.SetColumnAlignment(2, Align::Center);
  list.AddRows({{"3", "点滴静注", "a text far too wide for the column it stands in"}, {"4", "---", "12.5"}, {"", "", ""}});
  list.SetListIndex(1);
  auto* table = qobject_cast<QTableWidget*>(list.Widget());
  ASSERT_NE(table, nullptr);
  w->Show();
  for (const bool enabled : {true, false}) {
    list.SetEnabled(enabled);
    const QImage drawn = table->viewport()->grab().toImage();
    QAbstractItemDelegate* own = table->itemDelegate();
    QStyledItemDelegate styles;
    table->setItemDelegate(&styles);
    const QImage reference = table->viewport()->grab().toImage();
    table->setItemDelegate(own);
    EXPECT_EQ(drawn, reference) << (enabled ? "enabled" : "disabled");
  }
}

// Items added at once are those AddRow adds one by one: the same items, the same choice, no event; also into an
// empty popup, where the widget would choose its first item by itself.
TEST_F(PopupMenuTest, ItemsAddedAtOnceAreThoseAddedOneByOne) {
  Lists* w = Lists::ImplicitInstance();
  PopupMenu& route = *w->Route;
  auto* combo = qobject_cast<QComboBox*>(route.Widget());
  ASSERT_NE(combo, nullptr);
  const std::vector<std::string> more = {"初期濃度", "", "5回目"};
  for (const bool emptied : {false, true}) {
    SCOPED_TRACE(emptied ? "into an empty popup" : "after a chosen item");
    if (emptied) route.DeleteAllRows();
    w->fired.clear();
    const std::vector<std::string> before = Items(route);
    const int chosen = route.ListIndex();
    route.AddRows(more);
    std::vector<std::string> expected = before;
    expected.insert(expected.end(), more.begin(), more.end());
    EXPECT_EQ(Items(route), expected);
    EXPECT_EQ(route.ListIndex(), chosen);
    EXPECT_EQ(combo->currentIndex(), chosen);
    EXPECT_TRUE(w->fired.empty());
    route.AddRows({});
    EXPECT_EQ(Items(route), expected);
  }
}
