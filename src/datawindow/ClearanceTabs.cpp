// The clearance-estimator tabs on page 3: the parameter page's CLTabPanel with its five tabs, creatinine
// clearance, digoxin, vancomycin, cibenzoline and teicoplanin, opened by the clearance buttons of the parameter
// pages. The equations are in model/ClearanceEstimators; these handlers read the fields, check them, show the
// results and copy them into a parameter page.
//
// A result that is not a finite positive number (a zero weight, an age outside the children's equation, a zero
// serum creatinine) is shown as "---", is never copied into a parameter page, and the user is told why. A Set
// button is enabled only while its tab shows a valid result, and copies nothing else. Each result field shows the
// text its Set button copies, with at least three significant digits.
#include "datawindow/ClearanceTabs.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "base/Numbers.h"
#include "datawindow/FieldChecks.h"
#include "model/ClearanceEstimators.h"
#include "ui/controls/DesignRows.h"
#include "ui/controls/PagePanel.h"
#include "ui/dialogs/MsgBox.h"

namespace CE = ClearanceEstimators;

// ================================================================ the tabs

namespace {
// The models a tab serves: the one-compartment model, the two-compartment model, both, or none.
enum class Models { None = 0, One = 1, Two = 2, Both = 3 };

bool Includes(Models models, Models model) { return (static_cast<int>(models) & static_cast<int>(model)) != 0; }

// The model whose page is shown.
Models ShownModel(int compMdl) { return compMdl == 0 ? Models::One : Models::Two; }

// A control of the tabs, as a row names it.
template <auto control>
Control* The(ClearanceTabs& tabs) {
  return tabs.*control;
}
}  // namespace

struct ClearanceTabs::Tab {
  // The estimator it serves, by which the creation order names it.
  Estimator estimator;
  // Its caption on the panel.
  const char* caption;
  // Its body weight: read-only, but on the CLcr tab, where it is typed.
  EditField* ClearanceTabs::*weight;
  // Disabled by the set-up; a valid result enables it.
  PushButton* ClearanceTabs::*set;
  // The models whose page's body weight the set-up copies into the tab's weight field.
  Models serves;
  // The models under which a body weight typed on the CLcr tab reaches the tab's weight field.
  Models typedWeight;
  // Its controls that the set-up enables under the models it serves and disables under the others (not its Set
  // button, which waits for a result).
  std::vector<Control* (*)(ClearanceTabs&)> servedOnly = {};
};

// The typed body weight reaches the digoxin tab under the one-compartment model only, although the set-up gives it
// either page's; the CLcr tab's weight field is where it is typed.
const std::vector<ClearanceTabs::Tab>& ClearanceTabs::Tabs() {
  using T = ClearanceTabs;
  static const std::vector<Tab> tabs = {
      {.estimator = Estimator::CreatinineClearance,
       .caption = "CLcr",
       .weight = &T::CCbwField,
       .set = &T::CLcrSetButton,
       .serves = Models::Both,
       .typedWeight = Models::None},
      {.estimator = Estimator::Digoxin,
       .caption = "Digoxin",
       .weight = &T::DgxBw,
       .set = &T::DgxSetBottum,
       .serves = Models::Both,
       .typedWeight = Models::One},
      {.estimator = Estimator::Vancomycin,
       .caption = "Vancomycin",
       .weight = &T::VcmBwt,
       .set = &T::VCMSetButton,
       .serves = Models::Both,
       .typedWeight = Models::Both},
      {.estimator = Estimator::Cibenzoline,
       .caption = "Cibenzoline",
       .weight = &T::CIBBw,
       .set = &T::CIBSetButton,
       .serves = Models::Two,
       .typedWeight = Models::Two,
       .servedOnly = {The<&T::CIBCLcrUse>, The<&T::CIBCLcr>, The<&T::CIBClCalcBtn>}},
      {.estimator = Estimator::Teicoplanin,
       .caption = "Teicoplanin",
       .weight = &T::TEICOBw,
       .set = &T::TEICOSetButton,
       .serves = Models::Two,
       .typedWeight = Models::Two,
       .servedOnly = {The<&T::TEICOClCalcBtn>}},
  };
  return tabs;
}

