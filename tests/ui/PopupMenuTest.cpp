// A popup menu held to a plain combo box driven item by item through the combo box's own item model, as the popup
// first was: the same items, the same choice and the same Change events, whatever the order of operations.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "support/DovixTest.h"
#include "support/ModelSignals.h"
#include "ui/controls/ChoiceIndex.h"
#include "ui/controls/DesignLines.h"
#include "ui/controls/PopupMenu.h"
#include "ui/window/WindowClass.h"

using PopupMenuTest = DovixTest;

namespace {
const char* const kDesign = "経　　口\r急速静注\r点滴静注";

class Popups : public WindowClass<Popups> {
 public:
  PopupMenu* Route = nullptr;

 protected:
  void CreateControls() override {
    Route = &Create<PopupMenu>("Route", {10, 10, 120, 22});
    Route->SetInitialValue(kDesign);
    Route->SetListIndex(1);  // design: before the handler is bound
  }
};

// The popup as it was built on a plain combo box: each item a text of the combo box's own item model, put in and
// taken out through the combo box, the choice kept by the same rules. Each Change is noted with the index and text.
struct ComboPopup {
  explicit ComboPopup(std::vector<std::string>& fired)
      : choice([this] { combo.setCurrentIndex(choice.Value()); },
               [this, &fired] { fired.push_back(std::to_string(ListIndex()) + ":" + Text()); }) {
    combo.setEditable(false);
    QObject::connect(&combo, &QComboBox::currentIndexChanged, &combo, [this](int index) { choice.Chosen(index); });
  }

  int ListIndex() const { return choice.Value(); }
  int ListCount() const { return combo.count(); }
  std::string List(int i) const { return i < 0 || i >= ListCount() ? "" : combo.itemText(i).toStdString(); }
  std::string Text() const { return List(ListIndex()); }

  void ReplaceItems(const std::vector<std::string>& items) {
    choice.Quietly([&] {
      combo.clear();
      for (const std::string& item : items) combo.addItem(QString::fromStdString(item));
    });
    choice.Keep(combo.count() > 0 ? 0 : -1);
  }
  void SetInitialValue(const std::string& text) { ReplaceItems(DesignLines(text)); }
  void SetListIndex(int index) {
    if (index >= -1 && index < ListCount()) combo.setCurrentIndex(index);
  }
  void AddRow(const std::string& text) { InsertRow(ListCount(), text); }
  void AddRows(const std::vector<std::string>& texts) {
    if (texts.empty()) return;
    QStringList items;
    for (const std::string& text : texts) items << QString::fromStdString(text);
    const int at = ListCount();
    choice.Insert(at, [&] { combo.insertItems(at, items); });
  }
  void InsertRow(int i, const std::string& text) {
    i = std::clamp(i, 0, ListCount());
    choice.Insert(i, [&] { combo.insertItem(i, QString::fromStdString(text)); });
  }
  void RemoveRow(int i) {
    if (i < 0 || i >= ListCount()) return;
    choice.Remove(i, [&] { combo.removeItem(i); });
  }
  void DeleteAllRows() {
    choice.Clear([&] { combo.clear(); });
  }
  std::function<void()> Snapshot() {
    std::vector<std::string> items;
    for (int i = 0; i < ListCount(); ++i) items.push_back(List(i));
    return [this, items, index = ListIndex()] {
      bool same = int(items.size()) == ListCount();
      for (int i = 0; same && i < ListCount(); ++i) same = List(i) == items[std::size_t(i)];
      if (!same) ReplaceItems(items);
      if (ListIndex() != index) SetListIndex(index);
    };
  }

