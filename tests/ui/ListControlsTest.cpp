#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <map>
#include <random>

#include "support/DovixTest.h"
#include "support/Input.h"
#include "support/ModelSignals.h"
#include "ui/app/Harness.h"
#include "ui/controls/DesignLines.h"
#include "ui/controls/Listbox.h"
#include "ui/controls/PopupMenu.h"
#include "ui/window/WindowClass.h"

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
  auto* table = qobject_cast<QTableView*>(list.Widget());
  ASSERT_NE(table, nullptr);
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
  auto* table = qobject_cast<QAbstractItemView*>(list.Widget());
  ASSERT_NE(table, nullptr);
  const QAbstractItemModel& model = *table->model();
  const auto shown = [&] {
    std::vector<std::pair<std::string, int>> cells;
    for (int r = 0; r < model.rowCount(); ++r)
      for (int c = 0; c < model.columnCount(); ++c) {
        const QModelIndex cell = model.index(r, c);
        cells.emplace_back(cell.data().toString().toStdString(), cell.data(Qt::TextAlignmentRole).toInt());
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
  EXPECT_TRUE(table->selectionModel()->isRowSelected(1, {}));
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
  auto* table = qobject_cast<QAbstractItemView*>(list.Widget());
  ASSERT_NE(table, nullptr);
  w->Show();
  // Each state a cell can be drawn in: the list with the focus (its current cell framed) or without, enabled or not,
  // and rows too low for their text.
  const struct State {
    const char* what;
    bool focused, enabled, low;
  } states[] = {{"enabled", false, true, false},
                {"focused, a current cell", true, true, false},
                {"disabled", false, false, false},
                {"rows lower than their text", false, true, true}};
  for (const State& state : states) {
    SCOPED_TRACE(state.what);
    list.SetEnabled(state.enabled);
    auto* view = qobject_cast<QTableView*>(table);
    ASSERT_NE(view, nullptr);
    view->verticalHeader()->setDefaultSectionSize(state.low ? 9 : view->fontMetrics().height() + 4);
    if (state.focused) {
      table->setCurrentIndex(table->model()->index(2, 1));
      table->setFocus();
      ASSERT_TRUE(table->hasFocus());
    } else {
      table->clearFocus();
    }
    const QImage drawn = table->viewport()->grab().toImage();
    QAbstractItemDelegate* own = table->itemDelegate();
    QStyledItemDelegate styles;
    table->setItemDelegate(&styles);
    const QImage reference = table->viewport()->grab().toImage();
    table->setItemDelegate(own);
    EXPECT_EQ(drawn, reference);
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

namespace {
// What an accessibility client reads of a list: the headings, every cell, the selected rows and the selected cells.
struct ReadTable {
  std::vector<std::string> headings;
  std::vector<std::vector<std::string>> cells;
  std::vector<int> selectedRows;
  std::vector<std::string> selectedCells;
  bool operator==(const ReadTable&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ReadTable& read) {
  for (const std::string& heading : read.headings) out << '[' << heading << ']';
  out << '\n';
  for (const auto& row : read.cells) {
    for (const std::string& cell : row) out << cell << '|';
    out << '\n';
  }
  out << "selected rows:";
  for (const int row : read.selectedRows) out << ' ' << row;
  out << "; cells:";
  for (const std::string& cell : read.selectedCells) out << ' ' << cell;
  return out;
}

// Read as a client that has just come: a listening client's cache is told of each change, which no test client is.
ReadTable ReadAccessibly(Listbox& list) {
  QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(list.Widget())));
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list.Widget());
  QAccessibleTableInterface* table = iface ? iface->tableInterface() : nullptr;
  if (!table) return {};
  ReadTable read;
  for (int c = 0; c < table->columnCount(); ++c) read.headings.push_back(table->columnDescription(c).toStdString());
  for (int r = 0; r < table->rowCount(); ++r) {
    read.cells.emplace_back();
    for (int c = 0; c < table->columnCount(); ++c) {
      QAccessibleInterface* cell = table->cellAt(r, c);
      read.cells.back().push_back(cell ? cell->text(QAccessible::Name).toStdString() : "<none>");
      if (cell && cell->state().selected != table->isRowSelected(r)) read.cells.back().back() += "<selected?>";
    }
  }
  for (const int row : table->selectedRows()) read.selectedRows.push_back(row);
  for (QAccessibleInterface* cell : table->selectedCells()) read.selectedCells.push_back(cell->text(QAccessible::Name).toStdString());
  return read;
}

// What the list holds, as a client should read it; a column without a heading is read as its number.
ReadTable Holds(const Listbox& list, const std::vector<std::string>& headings) {
  ReadTable read;
  read.headings = headings;
  for (int r = 0; r < list.ListCount(); ++r) {
    read.cells.emplace_back();
    for (int c = 0; c < list.ColumnCount(); ++c) read.cells.back().push_back(list.Cell(r, c));
  }
  if (list.ListIndex() >= 0) {
    read.selectedRows.push_back(list.ListIndex());
    read.selectedCells = read.cells[std::size_t(list.ListIndex())];
  }
  return read;
}
}  // namespace

// A client reads every cell, heading and the selection as the list holds them, after each kind of change.
TEST_F(ListboxTest, AnAccessibilityClientReadsEveryCellHeadingAndTheSelection) {
  Lists* w = Lists::ImplicitInstance();
  Listbox& list = *w->List;
  w->Show();
  list.SetColumnCount(4);
  std::vector<std::string> headings = {"No.", "投与回", "時間後", "4"};
  const auto check = [&](const char* step) {
    EXPECT_EQ(ReadAccessibly(list), Holds(list, headings)) << step;
  };
  check("design");
  list.AddRows({{"3", "c", "z", "p"}, {"4", "a", "", "q"}, {"5", "b"}});
  list.SetCell(0, 3, "r");
  list.SetListIndex(2);
  check("rows added, one selected");
  list.SetHeading(3, "");
  headings[3] = "";
  list.SetColumnAlignment(1, Align::Right);
  check("heading emptied, column aligned");
  ASSERT_TRUE(Harness::ClickHeading(list, 1));
  ASSERT_EQ(list.Cell(0, 1), "a");
  check("sorted");
  ASSERT_TRUE(Harness::ClickRow(list, 1));
  list.InsertRow(0, "new");
  list.RemoveRow(3);
  check("clicked, inserted and removed");
  list.RemoveRow(list.ListIndex());
  check("the selected row removed");
  list.DeleteAllRows();
  check("emptied");
}

namespace {
Qt::Alignment Shown(Align alignment) {
  switch (alignment) {
    case Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}
}  // namespace

// A list driven through a seeded random run of every row operation holds, after each step, what a plain vector of
// rows worked out beside it holds: every cell as the list reads it and as its view shows it, each cell's alignment,
// the row count, the list index and the view's selection, the sorted column, and now and then all of it as an
// accessibility client reads it; Change fires once per change of the index. Up to a few hundred rows, emptied now and then; the texts repeat and differ in case, so sorts meet ties.
TEST_F(ListboxTest, ARandomRunOfEveryRowOperationMatchesAPlainVectorOfRows) {
  Lists* w = Lists::ImplicitInstance();
  Listbox& list = *w->List;
  w->Show();
  auto* view = qobject_cast<QTableView*>(list.Widget());
  ASSERT_NE(view, nullptr);
  const QAbstractItemModel& model = *view->model();
  int columns = 3;
  using Row = std::vector<std::string>;
  std::vector<Row> rows = {{"1", "a", "x"}, {"2", "b", "y"}};
  std::vector<std::string> headings = {"No.", "投与回", "時間後"};
  std::vector<Align> alignments(std::size_t(columns), Align::Default);
  int index = -1, changes = 0, fired = 0, sortedColumn = -1;
  bool descending = false, indicated = false;
  list.Change = [&] { ++fired; };
  list.SetColumnWidths("");  // columns share the width, however many there are, so each heading can be clicked

  std::mt19937 random(20261216);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  // Also bytes that are no UTF-8 (a lead byte alone) and a byte order mark, which a cell drops in front.
  const std::vector<std::string> pieces = {"a", "A", "b", "B", "1", "2", "10", "点滴", "---", " ", "\xC3", "\xEF\xBB\xBF"};
  const auto text = [&] {
    std::string made;
    for (int n = between(0, 2); n > 0; --n) made += pieces[std::size_t(between(0, int(pieces.size()) - 1))];
    return made;
  };
  // A cell holds the text as it reads it in.
  const auto held = [](const std::string& given) { return QString::fromStdString(given).toStdString(); };
  const auto size = [&] { return int(rows.size()); };
  const auto removed = [&](int row) {
    rows.erase(rows.begin() + row);
    if (row == index) {
      index = -1;
      ++changes;
    } else if (row < index) {
      --index;
    }
  };

  // The operations, and how often each comes: past a few hundred rows only removals and emptying.
  enum Kind { Remove, Insert, DeleteAll, AddOne, AddMany, SetCell, Sort, Select, Click, Alignment, Columns };
  std::discrete_distribution<int> growing({10, 8, 1, 8, 10, 20, 12, 12, 8, 6, 1});
  std::discrete_distribution<int> shrinking({9, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
  int largest = 0;
  for (int step = 0; step < 1200; ++step) {
    std::string did;
    const Kind kind = Kind(size() > 300 ? shrinking(random) : growing(random));
    if (kind == Remove) {
      const int row = between(-1, size());
      did = "RemoveRow " + std::to_string(row);
      list.RemoveRow(row);
      if (row >= 0 && row < size()) removed(row);
    } else if (kind == Insert) {
      const int row = between(-2, size() + 2);
      const std::string first = text();
      did = "InsertRow " + std::to_string(row);
      list.InsertRow(row, first);
      const int at = std::clamp(row, 0, size());
      Row inserted(static_cast<std::size_t>(columns), "");
      inserted[0] = held(first);
      rows.insert(rows.begin() + at, inserted);
      if (index >= at) ++index;
    } else if (kind == DeleteAll) {
      did = "DeleteAllRows";
      list.DeleteAllRows();
      rows.clear();
      if (index >= 0) ++changes;
      index = -1;
    } else if (kind == AddOne) {
      const std::string first = text();
      did = "AddRow";
      list.AddRow(first);
      rows.emplace_back(std::size_t(columns));
      rows.back()[0] = held(first);
    } else if (kind == AddMany) {
      std::vector<Row> added(std::size_t(between(0, 1) ? between(0, 3) : between(0, 60)));
      for (Row& cells : added)
        for (int c = between(0, columns + 1); c > 0; --c) cells.push_back(text());
      did = "AddRows " + std::to_string(added.size());
      list.AddRows(added);
      for (Row cells : added) {
        cells.resize(std::size_t(columns));
        for (std::string& cell : cells) cell = held(cell);
        rows.push_back(cells);
      }
    } else if (kind == SetCell) {
      const int row = between(-1, size()), column = between(-1, columns);
      const std::string cell = text();
      did = "SetCell " + std::to_string(row) + "," + std::to_string(column);
      list.SetCell(row, column, cell);
      if (row >= 0 && row < size() && column >= 0 && column < columns)
        rows[std::size_t(row)][std::size_t(column)] = held(cell);
    } else if (kind == Sort) {
      const int column = between(0, columns - 1);
      did = "ClickHeading " + std::to_string(column);
      ASSERT_TRUE(Harness::ClickHeading(list, column));
      descending = column == sortedColumn && !descending;
      sortedColumn = column;
      indicated = true;
      std::vector<int> order(rows.size());
      for (int k = 0; k < size(); ++k) order[std::size_t(k)] = k;
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int compared = QString::fromStdString(rows[std::size_t(a)][std::size_t(column)])
                                 .compare(QString::fromStdString(rows[std::size_t(b)][std::size_t(column)]),
                                          Qt::CaseInsensitive);
        return descending ? compared > 0 : compared < 0;
      });
      std::vector<Row> sorted;
      int selected = -1;
      for (int k = 0; k < size(); ++k) {
        sorted.push_back(rows[std::size_t(order[std::size_t(k)])]);
        if (order[std::size_t(k)] == index) selected = k;
      }
      rows = sorted;
      index = selected;
    } else if (kind == Select) {
      const int row = between(-2, size());
      did = "SetListIndex " + std::to_string(row);
      list.SetListIndex(row);
      if (row >= -1 && row < size() && row != index) {
        index = row;
        ++changes;
      }
    } else if (kind == Click) {
      if (size() == 0) continue;
      const int row = between(0, size() - 1);
      did = "ClickRow " + std::to_string(row);
      Harness::RunQueued();  // the view lays out the rows added before it scrolls to one
      view->scrollTo(model.index(row, 0));
      ASSERT_TRUE(Harness::ClickRow(list, row));
      if (row != index) {
        index = row;
        ++changes;
      }
    } else if (kind == Alignment) {
      const int column = between(-1, columns);
      const Align alignment = Align(between(0, 3));
      did = "SetColumnAlignment " + std::to_string(column);
      list.SetColumnAlignment(column, alignment);
      if (column >= 0 && column < columns) alignments[std::size_t(column)] = alignment;
    } else {
      // Columns come and go: their cells with them, a new one empty, aligned left and with no heading.
      columns = between(1, 5);
      did = "SetColumnCount " + std::to_string(columns);
      list.SetColumnCount(columns);
      for (Row& cells : rows) cells.resize(std::size_t(columns));
      alignments.resize(std::size_t(columns), Align::Default);
      headings.resize(std::size_t(columns));
      for (std::size_t c = 0; c < headings.size(); ++c)
        if (headings[c].empty()) headings[c] = std::to_string(c + 1);
      // The list keeps the column it sorted by; only the header forgets it when it goes.
      if (sortedColumn >= columns) indicated = false;
    }

    SCOPED_TRACE("step " + std::to_string(step) + ": " + did);
    largest = std::max(largest, size());
    ASSERT_EQ(list.ListCount(), size());
    ASSERT_EQ(model.rowCount(), size());
    ASSERT_EQ(model.columnCount(), columns);
    for (int r = 0; r < size(); ++r)
      for (int c = 0; c < columns; ++c) {
        const std::string& expected = rows[std::size_t(r)][std::size_t(c)];
        ASSERT_EQ(list.Cell(r, c), expected) << r << "," << c;
        const QModelIndex cell = model.index(r, c);
        ASSERT_EQ(cell.data().toString().toStdString(), expected) << r << "," << c;
        ASSERT_EQ(cell.data(Qt::TextAlignmentRole).toInt(), int(Shown(alignments[std::size_t(c)]))) << r << "," << c;
      }
    ASSERT_EQ(list.ListIndex(), index);
    std::vector<int> selectedRows;
    for (const QModelIndex& cell : view->selectionModel()->selectedIndexes()) selectedRows.push_back(cell.row());
    std::sort(selectedRows.begin(), selectedRows.end());
    selectedRows.erase(std::unique(selectedRows.begin(), selectedRows.end()), selectedRows.end());
    ASSERT_EQ(selectedRows, index >= 0 ? std::vector<int>{index} : std::vector<int>{});
    ASSERT_EQ(fired, changes);
    if (step % 50 == 0) {
      ASSERT_EQ(ReadAccessibly(list), Holds(list, headings));
    }
    ASSERT_EQ(list.SortedColumn(), sortedColumn);
    ASSERT_EQ(list.SortedDescending(), descending);
    if (indicated) {
      ASSERT_EQ(view->horizontalHeader()->sortIndicatorSection(), sortedColumn);
      ASSERT_EQ(view->horizontalHeader()->sortIndicatorOrder(), descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
  }
  EXPECT_GT(largest, 250);
  EXPECT_GT(changes, 50);
}
// A sort that moves the selected row out of sight scrolls the list to it, as selecting it does.
TEST_F(ListboxTest, ASortThatMovesTheSelectedRowScrollsToIt) {
  Lists* w = Lists::ImplicitInstance();
  Listbox& list = *w->List;
  w->Show();
  list.DeleteAllRows();
  std::vector<std::vector<std::string>> rows;
  for (int r = 10; r < 70; ++r) rows.push_back({std::to_string(r), "", ""});
  list.AddRows(rows);
  list.SetListIndex(0);
  auto* view = qobject_cast<QAbstractItemView*>(list.Widget());
  ASSERT_NE(view, nullptr);
  Harness::RunQueued();
  const auto inSight = [&] {
    return view->viewport()->rect().contains(view->visualRect(view->model()->index(list.ListIndex(), 0)));
  };
  ASSERT_TRUE(inSight());
  ASSERT_TRUE(Harness::ClickHeading(list, 0));  // already ascending: nothing moves
  ASSERT_TRUE(Harness::ClickHeading(list, 0));
  Harness::RunQueued();
  EXPECT_EQ(list.ListIndex(), 59);
  EXPECT_TRUE(inSight());
}

// Each call tells the view once, whatever the number of rows or cells it touches: 255 rows of 7 cells added are one
// insertion (not 1,785 cells changed), a column aligned, a sort, a row inserted or removed, a cell set, a heading
// set and every row deleted are each one signal of the view's model.
TEST_F(ListboxTest, EachCallTellsTheViewOnceWhateverTheRowsItTouches) {
  Lists* w = Lists::ImplicitInstance();
  Listbox& list = *w->List;
  list.SetColumnCount(7);
  list.DeleteAllRows();
  auto* view = qobject_cast<QAbstractItemView*>(list.Widget());
  ASSERT_NE(view, nullptr);
  QAbstractItemModel* model = view->model();
  ModelSignals told(model);

  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < 255; ++r) {
    rows.emplace_back();
    for (int c = 0; c < 7; ++c) rows.back().push_back(std::to_string((r * 37 + c * 11) % 101));
  }
  using Told = std::map<std::string, int>;
  const std::vector<std::pair<std::string, std::function<void()>>> calls = {
      {"AddRows", [&] { list.AddRows(rows); }},
      {"SetColumnAlignment", [&] { list.SetColumnAlignment(3, Align::Right); }},
      {"ClickHeading", [&] { Harness::ClickHeading(list, 2); }},
      {"InsertRow", [&] { list.InsertRow(17, "挿入"); }},
      {"RemoveRow", [&] { list.RemoveRow(3); }},
      {"SetCell", [&] { list.SetCell(200, 6, "変更"); }},
      {"SetHeading", [&] { list.SetHeading(4, "見出し"); }},
      {"DeleteAllRows", [&] { list.DeleteAllRows(); }},
  };
  const std::vector<Told> expected = {
      {{"rowsInserted", 1}}, {{"dataChanged", 1}},  {{"dataChanged", 1}},       {{"rowsInserted", 1}},
      {{"rowsRemoved", 1}},  {{"dataChanged", 1}},  {{"headerDataChanged", 1}}, {{"rowsRemoved", 1}},
  };
  w->Show();
  for (std::size_t k = 0; k < calls.size(); ++k) {
    told.Take();
    calls[k].second();
    EXPECT_EQ(told.Take(), expected[k]) << calls[k].first;
  }
  EXPECT_EQ(list.ListCount(), 0);
}

// Rows changed in a shown list, also in a window opened again in place, are painted once: the view's own layout of
// them, left to a timer, would paint them again after the window has painted them.
TEST_F(ListboxTest, RowsChangedInAShownListArePaintedOnce) {
  Lists* w = Lists::ImplicitInstance();
  Listbox& list = *w->List;
  list.SetColumnCount(7);
  auto* view = qobject_cast<QAbstractItemView*>(list.Widget());
  ASSERT_NE(view, nullptr);
  struct CountPaints : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  view->viewport()->installEventFilter(&counter);
  // Whatever the change left: the posted events, the timers Qt starts at zero and the painting they ask for.
  const auto settle = [] {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 50) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  };
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < 255; ++r) rows.push_back({std::to_string(r + 1), "経　　口", "100", "---", "---", "0", "-"});
  // A list long enough for its scroll bar, which stays through the changes.
  list.AddRows(rows);
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"AddRows", [&] { list.AddRows(rows); }},
      {"DeleteAllRows and AddRows", [&] { list.DeleteAllRows(); list.AddRows(rows); }},
      {"InsertRow", [&] { list.InsertRow(1, "挿入"); }},
      {"RemoveRow", [&] { list.RemoveRow(0); }},
      {"SetCell", [&] { list.SetCell(2, 1, "変更"); }},
      {"the window renewed, then AddRows", [&] { ASSERT_TRUE(w->Renew()); list.AddRows(rows); }},
  };
  w->Show();
  settle();
  for (const auto& [what, change] : changes) {
    counter.paints = 0;
    change();
    settle();
    EXPECT_EQ(counter.paints, 1) << what;
  }
  view->viewport()->removeEventFilter(&counter);
}

