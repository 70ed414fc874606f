#pragma once
// The data window's page 3, the pharmacokinetic parameters of both models and their set lists, kept in the
// parameter-set file through the page's keeper of it. Its members are defined in ParameterPage.cpp, and those of the
// set lists and the file in ParameterPageSets.cpp.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "datawindow/FieldChecks.h"
#include "datawindow/ParameterSetFileKeeper.h"
#include "model/FixedArray.h"
#include "model/ParameterCommit.h"
#include "model/ParameterFields.h"
#include "model/ParameterSetFile.h"
#include "model/Records.h"
#include "ui/controls/BevelButton.h"
#include "ui/controls/EditField.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/Listbox.h"
#include "ui/controls/PagePanel.h"
#include "ui/controls/PushButton.h"
#include "ui/controls/RadioButton.h"
#include "ui/controls/Separator.h"
#include "ui/controls/StaticText.h"

class ClearanceTabs;
class DesignRows;

class ParameterPage {
 public:
  // The clearance tabs sit on this page: their rows come amid the page's (the creation order is the keyboard order),
  // and the clearance buttons open them.
  // `committed` runs after each commit of a page to the model.
  ParameterPage(ClearanceTabs& clearance, std::function<void()> committed)
      : clearance_(&clearance), committed_(std::move(committed)) {}

  // ================================================================ state
  // Each model's stored sets, aligned by row with its list: the set's name and its values as the fields show them.
  ParameterSetSlots<NamedParameter> OneCompartmentSets;
  ParameterSetSlots<NamedParameter2> TwoCompartmentSets;
  // The parameter-set file behind both lists.
  ParameterSetFileKeeper SetFile;
  // The set each page last took from its list, with the page as choosing it left it; none once the page is emptied.
  // A commit under that set's name marks values typed over it, and a commit that finds the file changed shows the
  // file's set on the page instead.
  std::optional<ParameterCommit::ChosenSet<NamedParameter, Parameter>> ChosenOne;
  std::optional<ParameterCommit::ChosenSet<NamedParameter2, Parameter2>> ChosenTwo;
  // The values the recomputations last formed, unrounded (the fields show them with their patterns); the commit
  // reads the fields, never these.
  struct Values {
    double Clr = 0, VolD = 0, Kel = 0, Thalf = 0;
    double Clr2 = 0, VolD2 = 0, k10 = 0, k12 = 0, k21 = 0, alp = 0, bt = 0;
  };
  Values Recomputed;

  // ================================================================ controls
  // ---- directly on the page ----
  PagePanel* PkPanel = nullptr;
  BevelButton* OneCompButton = nullptr;
  BevelButton* TwoCompButton = nullptr;
  PushButton* PkPrmSetEndBtn = nullptr;

  // ---- PkPanel page 0, one-compartment parameters ----
  StaticText* StaticText6 = nullptr;
  StaticText* StaticText7 = nullptr;
  StaticText* StaticText12 = nullptr;
  StaticText* StaticText13 = nullptr;
  EditField* BodyWeight1 = nullptr;
  EditField* Kabsorb1 = nullptr;
  EditField* Clearance1 = nullptr;
  EditField* VolDistr1 = nullptr;
  EditField* Keliminate1 = nullptr;
  Separator* Separator3 = nullptr;
  StaticText* StaticText14 = nullptr;
  StaticText* StaticText15 = nullptr;
  StaticText* StaticText16 = nullptr;
  StaticText* StaticText17 = nullptr;
  StaticText* StaticText18 = nullptr;
  StaticText* StaticText19 = nullptr;
  EditField* BioAvail1 = nullptr;
  StaticText* StaticText20 = nullptr;
  StaticText* StaticText21 = nullptr;
  EditField* HalfLife1 = nullptr;
  StaticText* StaticText22 = nullptr;
  Separator* Separator5 = nullptr;
  PushButton* NewButton1 = nullptr;
  PushButton* PKSet1EditButton = nullptr;
  PushButton* PKSet1KillButton = nullptr;
  PushButton* PKSet1AppendButton = nullptr;
  EditField* SetNameField1 = nullptr;
  StaticText* StaticText23 = nullptr;
  BevelButton* CLSetButton1 = nullptr;
  RadioButton* ThRadioButton1 = nullptr;
  RadioButton* KdRadioButton1 = nullptr;
  Listbox* ParameterList1 = nullptr;
  StaticText* StaticText39 = nullptr;
  RadioButton* CLRadioButton1 = nullptr;

