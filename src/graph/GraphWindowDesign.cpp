// The graph window's design: the window itself and its 57 controls in design order.
#include "graph/GraphWindow.h"

#include "dialogs/DovixMainMenu.h"
#include "ui/controls/DesignRows.h"
#include "ui/window/Accessible.h"

namespace {
// Newline-separated entries for each parameter-scan step menu. The design below uses ListIndex 0,
// so every step menu starts on 0.001.
constexpr const char* kStepItems = "0.001\n0.01\n0.1\n1.0";
}  // namespace

// Window-level settings only. The 640 width is also Canvas1's width, so the graph spans the whole
// window. The window is created hidden.
void GraphWindow::Layout() {
  SetMenuBar(DovixMainMenu::ImplicitInstance());
  SetTitle("Graph & Scan");
  SetFrame(FrameType::Document);
  SetPlacement(PlacementType::MainScreen);
  SetCloseButton(true);
  SetResizeable(true);
  SetHasBackColor(true);
  SetBackColor(Color::FromRGB24(0xD4D4D4));
  SetWidth(640);
  SetHeight(590);
  SetVisible(false);
}

void GraphWindow::CreateControls() {
  // Every row uses the System font at size 12 unless its design sets TextSize. ScanStepMenu uses
  // 11 and the two set buttons use 10.
  DesignRows rows{*this, {.TextFont = "System", .TextSize = 12}};
  // The canvas takes the top 400 of the window's 590 pixels. Every other control starts at y 404
  // or below.
  DOVIX_ROW(rows, Canvas1, {0, 0, 640, 400}, {.AcceptFocus = false, .LockLeft = true, .LockTop = true});
  DOVIX_BIND(Canvas1, Open);
  DOVIX_BIND(Canvas1, Paint);
  DOVIX_BIND(Canvas1, MouseDown);
  DOVIX_BIND(Canvas1, MouseDrag);
  DOVIX_ROW(rows, CncScnTriangle, {8, 404, 24, 18}, {.Value = false});
  DOVIX_BIND(CncScnTriangle, Action);
  // Rows placed through scan still give window coordinates. For example, StaticText8 at (222, 506)
  // lies inside the box's span of x 19–318 and y 433–564.
  DOVIX_ROW(rows, ScanBox, {19, 433, 299, 131}, {.Caption = "濃度スキャン ", .Bold = true});

  // The concentration scan's read-outs: read-only, centred, shown until the scan fills them.
  const DesignRows scan = rows.In(ScanBox);
  const Design<EditField> readOut{.Alignment = Align::Center, .ReadOnly = true, .Border = true, .LockLeft = true};
  // Copies readOut before setting the text, so each read-out gets its own placeholder and readOut
  // keeps none.
  auto readOutWith = [&](const char* text) {
    Design<EditField> d = readOut;
    d.Text = text;
    return d;
  };
  DOVIX_ROW(scan, StaticText8, {222, 506, 72, 17},
            {.Text = "スキャン間隔" + std::string(21, ' '), .LockLeft = true});
  // With indices counted from 0, as the step menus' ListIndex 0 suggests, index 2 opens this menu
  // on 1.0 hr.
  DOVIX_ROW(scan, ScanStepMenu, {218, 527, 81, 22},
            {.InitialValue = "0.1 hr\n0.5 hr\n1.0 hr\n2.0 hr\n4.0 hr\n6.0 hr\n8.0 hr", .ListIndex = 2, .TextSize = 11,
             .LockLeft = true, .LockRight = true});
  DOVIX_BIND(ScanStepMenu, Change);
  DOVIX_ROW(scan, ScanToggleButton, {209, 463, 80, 23},
            {.Caption = kScanButtonDesignCaption, .Bold = true, .LockLeft = true});
  DOVIX_BIND(ScanToggleButton, Action);
  DOVIX_ROW(scan, DsNo, {103, 454, 42, 20}, readOutWith("投与回"));
  DOVIX_ROW(scan, Tm, {30, 490, 45, 20}, readOutWith("時間"));
  DOVIX_ROW(scan, StaticText10, {78, 492, 26, 18}, {.Text = "hr後", .LockLeft = true});
  DOVIX_ROW(scan, Conc, {110, 490, 54, 20}, readOutWith("濃度"));
  // Wide enough for the longest unit the graph settings offer ("μg/mL").
  DOVIX_ROW(scan, Unit, {172, 492, 48, 18}, {.Text = "mg/L", .LockLeft = true});
  // Sl ranges from 0 to 500 in steps of 1, or 5 per page. LiveScroll lets ValueChanged run while
  // the thumb is dragged, not only when it is released.
  DOVIX_ROW(scan, Sl, {88, 531, 120, 18},
            {.Minimum = 0, .Maximum = 500, .Value = 0, .LineStep = 1, .PageStep = 5, .LiveScroll = true,
             .LockLeft = true});
  DOVIX_BIND(Sl, ValueChanged);
  DOVIX_ROW(scan, ScnSpd, {28, 527, 55, 20}, readOutWith("移動速度"));
  DOVIX_ROW(scan, Root, {28, 454, 67, 20}, readOutWith("投与経路"));
  DOVIX_ROW(scan, StaticText14, {154, 458, 28, 16}, {.Text = "回目", .LockLeft = true});
  // CncScnTxt is placed through rows, not scan, so it sits outside ScanBox. At (30, 408) it is
  // just right of CncScnTriangle at (8, 404).
  DOVIX_ROW(rows, CncScnTxt, {30, 408, 80, 16}, {.Text = "Scan & Scan", .Bold = true});
  // The read-outs have no labels: each is named by what its placeholder says it shows, with its unit.
  Accessible::NameField(*Root, "投与経路");
  Accessible::NameField(*DsNo, "投与回", StaticText14);
  Accessible::NameField(*Tm, "時間", StaticText10);
  Accessible::NameField(*Conc, "濃度", Unit);
  Accessible::NameField(*ScnSpd, "移動速度");
  Accessible::NameField(*Sl, "移動速度");
  // The panel has two pages and opens on Value 0. The rows below are placed on pages 1 and 2
  // through In.
  DOVIX_ROW(rows, ParameterScanPanel, {330, 421, 283, 155}, {.PanelCount = 2, .Value = 0});

  // The parameter scan: page 1 the one-compartment model, page 2 the two-compartment model. The parameter fields
  // are written by code only.
  const DesignRows page1 = rows.In(ParameterScanPanel, 1);
  const DesignRows page2 = rows.In(ParameterScanPanel, 2);
  const Design<EditField> param{.Alignment = Align::Center, .ReadOnly = true, .Border = true, .LockLeft = true};
  // This is the only design without LockLeft. It is used just for PrmScnKa, whose label
  // StaticText5 also has no lock.
  Design<EditField> paramNoLock = param;
  paramNoLock.LockLeft.reset();
  const Design<PopupMenu> step{.InitialValue = kStepItems, .ListIndex = 0, .LockLeft = true};
  const Design<UpDownArrows> arrows{.LockLeft = true};
  DOVIX_ROW(page1, StaticText1, {349, 458, 60, 20}, {.Text = "Clearance", .LockLeft = true});
  DOVIX_ROW(page1, PrmScnCL, {418, 455, 60, 22}, param);
  DOVIX_ROW(page1, PrmScnKe, {418, 482, 60, 22}, param);
  DOVIX_ROW(page1, PrmScnVd, {418, 510, 60, 22}, param);
  // Each model page has a pair of buttons that start opposite: Kel off with Vd on here, and Ke2Btn
  // off with Vc2Btn on for page 2.
  DOVIX_ROW(page1, KelBtn, {350, 483, 60, 20}, {.Caption = "  Kel", .Value = false, .LockLeft = true});
  DOVIX_BIND(KelBtn, Action);
  DOVIX_ROW(page1, VdBtn, {350, 512, 60, 20}, {.Caption = "  Vd", .Value = true, .LockLeft = true});
  DOVIX_BIND(VdBtn, Action);
  // Each page-1 field has arrows 13 wide at x 491, beside its field at 418–478 and before its step
  // menu at 516. All three share a row's y.
  DOVIX_ROW(page1, PrmScnCLArw, {491, 455, 13, 23}, arrows);
  DOVIX_BIND(PrmScnCLArw, Up);
  DOVIX_BIND(PrmScnCLArw, Down);
  DOVIX_ROW(page1, PrmScnKeArw, {491, 483, 13, 23}, arrows);
  DOVIX_BIND(PrmScnKeArw, Up);
  DOVIX_BIND(PrmScnKeArw, Down);
  DOVIX_ROW(page1, PrmScnVdArw, {491, 511, 13, 23}, arrows);
  DOVIX_BIND(PrmScnVdArw, Up);
  DOVIX_BIND(PrmScnVdArw, Down);
  DOVIX_ROW(page1, PrmScnCLStp, {516, 455, 68, 20}, step);
  DOVIX_ROW(page1, PrmScnKeStp, {516, 482, 68, 20}, step);
  DOVIX_ROW(page1, PrmScnVdStp, {516, 512, 68, 20}, step);
  DOVIX_ROW(page1, StaticText2, {337, 429, 150, 16},
            {.Text = "1-Comp. Parameter Scan", .Bold = true, .LockLeft = true});
  DOVIX_ROW(page2, StaticText3, {336, 427, 147, 16},
            {.Text = "2-Comp. Parameter Scan", .Bold = true, .LockLeft = true});
  DOVIX_ROW(page2, StaticText4, {361, 454, 60, 16}, {.Text = "Clearance", .LockLeft = true});
  DOVIX_ROW(page2, StaticText6, {352, 527, 50, 16}, {.Text = "K12", .TextAlign = Align::Center, .LockLeft = true});
  DOVIX_ROW(page2, StaticText7, {351, 549, 50, 16}, {.Text = "K21", .TextAlign = Align::Center, .LockLeft = true});
  DOVIX_ROW(page2, PrmScnCL2, {429, 449, 60, 20}, param);
  DOVIX_ROW(page2, PrmScnKe2, {429, 473, 60, 20}, param);
  DOVIX_ROW(page2, PrmScnVc2, {429, 498, 60, 20}, param);
  DOVIX_ROW(page2, PrmScnK12, {429, 523, 60, 20}, param);
  DOVIX_ROW(page2, PrmScnK21, {429, 547, 60, 20}, param);
  DOVIX_ROW(page2, Ke2Btn, {343, 476, 70, 20}, {.Caption = " Ke(k10)", .Value = false, .LockLeft = true});
  DOVIX_BIND(Ke2Btn, Action);
  DOVIX_ROW(page2, Vc2Btn, {343, 501, 40, 20}, {.Caption = " Vc", .Value = true, .LockLeft = true});
  DOVIX_BIND(Vc2Btn, Action);
  DOVIX_ROW(page2, PrmScnCL2Stp, {525, 449, 70, 18}, step);
  DOVIX_ROW(page2, PrmScnKe2Stp, {525, 473, 70, 18}, step);
  DOVIX_ROW(page2, PrmScnVc2Stp, {525, 498, 70, 18}, step);
  DOVIX_ROW(page2, PrmScnK12Stp, {525, 523, 70, 18}, step);
  DOVIX_ROW(page2, PrmScnK21Stp, {525, 548, 70, 18}, step);
  // Ka's label, field, step menu and arrows are placed after page 2, but they still go on page 1
  // at y 538–540, below the Vd row.
  DOVIX_ROW(page1, StaticText5, {375, 541, 30, 18}, {.Text = "Ka"});
  DOVIX_ROW(page1, PrmScnKa, {418, 538, 60, 22}, paramNoLock);
  DOVIX_ROW(page1, PrmScnKaStp, {516, 540, 68, 20}, step);
  DOVIX_ROW(page1, PrmScnKaArw, {491, 540, 13, 23}, arrows);
  DOVIX_BIND(PrmScnKaArw, Up);
  DOVIX_BIND(PrmScnKaArw, Down);
  // Page 1 and page 2 each have their own set button. They are placed at nearly the same spot in
  // the top right of their page.
  DOVIX_ROW(page1, ScanValSet1, {499, 426, 105, 19}, {.Caption = "パラメータにセット", .TextSize = 10, .Bold = true});
  DOVIX_BIND(ScanValSet1, Action);
  DOVIX_ROW(page2, ScanValSet2, {501, 425, 105, 18}, {.Caption = "パラメータにセット", .TextSize = 10, .Bold = true});
  DOVIX_BIND(ScanValSet2, Action);
  // Unlike the page-1 arrows, the page-2 arrows are given no design, so they carry no LockLeft.
  // They are 20 high to match their fields.
  DOVIX_ROW(page2, PrmScnCL2Arw, {500, 449, 13, 20});
  DOVIX_BIND(PrmScnCL2Arw, Up);
  DOVIX_BIND(PrmScnCL2Arw, Down);
  DOVIX_ROW(page2, PrmScnKe2Arw, {500, 473, 13, 20});
  DOVIX_BIND(PrmScnKe2Arw, Up);
  DOVIX_BIND(PrmScnKe2Arw, Down);
  DOVIX_ROW(page2, PrmScnVc2Arw, {500, 498, 13, 20});
  DOVIX_BIND(PrmScnVc2Arw, Up);
  DOVIX_BIND(PrmScnVc2Arw, Down);
  DOVIX_ROW(page2, PrmScnK12Arw, {500, 523, 13, 20});
  DOVIX_BIND(PrmScnK12Arw, Down);
  DOVIX_BIND(PrmScnK12Arw, Up);
  DOVIX_ROW(page2, PrmScnK21Arw, {500, 548, 13, 20});
  DOVIX_BIND(PrmScnK21Arw, Up);
  DOVIX_BIND(PrmScnK21Arw, Down);
}
