// The second page of PkPanel, the two-compartment parameters: set name, body weight, clearance, central volume,
// k10 (computed, never typed), k12 and k21 or alpha and beta (a radio button chooses which pair is typed), the
// absorption rate constant and bioavailability, the set buttons and the list of stored sets. The field labels are
// blue, the units black. Its radio buttons form one group, apart from the other page's; they stand outside the two
// small caption-less boxes that hold the labels of the pairs.
#include "datawindow/DataWindow.h"
#include "ui/DesignRows.h"

namespace {
// The one colour of the field labels on this page; the unit labels set no colour and keep the
// default black.
constexpr Color kLabelBlue = Color::FromRGB24(0x0100C1);
}  // namespace

// Each typed parameter that other values derive from (Clearance2, VolDistr2, Rc12, Rc21) binds
// TextChange, SelChange, LostFocus and KeyDown, while body weight, Ka and F bind SelChange only.
// Labels sit at x 52 to 66, fields at 172 and units at 244, and each label is paired with its
// field by a nearly equal y.
void DataWindow::CreateTwoCompartmentFields(const DesignRows& page) {
  DOVIX_ROW(page, StaticText24, {66, 162, 71, 14},
            {.Text = "体 重（BW）", .TextAlign = Align::Center, .TextColor = kLabelBlue, .TextSize = 11});
  DOVIX_ROW(page, StaticText25, {52, 332, 108, 16}, {.Text = "吸収速度定数 (Ka)", .TextColor = kLabelBlue});
  DOVIX_ROW(page, StaticText26, {66, 203, 79, 14},
            {.Text = "分布容積 (Vc)", .TextAlign = Align::Center, .TextColor = kLabelBlue, .TextSize = 11});
  // The body weight row, y 160, sits under the set name row (y 131) and above clearance (y 179),
  // so the field column runs BW, CL, Vc, k10, k12, k21, alpha, beta, Ka, F.
  DOVIX_ROW(page, BodyWeight2, {172, 160, 64, 18});
  DOVIX_BIND(BodyWeight2, SelChange);
  DOVIX_ROW(page, Kabsorb2, {172, 329, 64, 18});
  DOVIX_BIND(Kabsorb2, SelChange);
  DOVIX_ROW(page, Clearance2, {172, 179, 64, 18});
  DOVIX_BIND(Clearance2, TextChange);
  DOVIX_BIND(Clearance2, SelChange);
  DOVIX_BIND(Clearance2, LostFocus);
  DOVIX_BIND(Clearance2, KeyDown);
  DOVIX_ROW(page, VolDistr2, {172, 198, 64, 18});
  DOVIX_BIND(VolDistr2, TextChange);
  DOVIX_BIND(VolDistr2, SelChange);
  DOVIX_BIND(VolDistr2, LostFocus);
  DOVIX_BIND(VolDistr2, KeyDown);
  DOVIX_ROW(page, Rc21, {172, 260, 64, 18});
  DOVIX_BIND(Rc21, TextChange);
  DOVIX_BIND(Rc21, SelChange);
  DOVIX_BIND(Rc21, LostFocus);
  DOVIX_BIND(Rc21, KeyDown);
  DOVIX_ROW(page, StaticText28, {244, 162, 21, 14}, {.Text = "kg"});
  DOVIX_ROW(page, StaticText29, {244, 332, 33, 16}, {.Text = "1/hr"});
  DOVIX_ROW(page, StaticText30, {244, 182, 42, 14}, {.Text = "L/hr/kg", .TextSize = 11});
  DOVIX_ROW(page, StaticText31, {244, 201, 26, 16}, {.Text = "L/kg"});
  DOVIX_ROW(page, StaticText32, {244, 263, 27, 16}, {.Text = "1/hr"});
  DOVIX_ROW(page, StaticText33, {52, 351, 113, 16}, {.Text = "生物学的利用率(F)", .TextColor = kLabelBlue});
  DOVIX_ROW(page, BioAvail2, {172, 349, 64, 18});
  DOVIX_BIND(BioAvail2, SelChange);
  // The bound shown beside F; the field itself carries no limit.
  DOVIX_ROW(page, StaticText34, {244, 351, 39, 14}, {.Text = "=< 1"});
  DOVIX_ROW(page, Rc12, {172, 241, 64, 18});
  DOVIX_BIND(Rc12, TextChange);
  DOVIX_BIND(Rc12, SelChange);
  DOVIX_BIND(Rc12, LostFocus);
  DOVIX_BIND(Rc12, KeyDown);
  DOVIX_ROW(page, StaticText36, {244, 242, 26, 16}, {.Text = "1/hr"});
  DOVIX_ROW(page, NewButton2, {41, 128, 62, 24}, {.Caption = "新　規"});
  DOVIX_BIND(NewButton2, Action);
  // The set name field and the stored-set list below serve the set buttons that
  // CreateTwoCompartmentRates adds.
  DOVIX_ROW(page, SetNameField2, {160, 131, 111, 20}, {.Alignment = Align::Center});
  DOVIX_ROW(page, StaticText37, {108, 134, 46, 16}, {.Text = "セット名", .TextAlign = Align::Center});
  DOVIX_ROW(page, ParameterList2, {59, 420, 210, 99});
  DOVIX_BIND(ParameterList2, Change);
  DOVIX_ROW(page, StaticText38, {57, 108, 213, 16}, {.Text = "2-Compartment Model Parameters"});
}

