// Page 3 of the data window, the pharmacokinetic parameters: the model buttons, the page panel with one page per
// model (its set name, its parameter fields that recompute each other, the radio buttons choosing which parameters
// are typed, its set buttons and list of stored sets), the clearance buttons that open the window's clearance
// tabs, and the set-complete button that commits the shown page to the model; the parameter-set file behind both
// lists is kept by the page's ParameterSetFileKeeper. Fields here are right-aligned and buttons bold.
//
// Each recomputation reads its input fields; when one is empty it stores nothing and empties the fields it would
// compute, so that no field keeps a result of a text that is no longer there. Otherwise it keeps the inputs and the
// results in the page's Recomputed (the unrounded values) and writes the results with their patterns, widened where
// a pattern would keep fewer than three significant digits: the commit reads the fields, so a small rate shown as
// "0.0032" for 0.003204 is fine but "0.0003" for 0.0003214 would commit a rate 7 % off. A text that is not
// a number enters as NaN, so every result formed from it is NaN and shows "---", as does every division by zero and
// every root of a negative number: no field ever shows a number that such a text or value produced.
//
// Each model keeps its sets in three stores aligned by list row: the list's rows, the page's name array and its
// value array. Every row taken from a list is checked against the list's rows and the 64 slots before any
// store is touched. Edit and Delete act on the chosen set only, so they are disabled whenever no set is chosen.
// Append, Edit and Delete write the parameter-set file at once and change a list only when the file took the
// change, so the lists always hold what the file holds; a file that holds other sets than the lists read (another
// file named in the preferences, another copy of the program) is read again first, and the change made to its
// sets. No name or value longer than a line the file's reader takes enters a set.
#include "datawindow/ParameterPage.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "base/Numbers.h"
#include "datawindow/ClearanceTabs.h"
#include "datawindow/FieldChecks.h"
#include "dialogs/AlartWindow.h"
#include "dialogs/OkCancelWindow.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "model/ParameterCommit.h"
#include "model/ParameterFields.h"
#include "model/ParameterFormulas.h"
#include "model/ParameterSetFile.h"
#include "ui/DesignRows.h"
#include "ui/MsgBox.h"

using namespace ParameterCommit;
using namespace ParameterFormulas;

namespace {
// The two-compartment page's field labels are blue, its units black.
constexpr Color kLabelBlue = Color::FromRGB24(0x0100C1);
}  // namespace

// ================================================================ design rows

