// Tab 5 of CLTabPanel, "Teicoplanin": clearance from creatinine clearance (typed, or taken over from the CLcr tab)
// and body weight, optionally with the serum albumin. Albumin is entered in g/dL (about 3 to 5), the unit the
// equation with albumin is made for, so its label says g/dL.
#include "datawindow/DataWindow.h"
#include "ui/DesignRows.h"

namespace {
// The estimator tabs' fields are centred and their buttons plain, unless a row says otherwise.
DesignRows TeicoplaninRows(const DesignRows& page3, TabPanel* panel) {
  return page3.In(panel, 5, {.TextSize = 12, .Bold = false})
      .With<EditField>({.Alignment = Align::Center, .Border = true})
      .With<PushButton>({.Bold = false});
}
}  // namespace

void DataWindow::CreateTeicoplaninTab(const DesignRows& page3) {
  const DesignRows tab = TeicoplaninRows(page3, CLTabPanel);
  DOVIX_ROW(tab, StaticText101, {356, 172, 175, 20},
            {.Text = "Teicoplaninクリアランス設定 ", .TextAlign = Align::Center, .Bold = true});
  DOVIX_ROW(tab, StaticText102, {527, 173, 164, 20}, {.Text = " （2-Compartment Model)"});
  DOVIX_ROW(tab, TEICOCLcrUse, {369, 238, 250, 18}, {.Caption = "クレアチニンクリアランス推定値を使う", .Bold = true});
  DOVIX_BIND(TEICOCLcrUse, Action);
  DOVIX_ROW(tab, StaticText103, {432, 204, 28, 19}, {.Text = "体重", .Bold = true});
  DOVIX_ROW(tab, TEICOBw, {462, 201, 42, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText104, {512, 204, 24, 19}, {.Text = "kg"});
  DOVIX_ROW(tab, StaticText105, {390, 266, 192, 20}, {.Text = "クレアチニン･クリアランス(CLcr)"});
  DOVIX_ROW(tab, TEICOCLcr, {583, 265, 60, 20});
  DOVIX_ROW(tab, StaticText106, {649, 266, 51, 20}, {.Text = "mL/min"});
  DOVIX_ROW(tab, TEICOAlbCB, {369, 309, 198, 20}, {.Caption = "アルブミン値を考慮に入れる", .Bold = true});
  DOVIX_BIND(TEICOAlbCB, Action);
  DOVIX_ROW(tab, StaticText107, {408, 340, 65, 20}, {.Text = "Albumin値"});
  DOVIX_ROW(tab, StaticText108, {543, 341, 45, 20}, {.Text = "g/dL"});
  DOVIX_ROW(tab, TEICOClCalcBtn, {579, 423, 69, 25}, {.Caption = "計　算", .Default = true, .TextSize = 14, .Bold = true});
  DOVIX_BIND(TEICOClCalcBtn, Action);
  DOVIX_ROW(tab, TEICOSetButton, {373, 426, 130, 20}, {.Caption = "パラメータにセット", .Bold = true});
  DOVIX_BIND(TEICOSetButton, Action);
  DOVIX_ROW(tab, StaticText109, {364, 486, 72, 16}, {.Text = "クリアランス"});
  DOVIX_ROW(tab, TEICOClLhrkg, {564, 483, 70, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText110, {644, 487, 50, 18}, {.Text = "L/hr/kg"});
  DOVIX_ROW(tab, TEICOClLhr, {440, 482, 70, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText111, {517, 487, 33, 18}, {.Text = "L/hr"});
  // Enabled in the design; the panel's initialisation disables it until TEICOAlbCB is checked.
  DOVIX_ROW(tab, TEICOAlb, {474, 339, 62, 21});
  DOVIX_ROW(tab, TEICOCalcEq1, {351, 384, 355, 16},
            {.Text = "CL(L/hr) = 0.00498 × Clcr(mL/min) + 0.00426 × 体重", .TextAlign = Align::Center});
  DOVIX_ROW(tab, Separator1, {356, 461, 350, 4});
}
