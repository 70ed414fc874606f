// Page 1, the dosing schedule: the entry row, the schedule list, the edit buttons and the interval or date entry.
// Rows in creation order, which is also the drawing and keyboard order. The label DoseRateText comes before the
// list, which covers it: the schedule handlers colour it with the other field labels all the same.
#include "datawindow/DataWindow.h"
#include "model/Route.h"
#include "ui/DesignRows.h"

namespace {
constexpr Color kModeBlue = Color::FromRGB24(0x1621FC);
}  // namespace

void DataWindow::CreateSchedulePage(const DesignRows& page) {
  DOVIX_ROW(page, DoseRateText, {406, 154, 30, 18}, {.Text = "mg/hr", .TextFont = "osaka", .TextSize = 10});
  DOVIX_ROW(page, ScheduleListBox, {23, 124, 608, 333},
            {.ColumnCount = 7, .ColumnWidths = "5%,25%,16%,13%,13%,15%,13%",
             .GridLines = Listbox::GridLines::ThinDotted, .InitialValue = "      ", .Bold = true});
  DOVIX_BIND(ScheduleListBox, SortColumn);
  DOVIX_BIND(ScheduleListBox, Open);
  DOVIX_BIND(ScheduleListBox, Change);
  DOVIX_ROW(page, RootMenu, {208, 94, 91, 25}, {.InitialValue = DMdl::RoutePopupItems(), .ListIndex = 1});
  DOVIX_BIND(RootMenu, Change);
  DOVIX_ROW(page, DoseInt, {308, 94, 50, 22});
  DOVIX_ROW(page, Dose, {387, 94, 50, 22});
  DOVIX_ROW(page, DoseRate, {464, 94, 50, 22});
  DOVIX_ROW(page, InfTime, {556, 94, 50, 22});
  DOVIX_ROW(page, SchedAppndBtn, {650, 97, 90, 35}, {.Caption = "追　 加", .Default = true, .TextSize = 14, .Bold = true});
  DOVIX_BIND(SchedAppndBtn, Action);
  DOVIX_ROW(page, DNumDisp, {25, 96, 45, 20}, {.Text = "No. "});
  DOVIX_ROW(page, helptext, {667, 454, 62, 19},
            {.Text = "追加モード", .TextAlign = Align::Center, .TextColor = kModeBlue, .Bold = true});
  DOVIX_ROW(page, DoseText, {384, 71, 62, 18}, {.Text = "投与量", .TextAlign = Align::Center, .Bold = true});
  DOVIX_ROW(page, InfRateText, {470, 71, 50, 18}, {.Text = "点滴速度", .TextAlign = Align::Center, .Bold = true});
  DOVIX_ROW(page, InfTimeText, {556, 71, 58, 18}, {.Text = "点滴時間 ", .TextAlign = Align::Center, .Bold = true});
  DOVIX_ROW(page, StaticText1, {223, 71, 63, 18}, {.Text = "投与経路", .TextAlign = Align::Center, .Bold = true});

  DOVIX_ROW(page, GroupBox1, {651, 198, 90, 203}, {.Caption = "データ編集　", .Bold = true});
  const DesignRows edit = page.In(GroupBox1);
  DOVIX_ROW(edit, ColtButton, {666, 229, 60, 26}, {.Caption = "訂正", .Bold = true});
  DOVIX_BIND(ColtButton, Action);
  DOVIX_ROW(edit, InsButton, {666, 270, 60, 26}, {.Caption = "挿入", .Bold = true});
  DOVIX_BIND(InsButton, Action);
  DOVIX_ROW(edit, DelButton, {666, 311, 60, 26}, {.Caption = "削除", .Bold = true});
  DOVIX_BIND(DelButton, Action);
  DOVIX_ROW(edit, Separator12, {665, 349, 63, 4});
  DOVIX_ROW(edit, EditCancelButton, {661, 367, 68, 20}, {.Caption = "編集中止", .Bold = true});
  DOVIX_BIND(EditCancelButton, Action);

  DOVIX_ROW(page, StaticText51, {609, 96, 15, 20}, {.Text = "hr", .TextSize = 11});
  DOVIX_ROW(page, StaticText53, {515, 96, 35, 20}, {.Text = "mg/hr", .TextSize = 11});
  DOVIX_ROW(page, StaticText55, {438, 96, 20, 20}, {.Text = "mg", .TextSize = 11});
  DOVIX_ROW(page, taunitText, {362, 96, 15, 20}, {.Text = "hr", .TextSize = 11});
  DOVIX_ROW(page, StaticText121, {96, 96, 60, 20}, {.Text = "投与日時", .TextAlign = Align::Center, .Bold = true});
  DOVIX_ROW(page, tauText, {309, 71, 52, 18}, {.Text = "投与間隔", .TextAlign = Align::Center, .Bold = true});

  DOVIX_ROW(page, TauBox, {51, 465, 573, 71}, {.Caption = "投与間隔　", .Bold = true});
  const DesignRows interval = page.In(TauBox);
  DOVIX_ROW(interval, TauIpt, {62, 484, 80, 20}, {.Caption = "直接入力", .Value = true});
  DOVIX_BIND(TauIpt, Action);
  DOVIX_ROW(interval, DateIpt, {62, 509, 80, 20}, {.Caption = "日時入力"});
  DOVIX_BIND(DateIpt, Action);
  // Each date popup's first item is its caption and stands for no value; the Open handlers add the values.
  DOVIX_ROW(interval, MonthPM, {277, 496, 66, 20}, {.InitialValue = "月"});
  DOVIX_BIND(MonthPM, Open);
  DOVIX_BIND(MonthPM, Change);
  DOVIX_ROW(interval, yearText, {257, 500, 12, 20}, {.Text = "年"});
  DOVIX_ROW(interval, YearPM, {177, 496, 77, 20}, {.InitialValue = "西暦"});
  DOVIX_BIND(YearPM, Open);
  DOVIX_BIND(YearPM, Change);
  DOVIX_ROW(interval, DayPM, {348, 496, 56, 20}, {.InitialValue = "日"});
  DOVIX_BIND(DayPM, Open);
  DOVIX_ROW(interval, dayText, {407, 500, 12, 20}, {.Text = "日"});
  DOVIX_ROW(interval, TimePM, {430, 496, 59, 18}, {.InitialValue = "時"});
  DOVIX_BIND(TimePM, Open);
  DOVIX_ROW(interval, timeText, {493, 500, 15, 20}, {.Text = "時"});
  DOVIX_ROW(interval, MinPM, {509, 496, 57, 18}, {.InitialValue = "分"});
  DOVIX_BIND(MinPM, Open);
  DOVIX_ROW(interval, minuteText, {570, 500, 14, 20}, {.Text = "分"});
}
