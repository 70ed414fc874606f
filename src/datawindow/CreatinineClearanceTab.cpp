// Tab 1 of CLTabPanel, "CLcr": creatinine clearance from body weight, age, serum creatinine and sex (or height, for
// children) by the equation chosen in EstEqMenu, in L/hr/kg, L/hr and mL/min. Its rows come in four pieces of the
// panel's one creation order, which runs across the tabs; the keyboard goes age, weight, serum creatinine, and
// height last, although the weight field stands left of the age field.
#include "datawindow/DataWindow.h"
#include "ui/DesignRows.h"

namespace {
// The estimator tabs' fields are centred and their buttons plain, unless a row says otherwise.
DesignRows CLcrTab(const DesignRows& page3, TabPanel* panel) {
  return page3.In(panel, 1, {.TextSize = 12, .Bold = false})
      .With<EditField>({.Alignment = Align::Center, .Border = true})
      .With<PushButton>({.Bold = false});
}
}  // namespace

void DataWindow::CreateCreatinineClearanceEntry(const DesignRows& page3) {
  const DesignRows tab = CLcrTab(page3, CLTabPanel);
  DOVIX_ROW(tab, StaticText57, {481, 242, 30, 18}, {.Text = "年齢", .Bold = true});
  DOVIX_ROW(tab, StaticText58, {363, 242, 28, 18}, {.Text = "体重", .Bold = true});
  DOVIX_ROW(tab, StaticText59, {341, 290, 116, 16}, {.Text = "血清クレアチニン値", .Bold = true});
  DOVIX_ROW(tab, calcButton, {430, 338, 70, 25}, {.Caption = "計　算", .Default = true, .TextSize = 14, .Bold = true});
  DOVIX_BIND(calcButton, Action);
  DOVIX_ROW(tab, ClearButton, {562, 341, 56, 20}, {.Caption = "クリア"});
  DOVIX_BIND(ClearButton, Action);
  DOVIX_ROW(tab, CCyearField, {511, 238, 36, 20});
  DOVIX_ROW(tab, CCbwField, {395, 238, 36, 20});
  DOVIX_BIND(CCbwField, SelChange);
  DOVIX_BIND(CCbwField, TextChange);
  DOVIX_ROW(tab, CCscField, {462, 288, 42, 20});
  DOVIX_ROW(tab, StaticText60, {551, 242, 23, 15}, {.Text = "才"});
  DOVIX_ROW(tab, StaticText61, {437, 240, 26, 20}, {.Text = "kg"});
  DOVIX_ROW(tab, StaticText62, {510, 289, 40, 20}, {.Text = "mg/dL"});
  DOVIX_ROW(tab, SexGroupBox, {581, 268, 126, 51}, {.Caption = "性別　"});
  const DesignRows sex = tab.In(SexGroupBox);
  DOVIX_ROW(sex, FemaleButton, {651, 291, 46, 20}, {.Caption = "女性"});
  DOVIX_ROW(sex, MaleButton, {592, 291, 46, 20}, {.Caption = "男性", .Value = true});
  DOVIX_ROW(tab, StaticText63, {563, 192, 65, 16}, {.Text = "Equation", .Bold = true});
}

void DataWindow::CreateCreatinineClearanceResults(const DesignRows& page3) {
  const DesignRows tab = CLcrTab(page3, CLTabPanel);
  DOVIX_ROW(tab, GroupBox6, {353, 436, 354, 60}, {.Caption = "クレアチニン･クリアランス値　"});
  const DesignRows results = tab.In(GroupBox6);
  DOVIX_ROW(results, StaticText67, {652, 470, 45, 18}, {.Text = "mL/min"});
  DOVIX_ROW(results, CCrmLmin, {589, 465, 60, 20}, {.ReadOnly = true});
  DOVIX_ROW(results, StaticText66, {551, 470, 27, 18}, {.Text = "L/hr"});
  DOVIX_ROW(results, CCrLhr, {486, 465, 60, 20}, {.ReadOnly = true});
  DOVIX_ROW(results, StaticText64, {430, 470, 46, 18}, {.Text = "L/hr/kg"});
  DOVIX_ROW(results, CCrLhrkg, {363, 465, 60, 20}, {.ReadOnly = true});
}

void DataWindow::CreateCreatinineClearanceEquation(const DesignRows& page3) {
  const DesignRows tab = CLcrTab(page3, CLTabPanel);
  DOVIX_ROW(tab, EstEqMenu, {409, 188, 142, 20},
            {.InitialValue = "Cockcroft-Gault\nJellife\n小　児", .ListIndex = 0, .Bold = true});
  DOVIX_BIND(EstEqMenu, Change);
}

// The height is for children only: the "小　児" equation enables it.
void DataWindow::CreateCreatinineClearanceHeightAndSet(const DesignRows& page3) {
  const DesignRows tab = CLcrTab(page3, CLTabPanel);
  DOVIX_ROW(tab, HtText, {593, 241, 25, 18}, {.Text = "身長", .Bold = true, .Enabled = false});
  DOVIX_ROW(tab, CCHtField, {621, 238, 45, 20}, {.Enabled = false});
  DOVIX_ROW(tab, CmText, {670, 241, 20, 18}, {.Text = "cm", .Enabled = false});
  DOVIX_ROW(tab, CLcrSetButton, {391, 388, 281, 20}, {.Caption = "計算値をクリアランスとしてパラメータにセット", .Bold = true});
  DOVIX_BIND(CLcrSetButton, Action);
  DOVIX_ROW(tab, Separator9, {341, 420, 370, 2});
}