// The rows follow one creation order across the page panel's two pages and the clearance tabs, which is also the
// keyboard order; so the pages' rows come in pieces. Each model page's radio buttons form one group, apart from the
// other page's.
void ParameterPage::Create(const DesignRows& page3) {
  const DesignRows page = page3.With<EditField>({.Alignment = Align::Right, .Border = true})
                              .With<PushButton>({.Bold = true})
                              .With<BevelButton>({.Bevel = BevelButton::BevelStyle::Small,
                                                  .ButtonType = BevelButton::Type::Push,
                                                  .AcceptFocus = false})
                              .With<Listbox>({.ColumnCount = 1, .HasHeading = false,
                                              .GridLines = Listbox::GridLines::None, .TextSize = 11});

  DOVIX_ROW(page, PkPanel, {29, 102, 270, 430}, {.PanelCount = 2, .Value = 0});
  const DesignRows oneComp = page.In(PkPanel, 1);
  const DesignRows twoComp = page.In(PkPanel, 2);

  // One-compartment page: set name, one row per parameter (label, field, unit, and the radio buttons choosing which
  // of clearance, elimination rate constant or half-life is typed), the set buttons and the list of stored sets.
  DOVIX_ROW(oneComp, StaticText6, {66, 163, 71, 16}, {.Text = "体 重（BW）"});
  DOVIX_ROW(oneComp, StaticText7, {66, 185, 104, 16}, {.Text = "吸収速度定数 (Ka)"});
  DOVIX_ROW(oneComp, StaticText12, {66, 231, 80, 16}, {.Text = "分布容積 (Vd)"});
  DOVIX_ROW(oneComp, StaticText13, {66, 252, 104, 16}, {.Text = "消失速度定数 (Ke)"});
  DOVIX_ROW(oneComp, BodyWeight1, {177, 160, 65, 18});
  DOVIX_ROW(oneComp, Kabsorb1, {177, 183, 65, 18});
  DOVIX_ROW(oneComp, Clearance1, {177, 205, 65, 18});
  DOVIX_ROW(oneComp, VolDistr1, {177, 227, 65, 18});
  DOVIX_ROW(oneComp, Keliminate1, {177, 250, 65, 18});
  DOVIX_ROW(oneComp, Separator3, {42, 356, 235, 4});
  DOVIX_ROW(oneComp, StaticText14, {250, 160, 21, 16}, {.Text = "kg"});
  DOVIX_ROW(oneComp, StaticText15, {250, 185, 33, 16}, {.Text = "1/hr"});
  DOVIX_ROW(oneComp, StaticText16, {250, 210, 42, 14}, {.Text = "L/hr/kg", .TextSize = 11});
  DOVIX_ROW(oneComp, StaticText17, {250, 232, 30, 16}, {.Text = "L/kg"});
  DOVIX_ROW(oneComp, StaticText18, {250, 254, 27, 16}, {.Text = "1/hr"});
  DOVIX_ROW(oneComp, StaticText19, {66, 275, 104, 16}, {.Text = "生物学的利用率(F)"});
  DOVIX_ROW(oneComp, BioAvail1, {177, 273, 65, 18});
  DOVIX_ROW(oneComp, StaticText20, {250, 277, 33, 16}, {.Text = "=< 1"});
  DOVIX_ROW(oneComp, StaticText21, {66, 296, 78, 16}, {.Text = "半減期（t1/2）"});
  DOVIX_ROW(oneComp, HalfLife1, {177, 295, 65, 18});
  DOVIX_ROW(oneComp, StaticText22, {250, 299, 21, 16}, {.Text = "hr"});
  DOVIX_ROW(oneComp, Separator5, {42, 319, 235, 4});
  DOVIX_ROW(oneComp, NewButton1, {41, 127, 53, 24}, {.Caption = "新　規"});
  DOVIX_BIND(NewButton1, Action);
  DOVIX_ROW(oneComp, PKSet1EditButton, {140, 329, 55, 20}, {.Caption = "修正"});
  DOVIX_BIND(PKSet1EditButton, Action);
  DOVIX_ROW(oneComp, PKSet1KillButton, {210, 329, 49, 20}, {.Caption = "削除"});
  DOVIX_BIND(PKSet1KillButton, Action);
  DOVIX_ROW(oneComp, PKSet1AppendButton, {55, 329, 56, 20}, {.Caption = "追　加"});
  DOVIX_BIND(PKSet1AppendButton, Action);
  DOVIX_ROW(oneComp, SetNameField1, {150, 130, 123, 20}, {.Alignment = Align::Center});
  DOVIX_ROW(oneComp, StaticText23, {100, 132, 46, 16}, {.Text = "セット名", .TextAlign = Align::Center});
  // The clearance row's label is this button, which opens the clearance estimators.
  DOVIX_ROW(oneComp, CLSetButton1, {65, 206, 97, 20}, {.Caption = "クリアランス (CL)", .TextSize = 11, .Bold = false});
  DOVIX_BIND(CLSetButton1, Action);
  DOVIX_ROW(oneComp, ThRadioButton1, {42, 293, 16, 16});
  DOVIX_BIND(ThRadioButton1, Action);
  DOVIX_ROW(oneComp, KdRadioButton1, {42, 249, 16, 16});
  DOVIX_BIND(KdRadioButton1, Action);
  DOVIX_ROW(oneComp, ParameterList1, {58, 372, 210, 145});
  DOVIX_BIND(ParameterList1, Change);

  // Two-compartment page: set name, body weight, clearance, central volume, k10 (computed, never typed), k12 and
  // k21 or alpha and beta (a radio button chooses which pair is typed), the absorption rate constant and
  // bioavailability, the set buttons and the list of stored sets.
  DOVIX_ROW(twoComp, StaticText24, {66, 162, 71, 14},
            {.Text = "体 重（BW）", .TextAlign = Align::Center, .TextColor = kLabelBlue, .TextSize = 11});
  DOVIX_ROW(twoComp, StaticText25, {52, 332, 108, 16}, {.Text = "吸収速度定数 (Ka)", .TextColor = kLabelBlue});
  DOVIX_ROW(twoComp, StaticText26, {66, 203, 79, 14},
            {.Text = "分布容積 (Vc)", .TextAlign = Align::Center, .TextColor = kLabelBlue, .TextSize = 11});
  DOVIX_ROW(twoComp, BodyWeight2, {172, 160, 64, 18});
  DOVIX_ROW(twoComp, Kabsorb2, {172, 329, 64, 18});
  DOVIX_ROW(twoComp, Clearance2, {172, 179, 64, 18});
  DOVIX_ROW(twoComp, VolDistr2, {172, 198, 64, 18});
  DOVIX_ROW(twoComp, Rc21, {172, 260, 64, 18});
  DOVIX_ROW(twoComp, StaticText28, {244, 162, 21, 14}, {.Text = "kg"});
  DOVIX_ROW(twoComp, StaticText29, {244, 332, 33, 16}, {.Text = "1/hr"});
  DOVIX_ROW(twoComp, StaticText30, {244, 182, 42, 14}, {.Text = "L/hr/kg", .TextSize = 11});
  DOVIX_ROW(twoComp, StaticText31, {244, 201, 26, 16}, {.Text = "L/kg"});
  DOVIX_ROW(twoComp, StaticText32, {244, 263, 27, 16}, {.Text = "1/hr"});
  DOVIX_ROW(twoComp, StaticText33, {52, 351, 113, 16}, {.Text = "生物学的利用率(F)", .TextColor = kLabelBlue});
  DOVIX_ROW(twoComp, BioAvail2, {172, 349, 64, 18});
  DOVIX_ROW(twoComp, StaticText34, {244, 351, 39, 14}, {.Text = "=< 1"});
  DOVIX_ROW(twoComp, Rc12, {172, 241, 64, 18});
  DOVIX_ROW(twoComp, StaticText36, {244, 242, 26, 16}, {.Text = "1/hr"});
  DOVIX_ROW(twoComp, NewButton2, {41, 128, 62, 24}, {.Caption = "新　規"});
  DOVIX_BIND(NewButton2, Action);
  DOVIX_ROW(twoComp, SetNameField2, {160, 131, 111, 20}, {.Alignment = Align::Center});
  DOVIX_ROW(twoComp, StaticText37, {108, 134, 46, 16}, {.Text = "セット名", .TextAlign = Align::Center});
  DOVIX_ROW(twoComp, ParameterList2, {59, 420, 210, 99});
  DOVIX_BIND(ParameterList2, Change);
  DOVIX_ROW(twoComp, StaticText38, {57, 108, 213, 16}, {.Text = "2-Compartment Model Parameters"});

  // One-compartment page: its title.
  DOVIX_ROW(oneComp, StaticText39, {53, 108, 221, 16}, {.Text = "1-Compartment Model Parameters"});

  // Two-compartment page: k10 and the rates of the two modes. The radio buttons stand outside the two small
  // caption-less boxes that hold the labels of the pairs.
  DOVIX_ROW(twoComp, StaticText41, {78, 221, 49, 14},
            {.Text = "Ke (k10)", .TextAlign = Align::Center, .TextColor = kLabelBlue, .TextSize = 11});
  DOVIX_ROW(twoComp, Rc10, {172, 217, 64, 18}, {.ReadOnly = true});
  DOVIX_ROW(twoComp, alpha, {172, 284, 64, 18});
  DOVIX_ROW(twoComp, beta, {172, 303, 64, 18});
  DOVIX_ROW(twoComp, StaticText44, {244, 221, 27, 16}, {.Text = "1/hr"});
  DOVIX_ROW(twoComp, StaticText45, {244, 286, 27, 16}, {.Text = "1/hr"});
  DOVIX_ROW(twoComp, StaticText46, {244, 307, 27, 16}, {.Text = "1/hr"});
  DOVIX_ROW(twoComp, Separator7, {47, 370, 236, 3});
  DOVIX_ROW(twoComp, Separator8, {47, 408, 236, 4});
  DOVIX_ROW(twoComp, KRadioButton, {51, 250, 18, 20}, {.Value = true});
  DOVIX_BIND(KRadioButton, Action);
  DOVIX_ROW(twoComp, ERadioButton, {51, 293, 18, 20});
  DOVIX_BIND(ERadioButton, Action);

  DOVIX_ROW(twoComp, GroupBox3, {75, 283, 62, 42});
  const DesignRows alphaBeta = twoComp.In(GroupBox3);
  DOVIX_ROW(alphaBeta, StaticText42, {98, 288, 20, 14}, {.Text = "α", .TextAlign = Align::Center, .TextColor = kLabelBlue});
  DOVIX_ROW(alphaBeta, StaticText43, {98, 305, 20, 14}, {.Text = "β", .TextAlign = Align::Center, .TextColor = kLabelBlue});
  DOVIX_ROW(twoComp, GroupBox4, {75, 238, 62, 42});
  const DesignRows k12k21 = twoComp.In(GroupBox4);
  DOVIX_ROW(k12k21, StaticText35, {92, 246, 25, 14},
            {.Text = "K12", .TextAlign = Align::Center, .TextColor = kLabelBlue, .TextSize = 11});
  DOVIX_ROW(k12k21, StaticText27, {92, 264, 25, 14},
            {.Text = "K21", .TextAlign = Align::Center, .TextColor = kLabelBlue, .TextSize = 11});

  // The clearance row's label is this button, which opens the clearance estimators.
  DOVIX_ROW(twoComp, CLSetButton2, {49, 179, 100, 20}, {.Caption = "クリアランス (CL)", .TextSize = 11, .Bold = false});
  DOVIX_BIND(CLSetButton2, Action);
  DOVIX_ROW(twoComp, PKSet2EditButton, {135, 380, 55, 20}, {.Caption = "修正"});
  DOVIX_BIND(PKSet2EditButton, Action);
  DOVIX_ROW(twoComp, PKSet2KillButton, {214, 380, 49, 20}, {.Caption = "削除"});
  DOVIX_BIND(PKSet2KillButton, Action);
  DOVIX_ROW(twoComp, PKSet2AppendButton, {49, 379, 56, 20}, {.Caption = "追　加"});
  DOVIX_BIND(PKSet2AppendButton, Action);

  // One-compartment page: the clearance mode, chosen at the start.
  DOVIX_ROW(oneComp, CLRadioButton1, {42, 209, 16, 16}, {.Value = true});
  DOVIX_BIND(CLRadioButton1, Action);

  // The parameter fields' events, from one table.
  BindParameterFields();

  DOVIX_ROW(page, OneCompButton, {31, 72, 132, 30}, {.Caption = "1-Comp. Model", .TextSize = 12, .Bold = true});
  DOVIX_BIND(OneCompButton, Action);
  DOVIX_ROW(page, TwoCompButton, {163, 72, 132, 30}, {.Caption = "2-Comp. Model", .TextSize = 12, .Bold = true});
  DOVIX_BIND(TwoCompButton, Action);

  // The clearance tabs set their own defaults.
  clearance_.Create(page3);

  DOVIX_ROW(page, PkPrmSetEndBtn, {433, 73, 180, 30}, {.Caption = "パラメータ・セット", .Default = true, .TextSize = 16});
  DOVIX_BIND(PkPrmSetEndBtn, Action);
}

