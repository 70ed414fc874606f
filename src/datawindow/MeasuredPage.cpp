// Page 2, the measured data: the entry row, the measured list with its edit buttons, and the sum of squares.
// Rows in creation order, which is also the drawing and keyboard order.
#include "datawindow/DataWindow.h"
#include "ui/Accessible.h"
#include "ui/DesignRows.h"

namespace {
constexpr Color kModeBlue = Color::FromRGB24(0x1621FC);
}  // namespace

void DataWindow::CreateMeasuredPage(const DesignRows& page) {
  DOVIX_ROW(page, MeasuredDataList, {58, 135, 452, 329},
            {.ColumnCount = 6, .ColumnWidths = "14%,14%,18%,18%, 18%,18%", .HasHeading = true,
             .GridLines = Listbox::GridLines::ThinDotted, .InitialValue = "No.\t投与回\t時間後\t実測値\t推定値\t差"});
  DOVIX_BIND(MeasuredDataList, Open);
  DOVIX_BIND(MeasuredDataList, CompareRows);
  DOVIX_BIND(MeasuredDataList, Change);
  DOVIX_BIND(MeasuredDataList, RowsReordered);
  DOVIX_ROW(page, DoseNumPopMenu, {91, 88, 86, 20}, {.InitialValue = "1回目"});
  DOVIX_ROW(page, time, {195, 90, 70, 20});
  DOVIX_ROW(page, conc, {363, 90, 60, 22});
  DOVIX_ROW(page, MsrAppndBtn, {574, 150, 90, 34}, {.Caption = "追　加", .Default = true, .TextSize = 14, .Bold = true});
  DOVIX_BIND(MsrAppndBtn, Action);
  DOVIX_ROW(page, StaticText3, {272, 94, 90, 18}, {.Text = "時間後の実測値", .Bold = true});

  DOVIX_ROW(page, GroupBox2, {572, 229, 100, 210}, {.Caption = "データ編集　", .Bold = true});
  const DesignRows edit = page.In(GroupBox2);
  DOVIX_ROW(edit, MPColtButton, {592, 256, 60, 26}, {.Caption = "訂正", .Bold = true});
  DOVIX_BIND(MPColtButton, Action);
  DOVIX_ROW(edit, MPInsButton, {592, 300, 60, 26}, {.Caption = "挿入", .Bold = true});
  DOVIX_BIND(MPInsButton, Action);
  DOVIX_ROW(edit, MPDelButton, {592, 346, 60, 26}, {.Caption = "削除", .Bold = true});
  DOVIX_BIND(MPDelButton, Action);
  DOVIX_ROW(edit, Separator13, {592, 389, 63, 4});
  DOVIX_ROW(edit, MPEditCnclButton, {588, 405, 68, 20}, {.Caption = "編集中止", .Bold = true});
  DOVIX_BIND(MPEditCnclButton, Action);

  DOVIX_ROW(page, StaticText112, {58, 93, 34, 20}, {.Text = "投与", .Bold = true});
  DOVIX_ROW(page, MPhelptext, {574, 114, 86, 21},
            {.Text = "追加モード", .TextAlign = Align::Center, .TextColor = kModeBlue, .Bold = true});
  // These two use the framework's own text size.
  DOVIX_ROW(page, StaticText122, {352, 480, 71, 20}, {.Text = "残差平方和", .TextSize = 0});
  DOVIX_ROW(page, SumOfSqr, {425, 476, 85, 22}, {.ReadOnly = true, .TextSize = 0});
  // The entry row reads as a sentence with no label before each field: they are named by the list's headings.
  Accessible::NameField(*time, "時間後");
  Accessible::NameField(*conc, "実測値");
}
