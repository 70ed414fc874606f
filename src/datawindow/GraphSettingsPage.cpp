// Page 4, the graph settings: the y and x axes, the dose range, the other settings, the y-axis scale, the colours
// and the set button; and the two controls of the page the tab panel does not show.
#include "datawindow/DataWindow.h"
#include "ui/DesignRows.h"

void DataWindow::CreateGraphSettingsPage(const DesignRows& page, const DesignRows&) {
  DOVIX_ROW(page, PointToPoint, {450, 125, 164, 20}, {.Caption = "投与回を指定して計算する"});
  DOVIX_ROW(page, DosageFrom, {487, 158, 40, 20});
  DOVIX_ROW(page, DosageTo, {560, 158, 40, 20});
  DOVIX_ROW(page, Xaxis, {549, 193, 30, 18}, {.TextAlign = Align::Center, .TextColor = Color::FromRGB24(0x040093)});
}