// ================================================================ the window's Open

void ParameterPage::Open() {
  OneCompartmentSets.Renew();
  TwoCompartmentSets.Renew();
  if (const auto file = SetFile.PKFileFind()) {
    DataClear();
    ParameterList1->DeleteAllRows();
    SetFile.PKFileRead(*file, [this](const ParameterSets& sets) { ShowSets(sets); });
  }
  // After the file, so that nothing its reading set off outlasts the page's starting state.
  OneCompButton->SetEnabled(true);
  TwoCompButton->SetEnabled(true);
  NewButton1->SetEnabled(true);
  for (PushButton* b : {PKSet1AppendButton, PKSet1EditButton, PKSet1KillButton}) b->SetEnabled(false);
  CLRadioButton1->SetValue(true);
  Keliminate1->SetReadOnly(true);
  HalfLife1->SetReadOnly(true);
  NewButton2->SetEnabled(true);
  for (PushButton* b : {PKSet2AppendButton, PKSet2EditButton, PKSet2KillButton}) b->SetEnabled(false);
  Rc10->SetReadOnly(true);
  alpha->SetReadOnly(true);
  beta->SetReadOnly(true);
  PkPanel->SetValue(0);
  OneCompButton->SetValue(true);
  TwoCompButton->SetValue(false);
  PkPrmSetEndBtn->SetEnabled(false);
}

