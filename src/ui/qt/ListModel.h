#pragma once
// ListModel: a list control's rows as its view and accessibility clients read them: each row's cells as texts, the
// column headings and each column's alignment. Cells are selectable and enabled, never editable. Each change is told
// to the view once, whatever the number of cells it touches: rows added together are one insertion, a column
// realigned one change of that column, a new order one change of every cell.
// The caller keeps to the rows and columns there are.
#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <vector>

class ListModel : public QAbstractTableModel {
 public:
  using Row = std::vector<QString>;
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
  const QString& Cell(int row, int column) const { return rows_[std::size_t(row)][std::size_t(column)]; }

  // Columns added are empty, with no heading and aligned left; columns removed take their cells with them.
  void SetColumnCount(int count);
  void SetCell(int row, int column, const QString& text);
  // `rows` go in front of `row` (Rows() appends), each given as many cells as there are columns.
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
