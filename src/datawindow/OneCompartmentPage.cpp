// The first page of PkPanel, the one-compartment parameters: set name, one row per parameter (label, field, unit,
// and the radio buttons choosing which of clearance, elimination rate constant or half-life is typed), the set
// buttons and the list of stored sets. Its radio buttons form one group, apart from the other page's.
#include "datawindow/DataWindow.h"
#include "ui/DesignRows.h"

// Adds the page's rows in creation order, which is not their screen order: the fields at y 160 to
// 295 are created among their labels and units, and the title and the clearance radio button come
// from their own methods, so they take their place wherever the caller runs those.
void DataWindow::CreateOneCompartmentFields(const DesignRows& page) {
  DOVIX_ROW(page, StaticText6, {66, 163, 71, 16}, {.Text = "体 重（BW）"});
  DOVIX_ROW(page, StaticText7, {66, 185, 104, 16}, {.Text = "吸収速度定数 (Ka)"});
  DOVIX_ROW(page, StaticText12, {66, 231, 80, 16}, {.Text = "分布容積 (Vd)"});
  DOVIX_ROW(page, StaticText13, {66, 252, 104, 16}, {.Text = "消失速度定数 (Ke)"});
  DOVIX_ROW(page, BodyWeight1, {177, 160, 65, 18});
  // Body weight, absorption rate and bioavailability are only entered, never computed, so each of
  // these fields binds SelChange alone.
  DOVIX_BIND(BodyWeight1, SelChange);
  DOVIX_ROW(page, Kabsorb1, {177, 183, 65, 18});
  DOVIX_BIND(Kabsorb1, SelChange);
  DOVIX_ROW(page, Clearance1, {177, 205, 65, 18});
  // Clearance, volume, Ke and half-life each bind all four events: depending on the chosen radio
  // button, each may be typed or computed from the others.
  DOVIX_BIND(Clearance1, TextChange);
  DOVIX_BIND(Clearance1, SelChange);
  DOVIX_BIND(Clearance1, LostFocus);
  DOVIX_BIND(Clearance1, KeyDown);
  DOVIX_ROW(page, VolDistr1, {177, 227, 65, 18});
  DOVIX_BIND(VolDistr1, TextChange);
  DOVIX_BIND(VolDistr1, SelChange);
  DOVIX_BIND(VolDistr1, LostFocus);
  DOVIX_BIND(VolDistr1, KeyDown);
  DOVIX_ROW(page, Keliminate1, {177, 250, 65, 18});
  DOVIX_BIND(Keliminate1, TextChange);
  DOVIX_BIND(Keliminate1, SelChange);
  DOVIX_BIND(Keliminate1, LostFocus);
  DOVIX_BIND(Keliminate1, KeyDown);
  // Separator3 lies below the set buttons at y 329 and Separator5 above them, so the button row is
  // framed; the stored-set list starts below, at y 372.
  DOVIX_ROW(page, Separator3, {42, 356, 235, 4});
  DOVIX_ROW(page, StaticText14, {250, 160, 21, 16}, {.Text = "kg"});
  DOVIX_ROW(page, StaticText15, {250, 185, 33, 16}, {.Text = "1/hr"});
  DOVIX_ROW(page, StaticText16, {250, 210, 42, 14}, {.Text = "L/hr/kg", .TextSize = 11});
  DOVIX_ROW(page, StaticText17, {250, 232, 30, 16}, {.Text = "L/kg"});
  DOVIX_ROW(page, StaticText18, {250, 254, 27, 16}, {.Text = "1/hr"});
  DOVIX_ROW(page, StaticText19, {66, 275, 104, 16}, {.Text = "生物学的利用率(F)"});
  DOVIX_ROW(page, BioAvail1, {177, 273, 65, 18});
  DOVIX_BIND(BioAvail1, SelChange);
  // The unit column shows the upper limit that the bioavailability must keep.
  DOVIX_ROW(page, StaticText20, {250, 277, 33, 16}, {.Text = "=< 1"});
  DOVIX_ROW(page, StaticText21, {66, 296, 78, 16}, {.Text = "半減期（t1/2）"});
  DOVIX_ROW(page, HalfLife1, {177, 295, 65, 18});
  DOVIX_BIND(HalfLife1, TextChange);
  DOVIX_BIND(HalfLife1, SelChange);
  DOVIX_BIND(HalfLife1, LostFocus);
  DOVIX_BIND(HalfLife1, KeyDown);
  DOVIX_ROW(page, StaticText22, {250, 299, 21, 16}, {.Text = "hr"});
  DOVIX_ROW(page, Separator5, {42, 319, 235, 4});
  DOVIX_ROW(page, NewButton1, {41, 127, 53, 24}, {.Caption = "新　規"});
  DOVIX_BIND(NewButton1, Action);
  DOVIX_ROW(page, PKSet1EditButton, {140, 329, 55, 20}, {.Caption = "修正"});
  DOVIX_BIND(PKSet1EditButton, Action);
  DOVIX_ROW(page, PKSet1KillButton, {210, 329, 49, 20}, {.Caption = "削除"});
  DOVIX_BIND(PKSet1KillButton, Action);
  DOVIX_ROW(page, PKSet1AppendButton, {55, 329, 56, 20}, {.Caption = "追　加"});
  DOVIX_BIND(PKSet1AppendButton, Action);
  DOVIX_ROW(page, SetNameField1, {150, 130, 123, 20}, {.Alignment = Align::Center});
  DOVIX_ROW(page, StaticText23, {100, 132, 46, 16}, {.Text = "セット名", .TextAlign = Align::Center});
  // The clearance row's label is this button, which opens the clearance estimators.
  DOVIX_ROW(page, CLSetButton1, {65, 206, 97, 20}, {.Caption = "クリアランス (CL)", .TextSize = 11, .Bold = false});
  DOVIX_BIND(CLSetButton1, Action);
  // Each radio button sits at the left edge of the row it chooses: ThRadioButton1 beside the
  // half-life field at y 295, KdRadioButton1 beside the Ke field at y 250.
  DOVIX_ROW(page, ThRadioButton1, {42, 293, 16, 16});
  DOVIX_BIND(ThRadioButton1, Action);
  DOVIX_ROW(page, KdRadioButton1, {42, 249, 16, 16});
  DOVIX_BIND(KdRadioButton1, Action);
  DOVIX_ROW(page, ParameterList1, {58, 372, 210, 145});
  DOVIX_BIND(ParameterList1, Change);
}

// The title stands at y 108, above the New button and the set name at y 127 to 132.
void DataWindow::CreateOneCompartmentTitle(const DesignRows& page) {
  DOVIX_ROW(page, StaticText39, {53, 108, 221, 16}, {.Text = "1-Compartment Model Parameters"});
}

void DataWindow::CreateOneCompartmentClearanceRadio(const DesignRows& page) {
  // Created with Value true, so clearance is the typed parameter until another radio button of the
  // group is chosen.
  DOVIX_ROW(page, CLRadioButton1, {42, 209, 16, 16}, {.Value = true});
  DOVIX_BIND(CLRadioButton1, Action);
}