// ================================================================ the entry check

// An empty field is asked for first; the bioavailability must be a number no greater than 1.
std::optional<::Refusal> ParameterPage::Check(bool appending) {
  struct Field {
    EditField* field;
    const char* missing;
  };
  const bool one = ShownModel() == 0;
  EditField* const bioavailability = one ? BioAvail1 : BioAvail2;
  const std::vector<Field> before =
      one ? std::vector<Field>{{SetNameField1, "セット名を入力して下さい。"},
                              {BodyWeight1, "体重を入力して下さい。"},
                              {Kabsorb1, "吸収速度定数を入力して下さい。"},
                              {Clearance1, "クリアランスを入力して下さい。"},
                              {VolDistr1, "分布容積を入力して下さい。"},
                              {Keliminate1, "消失速度定数を入力して下さい。"},
                              {BioAvail1, "生物学的利用率を入力して下さい。"}}
          : std::vector<Field>{{SetNameField2, "セット名を入力して下さい。"},
                              {BodyWeight2, "体重を入力して下さい。"},
                              {Kabsorb2, "吸収速度定数を入力して下さい。"},
                              {Clearance2, "クリアランスを入力して下さい。"},
                              {VolDistr2, "分布容積を入力して下さい。"},
                              {Rc12, "K12を入力して下さい。"},
                              {Rc21, "K21を入力して下さい。"},
                              {Rc10, "K10を入力して下さい。"},
                              {BioAvail2, "生物学的利用率を入力して下さい。"}};
  const std::vector<Field> after =
      one ? std::vector<Field>{{HalfLife1, "半減期を入力して下さい。"}}
          : std::vector<Field>{{alpha, "αを入力して下さい。"}, {beta, "βを入力して下さい。"}};
  for (const Field& f : before)
    if (f.field->Text().empty()) return ::Refusal{f.missing, f.field};
  if (auto refusal = TooLong()) return refusal;
  // The other values are checked as numbers where the model takes the page; the limit needs this one now.
  if (auto refusal = NumberRefusal("生物学的利用率", bioavailability)) return refusal;
  if (Val(bioavailability->Text()) > 1.0) return ::Refusal{"生物学的利用率が1.0を越えています", bioavailability};
  for (const Field& f : after)
    if (f.field->Text().empty()) return ::Refusal{f.missing, f.field};
  if (appending && (one ? ParameterList1 : ParameterList2)->ListCount() >= ParameterSets::kMaxSets)
    return ::Refusal{"これ以上パラメータセットを追加できません"};
  return std::nullopt;
}

// ================================================================ recomputations

namespace {

// Writes a computed result. A text that stays the same fires no TextChange, but the chains rely on it (a k10 that
// rounds to the same text still makes α and β follow the rounded k10, and a computed Kel still enables the commit
// button), so the field's handler then runs here.
void ShowResult(EditField& field, const std::string& text) {
  if (field.Text() != text) {
    field.SetText(text);
  } else if (field.TextChange) {
    field.TextChange();
  }
}

// A result whose input is empty: nothing is computed, so nothing is shown.
void ShowNoResult(EditField& field) { field.SetText(""); }

}  // namespace

// ================================================================ one-compartment recomputations

void ParameterPage::KelCalc() {
  const std::string clearance = Clearance1->Text();
  const std::string volume = VolDistr1->Text();
  if (clearance.empty() || volume.empty()) {
    ShowNoResult(*Keliminate1);
    ShowNoResult(*HalfLife1);
    return;
  }
  Recomputed.Clr = FieldValue(clearance);
  Recomputed.VolD = FieldValue(volume);
  const KelAndHalfLife r = FromClearance(Recomputed.Clr, Recomputed.VolD);
  Recomputed.Kel = r.kel;
  Recomputed.Thalf = r.thalf;
  ShowResult(*Keliminate1, FormatKeepingDigits(Recomputed.Kel, kRatePattern));
  ShowResult(*HalfLife1, FormatKeepingDigits(Recomputed.Thalf, kHalfLifePattern));
}