// A list put back as it was built shows what it showed then, also where only the view showed it: a column built
// without a heading is read by its number again, and the rows it still holds take the built alignment again.
TEST_F(ListboxTest, AListPutBackAsBuiltShowsItsBuiltHeadingsAndAlignment) {
  Lists* w = Lists::ImplicitInstance();
  Listbox& list = *w->List;
  list.SetColumnCount(4);
  const std::function<void()> asBuilt = list.Snapshot();
  auto* view = qobject_cast<QAbstractItemView*>(list.Widget());
  ASSERT_NE(view, nullptr);
  const QAbstractItemModel& model = *view->model();
  const auto shown = [&] {
    return std::pair(model.headerData(3, Qt::Horizontal).toString().toStdString(),
                     model.index(0, 1).data(Qt::TextAlignmentRole).toInt());
  };
  const auto built = shown();
  EXPECT_EQ(built.first, "4");
  list.SetHeading(3, "見出し");
  list.SetColumnAlignment(1, Align::Right);
  ASSERT_NE(shown(), built);
  asBuilt();
  EXPECT_EQ(shown(), built);
  EXPECT_EQ(list.Heading(3), "");
  EXPECT_EQ(list.ColumnAlignment(1), Align::Default);
  EXPECT_EQ(ReadAccessibly(list), Holds(list, {"No.", "投与回", "時間後", "4"}));
}

