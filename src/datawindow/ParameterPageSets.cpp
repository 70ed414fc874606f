// The parameter page's stored-set lists, one per model: choosing a set fills the page with it; Append, Edit
// (修正) and Delete (削除) change a list and its store together with the parameter-set file, which the page's keeper
// reads and writes.
//
// Each model keeps its sets in two stores aligned by list row: the list's rows and the page's slots, each a set's
// name with its values. Every row taken from a list is checked against the list's rows and the 64 slots before any
// store is touched. Edit and Delete act on the chosen set only, so they are disabled whenever no set is chosen.
// Append, Edit and Delete write the parameter-set file at once and change a list only when the file took the
// change, so the lists always hold what the file holds; a file that holds other sets than the lists read (another
// file named in the preferences, another copy of the program) is read again first, and the change made to its
// sets. No name that shows nothing, no name or value longer than a line the file's reader takes, and no value the
// model could not take, enters a set.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "datawindow/FieldChecks.h"
#include "datawindow/ParameterPage.h"
#include "dialogs/OkCancelWindow.h"
#include "model/ParameterCommit.h"
#include "model/ParameterFields.h"
#include "model/ParameterSetFile.h"
#include "ui/dialogs/MsgBox.h"

namespace {

// One model's page with its set list and store, so that the twin handlers of the two pages share one body.
template <class V>
struct SetPage {
  using Named = std::conditional_t<std::is_same_v<V, Parameter>, NamedParameter, NamedParameter2>;

  EditField* name;
  Listbox* list;
  PushButton* edit;
  PushButton* kill;
  PushButton* append;
  ParameterSetSlots<Named>& sets;
  // The value fields in fill order.
  std::vector<std::pair<std::string V::*, EditField*>> fields;
  void (ParameterPage::*clear)();
  // The model's sets in the file.
  std::vector<Named> ParameterSets::*stored;
  // The set the page last took from the list, as choosing it left the page.
  std::optional<ParameterCommit::ChosenSet<Named, V>>& chosen;
  const ParameterPage& owner;

