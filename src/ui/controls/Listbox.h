#pragma once
// Listbox: a list of rows of text cells in columns, with an optional heading row, one row selectable at a time.
// ListIndex is the selected row, or -1 for none; Change follows every change of it, by the user or by code, once,
// and assigning the index it has fires nothing. Indices outside the rows are harmless: reads give "" (or false),
// writes and removals do nothing. Adding or inserting rows keeps the same row selected; removing the selected row
// leaves none selected (and fires Change).
// A click on a heading sorts the rows by that column unless SortColumn answers true: ascending first, reversed on
// a second click of the same column. The order comes from a stable merge sort that asks CompareRows (falling back
// to comparing the texts) on the rows as they stand and is applied once; the selection stays with its row, and
// RowsReordered tells the window once that the rows moved.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/Align.h"
#include "ui/controls/ChoiceIndex.h"
#include "ui/window/Control.h"

class ListModel;
class QTableView;

enum class ListGridLines { None, ThinDotted, ThinSolid };

// What code sets of a list's look. The rows are the model's: they are no design value, and a list of hundreds of
// rows is not copied on every change.
struct ListboxState {
  int columns = 1;
  std::string columnWidths;
  bool hasHeading = false;
  std::vector<std::optional<std::string>> headings = std::vector<std::optional<std::string>>(1);  // none: the number
  std::vector<Align> alignments = std::vector<Align>(1, Align::Default);
  ListGridLines gridLines = ListGridLines::None;
  bool operator==(const ListboxState&) const = default;
};

class Listbox : public ControlWithState<Listbox, ListboxState> {
 public:
  using GridLines = ListGridLines;

  explicit Listbox(const ControlSite& site);
  ~Listbox() override;

  // ---- design ----
  int ColumnCount() const { return Now().columns; }
  void SetColumnCount(int count);
  // Widths as "p%,p%,…" (a share of the list's width), or whole pixels; blanks are ignored and columns without a
  // width share what is left.
  const std::string& ColumnWidths() const { return Now().columnWidths; }
  void SetColumnWidths(const std::string& widths);
  bool HasHeading() const { return Now().hasHeading; }
  void SetHasHeading(bool on);
  std::string Heading(int column) const;
  void SetHeading(int column, const std::string& text);
  // The design text: with a heading, its first line gives the headings; every other line is a row. Cells are
  // separated by tabs. Lines as in DesignLines.
  void SetInitialValue(const std::string& text);
  void SetGridLines(GridLines lines);
  Align ColumnAlignment(int column) const;
  void SetColumnAlignment(int column, Align alignment);

  // ---- rows ----
  int ListCount() const;
  std::string Cell(int row, int column) const;
  void SetCell(int row, int column, const std::string& text);
  std::string List(int row) const { return Cell(row, 0); }
  // A new row with `text` in its first column, at the end or in front of `row` (clamped to the rows).
  void AddRow(const std::string& text);
  void InsertRow(int row, const std::string& text);
  // Rows added at the end, each given its cells in column order (a cell past the columns is dropped, a missing one
  // is empty): the same rows as AddRow and SetCell make one by one, laid out once.
  void AddRows(const std::vector<std::vector<std::string>>& rows);
  void RemoveRow(int row);
  void DeleteAllRows();
  int ListIndex() const { return choice_.Value(); }
  void SetListIndex(int row);
  bool Selected(int row) const { return row >= 0 && row == choice_.Value(); }

  // ---- sorting ----
  // The column of the last sort (-1 before any) and whether it was descending.
  int SortedColumn() const { return sortedColumn_; }
  bool SortedDescending() const { return descending_; }

  std::function<void()> Change;
  std::function<bool(int column)> SortColumn;
  std::function<bool(int row1, int row2, int column, int& result)> CompareRows;
  std::function<void()> RowsReordered;

  // A change of the columns or the rows (a list put back as built) may leave the view's layout to a timer, and that
  // layout repaints the rows: done before the window paints, they are painted once.
  void BeforePaint() override;

 private:
  friend ControlWithState;
  // What the user changes: the rows (kept as the model holds them, shared by the copies of what is held), the
  // selected row and the last sort with the heading's indicator.
  struct Rows;
  struct Shown {
    std::shared_ptr<const Rows> rows;
    int index = -1;
    int sortedColumn = -1;
    bool descending = false;
    int indicator = -1;
    bool indicatorDescending = false;
    bool operator==(const Shown& other) const;
  };
  void Show(const ListboxState& was);
  Shown Held() const;
  void Hold(const Shown& held);

  void SelectionChanged();
  void ShowListIndex();
  void LayOutColumns();
  void HeadingClicked(int column);
  int Compare(int row1, int row2, int column);
  void ApplyOrder(const std::vector<int>& order);
  bool IsCell(int row, int column) const;

  QTableView* table_;
  ListModel* model_;  // the view's, which it goes with
  int sortedColumn_ = -1;
  bool descending_ = false;
  ChoiceIndex choice_;
};