namespace {
// Two lists and two pop-up menus built alike, in the same place.
class ListPairs : public WindowClass<ListPairs> {
 public:
  Listbox* List[2] = {};
  PopupMenu* Route[2] = {};

 protected:
  void CreateControls() override {
    for (int k = 0; k < 2; ++k) {
      List[k] = &Create<Listbox>("List" + std::to_string(k), {10, 40, 400, 200});
      List[k]->SetColumnCount(3);
      List[k]->SetHasHeading(true);
      List[k]->SetInitialValue("No.\t投与回\t時間後\n1\ta\tx\n2\tb\ty\n3\tc\tz\n");
      Route[k] = &Create<PopupMenu>("Route" + std::to_string(k), {10, 10, 100, 22});
      Route[k]->SetInitialValue("経　　口\r急速静注\r点滴静注");
    }
  }
};
}  // namespace

// Whatever code or the user changes of a list or a pop-up menu tells it apart from one built alike, until the other
// is changed the same way: nothing a setter writes is left out of what a renewed window is compared by.
TEST_F(ListboxTest, EveryChangeTellsAListApartFromOneBuiltAlike) {
  const std::vector<std::pair<std::string, std::function<void(Listbox&)>>> lists = {
      {"sort", [](Listbox& l) { ASSERT_TRUE(Harness::ClickHeading(l, 1)); }},
      {"columns", [](Listbox& l) { l.SetColumnCount(4); }},
      {"widths", [](Listbox& l) { l.SetColumnWidths("20%,30%"); }},
      {"heading shown", [](Listbox& l) { l.SetHasHeading(false); }},
      {"heading text", [](Listbox& l) { l.SetHeading(2, "採血"); }},
      {"alignment", [](Listbox& l) { l.SetColumnAlignment(1, Align::Right); }},
      {"grid", [](Listbox& l) { l.SetGridLines(Listbox::GridLines::ThinDotted); }},
      {"cell", [](Listbox& l) { l.SetCell(1, 2, "w"); }},
      {"row", [](Listbox& l) { l.AddRow("4"); }},
      {"selection", [](Listbox& l) { l.SetListIndex(1); }},
  };
  const std::vector<std::pair<std::string, std::function<void(PopupMenu&)>>> popups = {
      {"choice", [](PopupMenu& p) { p.SetListIndex(2); }},
      {"items", [](PopupMenu& p) { p.AddRow("筋注"); }},
  };
  ListPairs* w = ListPairs::ImplicitInstance();
  ASSERT_TRUE(w->List[0]->SameAsNow()(*w->List[1]));
  ASSERT_TRUE(w->Route[0]->SameAsNow()(*w->Route[1]));
  EXPECT_FALSE(w->List[0]->SameAsNow()(*w->Route[0]));
  for (const auto& [what, change] : lists) {
    change(*w->List[0]);
    EXPECT_FALSE(w->List[0]->SameAsNow()(*w->List[1])) << what;
    change(*w->List[1]);
    EXPECT_TRUE(w->List[0]->SameAsNow()(*w->List[1])) << what;
  }
  for (const auto& [what, change] : popups) {
    change(*w->Route[0]);
    EXPECT_FALSE(w->Route[0]->SameAsNow()(*w->Route[1])) << what;
    change(*w->Route[1]);
    EXPECT_TRUE(w->Route[0]->SameAsNow()(*w->Route[1])) << what;
  }
  w->Close();
}
