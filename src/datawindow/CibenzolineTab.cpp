// Tab 4 of CLTabPanel, "Cibenzoline": clearance from creatinine clearance (typed, or taken over from the CLcr tab)
// and the bioavailability of the two-compartment page.
#include "datawindow/DataWindow.h"
#include "ui/DesignRows.h"

namespace {
// The estimator tabs' fields are centred and their buttons plain, unless a row says otherwise.
DesignRows CibenzolineRows(const DesignRows& page3, TabPanel* panel) {
  // Rows go onto page 4 of the given panel at text size 12. A row's own options, such as the
  // title's Bold or the Calculate button's size 14, take precedence over these.
  return page3.In(panel, 4, {.TextSize = 12, .Bold = false})
      .With<EditField>({.Alignment = Align::Center, .Border = true})
      .With<PushButton>({.Bold = false});
}
}  // namespace

void DataWindow::CreateCibenzolineTab(const DesignRows& page3) {
  const DesignRows tab = CibenzolineRows(page3, CLTabPanel);
  DOVIX_ROW(tab, StaticText90, {344, 180, 185, 20},
            {.Text = "Cibenzoline クリアランス設定", .TextAlign = Align::Center, .Bold = true});
  DOVIX_ROW(tab, CIBCLcrUse, {378, 265, 250, 18}, {.Caption = "クレアチニンクリアランス推定値を使う", .Bold = true});
  // CIBCLcrUse_Action copies the CLcr tab's mL/min result into CIBCLcr and locks it. It switches
  // the box back off when there is no result.
  DOVIX_BIND(CIBCLcrUse, Action);
  DOVIX_ROW(tab, StaticText91, {364, 312, 189, 20}, {.Text = "クレアチニン･クリアランス(CLcr)"});
  DOVIX_ROW(tab, CIBCLcr, {558, 311, 60, 20});
  DOVIX_ROW(tab, StaticText92, {623, 312, 45, 20}, {.Text = "mL/min"});
  DOVIX_ROW(tab, StaticText93, {360, 481, 76, 16}, {.Text = "クリアランス"});
  // CIBClLhrkg and CIBClLhr are output only. CIBClCalcBtn_Action fills them in L/hr/kg and L/hr,
  // showing "---" for no estimate. The Set button copies the per-kg value.
  DOVIX_ROW(tab, CIBClLhrkg, {558, 478, 70, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText94, {635, 483, 50, 17}, {.Text = "L/hr/kg"});
  DOVIX_ROW(tab, CIBClLhr, {438, 477, 70, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText95, {514, 481, 33, 18}, {.Text = "L/hr"});
  DOVIX_ROW(tab, Separator10, {356, 455, 350, 4});
  // Calculating is refused under the one-compartment choice with a message, since cibenzoline has
  // only a two-compartment equation.
  DOVIX_ROW(tab, CIBClCalcBtn, {581, 409, 69, 25}, {.Caption = "計　算", .Default = true, .TextSize = 14, .Bold = true});
  DOVIX_BIND(CIBClCalcBtn, Action);
  // CLTabPanelInit disables this button, and only a valid calculation enables it again. It copies
  // CIBClLhrkg into Parameters.Clearance2.
  DOVIX_ROW(tab, CIBSetButton, {382, 412, 130, 20}, {.Caption = "パラメータにセット", .Bold = true});
  DOVIX_BIND(CIBSetButton, Action);
  // For example, by this formula F 0.8 and CLcr 60 mL/min give 0.8 × (6.77 + 19.5) = 21.016 L/hr.
  DOVIX_ROW(tab, StaticText96, {376, 356, 224, 20}, {.Text = "CL(L/hr) = F × (6.77 + 0.325 × CLcr)"});
  // BioA and CIBBw are read-only copies of the two-compartment page's BioAvail2 and BodyWeight2,
  // set by CLTabPanelInit. The weight is also refreshed from the CLcr tab's weight field.
  DOVIX_ROW(tab, BioA, {604, 224, 60, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText97, {491, 226, 110, 18}, {.Text = "生物学的利用率 (F)", .Bold = true});
  DOVIX_ROW(tab, StaticText98, {364, 225, 28, 19}, {.Text = "体重", .Bold = true});
  DOVIX_ROW(tab, CIBBw, {394, 224, 42, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText99, {444, 225, 24, 19}, {.Text = "kg"});
  DOVIX_ROW(tab, StaticText100, {526, 180, 147, 20}, {.Text = "(2-Compartment Model)", .TextAlign = Align::Center});
}
