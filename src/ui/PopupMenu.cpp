#include "ui/PopupMenu.h"

#include <QComboBox>
#include <algorithm>

#include "ui/DesignLines.h"

PopupMenu::PopupMenu(const ControlSite& site) : Control(site), combo_(new QComboBox) {
  combo_->setEditable(false);
  Attach(combo_);
  QObject::connect(combo_, &QComboBox::currentIndexChanged, Context(), [this](int index) { Chosen(index); });
}

void PopupMenu::Chosen(int index) {
  if (quiet_ || index == listIndex_) return;
  listIndex_ = index;
  Fire(Change, "Change");
}

void PopupMenu::ShowListIndex() {
  quiet_ = true;
  combo_->setCurrentIndex(listIndex_);
  quiet_ = false;
}

void PopupMenu::SetInitialValue(const std::string& text) {
  quiet_ = true;
  combo_->clear();
  for (const std::string& line : DesignLines(text)) combo_->addItem(QString::fromStdString(line));
  quiet_ = false;
  listIndex_ = combo_->count() > 0 ? 0 : -1;
  ShowListIndex();
}

void PopupMenu::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) return;
  combo_->setCurrentIndex(index);  // Chosen follows, once, when it is a change
}

std::string PopupMenu::Text() const { return List(listIndex_); }

int PopupMenu::ListCount() const { return combo_->count(); }

std::string PopupMenu::List(int i) const {
  if (i < 0 || i >= ListCount()) return "";
  return combo_->itemText(i).toStdString();
}

void PopupMenu::AddRow(const std::string& text) { InsertRow(ListCount(), text); }

void PopupMenu::InsertRow(int i, const std::string& text) {
  i = std::clamp(i, 0, ListCount());
  quiet_ = true;
  combo_->insertItem(i, QString::fromStdString(text));
  quiet_ = false;
  if (listIndex_ >= i) ++listIndex_;
  ShowListIndex();
}

void PopupMenu::RemoveRow(int i) {
  if (i < 0 || i >= ListCount()) return;
  quiet_ = true;
  combo_->removeItem(i);
  quiet_ = false;
  const bool removedChosen = i == listIndex_;
  if (removedChosen) listIndex_ = -1;
  else if (i < listIndex_) --listIndex_;
  ShowListIndex();
  if (removedChosen) Fire(Change, "Change");
}

void PopupMenu::DeleteAllRows() {
  const bool hadChoice = listIndex_ >= 0;
  quiet_ = true;
  combo_->clear();
  quiet_ = false;
  listIndex_ = -1;
  ShowListIndex();
  if (hadChoice) Fire(Change, "Change");
}