int ClearanceTabs::PageOf(Estimator estimator) {
  const std::vector<Tab>& tabs = Tabs();
  const auto tab = std::ranges::find(tabs, estimator, &Tab::estimator);
  if (tab == tabs.end()) throw std::logic_error("a clearance estimator without a tab");
  return int(tab - tabs.begin()) + 1;
}

// The design makes the controls of the creatinine clearance, digoxin and vancomycin tabs in turns: the keyboard
// follows this order, so a tab's rows come in the pieces it is cut into here.
const std::vector<ClearanceTabs::Piece>& ClearanceTabs::CreationOrder() {
  using T = ClearanceTabs;
  using E = Estimator;
  static const std::vector<Piece> order = {
      {E::CreatinineClearance, &T::CreateCreatinineClearanceEntry},
      {E::Digoxin, &T::CreateDigoxinWeight},
      {E::CreatinineClearance, &T::CreateCreatinineClearanceResults},
      {E::Digoxin, &T::CreateDigoxinTab},
      {E::Vancomycin, &T::CreateVancomycinResults},
      {E::CreatinineClearance, &T::CreateCreatinineClearanceEquation},
      {E::Vancomycin, &T::CreateVancomycinEquations},
      {E::CreatinineClearance, &T::CreateCreatinineClearanceHeightAndSet},
      {E::Cibenzoline, &T::CreateCibenzolineTab},
      {E::Teicoplanin, &T::CreateTeicoplaninTab},
  };
  return order;
}

// ================================================================ design

namespace {
// The estimator tabs' fields are centred and their buttons plain, unless a row says otherwise.
DesignRows TabRows(const DesignRows& page3, TabPanel* panel, int tab) {
  return page3.In(panel, tab, {.TextSize = 12, .Bold = false})
      .With<EditField>({.Alignment = Align::Center, .Border = true})
      .With<PushButton>({.Bold = false});
}
}  // namespace

// The panel with the tabs' captions, then the tabs' rows in page 3's one creation order, which runs across the
// tabs.
void ClearanceTabs::Create(const DesignRows& page3) {
  std::string captions;
  for (const Tab& tab : Tabs()) captions += (captions.empty() ? "" : "\r") + std::string(tab.caption);
  DOVIX_ROW(page3, CLTabPanel, {322, 129, 423, 396}, {.Tabs = captions, .Value = 0, .TextSize = 12, .Bold = false});
  DOVIX_BIND(CLTabPanel, Change);
  for (const Piece& piece : CreationOrder()) (this->*piece.create)(TabRows(page3, CLTabPanel, PageOf(piece.tab)));
}

