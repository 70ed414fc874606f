/*
 * A flat table model for a Qt view. It holds rows of QString cells, plus one optional heading and
 * one alignment per column. Each mutator wraps its change in the matching begin/end calls, or
 * emits dataChanged or headerDataChanged, so attached views stay in step. Every row keeps columns_
 * cells: SetColumnCount resizes all rows, and InsertRows fits the new ones before inserting them.
 */
#include "ui/qt/ListModel.h"

#include <utility>

namespace {
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
}  // namespace

ListModel::ListModel(QObject* parent)
    : QAbstractTableModel(parent), headings_(1), alignments_(1, kLeft) {}

// A valid parent asks for children, and this table has none.
int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Rows(); }

int ListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant ListModel::data(const QModelIndex& index, int role) const {
  // Rejects invalid or out-of-range indices before rows_ and alignments_ are indexed.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return Cell(index.row(), index.column());
    case Qt::TextAlignmentRole: return QVariant::fromValue(alignments_[std::size_t(index.column())]);
    default: return {};
  }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (section < 0 || section >= (orientation == Qt::Horizontal ? columns_ : Rows())) return {};
  // A column with a heading shows its text. A column without one, and every vertical section,
  // shows its 1-based number centred, so row 0 reads 1.
  if (orientation == Qt::Horizontal && headings_[std::size_t(section)]) {
    if (role == Qt::DisplayRole || role == Qt::EditRole) return *headings_[std::size_t(section)];
    return {};
  }
  if (role == Qt::DisplayRole) return section + 1;
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
  // Cells can be selected but not edited, since ItemIsEditable is not set.
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void ListModel::SetColumnCount(int count) {
  if (count == columns_) return;
  // Going from 3 to 5 columns inserts columns 3 to 4; going from 5 to 3 removes columns 3 to 4. An
  // equal count has already returned, because that would be an empty range.
  const bool more = count > columns_;
  if (more) beginInsertColumns(QModelIndex(), columns_, count - 1);
  else beginRemoveColumns(QModelIndex(), count, columns_ - 1);
  columns_ = count;
  // New cells are empty strings, and new columns get no heading and are aligned left.
  for (Row& row : rows_) row.resize(std::size_t(count));
  headings_.resize(std::size_t(count));
  alignments_.resize(std::size_t(count), kLeft);
  if (more) endInsertColumns();
  else endRemoveColumns();
}

void ListModel::SetCell(int row, int column, const QString& text) {
  QString& cell = rows_[std::size_t(row)][std::size_t(column)];
  // An unchanged text emits nothing.
  if (cell == text) return;
  cell = text;
  const QModelIndex at = index(row, column);
  emit dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
}

void ListModel::InsertRows(int row, std::vector<Row> rows) {
  if (rows.empty()) return;
  // Each new row is padded or cut to the current column count.
  for (Row& cells : rows) cells.resize(std::size_t(columns_));
  // Inserting 2 rows at row 5 announces rows 5 to 6.
  beginInsertRows(QModelIndex(), row, row + int(rows.size()) - 1);
  rows_.insert(rows_.begin() + row, std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
  endInsertRows();
}

void ListModel::RemoveRow(int row) {
  beginRemoveRows(QModelIndex(), row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

void ListModel::RemoveAllRows() {
  if (rows_.empty()) return;
  // The empty check above keeps this from announcing a range ending at -1.
  beginRemoveRows(QModelIndex(), 0, Rows() - 1);
  rows_.clear();
  endRemoveRows();
}

void ListModel::Reorder(const std::vector<int>& order) {
  if (rows_.empty()) return;
  std::vector<Row> moved(rows_.size());
  // order[k] is the old row placed at new position k, so order {2,0,1} puts old row 2 first.
  for (std::size_t k = 0; k < order.size(); ++k) moved[k] = std::move(rows_[std::size_t(order[k])]);
  rows_.swap(moved);
  // The rows' places stay and their texts change, as for texts moved cell by cell: what the view keeps by place (the
  // selection, the current cell) stays for the list to move, which scrolls to the row it selects.
  emit dataChanged(index(0, 0), index(Rows() - 1, columns_ - 1), {Qt::DisplayRole, Qt::EditRole});
}

void ListModel::SetHeading(int column, const QString& text) {
  headings_[std::size_t(column)] = text;
  emit headerDataChanged(Qt::Horizontal, column, column);
}

void ListModel::SetHeadings(const std::vector<Heading>& headings) {
  if (headings == headings_) return;
  headings_ = headings;
  // Signals every column at once; the whole-vector comparison above skips the signal when nothing
  // changed.
  emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void ListModel::SetAlignment(int column, Qt::Alignment alignment) {
  if (alignments_[std::size_t(column)] == alignment) return;
  alignments_[std::size_t(column)] = alignment;
  // Alignment reaches the view only through data(), so the column's cells are signalled; with no
  // rows there is no cell range to announce.
  if (!rows_.empty()) emit dataChanged(index(0, column), index(Rows() - 1, column), {Qt::TextAlignmentRole});
}