  ChoiceIndex choice;  // before the combo box, which may still report its index while it goes
  QComboBox combo;
};

// What an accessibility client reads of a combo box: the text it shows and the items of its drop-down.
struct ReadCombo {
  std::string value;
  std::vector<std::string> items;
  bool operator==(const ReadCombo&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ReadCombo& read) {
  out << '[' << read.value << ']';
  for (const std::string& item : read.items) out << ' ' << item << '|';
  return out;
}

// Read as a client that has just come (a listening client's cache is told of each change, which no test client is).
ReadCombo ReadAccessibly(QComboBox& combo) {
  for (QObject* object : {static_cast<QObject*>(&combo), static_cast<QObject*>(combo.view())})
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(object)));
  ReadCombo read;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&combo);
  if (!iface) return {"<none>", {}};
  read.value = iface->text(QAccessible::Value).toStdString();
  // The drop-down's list, somewhere below the combo box.
  std::function<QAccessibleTableInterface*(QAccessibleInterface*, int)> find = [&](QAccessibleInterface* at,
                                                                                 int depth) {
    if (QAccessibleTableInterface* table = at->tableInterface()) return table;
    for (int k = 0; depth > 0 && k < at->childCount(); ++k)
      if (QAccessibleInterface* child = at->child(k))
        if (QAccessibleTableInterface* table = find(child, depth - 1)) return table;
    return static_cast<QAccessibleTableInterface*>(nullptr);
  };
  QAccessibleTableInterface* list = find(iface, 3);
  if (!list) return {read.value, {"<no list>"}};
  for (int r = 0; r < list->rowCount(); ++r) {
    QAccessibleInterface* cell = list->cellAt(r, 0);
    read.items.push_back(cell ? cell->text(QAccessible::Name).toStdString() : "<none>");
  }
  return read;
}
}  // namespace

