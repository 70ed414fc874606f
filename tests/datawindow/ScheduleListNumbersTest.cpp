// The schedule list's first column is narrow: dose numbers of three digits must still show whole, each sitting in
// its row as the other cells' texts do. Read from the pixels the list draws, with the window's own fonts and widths.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QTableView>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "datawindow/DataWindowFixture.h"
#include "ui/controls/Listbox.h"

namespace {
using ScheduleListNumbersTest = DataWindowTest;

// The ink of a cell: the box around the pixels that stand out from its background (its commonest shade: white, or
// the selection's colour under light text; the grid lines lie outside the cell), how much ink there is and its height
// by weight, from the cell's top (unlike the box, the weight hardly moves with a glyph's fraction of a pixel).
struct Ink {
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
  long amount = 0;
  double middle = 0;
};

Ink InkIn(const QImage& image, const QRect& cell) {
  std::vector<int> shades(256);
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x) ++shades[std::size_t(qGray(image.pixel(x, y)))];
  const int background = int(std::max_element(shades.begin(), shades.end()) - shades.begin());
  Ink ink;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x) {
      const int weight = std::abs(qGray(image.pixel(x, y)) - background);
      if (weight < 64) continue;
      ink.amount += weight;
      ink.middle += double(weight) * (y - cell.top());
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  if (ink.amount > 0) ink.middle /= double(ink.amount);
  return ink;
}

// Row k holds dose number k + 1, and the same text again in the wide dose column, where it fits with room to spare:
// the number column must show what the dose column shows, whole and at the same height.
void CheckNumbers(QTableView& table, int first, int last) {
  const QImage image = table.viewport()->grab().toImage();
  for (int row = first; row <= last; ++row) {
    const std::string number = std::to_string(row + 1);
    SCOPED_TRACE("number " + number);
    const QRect cell = table.visualRect(table.model()->index(row, 0));
    const QRect wide = table.visualRect(table.model()->index(row, 4));
    ASSERT_TRUE(table.viewport()->rect().contains(cell));
    const Ink shown = InkIn(image, cell);
    const Ink reference = InkIn(image, wide);
    ASSERT_GT(reference.amount, 0);
    // Whole: not cut at the cell's edges nor shortened to an ellipsis ("1…" has well under half the ink of "100");
    // a number drawn narrower keeps most of its ink.
    EXPECT_GT(shown.left, cell.left());
    EXPECT_LT(shown.right, cell.right());
    EXPECT_GE(shown.amount, reference.amount * 7 / 10);
    EXPECT_LE(shown.right - shown.left, reference.right - reference.left + 1);
    // Centred across as the column is, and at the height of the same text in the wide column.
    const auto offCentre = [](const Ink& ink, const QRect& in) { return (ink.left - in.left()) - (in.right() - ink.right); };
    EXPECT_LE(std::abs(offCentre(shown, cell) - offCentre(reference, wide)), 2);
    EXPECT_NEAR(shown.middle, reference.middle, 0.5);
  }
}

QTableView& Filled(DataWindow& w) {
  std::vector<std::vector<std::string>> rows;
  for (int k = 1; k <= 255; ++k) {
    const std::string number = std::to_string(k);
    rows.push_back({number, "- - - - - - - ", "急速静注", "12", number, "---", "---"});
  }
  w.Schedule.ScheduleListBox->AddRows(rows);
  w.DataSetPanel->SetValue(0);
  w.Show();
  QApplication::processEvents();
  return *qobject_cast<QTableView*>(w.Schedule.ScheduleListBox->Widget());
}
}  // namespace

// Every number the schedule can hold, screen by screen.
TEST_F(ScheduleListNumbersTest, EveryDoseNumberShowsWholeAndSitsInItsRowAsTheOtherCells) {
  QTableView& table = Filled(*w);
  for (int first = 0; first < 255;) {
    table.scrollTo(table.model()->index(first, 0), QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    const int top = table.rowAt(0);
    int last = table.rowAt(table.viewport()->height() - 1);
    if (last < 0) last = 254;
    // The last row shown whole.
    if (table.visualRect(table.model()->index(last, 0)).bottom() >= table.viewport()->height()) --last;
    ASSERT_LE(top, first);
    CheckNumbers(table, first, last);
    first = last + 1;
  }
}

// The selected row of the list with the focus: its number cell carries the focus frame.
TEST_F(ScheduleListNumbersTest, TheSelectedRowsNumberShowsWholeInTheFocusedList) {
  QTableView& table = Filled(*w);
  Listbox& list = *w->Schedule.ScheduleListBox;
  for (int row : {8, 99, 254}) {
    SCOPED_TRACE(row);
    list.SetListIndex(row);
    QApplication::setActiveWindow(table.window());
    list.SetFocus();
    table.setCurrentIndex(table.model()->index(row, 0));
    table.scrollTo(table.model()->index(row, 0));
    QApplication::processEvents();
    ASSERT_TRUE(table.hasFocus());
    CheckNumbers(table, row, row);
  }
}