void DataWindow::CreateTwoCompartmentRates(const DesignRows& page) {
  DOVIX_ROW(page, StaticText41, {78, 221, 49, 14},
            {.Text = "Ke (k10)", .TextAlign = Align::Center, .TextColor = kLabelBlue, .TextSize = 11});
  // k10 is read-only, so it binds only SelChange and TextChange, leaving out the LostFocus and
  // KeyDown that the typed rate fields bind.
  DOVIX_ROW(page, Rc10, {172, 217, 64, 18}, {.ReadOnly = true});
  DOVIX_BIND(Rc10, SelChange);
  DOVIX_BIND(Rc10, TextChange);
  DOVIX_ROW(page, alpha, {172, 284, 64, 18});
  DOVIX_BIND(alpha, TextChange);
  DOVIX_BIND(alpha, SelChange);
  DOVIX_BIND(alpha, LostFocus);
  DOVIX_BIND(alpha, KeyDown);
  DOVIX_ROW(page, beta, {172, 303, 64, 18});
  DOVIX_BIND(beta, TextChange);
  DOVIX_BIND(beta, SelChange);
  DOVIX_BIND(beta, LostFocus);
  DOVIX_BIND(beta, KeyDown);
  DOVIX_ROW(page, StaticText44, {244, 221, 27, 16}, {.Text = "1/hr"});
  DOVIX_ROW(page, StaticText45, {244, 286, 27, 16}, {.Text = "1/hr"});
  DOVIX_ROW(page, StaticText46, {244, 307, 27, 16}, {.Text = "1/hr"});
  // The two separators, at y 370 and 408, bracket the row of set buttons (y 379 to 380).
  DOVIX_ROW(page, Separator7, {47, 370, 236, 3});
  DOVIX_ROW(page, Separator8, {47, 408, 236, 4});
  // The k12/k21 pair starts as the typed one. The two radios are made on the page itself, not in a
  // box, so they form one group; KRadioButton at y 250 faces GroupBox4 (238 to 280) and
  // ERadioButton at y 293 faces GroupBox3 (283 to 325).
  DOVIX_ROW(page, KRadioButton, {51, 250, 18, 20}, {.Value = true});
  DOVIX_BIND(KRadioButton, Action);
  DOVIX_ROW(page, ERadioButton, {51, 293, 18, 20});
  DOVIX_BIND(ERadioButton, Action);

  // Its children still take page coordinates: α at x 98, y 288 falls inside the box's x 75 to 137,
  // y 283 to 325.
  DOVIX_ROW(page, GroupBox3, {75, 283, 62, 42});
  const DesignRows alphaBeta = page.In(GroupBox3);
  DOVIX_ROW(alphaBeta, StaticText42, {98, 288, 20, 14}, {.Text = "α", .TextAlign = Align::Center, .TextColor = kLabelBlue});
  DOVIX_ROW(alphaBeta, StaticText43, {98, 305, 20, 14}, {.Text = "β", .TextAlign = Align::Center, .TextColor = kLabelBlue});
  DOVIX_ROW(page, GroupBox4, {75, 238, 62, 42});
  // The K12 and K21 labels, at y 246 and 264, line up with the Rc12 (241) and Rc21 (260) fields.
  const DesignRows k12k21 = page.In(GroupBox4);
  DOVIX_ROW(k12k21, StaticText35, {92, 246, 25, 14},
            {.Text = "K12", .TextAlign = Align::Center, .TextColor = kLabelBlue, .TextSize = 11});
  DOVIX_ROW(k12k21, StaticText27, {92, 264, 25, 14},
            {.Text = "K21", .TextAlign = Align::Center, .TextColor = kLabelBlue, .TextSize = 11});

  // The clearance row's label is this button, which opens the clearance estimators.
  DOVIX_ROW(page, CLSetButton2, {49, 179, 100, 20}, {.Caption = "クリアランス (CL)", .TextSize = 11, .Bold = false});
  DOVIX_BIND(CLSetButton2, Action);
  // The set buttons read from left to right as append (x 49), correct (135) and delete (214),
  // though append is created last.
  DOVIX_ROW(page, PKSet2EditButton, {135, 380, 55, 20}, {.Caption = "修正"});
  DOVIX_BIND(PKSet2EditButton, Action);
  DOVIX_ROW(page, PKSet2KillButton, {214, 380, 49, 20}, {.Caption = "削除"});
  DOVIX_BIND(PKSet2KillButton, Action);
  DOVIX_ROW(page, PKSet2AppendButton, {49, 379, 56, 20}, {.Caption = "追　加"});
  DOVIX_BIND(PKSet2AppendButton, Action);
}