void ParameterPage::CLCalc() {
  const std::string kel = Keliminate1->Text();
  const std::string volume = VolDistr1->Text();
  if (kel.empty() || volume.empty()) {
    ShowNoResult(*Clearance1);
    ShowNoResult(*HalfLife1);
    return;
  }
  Recomputed.Kel = FieldValue(kel);
  Recomputed.VolD = FieldValue(volume);
  const ClearanceAndHalfLife r = FromKel(Recomputed.Kel, Recomputed.VolD);
  Recomputed.Clr = r.clr;
  Recomputed.Thalf = r.thalf;
  ShowResult(*Clearance1, FormatKeepingDigits(Recomputed.Clr, kClearancePattern));
  ShowResult(*HalfLife1, FormatKeepingDigits(Recomputed.Thalf, kHalfLifePattern));
}

void ParameterPage::KelCLCalc() {
  const std::string halfLife = HalfLife1->Text();
  const std::string volume = VolDistr1->Text();
  if (halfLife.empty() || volume.empty()) {
    ShowNoResult(*Keliminate1);
    ShowNoResult(*Clearance1);
    return;
  }
  Recomputed.Thalf = FieldValue(halfLife);
  Recomputed.VolD = FieldValue(volume);
  const KelAndClearance r = FromHalfLife(Recomputed.Thalf, Recomputed.VolD);
  Recomputed.Kel = r.kel;
  Recomputed.Clr = r.clr;
  ShowResult(*Keliminate1, FormatKeepingDigits(Recomputed.Kel, kRatePattern));
  ShowResult(*Clearance1, FormatKeepingDigits(Recomputed.Clr, kClearancePattern));
}

// ================================================================ two-compartment recomputations

void ParameterPage::k10Calc() {
  const std::string clearance = Clearance2->Text();
  const std::string volume = VolDistr2->Text();
  if (clearance.empty() || volume.empty()) {
    ShowNoResult(*Rc10);
    return;
  }
  Recomputed.Clr2 = FieldValue(clearance);
  Recomputed.VolD2 = FieldValue(volume);
  Recomputed.k10 = K10(Recomputed.Clr2, Recomputed.VolD2);
  ShowResult(*Rc10, FormatKeepingDigits(Recomputed.k10, kRatePattern));
}

// k10 comes from the text of Rc10, so after k10Calc α and β are formed from the rounded k10 that the field shows.
void ParameterPage::AlphBetaCalc() {
  const std::string k12 = Rc12->Text();
  const std::string k21 = Rc21->Text();
  const std::string k10 = Rc10->Text();
  if (k12.empty() || k21.empty() || k10.empty()) {
    ShowNoResult(*alpha);
    ShowNoResult(*beta);
    return;
  }
  Recomputed.k12 = FieldValue(k12);
  Recomputed.k21 = FieldValue(k21);
  Recomputed.k10 = FieldValue(k10);
  const HybridRates r = FromTransferRates(Recomputed.k12, Recomputed.k21, Recomputed.k10);
  Recomputed.alp = r.alpha;
  Recomputed.bt = r.beta;
  ShowResult(*alpha, FormatKeepingDigits(Recomputed.alp, kRatePattern));
  ShowResult(*beta, FormatKeepingDigits(Recomputed.bt, kRatePattern));
}

void ParameterPage::k12k21Calc() {
  const std::string a = alpha->Text();
  const std::string b = beta->Text();
  const std::string k10 = Rc10->Text();
  if (a.empty() || b.empty() || k10.empty()) {
    ShowNoResult(*Rc21);
    ShowNoResult(*Rc12);
    return;
  }
  Recomputed.alp = FieldValue(a);
  Recomputed.bt = FieldValue(b);
  Recomputed.k10 = FieldValue(k10);
  const TransferRates r = FromHybridRates(Recomputed.alp, Recomputed.bt, Recomputed.k10);
  Recomputed.k21 = r.k21;
  Recomputed.k12 = r.k12;
  ShowResult(*Rc21, FormatKeepingDigits(Recomputed.k21, kRatePattern));
  ShowResult(*Rc12, FormatKeepingDigits(Recomputed.k12, kRatePattern));
}

// ================================================================ the fields' events

