/*
 * Holds a pop-up menu's item texts as byte strings and gives them to views as QStrings. Every
 * change to items_ sits between the matching begin and end call, so views read the old rows until
 * the end call and the new ones after it. Texts arrive already passed through Held, and data reads
 * each back as the combo box would, so a mark kept in front survives.
 */
#include "ui/controls/qt/PopupModel.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <iterator>
#include <utility>

namespace {
bool MarkInFront(const std::string& text) { return text.starts_with("\xEF\xBB\xBF"); }

// A held item's text as the combo box read it in: a held text has a mark in front only where the text given had a
// second one behind the mark it dropped, and that one is kept.
QString Shown(const std::string& item) {
  if (!MarkInFront(item)) return QString::fromStdString(item);
  // A held text keeps a mark in front only on purpose; ConvertInitialBom turns it into a character
  // where a plain conversion would drop it.
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  return decoder(QByteArrayView(item.data(), qsizetype(item.size())));
}
}  // namespace

PopupModel::PopupModel(QObject* parent) : QAbstractListModel(parent) {}

std::string PopupModel::Held(std::string text) {
  if (!MarkInFront(text) && QByteArrayView(text.data(), qsizetype(text.size())).isValidUtf8()) return text;
  return QString::fromStdString(text).toStdString();
}

int PopupModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant PopupModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return Shown(Item(index.row()));
  return {};
}

Qt::ItemFlags PopupModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void PopupModel::ReplaceAll(std::vector<std::string> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
}

void PopupModel::Insert(int row, std::vector<std::string> items) {
  if (items.empty()) return;
  // Inserting three items at row 2 announces rows 2 to 4.
  beginInsertRows(QModelIndex(), row, row + int(items.size()) - 1);
  items_.insert(items_.begin() + row, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  endInsertRows();
}

void PopupModel::Remove(int row) {
  beginRemoveRows(QModelIndex(), row, row);
  items_.erase(items_.begin() + row);
  endRemoveRows();
}

void PopupModel::RemoveAll() {
  // An empty list has no range to announce, since 0 to -1 is none.
  if (items_.empty()) return;
  beginRemoveRows(QModelIndex(), 0, Count() - 1);
  items_.clear();
  endRemoveRows();
}