  // ---- PkPanel page 1, two-compartment parameters ----
  StaticText* StaticText24 = nullptr;
  StaticText* StaticText25 = nullptr;
  StaticText* StaticText26 = nullptr;
  EditField* BodyWeight2 = nullptr;
  EditField* Kabsorb2 = nullptr;
  EditField* Clearance2 = nullptr;
  EditField* VolDistr2 = nullptr;
  EditField* Rc21 = nullptr;
  StaticText* StaticText28 = nullptr;
  StaticText* StaticText29 = nullptr;
  StaticText* StaticText30 = nullptr;
  StaticText* StaticText31 = nullptr;
  StaticText* StaticText32 = nullptr;
  StaticText* StaticText33 = nullptr;
  EditField* BioAvail2 = nullptr;
  StaticText* StaticText34 = nullptr;
  EditField* Rc12 = nullptr;
  StaticText* StaticText36 = nullptr;
  PushButton* NewButton2 = nullptr;
  EditField* SetNameField2 = nullptr;
  StaticText* StaticText37 = nullptr;
  Listbox* ParameterList2 = nullptr;
  StaticText* StaticText38 = nullptr;
  StaticText* StaticText41 = nullptr;
  EditField* Rc10 = nullptr;
  EditField* alpha = nullptr;
  EditField* beta = nullptr;
  StaticText* StaticText44 = nullptr;
  StaticText* StaticText45 = nullptr;
  StaticText* StaticText46 = nullptr;
  Separator* Separator7 = nullptr;
  Separator* Separator8 = nullptr;
  RadioButton* KRadioButton = nullptr;
  RadioButton* ERadioButton = nullptr;
  GroupBox* GroupBox3 = nullptr;
  StaticText* StaticText42 = nullptr;
  StaticText* StaticText43 = nullptr;
  GroupBox* GroupBox4 = nullptr;
  StaticText* StaticText35 = nullptr;
  StaticText* StaticText27 = nullptr;
  BevelButton* CLSetButton2 = nullptr;
  PushButton* PKSet2EditButton = nullptr;
  PushButton* PKSet2KillButton = nullptr;
  PushButton* PKSet2AppendButton = nullptr;

  // The model whose page PkPanel shows (0 one-compartment, 1 two-compartment): the one the set buttons, the commit
  // and the clearance tabs serve. What is drawn is the committed set's model, which only a commit changes.
  int ShownModel() const;

  // ================================================================ the page's steps
  // The page's rows in creation (and keyboard) order, the clearance tabs' rows among them.
  void Create(const DesignRows& page3);
  // The window's Open: the stored sets of the parameter-set file named in the preferences, and both model pages
  // in their starting state, the one-compartment model shown.
  void Open();
  // A set name that shows nothing (empty, or spaces alone, which would be a blank row in the list) is asked for;
  // one with a control character (a tab would list as a wide gap) is refused. `storing` (Append and Edit) also
  // refuses a name that ends in one of the program's marks; the commit takes any name a stored set has.
  static std::optional<Refusal> NameRefusal(EditField* name, bool storing);
  // Why the shown model's page cannot be committed or appended, if it cannot, with the field to mend.
  // `appending` (the Append buttons) also asks for room in the page's list, and a name without the program's marks.
  std::optional<Refusal> Check(bool appending);
  // Why the shown model's page cannot be stored as a set: its name or a value longer than a line of the
  // parameter-set file, which the next window could not read back. Part of Check; Edit asks it, and the model's
  // refusal, without the rest of Check.
  std::optional<Refusal> TooLong();