// The parameter fields of both pages: the set's value each control shows, and what its events do: the
// recomputation its mode makes it an input of, and the commit button enabled by a change. KeyDown runs on the text
// before the key, and the TextChange and SelChange that follow the key run it again on the text after it.
namespace {

using P = ParameterPage;

// A recomputation that runs while its mode's radio button is chosen (always, when it names none).
struct Recompute {
  RadioButton* P::*mode;
  void (P::*calc)();
};

enum class Events {
  Entered,          // SelChange enables the commit button; nothing is recomputed from the field
  Typed,            // TextChange, LostFocus and KeyDown recompute; SelChange enables the commit button, recomputes
  TypedOrComputed,  // as Typed, but its TextChange also enables the commit button, typed or computed
  Computed,         // never typed: TextChange recomputes, SelChange enables the commit button
};

// A field of the page whose stored set is V: the set's text it shows, its control, and what its events do.
template <class V>
struct PageField {
  std::string V::*text;
  EditField* P::*field;
  Events events;
  // Of these, the first whose mode is chosen runs.
  std::vector<Recompute> recompute;
};

// One row per field of each model's page, in the order of the page's rows; which set value a control shows is said
// here only, and the model's table (ParameterFields.h) gives the order in which they are filled and read.
template <class V>
const std::vector<PageField<V>>& PageFields();

// one-compartment page: clearance, Ke or t1/2 typed, as its radio button chooses; the volume in every mode
template <>
const std::vector<PageField<Parameter>>& PageFields() {
  static const std::vector<PageField<Parameter>> rows = {
      {&Parameter::BW, &P::BodyWeight1, Events::Entered, {}},
      {&Parameter::Ka, &P::Kabsorb1, Events::Entered, {}},
      {&Parameter::CL, &P::Clearance1, Events::Typed, {{&P::CLRadioButton1, &P::KelCalc}}},
      {&Parameter::Vdst, &P::VolDistr1, Events::Typed,
       {{&P::CLRadioButton1, &P::KelCalc}, {&P::KdRadioButton1, &P::CLCalc}, {&P::ThRadioButton1, &P::KelCLCalc}}},
      {&Parameter::Ke, &P::Keliminate1, Events::TypedOrComputed, {{&P::KdRadioButton1, &P::CLCalc}}},
      {&Parameter::BA, &P::BioAvail1, Events::Entered, {}},
      {&Parameter::Thlf, &P::HalfLife1, Events::Typed, {{&P::ThRadioButton1, &P::KelCLCalc}}},
  };
  return rows;
}

// two-compartment page: clearance and central volume give k10 in both modes; a new k10 (typed CL or Vc, a stored
// set, the parameter scan) carries on to the rates computed in the current mode, which would otherwise keep rates
// formed from the previous k10
template <>
const std::vector<PageField<Parameter2>>& PageFields() {
  static const std::vector<PageField<Parameter2>> rows = {
      {&Parameter2::BW2, &P::BodyWeight2, Events::Entered, {}},
      {&Parameter2::Ka2, &P::Kabsorb2, Events::Entered, {}},
      {&Parameter2::CL2, &P::Clearance2, Events::Typed, {{nullptr, &P::k10Calc}}},
      {&Parameter2::VolD2, &P::VolDistr2, Events::Typed, {{nullptr, &P::k10Calc}}},
      {&Parameter2::K21, &P::Rc21, Events::Typed, {{&P::KRadioButton, &P::AlphBetaCalc}}},
      {&Parameter2::BA2, &P::BioAvail2, Events::Entered, {}},
      {&Parameter2::K12, &P::Rc12, Events::Typed, {{&P::KRadioButton, &P::AlphBetaCalc}}},
      {&Parameter2::K10, &P::Rc10, Events::Computed,
       {{&P::KRadioButton, &P::AlphBetaCalc}, {&P::ERadioButton, &P::k12k21Calc}}},
      {&Parameter2::alpha, &P::alpha, Events::Typed, {{&P::ERadioButton, &P::k12k21Calc}}},
      {&Parameter2::beta, &P::beta, Events::Typed, {{&P::ERadioButton, &P::k12k21Calc}}},
  };
  return rows;
}

// The control of the page that shows a set's value.
template <class V>
EditField* P::*ControlOf(std::string V::*text) {
  for (const PageField<V>& row : PageFields<V>())
    if (row.text == text) return row.field;
  throw std::logic_error("a parameter field with no control on its page");
}

// The page's controls in the order of the model's fields.
template <class V>
std::vector<std::pair<std::string V::*, EditField*>> ControlsInOrder(const ParameterPage& w) {
  std::vector<std::pair<std::string V::*, EditField*>> controls;
  for (const auto& f : FieldsOf<V>()) controls.emplace_back(f.text, w.*ControlOf(f.text));
  return controls;
}

// Binds a field's events as its row says.
template <class V>
void BindField(ParameterPage& w, const PageField<V>& row) {
  ParameterPage* const page = &w;
  EditField& field = *(w.*row.field);
  const std::function<void()> recompute = [page, recomputations = row.recompute] {
    for (const Recompute& r : recomputations) {
      if (r.mode && !(page->*r.mode)->Value()) continue;
      (page->*r.calc)();
      return;
    }
  };
  const std::function<void()> enableCommit = [page] { page->PkPrmSetEndBtn->SetEnabled(true); };
  const auto enableCommitAndRecompute = [enableCommit, recompute] {
    enableCommit();
    recompute();
  };
  const auto recomputeBeforeKey = [recompute](const std::string&) {
    recompute();
    return false;
  };
  switch (row.events) {
    case Events::Entered:
      field.SelChange = enableCommit;
      break;
    case Events::Typed:
    case Events::TypedOrComputed:
      // Only a field that may also be computed enables the commit on every change of its text.
      field.TextChange = row.events == Events::Typed ? recompute : std::function<void()>(enableCommitAndRecompute);
      field.SelChange = enableCommitAndRecompute;
      field.LostFocus = recompute;
      field.KeyDown = recomputeBeforeKey;
      break;
    case Events::Computed:
      field.TextChange = recompute;
      field.SelChange = enableCommit;
      break;
  }
}

}  // namespace

void ParameterPage::BindParameterFields() {
  for (const PageField<Parameter>& row : PageFields<Parameter>()) BindField(*this, row);
  for (const PageField<Parameter2>& row : PageFields<Parameter2>()) BindField(*this, row);
}

// ================================================================ the modes