// Tab 1 of CLTabPanel, "CLcr": creatinine clearance from body weight, age, serum creatinine and sex (or height, for
// children) by the equation chosen in EstEqMenu, in L/hr/kg, L/hr and mL/min. Its rows come in four pieces of the
// panel's one creation order, which runs across the tabs; the keyboard goes age, weight, serum creatinine, and
// height last, although the weight field stands left of the age field.
void ClearanceTabs::CreateCreatinineClearanceEntry(const DesignRows& tab) {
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

void ClearanceTabs::CreateCreatinineClearanceResults(const DesignRows& tab) {
  DOVIX_ROW(tab, GroupBox6, {353, 436, 354, 60}, {.Caption = "クレアチニン･クリアランス値　"});
  const DesignRows results = tab.In(GroupBox6);
  DOVIX_ROW(results, StaticText67, {652, 470, 45, 18}, {.Text = "mL/min"});
  DOVIX_ROW(results, CCrmLmin, {589, 465, 60, 20}, {.ReadOnly = true});
  DOVIX_ROW(results, StaticText66, {551, 470, 27, 18}, {.Text = "L/hr"});
  DOVIX_ROW(results, CCrLhr, {486, 465, 60, 20}, {.ReadOnly = true});
  DOVIX_ROW(results, StaticText64, {430, 470, 46, 18}, {.Text = "L/hr/kg"});
  DOVIX_ROW(results, CCrLhrkg, {363, 465, 60, 20}, {.ReadOnly = true});
}

void ClearanceTabs::CreateCreatinineClearanceEquation(const DesignRows& tab) {
  DOVIX_ROW(tab, EstEqMenu, {409, 188, 142, 20},
            {.InitialValue = "Cockcroft-Gault\nJellife\n小　児", .ListIndex = 0, .Bold = true});
  DOVIX_BIND(EstEqMenu, Change);
}

// The height is for children only: the "小　児" equation enables it.
void ClearanceTabs::CreateCreatinineClearanceHeightAndSet(const DesignRows& tab) {
  DOVIX_ROW(tab, HtText, {593, 241, 25, 18}, {.Text = "身長", .Bold = true, .Enabled = false});
  DOVIX_ROW(tab, CCHtField, {621, 238, 45, 20}, {.Enabled = false});
  DOVIX_ROW(tab, CmText, {670, 241, 20, 18}, {.Text = "cm", .Enabled = false});
  DOVIX_ROW(tab, CLcrSetButton, {391, 388, 281, 20}, {.Caption = "計算値をクリアランスとしてパラメータにセット", .Bold = true});
  DOVIX_BIND(CLcrSetButton, Action);
  DOVIX_ROW(tab, Separator9, {341, 420, 370, 2});
}

// Tab 2 of CLTabPanel, "Digoxin": digoxin clearance and volume of distribution from creatinine clearance (typed, or
// taken over from the CLcr tab), body weight (from the parameter page) and heart failure. Its rows come in two
// pieces of the panel's one creation order, which runs across the tabs.
void ClearanceTabs::CreateDigoxinWeight(const DesignRows& tab) {
  DOVIX_ROW(tab, StaticText65, {544, 322, 28, 20}, {.Text = "体重", .Bold = true});
  DOVIX_ROW(tab, DgxBw, {573, 320, 42, 20}, {.ReadOnly = true});
}

void ClearanceTabs::CreateDigoxinTab(const DesignRows& tab) {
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

// Tab 3 of CLTabPanel, "Vancomycin": clearance and volume by one of five one-compartment equations
// (Comp1PopupMenu, whose caption CLCalcEq shows) or three two-compartment ones (Comp2PopupMenu); the two model
// radios form the tab's one group. Its rows come in two pieces of the panel's one creation order, which runs
// across the tabs.
void ClearanceTabs::CreateVancomycinResults(const DesignRows& tab) {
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

void ClearanceTabs::CreateVancomycinEquations(const DesignRows& tab) {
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
            {.Text = CE::kVancomycinOneCompartmentCaptions[0], .TextSize = 11});
  DOVIX_ROW(tab, CLcrforVCM, {507, 206, 60, 20});
  DOVIX_ROW(tab, StaticText88, {475, 209, 28, 20}, {.Text = "CLcr", .Bold = true});
  DOVIX_ROW(tab, StaticText89, {573, 209, 30, 20}, {.Text = "L/hr"});
  // The age is for the children's equation only, which enables it.
  DOVIX_ROW(tab, AgeText, {619, 209, 25, 20}, {.Text = "Age", .Bold = true, .Enabled = false});
  DOVIX_ROW(tab, AgeOfChild, {649, 206, 40, 20}, {.Enabled = false});
  DOVIX_ROW(tab, YearsText, {693, 209, 20, 20}, {.Text = "ys", .Enabled = false});
}

// Tab 4 of CLTabPanel, "Cibenzoline": clearance from creatinine clearance (typed, or taken over from the CLcr tab)
// and the bioavailability of the two-compartment page.
void ClearanceTabs::CreateCibenzolineTab(const DesignRows& tab) {
  DOVIX_ROW(tab, StaticText90, {344, 180, 185, 20},
            {.Text = "Cibenzoline クリアランス設定", .TextAlign = Align::Center, .Bold = true});
  DOVIX_ROW(tab, CIBCLcrUse, {378, 265, 250, 18}, {.Caption = "クレアチニンクリアランス推定値を使う", .Bold = true});
  DOVIX_BIND(CIBCLcrUse, Action);
  DOVIX_ROW(tab, StaticText91, {364, 312, 189, 20}, {.Text = "クレアチニン･クリアランス(CLcr)"});
  DOVIX_ROW(tab, CIBCLcr, {558, 311, 60, 20});
  DOVIX_ROW(tab, StaticText92, {623, 312, 45, 20}, {.Text = "mL/min"});
  DOVIX_ROW(tab, StaticText93, {360, 481, 76, 16}, {.Text = "クリアランス"});
  DOVIX_ROW(tab, CIBClLhrkg, {558, 478, 70, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText94, {635, 483, 50, 17}, {.Text = "L/hr/kg"});
  DOVIX_ROW(tab, CIBClLhr, {438, 477, 70, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText95, {514, 481, 33, 18}, {.Text = "L/hr"});
  DOVIX_ROW(tab, Separator10, {356, 455, 350, 4});
  DOVIX_ROW(tab, CIBClCalcBtn, {581, 409, 69, 25}, {.Caption = "計　算", .Default = true, .TextSize = 14, .Bold = true});
  DOVIX_BIND(CIBClCalcBtn, Action);
  DOVIX_ROW(tab, CIBSetButton, {382, 412, 130, 20}, {.Caption = "パラメータにセット", .Bold = true});
  DOVIX_BIND(CIBSetButton, Action);
  DOVIX_ROW(tab, StaticText96, {376, 356, 224, 20}, {.Text = CE::kCibenzolineCaption});
  DOVIX_ROW(tab, BioA, {604, 224, 60, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText97, {491, 226, 110, 18}, {.Text = "生物学的利用率 (F)", .Bold = true});
  DOVIX_ROW(tab, StaticText98, {364, 225, 28, 19}, {.Text = "体重", .Bold = true});
  DOVIX_ROW(tab, CIBBw, {394, 224, 42, 20}, {.ReadOnly = true});
  DOVIX_ROW(tab, StaticText99, {444, 225, 24, 19}, {.Text = "kg"});
  DOVIX_ROW(tab, StaticText100, {526, 180, 147, 20}, {.Text = "(2-Compartment Model)", .TextAlign = Align::Center});
}

// Tab 5 of CLTabPanel, "Teicoplanin": clearance from creatinine clearance (typed, or taken over from the CLcr tab)
// and body weight, optionally with the serum albumin. Albumin is entered in g/dL (about 3 to 5), the unit the
// equation with albumin is made for, so its label says g/dL.
void ClearanceTabs::CreateTeicoplaninTab(const DesignRows& tab) {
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
            {.Text = CE::kTeicoplaninCaption, .TextAlign = Align::Center});
  DOVIX_ROW(tab, Separator1, {356, 461, 350, 4});
}

// ================================================================ what the handlers share

namespace {
constexpr const char* kNoResult = "---";
constexpr const char* kEnterCreatinineClearance = "クレアチニン・クリアランスを入力して下さい";
constexpr const char* kCalculateCreatinineClearance = "クレアチニンクリアランス推定値を計算して下さい。";
constexpr const char* kAdultEquationForChild = "小児のクレアチニンクリアランス推定には不適です。";
constexpr const char* kNoEstimateForWeight = "体重が正の数ではないため推定できません。体重を確認して下さい。";
constexpr const char* kNoEstimateForChildAge = "この年齢では小児の式で推定できません。年齢を確認して下さい。";
constexpr const char* kNoEstimate = "推定値が正の数になりません。入力値を確認して下さい。";

// A shown result that a Set button may copy: wholly a number, above zero, as the field shows it.
bool IsShownEstimate(const std::string& text) {
  const std::optional<double> value = TypedNumber(text);
  return value && *value > 0;
}

// Writes the results of one calculation; each value that is no estimate shows "---". A result keeps three
// significant digits whatever its pattern: the Set buttons copy these texts into the parameter pages, and a small
// estimate is as valid as a large one (0.00946 L/hr/kg, not "0.009", 5 % low, nor "0.000" refused as no estimate).
class Results {
 public:
  void Write(EditField& field, double value, std::string_view pattern) {
    if (CE::IsEstimate(value)) {
      field.SetText(FormatKeepingDigits(value, pattern));
    } else {
      field.SetText(kNoResult);
      valid_ = false;
    }
  }
  bool Valid() const { return valid_; }

 private:
  bool valid_ = true;
};

// Enables the tab's Set button only for a valid result, and tells the user why a result was refused.
void Conclude(const Results& results, PushButton& setButton, double weightKg, const char* otherwise = kNoEstimate) {
  setButton.SetEnabled(results.Valid());
  if (results.Valid()) return;
  MsgBox(CE::IsEstimate(weightKg) ? otherwise : kNoEstimateForWeight);
}

// The first of the fields an equation reads whose text is not wholly a number ("1,2" must not enter as 1, nor
// "abc" as 0): its refusal names it.
std::optional<Refusal> FirstNumberRefusal(std::initializer_list<std::pair<EditField*, const char*>> fields) {
  for (const auto& [field, label] : fields)
    if (auto refusal = NumberRefusal(label, field)) return refusal;
  return std::nullopt;
}

// Switching a use-CLcr box off from its own Action fires that Action again; the nested call does nothing.
bool revertingUseBox = false;

// The use-CLcr boxes: the field takes the CLcr tab's mL/min result and is locked, or is emptied and unlocked.
// Without a result to take, the note and the box back off; the field keeps its text and state.
void TakeCreatinineClearance(CheckBox& box, EditField& field, const EditField& creatinineClearance) {
  if (revertingUseBox) return;
  if (!IsShownEstimate(creatinineClearance.Text())) {
    MsgBox(kCalculateCreatinineClearance);
    revertingUseBox = true;
    struct Restore {
      ~Restore() { revertingUseBox = false; }
    } restore;
    box.SetValue(false);
    return;
  }
  if (box.Value()) {
    field.SetText(creatinineClearance.Text());
    field.SetReadOnly(true);
  } else {
    field.SetText("");
    field.SetReadOnly(false);
  }
}

// The body weight of the model's parameter page.
EditField& PageWeight(const ClearanceTabs::Outside& outside, Models model) {
  return *(model == Models::One ? outside.BodyWeight1 : outside.BodyWeight2).get();
}

// Copies a shown result into a parameter field; nothing when the tab shows none.
void SetParameter(EditField& parameter, const EditField& result) {
  if (IsShownEstimate(result.Text())) parameter.SetText(result.Text());
}
}  // namespace

// ================================================================ the panel

void ClearanceTabs::Open() { CLTabPanel->SetEnabled(false); }

void ClearanceTabs::OpenForCurrentModel() {
  CLTabPanel->SetEnabled(true);
  for (const Tab& tab : Tabs()) (this->*tab.set)->SetEnabled(false);
  // The albumin field follows its box, so that the albumin check never sends the focus to a disabled field.
  TEICOAlb->SetEnabled(TEICOAlbCB->Value());
  const Models model = ShownModel(outside_.PkPanel.get()->Value());
  const std::string weight = PageWeight(outside_, model).Text();
  for (const Tab& tab : Tabs())
    if (Includes(tab.serves, model)) (this->*tab.weight)->SetText(weight);
  if (model == Models::Two) BioA->SetText(outside_.BioAvail2.get()->Text());
  // The vancomycin tab offers the current model's equations.
  const bool one = model == Models::One;
  Comp1Button->SetValue(one);
  Comp2Button->SetValue(!one);
  Comp1PopupMenu->SetEnabled(one);
  Comp2PopupMenu->SetEnabled(!one);
  for (const Tab& tab : Tabs())
    for (const auto control : tab.servedOnly) control(*this)->SetEnabled(Includes(tab.serves, model));
  outside_.TEICOCalcEq.get()->SetText(CE::kTeicoplaninCaption);
  for (std::size_t i = 0; i < CE::kVancomycinOneCompartmentCaptions.size(); ++i)
    Comp1EstEq(static_cast<int>(i)) = CE::kVancomycinOneCompartmentCaptions[i];
}

void ClearanceTabs::CLTabPanel_Change() { AgeOfChild->SetText(CCyearField->Text()); }

// The body weight typed on the CLcr tab is the current model's: it reaches that model's page, then the tabs.
void ClearanceTabs::CCbwField_TextChange() {
  const std::string weight = CCbwField->Text();
  const Models model = ShownModel(outside_.PkPanel.get()->Value());
  PageWeight(outside_, model).SetText(weight);
  for (const Tab& tab : Tabs())
    if (Includes(tab.typedWeight, model)) (this->*tab.weight)->SetText(weight);
}

void ClearanceTabs::CCbwField_SelChange() { CCbwField_TextChange(); }

// ================================================================ creatinine clearance

std::optional<Refusal> ClearanceTabs::CGerrCheck() {
  if (CCbwField->Text().empty()) return Refusal{"体重を入力して下さい", CCbwField};
  if (CCyearField->Text().empty()) return Refusal{"年令を入力して下さい", CCyearField};
  if (CCscField->Text().empty()) return Refusal{"血清クレアチニン値を入力して下さい", CCscField};
  if (auto refusal = FirstNumberRefusal({{CCbwField, "体重"}, {CCyearField, "年齢"}, {CCscField, "血清クレアチニン値"}}))
    return refusal;
  // Only the children's equation reads the height.
  if (EstEqMenu->ListIndex() != CE::Paediatric) return std::nullopt;
  return FirstNumberRefusal({{CCHtField, "身長"}});
}

void ClearanceTabs::EstEqMenu_Change() {
  const bool children = EstEqMenu->ListIndex() == CE::Paediatric;
  for (Control* c : std::initializer_list<Control*>{CCHtField, HtText, CmText}) c->SetEnabled(children);
  for (Control* c : std::initializer_list<Control*>{SexGroupBox, MaleButton, FemaleButton}) c->SetEnabled(!children);
}

void ClearanceTabs::calcButton_Action() {
  const CE::CreatinineInput input{.weightKg = CDbl(CCbwField->Text()),
                                  .ageYears = CDbl(CCyearField->Text()),
                                  .serumCreatinine = CDbl(CCscField->Text()),
                                  .heightCm = CDbl(CCHtField->Text()),
                                  .female = FemaleButton->Value()};
  if (const auto refusal = CGerrCheck()) return Warn(*refusal);
  const int equation = EstEqMenu->ListIndex();
  if (CE::WarnsForChildAge(equation, input.ageYears)) MsgBox(kAdultEquationForChild);
  const CE::CreatinineClearanceUnits clcr = CE::InUnits(CE::CreatinineClearance(equation, input), input.weightKg);
  Results results;
  results.Write(*CCrmLmin, clcr.mLPerMin, "###.000");
  results.Write(*CCrLhr, clcr.lPerHr, "##.000");
  results.Write(*CCrLhrkg, clcr.lPerHrPerKg, "#.000");
  // The vancomycin tab works from this clearance in L/hr; without one it asks for it.
  CLcrforVCM->SetText(IsShownEstimate(CCrLhr->Text()) ? CCrLhr->Text() : "");
  Conclude(results, *CLcrSetButton, input.weightKg);
}

void ClearanceTabs::ClearButton_Action() {
  for (EditField* f : {CCyearField, CCscField, CCrLhrkg, CCrLhr, CCrmLmin, CLcrforVCM}) f->SetText("");
  CLcrSetButton->SetEnabled(false);
}

void ClearanceTabs::CLcrSetButton_Action() { SetParameter(*outside_.Clearance1.get(), *CCrLhrkg); }

// ================================================================ digoxin

// The creatinine clearance is required even with the use-CLcr box on: the tab's Clear empties the copy.
std::optional<Refusal> ClearanceTabs::DXerrCheck() {
  if (DgxBw->Text().empty()) return Refusal{"体重を入力して下さい", DgxBw};
  if (DgxCCr->Text().empty()) return Refusal{kEnterCreatinineClearance, DgxCCr};
  return FirstNumberRefusal({{DgxBw, "体重"}, {DgxCCr, "クレアチニン・クリアランス"}});
}

void ClearanceTabs::CGClUse_Action() { TakeCreatinineClearance(*CGClUse, *DgxCCr, *CCrmLmin); }

void ClearanceTabs::DxClCalcButton_Action() {
  if (const auto refusal = DXerrCheck()) return Warn(*refusal);
  const double weight = Val(DgxBw->Text());
  const CE::DigoxinEstimate digoxin = CE::Digoxin(Val(DgxCCr->Text()), weight, CHF->Value());
  Results results;
  results.Write(*DgxCLmLmin, digoxin.clearanceMLPerMin, "##.000");
  results.Write(*DgxCLLhrkg, digoxin.clearanceLPerHrPerKg, "##.000");
  results.Write(*DgxVdL, digoxin.volumeL, "##.000");
  results.Write(*DgxVdLkg, digoxin.volumeLPerKg, "##.000");
  Conclude(results, *DgxSetBottum, weight);
}

void ClearanceTabs::ClearButton2_Action() {
  for (EditField* f : {DgxCCr, DgxCLLhrkg, DgxCLmLmin, DgxVdL, DgxVdLkg}) f->SetText("");
  DgxSetBottum->SetEnabled(false);
}

void ClearanceTabs::DgxSetBottum_Action() {
  if (!IsShownEstimate(DgxCLLhrkg->Text()) || !IsShownEstimate(DgxVdLkg->Text())) return;
  outside_.Clearance1.get()->SetText(DgxCLLhrkg->Text());
  outside_.VolDistr1.get()->SetText(DgxVdLkg->Text());
}

// ================================================================ vancomycin

std::optional<Refusal> ClearanceTabs::VCMerrCheck() {
  const bool childEquation = Comp1Button->Value() && Comp1PopupMenu->ListIndex() == 4;
  if (CLcrforVCM->Text().empty()) return Refusal{kEnterCreatinineClearance, CLcrforVCM};
  if (childEquation && AgeOfChild->Text().empty()) return Refusal{"年齢（Age）を入力してください", AgeOfChild};
  if (auto refusal = FirstNumberRefusal({{CLcrforVCM, "クレアチニン・クリアランス"}, {VcmBwt, "体重"}})) return refusal;
  if (!childEquation) return std::nullopt;
  return FirstNumberRefusal({{AgeOfChild, "年齢"}});
}

// A result of one model's equations is not set into the other model's page: choosing the other model waits for
// a new calculation.
void ClearanceTabs::Comp1Button_Action() {
  if (!Comp1Button->Value()) return;
  Comp1PopupMenu->SetEnabled(true);
  Comp2PopupMenu->SetEnabled(false);
  VCMSetButton->SetEnabled(false);
}

void ClearanceTabs::Comp2Button_Action() {
  if (!Comp2Button->Value()) return;
  Comp2PopupMenu->SetEnabled(true);
  Comp1PopupMenu->SetEnabled(false);
  VCMSetButton->SetEnabled(false);
}

void ClearanceTabs::Comp1PopupMenu_Change() {
  const int equation = Comp1PopupMenu->ListIndex();
  if (Comp1EstEq.InBounds(equation)) CLCalcEq->SetText(Comp1EstEq(equation));
  for (Control* c : std::initializer_list<Control*>{AgeOfChild, AgeText, YearsText}) c->SetEnabled(equation == 4);
}

void ClearanceTabs::VCMCalcBtn_Action() {
  const double clcr = CDbl(CLcrforVCM->Text());
  const double weight = CDbl(VcmBwt->Text());
  if (const auto refusal = VCMerrCheck()) return Warn(*refusal);
  const bool oneCompartment = Comp1Button->Value();
  const int equation = oneCompartment ? Comp1PopupMenu->ListIndex() : Comp2PopupMenu->ListIndex();
  const double age = CDbl(AgeOfChild->Text());
  const CE::ClearanceAndVolume vcm = oneCompartment ? CE::VancomycinOneCompartment(equation, clcr, weight, age)
                                                    : CE::VancomycinTwoCompartment(equation, clcr, weight);
  Results results;
  results.Write(*VCMClLhr, vcm.clearanceLPerHr, "##.000");
  results.Write(*VCMClLhrkg, CE::PerKg(vcm.clearanceLPerHr, weight), "##.000");
  results.Write(*VCMVdLkg, CE::PerKg(vcm.volumeL, weight), "##.000");
  results.Write(*VCMVdL, vcm.volumeL, "##.000");
  const bool childAgeOutside =
      oneCompartment && equation == 4 && !CE::IsEstimate(CE::VancomycinChildClearancePerKg(age));
  Conclude(results, *VCMSetButton, weight, childAgeOutside ? kNoEstimateForChildAge : kNoEstimate);
}

void ClearanceTabs::VCMSetButton_Action() {
  if (!IsShownEstimate(VCMClLhrkg->Text()) || !IsShownEstimate(VCMVdLkg->Text())) return;
  const bool oneCompartment = Comp1Button->Value();
  (oneCompartment ? outside_.Clearance1.get() : outside_.Clearance2.get())->SetText(VCMClLhrkg->Text());
  (oneCompartment ? outside_.VolDistr1.get() : outside_.VolDistr2.get())->SetText(VCMVdLkg->Text());
}

// ================================================================ cibenzoline

// As the digoxin check, the creatinine clearance is required whichever way it came.
std::optional<Refusal> ClearanceTabs::CIBerrCheck() {
  if (CIBCLcr->Text().empty()) return Refusal{kEnterCreatinineClearance, CIBCLcr};
  // Under the one-compartment choice nothing is computed (its handler says why), so nothing more is read.
  if (Comp1Button->Value()) return std::nullopt;
  return FirstNumberRefusal({{CIBCLcr, "クレアチニン・クリアランス"}, {CIBBw, "体重"}, {BioA, "生物学的利用率"}});
}

void ClearanceTabs::CIBCLcrUse_Action() { TakeCreatinineClearance(*CIBCLcrUse, *CIBCLcr, *CCrmLmin); }

void ClearanceTabs::CIBClCalcBtn_Action() {
  const double clcr = CDbl(CIBCLcr->Text());
  const double weight = CDbl(CIBBw->Text());
  const double bioavailability = CDbl(BioA->Text());
  if (const auto refusal = CIBerrCheck()) return Warn(*refusal);
  // Cibenzoline has a two-compartment equation only: under the one-compartment choice nothing is computed.
  if (Comp1Button->Value()) {
    MsgBox("Cibenzolineは2-Compartment Modelでシミュレーションします");
    return;
  }
  const double clearance = CE::Cibenzoline(bioavailability, clcr);
  Results results;
  results.Write(*CIBClLhr, clearance, "##.000");
  results.Write(*CIBClLhrkg, CE::PerKg(clearance, weight), "##.000");
  Conclude(results, *CIBSetButton, weight);
}

void ClearanceTabs::CIBSetButton_Action() { SetParameter(*outside_.Clearance2.get(), *CIBClLhrkg); }

// ================================================================ teicoplanin

std::optional<Refusal> ClearanceTabs::TEICOerrCheck() {
  if (TEICOCLcr->Text().empty()) return Refusal{kEnterCreatinineClearance, TEICOCLcr};
  if (TEICOAlbCB->Value() && TEICOAlb->Text().empty()) return Refusal{"アルブミン値を入力して下さい", TEICOAlb};
  if (Comp1Button->Value()) return std::nullopt;
  if (auto refusal = FirstNumberRefusal({{TEICOCLcr, "クレアチニン・クリアランス"}, {TEICOBw, "体重"}})) return refusal;
  if (!TEICOAlbCB->Value()) return std::nullopt;
  return FirstNumberRefusal({{TEICOAlb, "アルブミン値"}});
}

void ClearanceTabs::TEICOCLcrUse_Action() { TakeCreatinineClearance(*TEICOCLcrUse, *TEICOCLcr, *CCrmLmin); }

void ClearanceTabs::TEICOAlbCB_Action() {
  const bool albumin = TEICOAlbCB->Value();
  TEICOAlb->SetEnabled(albumin);
  TEICOCalcEq1->SetText(albumin ? CE::kTeicoplaninWithAlbuminCaption : CE::kTeicoplaninCaption);
}

void ClearanceTabs::TEICOClCalcBtn_Action() {
  const double clcr = CDbl(TEICOCLcr->Text());
  const double weight = CDbl(TEICOBw->Text());
  const double albumin = CDbl(TEICOAlb->Text());
  if (const auto refusal = TEICOerrCheck()) return Warn(*refusal);
  if (Comp1Button->Value()) {
    MsgBox("Teicoplaninは2-Compartment Modelでシミュレーションします");
    return;
  }
  const double clearance =
      TEICOAlbCB->Value() ? CE::TeicoplaninWithAlbumin(clcr, albumin, weight) : CE::Teicoplanin(clcr, weight);
  Results results;
  results.Write(*TEICOClLhr, clearance, "##.000");
  results.Write(*TEICOClLhrkg, CE::PerKg(clearance, weight), "##.000");
  Conclude(results, *TEICOSetButton, weight);
}

void ClearanceTabs::TEICOSetButton_Action() { SetParameter(*outside_.Clearance2.get(), *TEICOClLhrkg); }
