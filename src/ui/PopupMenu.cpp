/*
 * Wraps a non-editable Qt combo box as a popup menu whose chosen index is tracked by choice_.
 * Every edit of the rows runs inside a choice_ call (Quietly, Insert, Remove, Clear), so the
 * tracked index moves with the rows. Snapshot records the rows and index and returns a closure
 * that puts them back.
 */
#include "ui/PopupMenu.h"

#include <QComboBox>
#include <QStringList>
#include <algorithm>

#include "ui/DesignLines.h"

PopupMenu::PopupMenu(const ControlSite& site)
    : Control(site),
      combo_(new QComboBox),
      choice_([this] { combo_->setCurrentIndex(choice_.Value()); }, [this] { Fire(Change, "Change"); }) {
  combo_->setEditable(false);
  Attach(combo_);
  // Every index change of the combo box, whether from the user or from code, is passed on to
  // choice_.
  QObject::connect(combo_, &QComboBox::currentIndexChanged, Context(), [this](int index) { choice_.Chosen(index); });
}

void PopupMenu::SetInitialValue(const std::string& text) { ReplaceItems(DesignLines(text)); }

void PopupMenu::ReplaceItems(const std::vector<std::string>& items) {
  choice_.Quietly([&] {
    combo_->clear();
    for (const std::string& item : items) combo_->addItem(QString::fromStdString(item));
  });
  // After a full replacement the first row is chosen, or -1 when there are no rows.
  choice_.Keep(combo_->count() > 0 ? 0 : -1);
}

void PopupMenu::SetListIndex(int index) {
  // -1 is accepted and clears the selection; any other index outside the rows is ignored.
  if (index < -1 || index >= ListCount()) return;
  combo_->setCurrentIndex(index);  // the choice follows, once, when it is a change
}

std::string PopupMenu::Text() const { return List(choice_.Value()); }

int PopupMenu::ListCount() const { return combo_->count(); }

std::string PopupMenu::List(int i) const {
  if (i < 0 || i >= ListCount()) return "";
  return combo_->itemText(i).toStdString();
}

void PopupMenu::AddRow(const std::string& text) { InsertRow(ListCount(), text); }

void PopupMenu::AddRows(const std::vector<std::string>& texts) {
  if (texts.empty()) return;
  QStringList items;
  items.reserve(qsizetype(texts.size()));
  for (const std::string& text : texts) items << QString::fromStdString(text);
  const int at = ListCount();
  choice_.Insert(at, [&] { combo_->insertItems(at, items); });
}

void PopupMenu::InsertRow(int i, const std::string& text) {
  // Out-of-range positions are clamped, e.g. InsertRow(9, text) on 3 rows appends at 3, and a
  // negative position inserts at 0.
  i = std::clamp(i, 0, ListCount());
  choice_.Insert(i, [&] { combo_->insertItem(i, QString::fromStdString(text)); });
}

void PopupMenu::RemoveRow(int i) {
  if (i < 0 || i >= ListCount()) return;
  choice_.Remove(i, [&] { combo_->removeItem(i); });
}

void PopupMenu::DeleteAllRows() {
  choice_.Clear([&] { combo_->clear(); });
}

std::function<void()> PopupMenu::Snapshot() {
  std::vector<std::string> items;
  for (int i = 0; i < ListCount(); ++i) items.push_back(List(i));
  // The closure holds this, so it may only run while the menu exists.
  return [this, common = SnapshotCommon(), items = std::move(items), index = ListIndex()] {
    common();
    bool same = int(items.size()) == ListCount();
    for (int i = 0; same && i < ListCount(); ++i) same = List(i) == items[std::size_t(i)];
    // Rows are replaced only when they differ, because ReplaceItems resets the chosen index.
    if (!same) ReplaceItems(items);
    if (ListIndex() != index) SetListIndex(index);
  };
}
