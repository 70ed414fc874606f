// Page 4, the graph settings: the set button, the other settings, the y-axis scale, the colours, the y-axis and
// x-axis groups; and the two controls of a fifth page, which the tab panel does not have, so they never show.
// Rows in creation order, which is also the drawing and keyboard order.
#include "datawindow/DataWindow.h"
#include "ui/Accessible.h"
#include "ui/DesignRows.h"

namespace {
constexpr Color kValueBlue = Color::FromRGB24(0x040093);
constexpr Color kSwatchLight = Color::FromRGB24(0xCDCDCD);
constexpr Color kBlack = Color::FromRGB24(0x000000);
}  // namespace

void DataWindow::CreateGraphSettingsPage(const DesignRows& page, const DesignRows& hiddenPage) {
  DOVIX_ROW(page, GrpSetEndBtn, {609, 414, 100, 40}, {.Caption = "設　定", .Default = true, .TextSize = 16, .Bold = true});
  DOVIX_BIND(GrpSetEndBtn, Action);
  DOVIX_ROW(page, Separator2, {120, 305, 610, 1});
  DOVIX_ROW(page, StaticText50, {530, 326, 85, 22}, {.Text = "重ね描きモード", .TextAlign = Align::Center});
  DOVIX_ROW(page, OverWriteMode, {626, 323, 60, 24},
            {.Caption = "OFF", .Bevel = BevelButton::BevelStyle::Normal, .ButtonType = BevelButton::Type::Toggle,
             .AcceptFocus = false, .TextSize = 14, .Bold = true, .Enabled = false});
  DOVIX_BIND(OverWriteMode, Action);

  DOVIX_ROW(page, YaxisSetting, {344, 362, 232, 152}, {.Caption = "Y軸目盛　", .Bold = true});
  const DesignRows scale = page.In(YaxisSetting);
  DOVIX_ROW(scale, sqareButton, {358, 385, 70, 20}, {.Caption = "スクエア", .Value = true});
  DOVIX_BIND(sqareButton, Action);
  DOVIX_ROW(scale, logButton, {357, 447, 60, 20}, {.Caption = "対　数"});
  DOVIX_BIND(logButton, Action);
  // Item i stands for 1/10^i, the lower end of the logarithmic axis.
  DOVIX_ROW(scale, YaxisLogMin, {462, 476, 70, 20}, {.InitialValue = "1.0\n0.1\n0.01", .ListIndex = 2});
  DOVIX_ROW(scale, YaxisLogMinText, {386, 479, 60, 20}, {.Text = "Y軸最小値"});
  DOVIX_ROW(scale, StaticText4, {386, 417, 60, 20}, {.Text = "Y軸目盛数"});
  DOVIX_ROW(scale, YaxMajorCnt, {462, 414, 70, 20}, {.InitialValue = "2\n3\n4\n5\n6\n7\n8\n9\n10", .ListIndex = 3});

  DOVIX_ROW(page, StaticText54, {31, 300, 70, 16}, {.Text = "その他の設定", .TextFont = "osaka"});
  DOVIX_ROW(page, XaxisStep, {417, 323, 74, 20}, {.InitialValue = "2 hr\n4 hr\n6 hr\n8 hr\n12 hr", .ListIndex = 4});
  DOVIX_ROW(page, XaxisStepText, {333, 326, 85, 20}, {.Text = "X軸時間目盛"});
  DOVIX_ROW(page, MsrDataPlot, {46, 326, 147, 20}, {.Caption = "実測値をプロットする", .Value = true});
  DOVIX_BIND(MsrDataPlot, Action);

  DOVIX_ROW(page, GroupBox5, {69, 366, 208, 129}, {.Caption = "色設定　", .Bold = true});
  const DesignRows colours = page.In(GroupBox5);
  DOVIX_ROW(colours, StaticText113, {80, 391, 104, 20}, {.Text = "・プロット表示色"});
  DOVIX_ROW(colours, StaticText114, {80, 425, 108, 20}, {.Text = "・濃度範囲の表示色"});
  DOVIX_ROW(colours, StaticText115, {80, 459, 108, 20}, {.Text = "・重ね書き時の線色"});
  DOVIX_ROW(colours, PlotColor, {201, 390, 40, 20},
            {.FillColor = Color::FromRGB24(0xFF0000), .BorderWidth = 2, .TopLeftColor = Color::FromRGB24(0xD7D7D7),
             .BottomRightColor = kBlack});
  DOVIX_BIND(PlotColor, MouseDown);
  DOVIX_ROW(colours, SetColor, {201, 423, 40, 20},
            {.FillColor = Color::FromRGB24(0xFFFF99), .BorderWidth = 2, .TopLeftColor = kSwatchLight,
             .BottomRightColor = kBlack});
  DOVIX_BIND(SetColor, MouseDown);
  DOVIX_ROW(colours, LineColor, {201, 457, 40, 20},
            {.FillColor = Color::FromRGB24(0x009999), .BorderWidth = 2, .TopLeftColor = kSwatchLight,
             .BottomRightColor = kBlack});
  DOVIX_BIND(LineColor, MouseDown);

  DOVIX_ROW(page, plotph, {239, 324, 36, 22});
  DOVIX_ROW(page, StaticText56, {210, 328, 24, 18}, {.Text = "直径"});

  DOVIX_ROW(page, GroupBox8, {39, 71, 312, 207}, {.Caption = "Y軸関連　", .Bold = true});
  const DesignRows yAxis = page.In(GroupBox8);
  DOVIX_ROW(yAxis, LwLvl, {137, 233, 33, 20});
  DOVIX_ROW(yAxis, StaticText9, {96, 236, 36, 18}, {.Text = "下限値"});
  DOVIX_ROW(yAxis, RangeSet, {61, 201, 132, 20}, {.Caption = "濃度範囲を表示する"});
  DOVIX_BIND(RangeSet, Action);
  DOVIX_ROW(yAxis, StaticText49, {60, 162, 85, 18}, {.Text = "Ｙ軸計算最大値"});
  DOVIX_ROW(yAxis, Yaxis, {157, 128, 50, 22});
  DOVIX_ROW(yAxis, YaxisMax, {61, 129, 86, 18}, {.Text = "Ｙ軸最大値設定"});
  DOVIX_ROW(yAxis, YaxisEditField, {138, 95, 150, 20}, {.Text = "Cp"});
  DOVIX_ROW(yAxis, YTitle, {60, 100, 78, 16}, {.Text = "Ｙ軸タイトル"});
  DOVIX_ROW(yAxis, OrderSlctMenu, {220, 128, 90, 20}, {.InitialValue = "μg/mL\nng/mL\nmEq/L"});
  DOVIX_BIND(OrderSlctMenu, Change);
  DOVIX_ROW(yAxis, StaticText52, {179, 235, 14, 16}, {.Text = "〜"});
  DOVIX_ROW(yAxis, StaticText8, {202, 236, 36, 18}, {.Text = "上限値"});
  DOVIX_ROW(yAxis, UpLvl, {244, 233, 33, 20});
  DOVIX_ROW(yAxis, EstMaxCp, {159, 161, 110, 16}, {.TextColor = kValueBlue});

  // The long runs of blanks after three of these labels are the design's own; the labels' widths cut them off.
  DOVIX_ROW(page, GroupBox9, {395, 71, 325, 207}, {.Caption = "Ｘ軸関連　", .Bold = true});
  const DesignRows xAxis = page.In(GroupBox9);
  DOVIX_ROW(xAxis, XTitle, {416, 96, 72, 16}, {.Text = "Ｘ軸タイトル"});
  DOVIX_ROW(xAxis, CalcTimeMenu, {549, 229, 73, 20},
            {.InitialValue = "0.1\n0.2\n0.5\n1.0\n2.0\n4.0\n6.0\n8.0\n12.0\n24.0"});
  DOVIX_BIND(CalcTimeMenu, Change);
  DOVIX_ROW(xAxis, CalcTimeText, {467, 232, 75, 21}, {.Text = "濃度計算間隔  　                "});
  DOVIX_ROW(xAxis, StaticText47, {588, 193, 22, 18}, {.Text = "day", .TextFont = "osaka"});
  DOVIX_ROW(xAxis, XaxisMax, {471, 195, 75, 17}, {.Text = "Ｘ軸表示日数                "});
  DOVIX_ROW(xAxis, DosageTo, {560, 158, 40, 20});
  DOVIX_BIND(DosageTo, SelChange);
  DOVIX_ROW(xAxis, StaticText11, {539, 163, 16, 13}, {.Text = "〜"});
  DOVIX_ROW(xAxis, DosageFrom, {487, 158, 40, 20});
  DOVIX_BIND(DosageFrom, SelChange);
  DOVIX_BIND(DosageFrom, KeyDown);
  DOVIX_ROW(xAxis, StaticText10, {450, 160, 25, 18}, {.Text = "投与　 　　 　   　　"});
  DOVIX_ROW(xAxis, PointToPoint, {450, 125, 164, 20}, {.Caption = "投与回を指定して計算する"});
  DOVIX_BIND(PointToPoint, Action);
  DOVIX_ROW(xAxis, StaticText48, {626, 231, 19, 18}, {.Text = " hr", .TextFont = "osaka"});
  DOVIX_ROW(xAxis, StaticText40, {613, 162, 50, 18}, {.Text = "回目まで"});
  DOVIX_ROW(xAxis, Xaxis, {549, 193, 30, 18}, {.TextAlign = Align::Center, .TextColor = kValueBlue});
  DOVIX_ROW(xAxis, XaxisEditField, {494, 94, 150, 20}, {.Text = "Time(day)"});
  // "投与 [from] 〜 [to] 回目まで" reads as one sentence around the two fields.
  Accessible::NameField(*DosageFrom, "投与 回目から");
  Accessible::NameField(*DosageTo, "投与 回目まで");

  DOVIX_ROW(page, plotphaiArrows, {280, 321, 16, 28}, {.AcceptFocus = false});
  DOVIX_BIND(plotphaiArrows, Up);
  DOVIX_BIND(plotphaiArrows, Down);

  // Written by the clearance tabs' set-up, read by nothing.
  DOVIX_ROW(hiddenPage, TEICOCalcEq, {326, 331, 399, 25},
            {.Text = "ラベル:", .TextAlign = Align::Center, .TextFont = "Osaka"});
  DOVIX_ROW(hiddenPage, Separator11, {334, 405, 350, 3});
}
