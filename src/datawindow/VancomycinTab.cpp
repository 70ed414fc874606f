// Tab 3 of CLTabPanel, "Vancomycin": clearance and volume by one of five one-compartment equations
// (Comp1PopupMenu, whose caption CLCalcEq shows) or three two-compartment ones (Comp2PopupMenu); the two model
// radios form the tab's one group. Its rows come in two pieces of the panel's one creation order, which runs
// across the tabs.
#include "datawindow/DataWindow.h"
#include "ui/DesignRows.h"

namespace {
// The estimator tabs' fields are centred and their buttons plain, unless a row says otherwise.
DesignRows VancomycinRows(const DesignRows& page3, TabPanel* panel) {
  return page3.In(panel, 3, {.TextSize = 12, .Bold = false})
      .With<EditField>({.Alignment = Align::Center, .Border = true})
      .With<PushButton>({.Bold = false});
}
}  // namespace

void DataWindow::CreateVancomycinResults(const DesignRows& page3) {
  const DesignRows tab = VancomycinRows(page3, CLTabPanel);
  DOVIX_ROW(tab, StaticText79, {341, 174, 247, 18},
            {.Text = "Vancomycin クリアランスおよびVdの設定", .TextAlign = Align::Center, .Bold = true});
  DOVIX_ROW(tab, StaticText80, {360, 206, 28, 24}, {.Text = "体重", .Bold = true});
  DOVIX_ROW(tab, VcmBwt, {390, 206, 42, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText81, {440, 209, 24, 19}, {.Text = "kg"});
  DOVIX_ROW(tab, StaticText82, {357, 463, 75, 18}, {.Text = "クリアランス"});
  DOVIX_ROW(tab, VCMClLhrkg, {584, 461, 70, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText83, {664, 466, 50, 18}, {.Text = "L/hr/kg"});
  DOVIX_ROW(tab, VCMClLhr, {440, 461, 70, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText84, {521, 466, 33, 18}, {.Text = "L/hr"});
  DOVIX_ROW(tab, Comp1Button, {348, 241, 125, 20}, {.Caption = "1-Compartment"});
  DOVIX_BIND(Comp1Button, Action);
  DOVIX_ROW(tab, Comp2Button, {348, 336, 120, 20}, {.Caption = "2-Compartment", .Value = true});
  DOVIX_BIND(Comp2Button, Action);
  DOVIX_ROW(tab, StaticText85, {359, 493, 75, 18}, {.Text = "分布容積(Vd)"});
  DOVIX_ROW(tab, VCMVdL, {441, 491, 70, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText86, {520, 496, 17, 18}, {.Text = "L"});
  DOVIX_ROW(tab, VCMVdLkg, {584, 492, 70, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText87, {664, 496, 32, 18}, {.Text = "L/kg"});
}

void DataWindow::CreateVancomycinEquations(const DesignRows& page3) {
  const DesignRows tab = VancomycinRows(page3, CLTabPanel);
  // The design text ends in a line break; the calculation knows these three items only, and a closing line break
  // adds no empty fourth.
  DOVIX_ROW(tab, Comp2PopupMenu, {365, 362, 202, 20},
            {.InitialValue = "VCM-TDM研究会（成人）\nRodvold 報告値\nHurst 報告値\n", .ListIndex = 0});
  DOVIX_ROW(tab, Separator6, {341, 442, 378, 8});
  DOVIX_ROW(tab, VCMCalcBtn, {579, 408, 69, 25}, {.Caption = "計　算", .Default = true, .TextSize = 14, .Bold = true});
  DOVIX_BIND(VCMCalcBtn, Action);
  DOVIX_ROW(tab, VCMSetButton, {377, 411, 130, 20}, {.Caption = "パラメータにセット", .Bold = true});
  DOVIX_BIND(VCMSetButton, Action);
  DOVIX_ROW(tab, Comp1PopupMenu, {365, 263, 183, 20},
            {.InitialValue = "Burton 報告値\nDucharme 報告値\nMatzke 報告値\nUaamnuichai 報告値\nTDM研究会 日本人小児",
             .ListIndex = 0, .Enabled = false});
  DOVIX_BIND(Comp1PopupMenu, Change);
  DOVIX_ROW(tab, CLCalcEq, {359, 302, 369, 17},
            {.Text = "CL(L/hr) = 0.69 × CLcr(L/hr) + 0.05    Vd=0.47(L/kg)", .TextSize = 11});
  DOVIX_ROW(tab, CLcrforVCM, {507, 206, 60, 20});
  DOVIX_ROW(tab, StaticText88, {475, 209, 28, 20}, {.Text = "CLcr", .Bold = true});
  DOVIX_ROW(tab, StaticText89, {573, 209, 30, 20}, {.Text = "L/hr"});
  // The age is for the children's equation only, which enables it.
  DOVIX_ROW(tab, AgeText, {619, 209, 25, 20}, {.Text = "Age", .Bold = true, .Enabled = false});
  DOVIX_ROW(tab, AgeOfChild, {649, 206, 40, 20}, {.Enabled = false});
  DOVIX_ROW(tab, YearsText, {693, 209, 20, 20}, {.Text = "ys", .Enabled = false});
}