  V PageValues() const { return owner.PageValues<V>(); }
  EditField* FieldOf(std::string V::*value) const {
    for (const auto& [v, field] : fields)
      if (v == value) return field;
    return nullptr;
  }
  // The chosen set's row, or -1 when the list's selection names no set.
  int ChosenRow() const {
    const int row = list->ListIndex();
    return IsSetRow(row, list->ListCount()) ? row : -1;
  }
  void Store(int row) const {
    sets(row) = {name->Text(), PageValues()};
    list->SetCell(row, 0, sets(row).Name);
  }
};

SetPage<Parameter> OneCompartmentPage(ParameterPage& w) {
  return {.name = w.SetNameField1,
          .list = w.ParameterList1,
          .edit = w.PKSet1EditButton,
          .kill = w.PKSet1KillButton,
          .append = w.PKSet1AppendButton,
          .sets = w.OneCompartmentSets,
          .fields = w.FieldsInFillOrder<Parameter>(),
          .clear = &ParameterPage::DataClear,
          .stored = &ParameterSets::OneCompartment,
          .chosen = w.ChosenOne,
          .owner = w};
}

SetPage<Parameter2> TwoCompartmentPage(ParameterPage& w) {
  return {.name = w.SetNameField2,
          .list = w.ParameterList2,
          .edit = w.PKSet2EditButton,
          .kill = w.PKSet2KillButton,
          .append = w.PKSet2AppendButton,
          .sets = w.TwoCompartmentSets,
          .fields = w.FieldsInFillOrder<Parameter2>(),
          .clear = &ParameterPage::DataClear2,
          .stored = &ParameterSets::TwoCompartment,
          .chosen = w.ChosenTwo,
          .owner = w};
}

// Writing each field runs its change handling, so the page recomputes as if the user had typed the set.
template <class V>
void ChooseSet(ParameterPage& w, const SetPage<V>& page) {
  const int row = page.ChosenRow();
  if (row < 0) {
    page.edit->SetEnabled(false);
    page.kill->SetEnabled(false);
    return;
  }
  const std::string name = page.sets(row).Name;
  const V set = page.sets(row).Values;
  page.name->SetText(name);
  for (const auto& [value, field] : page.fields) field->SetText(set.*value);
  page.chosen = {page.sets(row), page.PageValues()};
  page.append->SetEnabled(false);
  page.edit->SetEnabled(true);
  page.kill->SetEnabled(true);
  w.PkPrmSetEndBtn->SetEnabled(true);
}

// The page's name or first value longer than a line of the parameter-set file, which the file could not give back.
template <class V>
std::optional<::Refusal> TooLongRefusal(const SetPage<V>& page) {
  if (page.name->Text().size() > kMaxParameterLineBytes) return ::Refusal{"セット名が長すぎます。", page.name};
  for (const auto& f : FieldsOf<V>()) {
    EditField* const field = page.FieldOf(f.text);
    if (field->Text().size() > kMaxParameterLineBytes)
      return ::Refusal{std::string(f.label) + "の値が長すぎます。", field};
  }
  return std::nullopt;
}

// The file takes the model's sets as `change` leaves them, or the change is not made: the lists hold what the file
// holds, so that no set is lost when the window closes, and none deleted comes back with the next one. The change
// is made to the file as it is now: when it holds sets the lists did not read, the lists take them first, so that no
// write replaces a set the lists never held. `change` runs under the file's lock, so it reads no control: what it
// stores is read from the page before. `stored` makes the change to the lists once the file holds it. A change that
// cannot be made to the file's sets (`change` returns false) is the caller's to tell; a failed write, or a damaged
// file that the user would not have replaced, has been told of; either changes nothing.
template <class V, class Change, class Stored>
void FileTakes(ParameterPage& w, const SetPage<V>& page, Change change, Stored stored) {
  w.WriteSets([&](ParameterSets& sets) { return change(sets.*page.stored); }, stored);
}

// FileTakes for a change of the chosen set `set`, which another writer may have changed or removed in the file
// since: then nothing is written and the page says so, once (NotMade).
template <class V, class Change, class Stored>
void FileTakesChosen(ParameterPage& w, const SetPage<V>& page, const typename SetPage<V>::Named& set,
                     ParameterSetFileKeeper::NotMade notMade, Change change, Stored stored) {
  w.WriteChosenSet(set, notMade, [&](ParameterSets& sets) { return change(sets.*page.stored); }, stored);
}

// The row of `sets` that holds `chosen`, the set of row `row` when the user chose it: that row while it still holds
// it (always, unless the lists took the file again since), else the first that does; -1 when none does.
template <class Named>
int RowNow(const std::vector<Named>& sets, const Named& chosen, int row) {
  if (std::size_t(row) < sets.size() && sets[std::size_t(row)] == chosen) return row;
  const auto found = std::find(sets.begin(), sets.end(), chosen);
  return found != sets.end() ? int(found - sets.begin()) : -1;
}

// The name of the set chosen; none when none is.
std::string ChosenName(const ParameterSetFileKeeper::ChosenSet& chosen) {
  if (const auto* one = std::get_if<NamedParameter>(&chosen)) return one->Name;
  if (const auto* two = std::get_if<NamedParameter2>(&chosen)) return two->Name;
  return {};
}

template <class V>
void EditSet(ParameterPage& w, const SetPage<V>& page) {
  const int chosen = page.ChosenRow();
  if (chosen < 0) return;
  if (const auto refusal = ParameterPage::NameRefusal(page.name, true)) return Tell(*refusal);
  if (const auto refusal = TooLongRefusal(page)) return Tell(*refusal);
  // The file's reader passes over a set whose values are no numbers: Edit stores none the model could not take.
  if (const auto refusal = w.ModelRefusal<V>()) return Tell(*refusal);
  if (!OkCancelWindow::Ask("パラメータセットの既定値を書き換えますが、よろしいですか？")) return;
  const auto set = page.sets(chosen);
  const typename SetPage<V>::Named edited{page.name->Text(), page.PageValues()};
  int row = -1;
  FileTakesChosen(
      w, page, set, ParameterSetFileKeeper::NotMade::Correction,
      [&](auto& sets) {
        row = RowNow(sets, set, chosen);
        if (row >= 0) sets[std::size_t(row)] = edited;
        return row >= 0;
      },
      [&] {
        page.Store(row);
        // Chosen as before the lists took the file again; the page already shows the set.
        page.list->SetListIndex(row);
      });
}

template <class V>
void DeleteSet(ParameterPage& w, const SetPage<V>& page) {
  const int chosen = page.ChosenRow();
  if (chosen < 0) return;
  if (!OkCancelWindow::Ask("既定のパラメータセットから削除しますが、よろしいですか？")) return;
  const auto set = page.sets(chosen);
  int row = -1;
  FileTakesChosen(
      w, page, set, ParameterSetFileKeeper::NotMade::Deletion,
      [&](auto& sets) {
        row = RowNow(sets, set, chosen);
        if (row >= 0) sets.erase(sets.begin() + row);
        return row >= 0;
      },
      [&] {
        if (!RemoveSet(page.sets, page.list->ListCount(), row)) return;
        page.list->RemoveRow(row);  // leaves no set chosen: Edit and Delete follow
        (w.*page.clear)();
      });
}

template <class V>
void AppendSet(ParameterPage& w, const SetPage<V>& page) {
  // The entry checks with the list's own capacity (the other model's list does not count).
  if (const auto refusal = w.Check(true)) return Tell(*refusal);
  if (const auto refusal = w.ModelRefusal<V>()) return Tell(*refusal);
  const typename SetPage<V>::Named appended{page.name->Text(), page.PageValues()};
  bool full = false;
  FileTakes(
      w, page,
      [&](auto& sets) {
        // The file, read again, may hold more sets than the list did when the entry check counted them.
        full = sets.size() >= std::size_t(ParameterSets::kMaxSets);
        if (!full) sets.push_back(appended);
        return !full;
      },
      [&] {
        page.list->AddRow("");
        page.Store(page.list->ListCount() - 1);
      });
  if (full) MsgBox("これ以上パラメータセットを追加できません");
}

// The page's chosen set, once the lists took the file's sets, chosen again where the file holds it: at the row that
// holds it as it was chosen, else at the first row of its name, which the page then shows as choosing it would;
// either way the name and the values the user typed over the set as chosen stay as typed (a field the page's mode
// computes is computed again from them). A set the file no longer holds under its name stays the page's chosen
// set, the page as it was, so that a commit of it is not headed by a name no stored set holds. Whether the page
// keeps values the user typed.
template <class V>
bool KeepChosen(ParameterPage& w, const SetPage<V>& page) {
  if (!page.chosen) return false;
  const auto before = *page.chosen;
  const std::string typedName = page.name->Text();
  const V typed = page.PageValues();
  const auto typedOver = [&](std::string V::*value, const EditField* field) {
    return typed.*value != before.shown.*value && !field->ReadOnly();
  };
  bool typedKept = typedName != before.set.Name;
  for (const auto& [value, field] : page.fields) typedKept = typedKept || typedOver(value, field);
  const std::vector<typename SetPage<V>::Named> sets = w.StoredSets().*page.stored;
  auto found = std::find(sets.begin(), sets.end(), before.set);
  if (found == sets.end())
    found = std::find_if(sets.begin(), sets.end(), [&](const auto& set) { return set.Name == before.set.Name; });
  if (found == sets.end()) return typedKept;
  page.list->SetListIndex(int(found - sets.begin()));
  if (typedName != page.name->Text()) page.name->SetText(typedName);
  for (const auto& [value, field] : page.fields)
    if (typedOver(value, field)) field->SetText(typed.*value);
  return typedKept;
}

template <class V>
void CommitPage(const ParameterPage& w, const SetPage<V>& page, bool fileUnread) {
  const std::string name = page.name->Text();
  const V values = page.PageValues();
  const auto sets = w.StoredSets().*page.stored;
  const bool stored = (page.chosen && page.chosen->set.Name == name) ||
                      std::any_of(sets.begin(), sets.end(), [&](const auto& set) { return set.Name == name; });
  ParameterCommit::CommitToModel(values, name,
                                 fileUnread ? stored : ParameterCommit::TypedOver(values, name, sets, page.chosen));
}

}  // namespace

