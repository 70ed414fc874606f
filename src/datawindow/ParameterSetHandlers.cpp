// The parameter-set lists of both models, their buttons, and the commit of the parameter page.
//
// Each model keeps its sets in three stores aligned by list row: the list's rows, the window's name array and the
// model's value array. Every row taken from a list is checked against the list's rows and the 64 slots before any
// store is touched. Edit and Delete act on the chosen set only, so they are disabled whenever no set is chosen.
#include <string>
#include <utility>
#include <vector>

#include "datawindow/DataWindow.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "model/ParameterCommit.h"
#include "shell/AlartWindow.h"
#include "shell/OkCancelWindow.h"
#include "ui/MsgBox.h"

using namespace ParameterCommit;

namespace {

// One model's page with its set list and stores, so that the twin handlers of the two pages share one body.
template <class V>
struct SetPage {
  EditField* name;
  Listbox* list;
  PushButton* edit;
  PushButton* kill;
  PushButton* append;
  Names& names;
  FixedArray<V, 0, 63>& values;
  // The value fields in the order in which a set fills them and the page is stored.
  std::vector<std::pair<std::string V::*, EditField*>> fields;
  void (DataWindow::*clear)();

  V PageValues() const {
    V set;
    for (const auto& [value, field] : fields) set.*value = field->Text();
    return set;
  }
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
    names(row) = name->Text();
    values(row) = PageValues();
    list->SetCell(row, 0, names(row));
  }
};

SetPage<Parameter> OneCompartmentPage(DataWindow& w) {
  return {w.SetNameField1, w.ParameterList1, w.PKSet1EditButton, w.PKSet1KillButton, w.PKSet1AppendButton,
          w.SetName, DMdl::Prm,
          {{&Parameter::BW, w.BodyWeight1},
           {&Parameter::Ka, w.Kabsorb1},
           {&Parameter::CL, w.Clearance1},
           {&Parameter::Vdst, w.VolDistr1},
           {&Parameter::Ke, w.Keliminate1},
           {&Parameter::BA, w.BioAvail1},
           {&Parameter::Thlf, w.HalfLife1}},
          &DataWindow::DataClear};
}

SetPage<Parameter2> TwoCompartmentPage(DataWindow& w) {
  return {w.SetNameField2, w.ParameterList2, w.PKSet2EditButton, w.PKSet2KillButton, w.PKSet2AppendButton,
          w.SetName2, DMdl::Prm2,
          {{&Parameter2::BW2, w.BodyWeight2},
           {&Parameter2::CL2, w.Clearance2},
           {&Parameter2::VolD2, w.VolDistr2},
           {&Parameter2::K12, w.Rc12},
           {&Parameter2::K21, w.Rc21},
           {&Parameter2::K10, w.Rc10},
           {&Parameter2::alpha, w.alpha},
           {&Parameter2::beta, w.beta},
           {&Parameter2::Ka2, w.Kabsorb2},
           {&Parameter2::BA2, w.BioAvail2}},
          &DataWindow::DataClear2};
}

// Writing each field runs its change handling, so the page recomputes as if the user had typed the set.
template <class V>
void ChooseSet(DataWindow& w, const SetPage<V>& page) {
  const int row = page.ChosenRow();
  if (row < 0) {
    page.edit->SetEnabled(false);
    page.kill->SetEnabled(false);
    return;
  }
  const std::string name = page.names(row);
  const V set = page.values(row);
  page.name->SetText(name);
  for (const auto& [value, field] : page.fields) field->SetText(set.*value);
  page.append->SetEnabled(false);
  page.edit->SetEnabled(true);
  page.kill->SetEnabled(true);
  w.PkPrmSetEndBtn->SetEnabled(true);
}

template <class V>
void EditSet(const SetPage<V>& page) {
  const int row = page.ChosenRow();
  if (row < 0) return;
  if (!OkCancelWindow::Ask("パラメータセットの既定値を書き換えますが、よろしいですか？")) return;
  page.Store(row);
}

template <class V>
void DeleteSet(DataWindow& w, const SetPage<V>& page) {
  const int row = page.ChosenRow();
  if (row < 0) return;
  if (!OkCancelWindow::Ask("既定のパラメータセットから削除しますが、よろしいですか？")) return;
  if (!RemoveSet(page.names, page.values, page.list->ListCount(), row)) return;
  page.list->RemoveRow(row);  // leaves no set chosen: Edit and Delete follow
  (w.*page.clear)();
}

// The page's fields the model cannot take: the message, with the focus in the field to correct.
template <class V>
std::optional<std::string> PageRefusal(const SetPage<V>& page) {
  const auto refusal = RefuseForModel(page.PageValues());
  if (!refusal) return std::nullopt;
  if (EditField* field = page.FieldOf(refusal->field)) field->SetFocus();
  return refusal->message;
}

template <class V>
void AppendSet(DataWindow& w, const SetPage<V>& page) {
  std::string message;
  // The entry checks with the list's own capacity (the other model's list does not count).
  if (w.errCheck(message, 3, true)) {
    MsgBox(message);
    return;
  }
  if (const auto refused = PageRefusal(page)) {
    MsgBox(*refused);
    return;
  }
  page.list->AddRow("");
  page.Store(page.list->ListCount() - 1);
}

}  // namespace

void DataWindow::ParameterList1_Change() { ChooseSet(*this, OneCompartmentPage(*this)); }
void DataWindow::ParameterList2_Change() { ChooseSet(*this, TwoCompartmentPage(*this)); }
void DataWindow::PKSet1EditButton_Action() { EditSet(OneCompartmentPage(*this)); }
void DataWindow::PKSet2EditButton_Action() { EditSet(TwoCompartmentPage(*this)); }
void DataWindow::PKSet1KillButton_Action() { DeleteSet(*this, OneCompartmentPage(*this)); }
void DataWindow::PKSet2KillButton_Action() { DeleteSet(*this, TwoCompartmentPage(*this)); }
void DataWindow::PKSet1AppendButton_Action() { AppendSet(*this, OneCompartmentPage(*this)); }
void DataWindow::PKSet2AppendButton_Action() { AppendSet(*this, TwoCompartmentPage(*this)); }

// The shown page becomes the model's parameters. A page the model cannot take changes nothing. The file is
// rewritten with both models' stored sets (the page itself is stored only by Edit and Append); a file that cannot
// be written, or that was read damaged and the user would not have replaced, keeps its old content, while the
// commit to the model stands and the sets stay in memory for the next commit.
void DataWindow::PkPrmSetEndBtn_Action() {
  std::string message;
  if (errCheck(message, 3)) {
    AlartWindow::Warn(message);
    return;
  }
  const bool oneCompartment = PkPanel->Value() == 0;
  if (oneCompartment) {
    const SetPage<Parameter> page = OneCompartmentPage(*this);
    if (const auto refused = PageRefusal(page)) {
      AlartWindow::Warn(*refused);
      return;
    }
    CommitToModel(page.PageValues());
  } else {
    const SetPage<Parameter2> page = TwoCompartmentPage(*this);
    if (const auto refused = PageRefusal(page)) {
      AlartWindow::Warn(*refused);
      return;
    }
    CommitToModel(page.PageValues());
  }
  PKFileWrite();
  DMdl::PKSetFlag = true;
  DMdl::CompMdl = oneCompartment ? 0 : 1;
  PkPrmSetEndBtn->SetEnabled(false);
  // An open parameter scan starts over from what was just committed; no graph window is built for it.
  if (GraphWindow* graph = GraphWindow::Existing()) graph->SeedParameterScan();
}