// A popup driven through a seeded random run of every operation holds, after each step, what a plain combo box
// driven the old way holds: the items as the popup reads them and as its combo box shows them, the chosen item, and
// the Change events with their index and text; past half way the drop-down is made, as a first click makes it, and
// now and then an accessibility client reads both. The texts include bytes that are no UTF-8, byte order marks in
// front, characters that are none, and line breaks for the design text; up to a few hundred items, emptied now and
// then.
TEST_F(PopupMenuTest, ARandomRunOfEveryOperationMatchesAComboBoxDrivenItemByItem) {
  Popups* w = Popups::ImplicitInstance();
  w->Show();
  PopupMenu& popup = *w->Route;
  auto* shown = qobject_cast<QComboBox*>(popup.Widget());
  ASSERT_NE(shown, nullptr);
  std::vector<std::string> fired, expected;
  ComboPopup reference(expected);
  reference.SetInitialValue(kDesign);
  reference.SetListIndex(1);
  expected.clear();
  popup.Change = [&] { fired.push_back(std::to_string(popup.ListIndex()) + ":" + popup.Text()); };

  std::mt19937 random(20261216);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const std::vector<std::string> pieces = {
      "1", "12", "回目", "\xF0\x9F\x92\x8A", "月", "", " ", "経　　口", "a\tb",
      "\xC3",                      // a lead byte alone
      "\xEF\xBB\xBF",              // a byte order mark: dropped in front
      "\xEF\xBF\xBF",              // U+FFFF, no character
      "\xED\xA0\x80",              // a surrogate, no UTF-8
      "\xC0\x80",                  // an overlong zero
      std::string(1, '\0')};
  const auto text = [&] {
    std::string made;
    for (int n = between(0, 3); n > 0; --n) made += pieces[std::size_t(between(0, int(pieces.size()) - 1))];
    return made;
  };
  const auto texts = [&](int count) {
    std::vector<std::string> made(static_cast<std::size_t>(count));
    for (std::string& each : made) each = text();
    return made;
  };
  const std::vector<std::string> breaks = {"\r", "\n", "\r\n"};
  std::function<void()> keptPopup, keptReference;

  enum Kind { AddOne, AddMany, Insert, Remove, DeleteAll, Select, Design, Choose, Keep, PutBack };
  std::discrete_distribution<int> growing({8, 6, 8, 10, 1, 14, 2, 6, 2, 3});
  std::discrete_distribution<int> shrinking({0, 0, 0, 10, 1, 2, 1, 2, 1, 1});
  int largest = 0, emptied = 0, designed = 0;
  for (int step = 0; step < 1500; ++step) {
    std::string did;
    const int count = reference.ListCount();
    switch (Kind(count > 300 ? shrinking(random) : growing(random))) {
      case AddOne: {
        const std::string item = text();
        did = "AddRow";
        popup.AddRow(item);
        reference.AddRow(item);
        break;
      }
      case AddMany: {
        const int size = between(0, 2) == 0 ? between(0, 2) : between(0, 2) == 0 ? 255 : between(3, 40);
        const std::vector<std::string> items = texts(size);
        did = "AddRows " + std::to_string(size);
        popup.AddRows(items);
        reference.AddRows(items);
        break;
      }
      case Insert: {
        const int at = between(-2, count + 2);
        const std::string item = text();
        did = "InsertRow " + std::to_string(at);
        popup.InsertRow(at, item);
        reference.InsertRow(at, item);
        break;
      }
      case Remove: {
        const int at = between(-2, count + 1);
        did = "RemoveRow " + std::to_string(at);
        popup.RemoveRow(at);
        reference.RemoveRow(at);
        break;
      }
      case DeleteAll:
        did = "DeleteAllRows";
        popup.DeleteAllRows();
        reference.DeleteAllRows();
        ++emptied;
        break;
      case Select: {
        const int index = between(0, 4) == 0 ? between(-3, count + 2) : between(-1, count - 1);
        did = "SetListIndex " + std::to_string(index);
        popup.SetListIndex(index);
        reference.SetListIndex(index);
        break;
      }
      case Design: {
        std::string design;
        for (int n = between(0, 1) ? between(0, 3) : between(0, 60); n > 0; --n)
          design += text() + breaks[std::size_t(between(0, 2))];
        if (between(0, 1)) design += text();
        did = "SetInitialValue";
        popup.SetInitialValue(design);
        reference.SetInitialValue(design);
        ++designed;
        break;
      }
      case Choose: {
        // The person's choice in the widget itself.
        if (count == 0) continue;
        const int index = between(0, count - 1);
        did = "chosen " + std::to_string(index);
        shown->setCurrentIndex(index);
        reference.combo.setCurrentIndex(index);
        break;
      }
      case Keep:
        did = "Snapshot";
        keptPopup = popup.Snapshot();
        keptReference = reference.Snapshot();
        break;
      case PutBack:
        if (!keptPopup) continue;
        did = "put back";
        keptPopup();
        keptReference();
        break;
    }

    SCOPED_TRACE("step " + std::to_string(step) + ": " + did);
    largest = std::max(largest, reference.ListCount());
    ASSERT_EQ(reference.ListIndex(), reference.combo.currentIndex());
    ASSERT_EQ(popup.ListCount(), reference.ListCount());
    ASSERT_EQ(shown->count(), reference.ListCount());
    const QAbstractItemModel& model = *shown->model();
    const QAbstractItemModel& standard = *reference.combo.model();
    for (int i = 0; i < reference.ListCount(); ++i) {
      ASSERT_EQ(popup.List(i), reference.List(i)) << i;
      const QModelIndex item = model.index(i, 0), built = standard.index(i, 0);
      ASSERT_EQ(item.data(Qt::DisplayRole).toString(), built.data(Qt::DisplayRole).toString()) << i;
      ASSERT_EQ(item.data(Qt::EditRole).toString(), built.data(Qt::EditRole).toString()) << i;
      ASSERT_EQ(item.flags() & (Qt::ItemIsSelectable | Qt::ItemIsEnabled), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    ASSERT_EQ(popup.List(-1), "");
    ASSERT_EQ(popup.List(reference.ListCount()), "");
    ASSERT_EQ(popup.ListIndex(), reference.combo.currentIndex());
    ASSERT_EQ(shown->currentIndex(), reference.combo.currentIndex());
    ASSERT_EQ(shown->currentText(), reference.combo.currentText());
    ASSERT_EQ(popup.Text(), reference.Text());
    ASSERT_EQ(fired, expected);
    if (step >= 750 && step % 25 == 0) {
      const ReadCombo read = ReadAccessibly(*shown);
      ASSERT_EQ(read, ReadAccessibly(reference.combo));
      ASSERT_EQ(read.value, popup.Text());
      ASSERT_EQ(int(read.items.size()), popup.ListCount());
    }
  }
  EXPECT_GT(largest, 250);
  EXPECT_GT(emptied, 5);
  EXPECT_GT(designed, 20);
  EXPECT_GT(expected.size(), 100u);
}

// Each operation tells the combo box once, whatever the number of items it touches: items put in together are one
// insertion, the design's items (also put back as built) one reset, and a popup put back as it holds changes nothing.
TEST_F(PopupMenuTest, EachOperationTellsTheComboBoxOnceWhateverTheItemsItTouches) {
  Popups* w = Popups::ImplicitInstance();
  PopupMenu& popup = *w->Route;
  const QAbstractItemModel* model = qobject_cast<QComboBox*>(popup.Widget())->model();
  ModelSignals told(model);

  std::vector<std::string> doses;
  for (int dose = 1; dose <= 255; ++dose) doses.push_back(std::to_string(dose) + "回目");
  const std::function<void()> built = popup.Snapshot();
  using Told = std::map<std::string, int>;
  const std::vector<std::tuple<std::string, std::function<void()>, Told>> calls = {
      {"AddRows", [&] { popup.AddRows(doses); }, {{"rowsInserted", 1}}},
      {"AddRows none", [&] { popup.AddRows({}); }, {}},
      {"AddRow", [&] { popup.AddRow("初期濃度"); }, {{"rowsInserted", 1}}},
      {"InsertRow", [&] { popup.InsertRow(17, "挿入"); }, {{"rowsInserted", 1}}},
      {"SetListIndex", [&] { popup.SetListIndex(200); }, {}},
      {"RemoveRow", [&] { popup.RemoveRow(3); }, {{"rowsRemoved", 1}}},
      {"put back as built", built, {{"modelReset", 1}}},
      {"put back as it holds", built, {}},
      {"DeleteAllRows", [&] { popup.DeleteAllRows(); }, {{"rowsRemoved", 1}}},
      {"SetInitialValue", [&] { popup.SetInitialValue("1\r2\r3\r4\r5\r6\r7\r8"); }, {{"modelReset", 1}}},
  };
  w->Show();
  for (const auto& [name, call, expected] : calls) {
    told.Take();
    call();
    EXPECT_EQ(told.Take(), expected) << name;
  }
  EXPECT_EQ(popup.ListCount(), 8);
  EXPECT_EQ(popup.Text(), "1");
}

// The drop-down shows the items as a combo box with its own item model shows them, the chosen one marked.
TEST_F(PopupMenuTest, TheDropDownShowsTheItemsAsTheComboBoxsOwnModelShowsThem) {
  Popups* w = Popups::ImplicitInstance();
  w->Show();
  PopupMenu& popup = *w->Route;
  auto* shown = qobject_cast<QComboBox*>(popup.Widget());
  std::vector<std::string> fired;
  ComboPopup reference(fired);
  reference.combo.setFont(shown->font());
  reference.combo.resize(shown->size());
  reference.combo.show();
  const std::vector<std::string> items = {"1回目", "経　　口", "", "点滴静注 2", "Vd"};
  popup.DeleteAllRows();
  popup.AddRows(items);
  popup.SetListIndex(3);
  reference.AddRows(items);
  reference.SetListIndex(3);
  for (QComboBox* combo : {shown, &reference.combo}) combo->showPopup();
  const auto drawn = [](QComboBox& combo) { return combo.view()->viewport()->grab().toImage(); };
  const QImage image = drawn(*shown);
  EXPECT_EQ(image.size(), drawn(reference.combo).size());
  EXPECT_EQ(image, drawn(reference.combo));
  EXPECT_GT(image.height(), 4 * shown->view()->sizeHintForRow(0));
  for (QComboBox* combo : {shown, &reference.combo}) combo->hidePopup();
}
