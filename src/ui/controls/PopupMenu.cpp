#include "ui/controls/PopupMenu.h"

#include <QComboBox>
#include <algorithm>
#include <utility>

#include "ui/controls/DesignLines.h"
#include "ui/controls/qt/PopupModel.h"

namespace {
std::vector<std::string> HeldTexts(const std::vector<std::string>& texts) {
  std::vector<std::string> held;
  held.reserve(texts.size());
  for (const std::string& text : texts) held.push_back(PopupModel::Held(text));
  return held;
}
}  // namespace

PopupMenu::PopupMenu(const ControlSite& site)
    : ControlWithState(site),
      combo_(new QComboBox),
      model_(new PopupModel(combo_)),
      choice_([this] { combo_->setCurrentIndex(choice_.Value()); }, [this] { Fire(Change, "Change"); }) {
  combo_->setEditable(false);
  combo_->setModel(model_);
  Attach(combo_);
  QObject::connect(combo_, &QComboBox::currentIndexChanged, Context(), [this](int index) { choice_.Chosen(index); });
}

void PopupMenu::SetInitialValue(const std::string& text) { ReplaceItems(HeldTexts(DesignLines(text))); }

void PopupMenu::ReplaceItems(std::vector<std::string> held) {
  choice_.Quietly([&] { model_->ReplaceAll(std::move(held)); });
  choice_.Keep(ListCount() > 0 ? 0 : -1);
}

void PopupMenu::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) return;
  combo_->setCurrentIndex(index);  // the choice follows, once, when it is a change
}

std::string PopupMenu::Text() const { return List(choice_.Value()); }

int PopupMenu::ListCount() const { return model_->Count(); }

std::string PopupMenu::List(int i) const {
  if (i < 0 || i >= ListCount()) return "";
  return model_->Item(i);
}

void PopupMenu::AddRow(const std::string& text) { InsertRow(ListCount(), text); }

void PopupMenu::AddRows(const std::vector<std::string>& texts) {
  if (texts.empty()) return;
  const int at = ListCount();
  choice_.Insert(at, [&] { model_->Insert(at, HeldTexts(texts)); });
}

void PopupMenu::InsertRow(int i, const std::string& text) {
  i = std::clamp(i, 0, ListCount());
  choice_.Insert(i, [&] { model_->Insert(i, {PopupModel::Held(text)}); });
}

void PopupMenu::RemoveRow(int i) {
  if (i < 0 || i >= ListCount()) return;
  choice_.Remove(i, [&] { model_->Remove(i); });
}

void PopupMenu::DeleteAllRows() {
  choice_.Clear([&] { model_->RemoveAll(); });
}

// The built items are kept as the model holds them: putting back a popup that still holds them compares them at
// once, and one put back to other items takes them in one reset, each read in again as a design's item is (which
// changes only a text that holds a byte order mark in front).
PopupMenu::Items PopupMenu::Held() const { return {model_->Items(), ListIndex()}; }

void PopupMenu::Hold(const Items& held) {
  if (model_->Items() != held.items) ReplaceItems(HeldTexts(held.items));
  if (ListIndex() != held.index) SetListIndex(held.index);
}