void ParameterPage::CommitShownPage(bool fileUnread) {
  if (ShownModel() == 0) return CommitPage(*this, OneCompartmentPage(*this), fileUnread);
  CommitPage(*this, TwoCompartmentPage(*this), fileUnread);
}

ParameterSetFileKeeper::CommitWrite ParameterPage::WriteChosenSet(const ParameterSetFileKeeper::ChosenSet& chosen,
                                                                   ParameterSetFileKeeper::NotMade notMade,
                                                                   const ParameterSetFileKeeper::Change& change,
                                                                   const std::function<void()>& written) {
  bool typedKept = false;
  const ParameterSetFileKeeper::Lists lists{StoredSets(), [&](const ParameterSets& sets) {
                                              ReplaceSets(sets);
                                              const bool keptOne = KeepChosen(*this, OneCompartmentPage(*this));
                                              const bool keptTwo = KeepChosen(*this, TwoCompartmentPage(*this));
                                              typedKept = ShownModel() == 0 ? keptOne : keptTwo;
                                            }};
  const ParameterSetFileKeeper::CommitWrite write = notMade == ParameterSetFileKeeper::NotMade::Commit
                                                        ? SetFile.WriteForCommit(lists, chosen)
                                                        : SetFile.WriteChosenChange(lists, chosen, change, written);
  if (write.chosen != ParameterSetFileKeeper::ChosenInFile::Unchanged)
    MsgBox(ParameterSetFileKeeper::ChosenSetNotCommitted(write, ChosenName(chosen), typedKept, notMade));
  return write;
}

