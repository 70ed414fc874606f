#pragma once
// ListModel: a list control's rows as its view and accessibility clients read them: each row's cells as texts, the
// column headings and each column's alignment. Cells are selectable and enabled, never editable. Each change is told
// to the view once, whatever the number of cells it touches: rows added together are one insertion, a column
// realigned one change of that column, a new order one change of every cell.
// A row keeps its cells one after another in one text, so that a row costs one allocation whatever its columns, and
// rows dropped together (a list emptied, or put back as built) are freed row by row, not cell by cell.
// The caller keeps to the rows and columns there are.
#include <QAbstractTableModel>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <optional>
#include <string>
#include <vector>

class ListModel : public QAbstractTableModel {
 public:
  class Row {
   public:
    // The cells in column order, as many as `columns`: one past them dropped, a missing one empty.
    Row(const std::vector<std::string>& cells, int columns);
    QStringView Cell(int column) const;
    // The cell as its own text: the row's own when the cell is all of it.
    QString CellText(int column) const;
    void SetCell(int column, QStringView text);
    void SetColumnCount(int count);
    bool operator==(const Row&) const = default;

   private:
    int Start(int column) const { return column == 0 ? 0 : ends_[column - 1]; }

    QString text_;
    QVarLengthArray<int, 8> ends_;  // where each cell ends in text_
  };
  // A column's heading; none shows the column's number, as a view's header does for any model.
  using Heading = std::optional<QString>;

  explicit ListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  int Rows() const { return int(rows_.size()); }
  int Columns() const { return columns_; }
  const std::vector<Row>& AllRows() const { return rows_; }
  QStringView Cell(int row, int column) const { return rows_[std::size_t(row)].Cell(column); }

  // Columns added are empty, with no heading and aligned left; columns removed take their cells with them.
  void SetColumnCount(int count);
  void SetCell(int row, int column, QStringView text);
  // `rows` (made for the columns there are) go in front of `row`; Rows() appends.
  void InsertRows(int row, std::vector<Row> rows);
  void RemoveRow(int row);
  void RemoveAllRows();
  // order[k] is the row that goes to position k. The places stay: the view's selection and current cell stay where
  // they were, for the caller to move.
  void Reorder(const std::vector<int>& order);

  const std::vector<Heading>& Headings() const { return headings_; }
  void SetHeading(int column, const QString& text);
  // Every column's heading at once (as many as there are columns), told once when any differs.
  void SetHeadings(const std::vector<Heading>& headings);
  void SetAlignment(int column, Qt::Alignment alignment);

 private:
  std::vector<Row> rows_;
  std::vector<Heading> headings_;
  std::vector<Qt::Alignment> alignments_;
  int columns_ = 1;
};
