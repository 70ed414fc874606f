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
// The stored-set lists, Append, Edit and Delete and the sets of the file are in ParameterPageSets.cpp.
#include "datawindow/ParameterPage.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "base/Numbers.h"
#include "datawindow/ClearanceTabs.h"
#include "datawindow/FieldChecks.h"
#include "model/DMdl.h"
#include "model/EntryChecks.h"
#include "model/ParameterCommit.h"
#include "model/ParameterFields.h"
#include "model/ParameterFormulas.h"
#include "model/ParameterSetFile.h"
#include "ui/controls/DesignRows.h"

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
  clearance_->Create(page3);

  DOVIX_ROW(page, PkPrmSetEndBtn, {433, 73, 180, 30}, {.Caption = "パラメータ・セット", .Default = true, .TextSize = 16});
  DOVIX_BIND(PkPrmSetEndBtn, Action);
}

// ================================================================ the window's Open

void ParameterPage::Open() {
  OneCompartmentSets.Renew();
  TwoCompartmentSets.Renew();
  if (const auto file = SetFile.FindFile()) {
    DataClear();
    ParameterList1->DeleteAllRows();
    SetFile.ReadSets(*file, [this](const ParameterSets& sets) { ShowSets(sets); });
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

std::optional<::Refusal> ParameterPage::NameRefusal(EditField* name, bool storing) {
  if (EntryChecks::ShowsNothing(name->Text())) return ::Refusal{"セット名を入力して下さい。", name};
  if (EntryChecks::HasControl(name->Text())) return ::Refusal{"セット名にタブなどの制御文字は使えません。", name};
  if (const auto mark = DMdl::EndingMark(name->Text()); mark && storing)
    return ::Refusal{"セット名の末尾の「" + std::string(*mark) + "」は、プログラムが付ける印のため使えません。", name};
  return std::nullopt;
}

// A name that shows nothing, or an empty field, is asked for first; the bioavailability must be a number no greater
// than 1.
std::optional<::Refusal> ParameterPage::Check(bool appending) {
  struct Field {
    EditField* field;
    const char* missing;
  };
  const bool one = ShownModel() == 0;
  EditField* const bioavailability = one ? BioAvail1 : BioAvail2;
  const std::vector<Field> before =
      one ? std::vector<Field>{{BodyWeight1, "体重を入力して下さい。"},
                              {Kabsorb1, "吸収速度定数を入力して下さい。"},
                              {Clearance1, "クリアランスを入力して下さい。"},
                              {VolDistr1, "分布容積を入力して下さい。"},
                              {Keliminate1, "消失速度定数を入力して下さい。"},
                              {BioAvail1, "生物学的利用率を入力して下さい。"}}
          : std::vector<Field>{{BodyWeight2, "体重を入力して下さい。"},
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
  if (auto refusal = NameRefusal(one ? SetNameField1 : SetNameField2, appending)) return refusal;
  // A value of spaces alone is refused as no number where the model takes the page.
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

// One row per field of each model's page, in the order of the page's rows (not the fill order); which set value a
// control shows is said here only, and the model's table (ParameterFields.h) gives the fill order, in which they are
// filled and read.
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

// ================================================================ the fields in fill order

template <class V>
std::vector<std::pair<std::string V::*, EditField*>> ParameterPage::FieldsInFillOrder() const {
  std::vector<std::pair<std::string V::*, EditField*>> controls;
  for (const auto& f : FieldsOf<V>()) controls.emplace_back(f.text, this->*ControlOf(f.text));
  return controls;
}

template <class V>
V ParameterPage::PageValues() const {
  V set;
  for (const auto& [value, field] : FieldsInFillOrder<V>()) set.*value = field->Text();
  return set;
}

template <class V>
std::optional<::Refusal> ParameterPage::ModelRefusal() const {
  const auto refusal = RefuseForModel(PageValues<V>());
  if (!refusal) return std::nullopt;
  return ::Refusal{refusal->message, this->*ControlOf(refusal->field)};
}

// Both models' pages, for the set lists' file as well.
template std::vector<std::pair<std::string Parameter::*, EditField*>> ParameterPage::FieldsInFillOrder<Parameter>()
    const;
template std::vector<std::pair<std::string Parameter2::*, EditField*>> ParameterPage::FieldsInFillOrder<Parameter2>()
    const;
template Parameter ParameterPage::PageValues<Parameter>() const;
template Parameter2 ParameterPage::PageValues<Parameter2>() const;
template std::optional<::Refusal> ParameterPage::ModelRefusal<Parameter>() const;
template std::optional<::Refusal> ParameterPage::ModelRefusal<Parameter2>() const;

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
void ParameterPage::CLSetButton1_Action() { clearance_->OpenForCurrentModel(); }
void ParameterPage::CLSetButton2_Action() { clearance_->OpenForCurrentModel(); }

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

// ================================================================ the commit

// The shown page becomes the model's parameters. A page the model cannot take changes nothing. Every change of a
// list has already been written to the parameter-set file, yet the commit writes both lists again, because that is
// what still makes the file where the preferences name it when it was missing at the window's opening, and what
// offers again to replace one read damaged. It replaces nothing unread: a file that holds sets the lists did not
// read is taken by the lists first, and the commit is made over the chosen set as the file holds it, or not at all.
// A file that cannot be read or written, or that was read damaged and the user would not have replaced, keeps its
// old content, while the commit to the model stands.
void ParameterPage::PkPrmSetEndBtn_Action() {
  if (const auto refusal = Check(false)) return Warn(*refusal);
  if (ShownModel() == 0) {
    if (const auto refusal = ModelRefusal<Parameter>()) return Warn(*refusal);
  } else {
    if (const auto refusal = ModelRefusal<Parameter2>()) return Warn(*refusal);
  }
  // A name heads only the values of the set the file holds under it at the commit, so the file is read again
  // first: when another writer changed or removed the chosen set, nothing is committed, and the page shows what the
  // next commit would take.
  const ParameterSetFileKeeper::CommitWrite write = WriteSetsForCommit();
  if (write.chosen != ParameterSetFileKeeper::ChosenInFile::Unchanged) return;
  CommitShownPage(write.unread);
  DMdl::PKSetFlag = true;
  PkPrmSetEndBtn->SetEnabled(false);
  // The window renews what follows the committed set on its other pages, then tells the graph.
  committed_();
}

// Each field's change handling runs, in fill order; with empty inputs it computes nothing.
void ParameterPage::DataClear() {
  ChosenOne.reset();
  SetNameField1->SetText("");
  for (const auto& [text, field] : FieldsInFillOrder<Parameter>()) field->SetText("");
}

void ParameterPage::DataClear2() {
  ChosenTwo.reset();
  SetNameField2->SetText("");
  for (const auto& [text, field] : FieldsInFillOrder<Parameter2>()) field->SetText("");
}

// The field of the scan's row: that of the model's field the row steps.
EditField* ParameterPage::ScanField(Scan::Row row) const {
  const ScanRowField field = FieldOfScanRow(row);
  if (field.one) return this->*ControlOf(field.one->text);
  if (field.two) return this->*ControlOf(field.two->text);
  return nullptr;
}