ParameterSetFileKeeper::CommitWrite ParameterPage::WriteSetsForCommit() {
  const bool one = ShownModel() == 0;
  ParameterSetFileKeeper::ChosenSet chosen;
  if (one && ChosenOne) chosen = ChosenOne->set;
  if (!one && ChosenTwo) chosen = ChosenTwo->set;
  return WriteChosenSet(chosen, ParameterSetFileKeeper::NotMade::Commit);
}

void ParameterPage::ParameterList1_Change() { ChooseSet(*this, OneCompartmentPage(*this)); }
void ParameterPage::ParameterList2_Change() { ChooseSet(*this, TwoCompartmentPage(*this)); }
void ParameterPage::PKSet1EditButton_Action() { EditSet(*this, OneCompartmentPage(*this)); }
void ParameterPage::PKSet2EditButton_Action() { EditSet(*this, TwoCompartmentPage(*this)); }
void ParameterPage::PKSet1KillButton_Action() { DeleteSet(*this, OneCompartmentPage(*this)); }
void ParameterPage::PKSet2KillButton_Action() { DeleteSet(*this, TwoCompartmentPage(*this)); }
void ParameterPage::PKSet1AppendButton_Action() { AppendSet(*this, OneCompartmentPage(*this)); }
void ParameterPage::PKSet2AppendButton_Action() { AppendSet(*this, TwoCompartmentPage(*this)); }

std::optional<::Refusal> ParameterPage::TooLong() {
  if (ShownModel() == 0) return TooLongRefusal(OneCompartmentPage(*this));
  return TooLongRefusal(TwoCompartmentPage(*this));
}

// ================================================================ the lists and the file

void ParameterPage::ShowSets(const ParameterSets& sets) {
  for (std::size_t i = 0; i < sets.OneCompartment.size(); ++i) {
    OneCompartmentSets(int(i)) = sets.OneCompartment[i];
    ParameterList1->AddRow(sets.OneCompartment[i].Name);
  }
  for (std::size_t i = 0; i < sets.TwoCompartment.size(); ++i) {
    TwoCompartmentSets(int(i)) = sets.TwoCompartment[i];
    ParameterList2->AddRow(sets.TwoCompartment[i].Name);
  }
}

void ParameterPage::ReplaceSets(const ParameterSets& sets) {
  // Emptying a list leaves no set chosen: Edit and Delete follow.
  ParameterList1->DeleteAllRows();
  ParameterList2->DeleteAllRows();
  OneCompartmentSets.Renew();
  TwoCompartmentSets.Renew();
  ShowSets(sets);
}

ParameterSetFileKeeper::WriteResult ParameterPage::WriteSets(const ParameterSetFileKeeper::Change& change,
                                                             const std::function<void()>& written) {
  return SetFile.WriteFile({StoredSets(), [this](const ParameterSets& sets) { ReplaceSets(sets); }}, change, written);
}

ParameterSets ParameterPage::StoredSets() const {
  ParameterSets sets;
  const int count = std::min(ParameterList1->ListCount(), ParameterSets::kMaxSets);
  for (int i = 0; i < count; ++i) sets.OneCompartment.push_back(OneCompartmentSets(i));
  const int count2 = std::min(ParameterList2->ListCount(), ParameterSets::kMaxSets);
  for (int i = 0; i < count2; ++i) sets.TwoCompartment.push_back(TwoCompartmentSets(i));
  return sets;
}