  // The recomputations among the fields of each model.
  void KelCalc();
  void CLCalc();
  void KelCLCalc();
  void k10Calc();
  void AlphBetaCalc();
  void k12k21Calc();
  // Empty each model's set name and fields.
  void DataClear();
  void DataClear2();
  // The field behind a row of the parameter scan.
  EditField* ScanField(Scan::Row row) const;

  // ================================================================ the fields in fill order
  // The fill order of model V (Parameter or Parameter2) is the order of its table in ParameterFields.h: a chosen set
  // fills the fields in it, New and Open clear them in it, and the commit, Edit and Append read them in it, so the
  // model refuses the first field in it. It is not the order of the page's rows.
  // Model V's value fields in fill order, each with the set's text it shows.
  template <class V>
  std::vector<std::pair<std::string V::*, EditField*>> FieldsInFillOrder() const;
  // Model V's page as a set's values.
  template <class V>
  V PageValues() const;
  // The first of model V's fields the model cannot take, with its message.
  template <class V>
  std::optional<Refusal> ModelRefusal() const;
  // The sets of both lists as the file holds them: each list's rows with their names and the model's values.
  ParameterSets StoredSets() const;
  // Writes both lists' sets, `change` made to them, to the parameter-set file as it is now: when it holds sets the
  // lists did not read (another file named in the preferences since, or the file written by another copy of the
  // program), the lists take them (no chosen set stays chosen) and the change is made to them. `written` runs once
  // the file holds the change, before the user is told anything. NotWritten: the user has been told why, but for a
  // change that could not be made to the file's sets, which its caller tells.
  ParameterSetFileKeeper::WriteResult WriteSets(const ParameterSetFileKeeper::Change& change = nullptr,
                                                const std::function<void()>& written = nullptr);
  // The commit's rewrite of both lists (WriteSets without a change), and how the file holds the shown page's chosen
  // set: WriteChosenSet for the commit.
  ParameterSetFileKeeper::CommitWrite WriteSetsForCommit();
  // WriteSets for the commit (NotMade::Commit, with no change), or for a correction or deletion by `change`, made
  // over the chosen set `chosen` as the file holds it. When the file holds sets the lists did not read, the lists
  // take them and each page's chosen set stays chosen where the file holds it, the values typed over it kept. When
  // the file no longer holds `chosen` as the lists did, nothing is written, and one message names the set, says that
  // `notMade` was not made and what the page now shows; the commit is then not to be made.
  ParameterSetFileKeeper::CommitWrite WriteChosenSet(const ParameterSetFileKeeper::ChosenSet& chosen,
                                                     ParameterSetFileKeeper::NotMade notMade,
                                                     const ParameterSetFileKeeper::Change& change = nullptr,
                                                     const std::function<void()>& written = nullptr);
  // The shown page becomes the committed set, under its set name, marked when typed over the stored set of that name,
  // or, when the file could not be read (`fileUnread`), whenever the name is a stored set's: no file shows the set
  // to hold the values.
  void CommitShownPage(bool fileUnread);

  // ================================================================ control event handlers
  void NewButton1_Action();
  void PKSet1EditButton_Action();
  void PKSet1KillButton_Action();
  void PKSet1AppendButton_Action();
  void CLSetButton1_Action();
  void ThRadioButton1_Action();
  void KdRadioButton1_Action();
  void ParameterList1_Change();
  void NewButton2_Action();
  void ParameterList2_Change();
  void KRadioButton_Action();
  void ERadioButton_Action();
  void CLSetButton2_Action();
  void PKSet2EditButton_Action();
  void PKSet2KillButton_Action();
  void PKSet2AppendButton_Action();
  void CLRadioButton1_Action();
  void OneCompButton_Action();
  void TwoCompButton_Action();
  void PkPrmSetEndBtn_Action();

 private:
  // Binds each parameter field's events as its row in the table says (in ParameterPage.cpp).
  void BindParameterFields();
  // Puts the sets read from the file in both lists and their stores.
  void ShowSets(const ParameterSets& sets);
  // Both lists and their stores emptied and given `sets`.
  void ReplaceSets(const ParameterSets& sets);

  ClearanceTabs* clearance_;  // never null; a pointer so that the window can assign a new page when renewed
  std::function<void()> committed_;
};
