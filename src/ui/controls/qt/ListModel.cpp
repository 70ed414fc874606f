/*
 * Serves list rows to Qt views as a flat table. Each row keeps all its cells in one UTF-16 text
 * together with the end offset of each column, and the model keeps an optional heading and an
 * alignment per column. Every change of rows or columns is wrapped in Qt's begin and end notices
 * or followed by the matching changed signal, so views stay in step. Callers pass row and column
 * numbers that are in range.
 */
#include "ui/controls/qt/ListModel.h"

#include <QStringDecoder>
#include <algorithm>
#include <utility>

namespace {
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
}  // namespace

// ---------------------------------------------------------------- a row

ListModel::Row::Row(const std::vector<std::string>& cells, int columns) {
  // Cells beyond the column count are dropped.
  const std::size_t given = std::min(cells.size(), std::size_t(columns));
  // A cell's UTF-16 text is never longer than its UTF-8 bytes: the row is made in one text of that length, each
  // cell read into it on its own as QString::fromStdString reads it (a byte order mark in front dropped, a byte that
  // is no UTF-8 a replacement character).
  qsizetype bytes = 0;
  for (std::size_t c = 0; c < given; ++c) bytes += qsizetype(cells[c].size());
  text_.resize(bytes);
  QChar* const begin = text_.data();
  QChar* end = begin;
  for (std::size_t c = 0; c < given; ++c) {
    // Each cell gets a fresh stateless decoder, so a broken sequence at the end of one cell cannot
    // carry into the next.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    end = decoder.appendToBuffer(end, QByteArrayView(cells[c].data(), qsizetype(cells[c].size())));
    ends_.append(int(end - begin));
  }
  // Cells "ab" and "é" take 4 bytes and decode to 3 characters, so the text is cut to 3 and the
  // ends are [2, 3].
  text_.truncate(end - begin);
  // Missing cells are empty and end where the text ends: with 3 columns, the ends become [2, 3,
  // 3].
  ends_.resize(columns, int(text_.size()));
}

QStringView ListModel::Row::Cell(int column) const {
  return QStringView(text_).sliced(Start(column), ends_[column] - Start(column));
}

QString ListModel::Row::CellText(int column) const {
  const QStringView cell = Cell(column);
  // A cell that spans the whole row returns the row's text itself rather than a new string.
  return cell.size() == text_.size() ? text_ : cell.toString();
}

void ListModel::Row::SetCell(int column, QStringView text) {
  const int start = Start(column), length = ends_[column] - start;
  text_.replace(start, length, text.data(), text.size());
  const int grown = int(text.size()) - length;
  // This column and later ones shift by the change in length: ends [2, 3, 3] with column 0 set to
  // "abc" become [3, 4, 4].
  for (qsizetype c = column; c < ends_.size(); ++c) ends_[c] += grown;
}

void ListModel::Row::SetColumnCount(int count) {
  const qsizetype had = ends_.size();
  // Shrinking cuts the text at the end of the last kept column, and growing adds empty cells at
  // the end.
  if (count < had) text_.truncate(ends_[count - 1]);
  ends_.resize(count);
  for (qsizetype c = had; c < count; ++c) ends_[c] = int(text_.size());
}

// ---------------------------------------------------------------- the model

ListModel::ListModel(QObject* parent)
    : QAbstractTableModel(parent), headings_(1), alignments_(1, kLeft) {}

// A valid parent has no children, since the list is a flat table.
int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Rows(); }

int ListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant ListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return rows_[std::size_t(index.row())].CellText(index.column());
    case Qt::TextAlignmentRole: return QVariant::fromValue(alignments_[std::size_t(index.column())]);
    default: return {};
  }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (section < 0 || section >= (orientation == Qt::Horizontal ? columns_ : Rows())) return {};
  if (orientation == Qt::Horizontal && headings_[std::size_t(section)]) {
    if (role == Qt::DisplayRole || role == Qt::EditRole) return *headings_[std::size_t(section)];
    return {};
  }
  // Row headers, and columns without a heading, show their number counted from 1, centred, so
  // column 0 shows 1.
  if (role == Qt::DisplayRole) return section + 1;
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
  // Cells can be selected but not edited.
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void ListModel::SetColumnCount(int count) {
  if (count == columns_) return;
  const bool more = count > columns_;
  // Going from 3 to 5 columns inserts columns 3..4, and going from 5 to 2 removes columns 2..4.
  if (more) beginInsertColumns(QModelIndex(), columns_, count - 1);
  else beginRemoveColumns(QModelIndex(), count, columns_ - 1);
  columns_ = count;
  for (Row& row : rows_) row.SetColumnCount(count);
  headings_.resize(std::size_t(count));
  alignments_.resize(std::size_t(count), kLeft);
  if (more) endInsertColumns();
  else endRemoveColumns();
}

void ListModel::SetCell(int row, int column, QStringView text) {
  // Setting the text a cell already has emits nothing.
  if (Cell(row, column) == text) return;
  rows_[std::size_t(row)].SetCell(column, text);
  const QModelIndex at = index(row, column);
  emit dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
}

void ListModel::InsertRows(int row, std::vector<Row> rows) {
  // An empty batch sends no notice.
  if (rows.empty()) return;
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
  beginRemoveRows(QModelIndex(), 0, Rows() - 1);
  rows_.clear();
  endRemoveRows();
}

void ListModel::Reorder(const std::vector<int>& order) {
  if (rows_.empty()) return;
  std::vector<Row> moved;
  moved.reserve(rows_.size());
  // order[k] names the row that goes to place k, and the moved-out rows left behind in rows_ are
  // dropped by the swap.
  for (const int row : order) moved.push_back(std::move(rows_[std::size_t(row)]));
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
  // One notice covers every column.
  emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void ListModel::SetAlignment(int column, Qt::Alignment alignment) {
  if (alignments_[std::size_t(column)] == alignment) return;
  alignments_[std::size_t(column)] = alignment;
  // With no rows, there is no cell to announce.
  if (!rows_.empty()) emit dataChanged(index(0, column), index(Rows() - 1, column), {Qt::TextAlignmentRole});
}