// The modes change which fields the user types into; they recompute nothing.
void ParameterPage::CLRadioButton1_Action() {
  Clearance1->SetReadOnly(false);
  Keliminate1->SetReadOnly(true);
  HalfLife1->SetReadOnly(true);
  CLSetButton1->SetEnabled(true);
}
void ParameterPage::KdRadioButton1_Action() {
  Clearance1->SetReadOnly(true);
  Keliminate1->SetReadOnly(false);
  HalfLife1->SetReadOnly(true);
  CLSetButton1->SetEnabled(false);
}
void ParameterPage::ThRadioButton1_Action() {
  Clearance1->SetReadOnly(true);
  Keliminate1->SetReadOnly(true);
  HalfLife1->SetReadOnly(false);
  CLSetButton1->SetEnabled(false);
}
void ParameterPage::KRadioButton_Action() {
  alpha->SetReadOnly(true);
  beta->SetReadOnly(true);
  Rc12->SetReadOnly(false);
  Rc21->SetReadOnly(false);
}
void ParameterPage::ERadioButton_Action() {
  Rc12->SetReadOnly(true);
  Rc21->SetReadOnly(true);
  alpha->SetReadOnly(false);
  beta->SetReadOnly(false);
}

// ================================================================ model buttons and New

int ParameterPage::ShownModel() const { return PkPanel->Value(); }

// A model button shows that model's page for typing and its sets; what is drawn stays the committed model until the
// page is committed.
void ParameterPage::OneCompButton_Action() {
  PkPanel->SetValue(0);
  OneCompButton->SetValue(true);
  TwoCompButton->SetValue(false);
}
void ParameterPage::TwoCompButton_Action() {
  PkPanel->SetValue(1);
  OneCompButton->SetValue(false);
  TwoCompButton->SetValue(true);
}

// The clearance row's label opens the clearance estimators, filled from the current model's page.
void ParameterPage::CLSetButton1_Action() { clearance_.OpenForCurrentModel(); }
void ParameterPage::CLSetButton2_Action() { clearance_.OpenForCurrentModel(); }

// The one-compartment New keeps the fields, so that a new set can be derived from the one shown; the
// two-compartment New starts from empty fields.
void ParameterPage::NewButton1_Action() {
  SetNameField1->SetFocus();
  PKSet1AppendButton->SetEnabled(true);
  PKSet1EditButton->SetEnabled(false);
  PKSet1KillButton->SetEnabled(false);
}
void ParameterPage::NewButton2_Action() {
  DataClear2();
  SetNameField2->SetFocus();
  PKSet2AppendButton->SetEnabled(true);
  PKSet2EditButton->SetEnabled(false);
  PKSet2KillButton->SetEnabled(false);
}

// ================================================================ the set lists and the commit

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
  // The value fields in the order in which a set fills them and the page is stored.
  std::vector<std::pair<std::string V::*, EditField*>> fields;
  void (ParameterPage::*clear)();
  // The model's sets in the file.
  std::vector<Named> ParameterSets::*stored;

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
    sets(row) = {name->Text(), PageValues()};
    list->SetCell(row, 0, sets(row).Name);
  }
};

SetPage<Parameter> OneCompartmentPage(ParameterPage& w) {
  return {w.SetNameField1,      w.ParameterList1,     w.PKSet1EditButton,
          w.PKSet1KillButton,   w.PKSet1AppendButton, w.OneCompartmentSets,
          ControlsInOrder<Parameter>(w), &ParameterPage::DataClear, &ParameterSets::OneCompartment};
}

