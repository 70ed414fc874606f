#pragma once
// PopupModel: a pop-up menu's items as its combo box, the drop-down and accessibility clients read them: each item's
// text, selectable and enabled, never editable. Each change is told to the combo box once, whatever the number of
// items it touches, and as the combo box's own item model tells it, so that the combo box moves its current item as
// it did there: items put in together are one insertion, an item taken out one removal and every item taken out one
// removal; only the items replaced whole are one reset, which moves the current item as a removal and insertions do
// not, for the caller to show the index it keeps.
// An item holds its text as the combo box gives it back (see Held). The caller keeps to the items there are.
#include <QAbstractListModel>
#include <string>
#include <vector>

class PopupModel : public QAbstractListModel {
 public:
  explicit PopupModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The text an item holds for `text`: the text itself when it is UTF-8 without a byte order mark in front, which
  // is nearly always; otherwise the text read in as the combo box shows it (the mark in front dropped, a byte that
  // is no UTF-8 a replacement character) and written out again.
  static std::string Held(std::string text);

  int Count() const { return int(items_.size()); }
  const std::vector<std::string>& Items() const { return items_; }
  const std::string& Item(int row) const { return items_[std::size_t(row)]; }

  // The items as given, each already held.
  void ReplaceAll(std::vector<std::string> items);
  // `items`, each already held, go in front of `row`; Count() appends.
  void Insert(int row, std::vector<std::string> items);
  void Remove(int row);
  void RemoveAll();

 private:
  std::vector<std::string> items_;
};
