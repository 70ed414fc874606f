// Tab 2 of CLTabPanel, "Digoxin": digoxin clearance and volume of distribution from creatinine clearance (typed, or
// taken over from the CLcr tab), body weight (from the parameter page) and heart failure. Its rows come in two
// pieces of the panel's one creation order, which runs across the tabs.
#include "datawindow/DataWindow.h"
#include "ui/DesignRows.h"

namespace {
// The estimator tabs' fields are centred and their buttons plain, unless a row says otherwise.
DesignRows DigoxinRows(const DesignRows& page3, TabPanel* panel) {
  return page3.In(panel, 2, {.TextSize = 12, .Bold = false})
      .With<EditField>({.Alignment = Align::Center, .Border = true})
      .With<PushButton>({.Bold = false});
}
}  // namespace

void DataWindow::CreateDigoxinWeight(const DesignRows& page3) {
  const DesignRows tab = DigoxinRows(page3, CLTabPanel);
  DOVIX_ROW(tab, StaticText65, {544, 322, 28, 20}, {.Text = "体重", .Bold = true});
  DOVIX_ROW(tab, DgxBw, {573, 320, 42, 20}, {.ReadOnly = true});
}

void DataWindow::CreateDigoxinTab(const DesignRows& page3) {
  const DesignRows tab = DigoxinRows(page3, CLTabPanel);
  DOVIX_ROW(tab, StaticText68, {401, 267, 150, 20}, {.Text = "クレアチニン･クリアランス", .TextAlign = Align::Center});
  DOVIX_ROW(tab, DgxCCr, {553, 265, 60, 20});
  DOVIX_ROW(tab, StaticText69, {365, 163, 210, 21},
            {.Text = "Digoxin クリアランスおよびVdの設定", .TextAlign = Align::Center, .Bold = true});
  DOVIX_ROW(tab, StaticText70, {617, 267, 45, 20}, {.Text = "mL/min"});
  DOVIX_ROW(tab, CGClUse, {405, 223, 250, 18}, {.Caption = "クレアチニンクリアランス推定値を使う", .Bold = true});
  DOVIX_BIND(CGClUse, Action);
  DOVIX_ROW(tab, StaticText71, {623, 322, 24, 20}, {.Text = "kg"});
  DOVIX_ROW(tab, GroupBox7, {373, 302, 132, 49}, {.Caption = "心不全　"});
  const DesignRows heartFailure = tab.In(GroupBox7);
  DOVIX_ROW(heartFailure, NonCHF, {389, 325, 45, 18}, {.Caption = "無し", .Value = true});
  DOVIX_ROW(heartFailure, CHF, {450, 325, 45, 18}, {.Caption = "有り"});
  DOVIX_ROW(tab, DxClCalcButton, {561, 379, 70, 25}, {.Caption = "計算", .Default = true, .TextSize = 14, .Bold = true});
  DOVIX_BIND(DxClCalcButton, Action);
  DOVIX_ROW(tab, ClearButton2, {656, 382, 56, 20}, {.Caption = "クリア"});
  DOVIX_BIND(ClearButton2, Action);
  DOVIX_ROW(tab, Separator4, {347, 428, 360, 4});
  DOVIX_ROW(tab, StaticText72, {351, 445, 75, 16}, {.Text = "クリアランス"});
  DOVIX_ROW(tab, DgxCLLhrkg, {573, 444, 70, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText73, {650, 449, 50, 18}, {.Text = "L/hr/kg"});
  DOVIX_ROW(tab, DgxCLmLmin, {433, 444, 70, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText74, {509, 449, 45, 18}, {.Text = "mL/min"});
  DOVIX_ROW(tab, StaticText75, {353, 477, 75, 20}, {.Text = "分布容積(Vd)"});
  DOVIX_ROW(tab, DgxVdL, {433, 477, 70, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText76, {511, 481, 17, 18}, {.Text = "L"});
  DOVIX_ROW(tab, DgxVdLkg, {573, 477, 70, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText77, {650, 481, 32, 18}, {.Text = "L/kg"});
  DOVIX_ROW(tab, DgxSetBottum, {347, 382, 185, 20}, {.Caption = "計算値をパラメータにセット", .Bold = true});
  DOVIX_BIND(DgxSetBottum, Action);
  DOVIX_ROW(tab, StaticText78, {381, 193, 291, 18},
            {.Text = "計算式は臨床薬物動態学の参考書に準拠しています。", .TextAlign = Align::Center, .MultiLine = true,
             .TextSize = 11});
}