SetPage<Parameter2> TwoCompartmentPage(ParameterPage& w) {
  return {w.SetNameField2,      w.ParameterList2,     w.PKSet2EditButton,
          w.PKSet2KillButton,   w.PKSet2AppendButton, w.TwoCompartmentSets,
          ControlsInOrder<Parameter2>(w), &ParameterPage::DataClear2, &ParameterSets::TwoCompartment};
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

// The file takes the model's sets as `change` leaves them, or the change is not to be made: the lists hold what the
// file holds, so that no set is lost when the window closes, and none deleted comes back with the next one. The
// change is made to the file as it is now: when it holds sets the lists did not read, the lists take them first,
// so that no write replaces a set the lists never held. A change that cannot be made to them (`change` returns
// false), a failed write, or a damaged file that the user would not have replaced, has been told of and changes
// nothing.
template <class V, class Change>
bool FileTakes(ParameterPage& w, const SetPage<V>& page, Change change) {
  if (!w.TakeFileAsItIs()) return false;
  ParameterSets sets = w.StoredSets();
  if (!change(sets.*page.stored)) return false;
  return w.SetFile.PKFileWrite(sets);
}

// The row of `sets` that holds `chosen`, the set of row `row` when the user chose it: that row while it still holds
// it (always, unless the lists took the file again since), else the first that does; -1, said, when none does.
template <class Named>
int RowNow(const std::vector<Named>& sets, const Named& chosen, int row) {
  if (std::size_t(row) < sets.size() && sets[std::size_t(row)] == chosen) return row;
  const auto found = std::find(sets.begin(), sets.end(), chosen);
  if (found != sets.end()) return int(found - sets.begin());
  MsgBox("選択したパラメータセットは薬物動態パラメータファイルにありません。");
  return -1;
}

template <class V>
void EditSet(ParameterPage& w, const SetPage<V>& page) {
  const int chosen = page.ChosenRow();
  if (chosen < 0) return;
  if (const auto refusal = TooLongRefusal(page)) return Tell(*refusal);
  if (!OkCancelWindow::Ask("パラメータセットの既定値を書き換えますが、よろしいですか？")) return;
  const auto set = page.sets(chosen);
  int row = -1;
  if (!FileTakes(w, page, [&](auto& sets) {
        row = RowNow(sets, set, chosen);
        if (row >= 0) sets[std::size_t(row)] = {page.name->Text(), page.PageValues()};
        return row >= 0;
      }))
    return;
  page.Store(row);
  // Chosen as before the lists took the file again; the page already shows the set.
  page.list->SetListIndex(row);
}

template <class V>
void DeleteSet(ParameterPage& w, const SetPage<V>& page) {
  const int chosen = page.ChosenRow();
  if (chosen < 0) return;
  if (!OkCancelWindow::Ask("既定のパラメータセットから削除しますが、よろしいですか？")) return;
  const auto set = page.sets(chosen);
  int row = -1;
  if (!FileTakes(w, page, [&](auto& sets) {
        row = RowNow(sets, set, chosen);
        if (row >= 0) sets.erase(sets.begin() + row);
        return row >= 0;
      }))
    return;
  if (!RemoveSet(page.sets, page.list->ListCount(), row)) return;
  page.list->RemoveRow(row);  // leaves no set chosen: Edit and Delete follow
  (w.*page.clear)();
}

// The first of the page's fields the model cannot take, with the field to correct.
template <class V>
std::optional<::Refusal> PageRefusal(const SetPage<V>& page) {
  const auto refusal = RefuseForModel(page.PageValues());
  if (!refusal) return std::nullopt;
  return ::Refusal{refusal->message, page.FieldOf(refusal->field)};
}

template <class V>
void AppendSet(ParameterPage& w, const SetPage<V>& page) {
  // The entry checks with the list's own capacity (the other model's list does not count).
  if (const auto refusal = w.Check(true)) return Tell(*refusal);
  if (const auto refusal = PageRefusal(page)) return Tell(*refusal);
  if (!FileTakes(w, page, [&](auto& sets) {
        sets.push_back({page.name->Text(), page.PageValues()});
        return true;
      }))
    return;
  page.list->AddRow("");
  page.Store(page.list->ListCount() - 1);
}

}  // namespace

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

// The shown page becomes the model's parameters. A page the model cannot take changes nothing. The file is
// rewritten with both models' stored sets, as Edit, Delete and Append left them in it (the page itself is stored
// only by Edit and Append): that makes the file the preferences name when it was missing at the window's Open, and
// offers again to replace one read damaged. A file that holds sets the lists did not read is read first, and
// written as read. A file that cannot be read or written, or that was read damaged and the user would not have
// replaced, keeps its old content, while the commit to the model stands.
void ParameterPage::PkPrmSetEndBtn_Action() {
  if (const auto refusal = Check(false)) return Warn(*refusal);
  const bool oneCompartment = ShownModel() == 0;
  if (oneCompartment) {
    const SetPage<Parameter> page = OneCompartmentPage(*this);
    if (const auto refusal = PageRefusal(page)) return Warn(*refusal);
    CommitToModel(page.PageValues());
  } else {
    const SetPage<Parameter2> page = TwoCompartmentPage(*this);
    if (const auto refusal = PageRefusal(page)) return Warn(*refusal);
    CommitToModel(page.PageValues());
  }
  if (TakeFileAsItIs()) SetFile.PKFileWrite(StoredSets());
  DMdl::PKSetFlag = true;
  PkPrmSetEndBtn->SetEnabled(false);
  // An open parameter scan starts over from what was just committed; no graph window is built for it.
  GraphWindow::ParametersCommitted();
}

// ================================================================ the sets of the file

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

bool ParameterPage::TakeFileAsItIs() {
  return SetFile.PKFileReread([this](const ParameterSets& sets) { ReplaceSets(sets); }) !=
         ParameterSetFileKeeper::Reread::Unreadable;
}

ParameterSets ParameterPage::StoredSets() const {
  ParameterSets sets;
  const int count = std::min(ParameterList1->ListCount(), ParameterSets::kMaxSets);
  for (int i = 0; i < count; ++i) sets.OneCompartment.push_back(OneCompartmentSets(i));
  const int count2 = std::min(ParameterList2->ListCount(), ParameterSets::kMaxSets);
  for (int i = 0; i < count2; ++i) sets.TwoCompartment.push_back(TwoCompartmentSets(i));
  return sets;
}

// Each field's change handling runs, in the page's order; with empty inputs it computes nothing.
void ParameterPage::DataClear() {
  SetNameField1->SetText("");
  for (const auto& [text, field] : ControlsInOrder<Parameter>(*this)) field->SetText("");
}

void ParameterPage::DataClear2() {
  SetNameField2->SetText("");
  for (const auto& [text, field] : ControlsInOrder<Parameter2>(*this)) field->SetText("");
}

// The field of the scan's row: that of the model's field the row steps.
EditField* ParameterPage::ScanField(Scan::Row row) const {
  for (const OneCompartmentField& f : kOneCompartmentFields)
    if (f.scanRow == row) return this->*ControlOf(f.text);
  for (const TwoCompartmentField& f : kTwoCompartmentFields)
    if (f.scanRow == row) return this->*ControlOf(f.text);
  return nullptr;
}
