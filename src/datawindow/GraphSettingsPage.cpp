// Page 4 of the data window, the graph settings: the axes, the dose range the graph spans, the y-axis scale, the
// colours, the marker size and the overlay mode, committed to the graph by the set button. Switches, colours,
// step, dose-range box and marker size reach the graph at once; the axes, titles, unit, levels and dose range only
// through the set button: a unit chosen but not set would scale the graph on screen and its read-outs 1000-fold.
#include "datawindow/GraphSettingsPage.h"

#include <array>
#include <climits>
#include <cmath>

#include "base/Format.h"
#include "base/Numbers.h"
#include "datawindow/FieldChecks.h"
#include "graph/GraphWindow.h"
#include "model/ConcentrationInput.h"
#include "model/DMdl.h"
#include "model/DisplayUnit.h"
#include "model/Estimates.h"
#include "model/GraphSettings.h"
#include "model/ModuleGW.h"
#include "ui/controls/DesignRows.h"
#include "ui/dialogs/SelectColor.h"
#include "ui/window/Accessible.h"

namespace {
constexpr Color kValueBlue = Color::FromRGB24(0x040093);
constexpr Color kSwatchLight = Color::FromRGB24(0xCDCDCD);
constexpr Color kBlack = Color::FromRGB24(0x000000);

constexpr const char* kAxisMaximumNotPositive = "Ｙ軸最大値には0より大きい数値を入力して下さい";
constexpr const char* kFirstDoseBelowOne = "計算開始の投与回には1以上の数値を設定して下さい";
constexpr const char* kLastDoseAboveCount = "計算終了の投与回が投与回数を越えています";

// The peak label is rebuilt with one pattern on entering the page and another on the dose-range box; both are
// the page's own.
constexpr const char* kPeakPattern = "#.##00 ";
constexpr const char* kPeakPatternRange = "#.## ";

// The unit the popup shows, which the graph takes at the set button; μg/mL while no row is chosen.
DisplayUnit ChosenUnit(const GraphSettingsPage& p) {
  return DisplayUnits::AtRow(p.OrderSlctMenu->ListIndex()).value_or(DisplayUnits::kMicrogramsPerMl);
}

// The page's own peak is labelled with the popup's unit, so it is shown in that unit.
// The pattern shown is the one kept: a later renewal keeps it.
void ShowPeak(GraphSettingsPage& p, const char* pattern) {
  p.PeakPattern = pattern;
  const DisplayUnit unit = ChosenUnit(p);
  p.EstMaxCp->SetText(GraphSettings::PeakText(p.MxCp, unit.factor, pattern, unit.name));
}

void RecomputePeak(GraphSettingsPage& p, const char* pattern) {
  p.MxCp = p.MaxCp(Val(p.DosageFrom->Text()), Val(p.DosageTo->Text()));
  ShowPeak(p, pattern);
}

void ShowWholeSchedule(GraphSettingsPage& p) {
  p.DosageFrom->SetText("1");
  p.DosageTo->SetText(Str(DMdl::DosageNumber));
}

void ShowAxisDays(GraphSettingsPage& p) { p.XmaxCalc(Val(p.DosageFrom->Text()), Val(p.DosageTo->Text())); }

void ShowRangeBandOff(GraphSettingsPage& p) {
  ModuleGW::RangeSetIs = false;
  p.UpLvl->SetEnabled(false);
  p.LwLvl->SetEnabled(false);
}

void ShowWholeScheduleRange(GraphSettingsPage& p) {
  ModuleGW::PointToPointIs = false;
  p.DosageFrom->SetEnabled(false);
  p.DosageTo->SetEnabled(false);
}

// A swatch's click: the picker starts on the page's colour. A choice goes into the page's colour, the swatch and
// the graph's colour; a cancel leaves all three as they were.
void PickColour(Color& pageColour, Rectangle& swatch, Color& graphColour, const char* prompt) {
  Color picked = pageColour;
  if (!SelectColor(picked, prompt)) return;
  pageColour = picked;
  swatch.SetFillColor(picked);
  graphColour = picked;
}

// What overlay mode freezes, in the order it disables and enables them: the axes, the dose range, the scale, the
// range band, the unit and the step, so that every overlaid curve shares one frame.
std::array<Control*, 15> FrozenByOverlay(GraphSettingsPage& p) {
  return {p.Yaxis,     p.Xaxis,        p.DosageFrom,  p.DosageTo,  p.PointToPoint,
          p.XaxisStep, p.YaxisSetting, p.sqareButton, p.logButton, p.YaxisLogMin,
          p.LwLvl,     p.UpLvl,        p.RangeSet,    p.OrderSlctMenu, p.CalcTimeMenu};
}
}  // namespace

// ---------------------------------------------------------------- design
// The set button, the other settings, the y-axis scale, the colours, the y-axis and x-axis groups. Rows in
// creation order, which is also the drawing and keyboard order.
void GraphSettingsPage::Create(const DesignRows& page) {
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
  DOVIX_ROW(yAxis, OrderSlctMenu, {220, 128, 90, 20}, {.InitialValue = DisplayUnits::PopupItems()});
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
}

// ---------------------------------------------------------------- the window's Open and entering the page

void GraphSettingsPage::Open() {
  RngColor = RGB(255, 255, 153);
  OvrWrtColor = RGB(0, 153, 153);
  PltColor = RGB(255, 0, 0);
  ModuleGW::plotphai = 6;
  plotph->SetText(Str(ModuleGW::plotphai));
  DosageFrom->SetText("1");
  DosageTo->SetText(Str(DMdl::DosageNumber));
  // A new document starts in μg/mL; opening a file then gives it the unit its levels were typed in.
  CommitUnit(DisplayUnits::kMicrogramsPerMl);
  RangeSet->SetValue(false);
  ShowRangeBandOff(*this);
  PointToPoint->SetValue(false);
  ShowWholeScheduleRange(*this);
  YaxisLogMin->SetEnabled(false);
  ModuleGW::PlotFlag = true;
  DMdl::logscaleFlag = false;
  RecomputePeak(*this, kPeakPattern);
  XmaxCalc(Val(DosageFrom->Text()), Val(DosageTo->Text()));
}

// Entering the page: the dose range follows the schedule unless the user chose one, and the peak and the axis
// length follow the range. Overlay mode keeps the whole schedule and the committed axis length.
void GraphSettingsPage::Enter() {
  if (!PointToPoint->Value()) ShowWholeSchedule(*this);
  RecomputePeak(*this, kPeakPattern);
  if (DMdl::OverWriteFlag)
    ShowWholeSchedule(*this);
  else
    ShowAxisDays(*this);
}

// ---------------------------------------------------------------- the entry check

std::optional<Refusal> GraphSettingsPage::Check() {
  if (Yaxis->Text().empty()) return Refusal{"Ｙ軸最大値が入力されていません", Yaxis};
  if (auto refusal = NumberRefusal("Ｙ軸最大値", Yaxis)) return refusal;
  // The axis is scaled by its maximum: 0 or less gives no graph.
  if (!GraphSettings::AxisMaximumUsable(Yaxis->Text())) return Refusal{kAxisMaximumNotPositive, Yaxis};
  // The tick labels must fit between the picture's edge and the axis.
  if (!GraphSettings::AxisMaximumLabelled(Yaxis->Text()))
    return Refusal{"Ｙ軸最大値には" + Str(GraphSettings::kHighestAxisMaximum) + "以下の数値を入力して下さい", Yaxis};
  if (XaxisEditField->Text().empty()) return Refusal{"Ｘ軸タイトルが入力されていません", XaxisEditField};
  if (YaxisEditField->Text().empty()) return Refusal{"Ｙ軸タイトルが入力されていません", YaxisEditField};
  if (RangeSet->Value()) {
    if (UpLvl->Text().empty()) return Refusal{"Upper Levelの設定値を入力して下さい。", UpLvl};
    if (LwLvl->Text().empty()) return Refusal{"Lower Levelの設定値を入力して下さい。", LwLvl};
    if (auto refusal = NumberRefusal("Upper Level", UpLvl)) return refusal;
    if (auto refusal = NumberRefusal("Lower Level", LwLvl)) return refusal;
    if (Val(Yaxis->Text()) < Val(UpLvl->Text()))
      return Refusal{"濃度範囲表示のUpper LevelがＹ軸最大値を越えています。", UpLvl};
    if (Val(UpLvl->Text()) < Val(LwLvl->Text()))
      return Refusal{"濃度範囲表示のLower LevelはUpper Level以上の数値は設定できません", LwLvl};
  }
  if (PointToPoint->Value()) {
    if (DosageTo->Text().empty()) return Refusal{"計算終了の投与回を入力し下さい", DosageTo};
    if (DosageFrom->Text().empty()) return Refusal{"計算開始の投与回を入力して下さい。", DosageFrom};
    if (auto refusal = NumberRefusal("計算終了の投与回", DosageTo)) return refusal;
    if (auto refusal = NumberRefusal("計算開始の投与回", DosageFrom)) return refusal;
    // The graph draws only doses of the schedule.
    switch (GraphSettings::CheckDoseRange(DosageFrom->Text(), DosageTo->Text(), DMdl::DosageNumber)) {
      case GraphSettings::DoseRangeFault::FirstBelowOne:
        return Refusal{kFirstDoseBelowOne, DosageFrom};
      case GraphSettings::DoseRangeFault::LastAboveCount:
        return Refusal{kLastDoseAboveCount, DosageTo};
      case GraphSettings::DoseRangeFault::None:
        break;
    }
    if (Val(DosageTo->Text()) < Val(DosageFrom->Text()))
      return Refusal{"投与回範囲指定の計算開始回は、計算終了回以上の数値を設定できません", DosageTo};
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- the peak and the axis length

// The peak over the page's dose range at the page's step, in mg/L: the callers apply the unit. With no set committed
// for the data in the window it is found as before any commit (none, "---", for a dose): the committed set may be
// another document's.
double GraphSettingsPage::MaxCp(double firstDose, double lastDose) {
  DMdl::ConcentrationInput input = DMdl::CommittedInput();
  if (!DMdl::PKSetFlag) input.parameters = DMdl::ParametersOf(DMdl::ParameterSet{});
  // Dose i is in the range while i <= lastDose as typed, so a fractional end stops at the whole dose below it.
  const int last = lastDose >= INT_MAX ? INT_MAX : lastDose <= INT_MIN ? INT_MIN : int(std::floor(lastDose));
  const int stepTenths = GraphSettings::CalcTimeStepTenths(CalcTimeMenu->Text());
  return Estimates::Peak(input, ToInteger(firstDose), last, stepTenths);
}

void GraphSettingsPage::RenewPeak() { RecomputePeak(*this, PeakPattern); }

void GraphSettingsPage::CommitUnit(const DisplayUnit& unit) {
  ModuleGW::Unit = unit;
  OrderSlctMenu->SetListIndex(DisplayUnits::RowOf(unit));
}

void GraphSettingsPage::XmaxCalc(double first, double last) {
  // Overwrite mode keeps the committed axis length.
  if (DMdl::OverWriteFlag) return;
  const int after = ToInteger(last + 1);
  const int lastDose = after == INT_MIN ? INT_MIN : after - 1;
  Xaxis->SetText(
      Str(Estimates::AxisDays(DMdl::CommittedInput(), ToInteger(first), lastDose, PointToPoint->Value())));
}

// ---------------------------------------------------------------- the handlers

void GraphSettingsPage::GrpSetEndBtn_Action() {
  if (const auto refusal = Check()) return Warn(*refusal);
  ModuleGW::YaxisMaxsize = Val(Yaxis->Text());
  ModuleGW::XaxisMaxsize = ToInteger(Val(Xaxis->Text()));
  ModuleGW::XaxisTitle = XaxisEditField->Text();
  ModuleGW::YaxisTitle = YaxisEditField->Text();
  ModuleGW::Unit = ChosenUnit(*this);
  // The levels and the dose range are kept whether or not their boxes are checked. A level that its unchecked box
  // left unread is kept as 0 unless it is wholly a number, as an empty one is: never as a typo's leading part.
  ModuleGW::RngUpLvl = TypedNumber(UpLvl->Text()).value_or(0);
  ModuleGW::RngLwLvl = TypedNumber(LwLvl->Text()).value_or(0);
  ModuleGW::CalcStrtDoseNum = ToInteger(Val(DosageFrom->Text()));
  ModuleGW::CalcEndDoseNum = ToInteger(Val(DosageTo->Text()));
  ModuleGW::RangeColor = RngColor;
  ModuleGW::PlotColor = PltColor;
  // Curves can be overlaid only on a graph of the whole schedule.
  OverWriteMode->SetEnabled(!PointToPoint->Value());
  ModuleGW::YaxisMajorCnt = ToInteger(CDbl(YaxMajorCnt->Text()));
  if (const auto xStep = GraphSettings::XStepForTickRow(XaxisStep->ListIndex())) DMdl::XStep = *xStep;
  DMdl::GraphSetFlag = true;
  GraphWindow::SettingsCommitted();
}

void GraphSettingsPage::OverWriteMode_Action() {
  const bool on = OverWriteMode->Value();
  OverWriteMode->SetCaption(on ? "O N" : "OFF");
  DMdl::OverWriteFlag = on;
  for (::Control* control : FrozenByOverlay(*this)) {
    if (on && control == PointToPoint) PointToPoint->SetValue(false);
    control->SetEnabled(!on);
  }
  GraphWindow::OverwriteModeChanged(on);
  if (on)
    ShowWholeSchedule(*this);
  else
    ShowAxisDays(*this);
}

void GraphSettingsPage::sqareButton_Action() {
  DMdl::logscaleFlag = false;
  YaxisLogMin->SetEnabled(false);
}

void GraphSettingsPage::logButton_Action() {
  DMdl::logscaleFlag = true;
  YaxisLogMin->SetEnabled(true);
}

void GraphSettingsPage::MsrDataPlot_Action() { ModuleGW::PlotFlag = MsrDataPlot->Value(); }

bool GraphSettingsPage::PlotColor_MouseDown(int, int) {
  if (MsrDataPlot->Value()) PickColour(PltColor, *PlotColor, ModuleGW::PlotColor, "実測値表示色の設定");
  return false;
}

bool GraphSettingsPage::SetColor_MouseDown(int, int) {
  if (RangeSet->Value()) PickColour(RngColor, *SetColor, ModuleGW::RangeColor, "濃度範囲色の設定");
  return false;
}

bool GraphSettingsPage::LineColor_MouseDown(int, int) {
  if (DMdl::OverWriteFlag) PickColour(OvrWrtColor, *LineColor, ModuleGW::OverWriteColor, "重ね書き色の設定");
  return false;
}

void GraphSettingsPage::RangeSet_Action() {
  const bool on = RangeSet->Value();
  ModuleGW::RangeSetIs = on;
  UpLvl->SetEnabled(on);
  LwLvl->SetEnabled(on);
  if (on) LwLvl->SetFocus();
}

void GraphSettingsPage::OrderSlctMenu_Change() {
  // The peak already found, in the new unit and the page's own pattern, which a renewal then keeps; the graph keeps
  // its own unit until the set button.
  if (EstMaxCp) ShowPeak(*this, kPeakPattern);
}

void GraphSettingsPage::CalcTimeMenu_Change() {
  // With no item chosen there is no step to take.
  const int step = GraphSettings::CalcTimeStepTenths(CalcTimeMenu->Text());
  if (step >= 1) ModuleGW::CalcTimeStep = step;
}

void GraphSettingsPage::DosageTo_SelChange() {
  if (ToInteger(Val(DosageTo->Text())) > DMdl::DosageNumber) DosageTo->SetText(Str(DMdl::DosageNumber));
  ShowAxisDays(*this);
}

void GraphSettingsPage::DosageFrom_SelChange() { ShowAxisDays(*this); }

bool GraphSettingsPage::DosageFrom_KeyDown(const std::string&) {
  ShowAxisDays(*this);
  return false;
}

void GraphSettingsPage::PointToPoint_Action() {
  const bool on = PointToPoint->Value();
  ModuleGW::PointToPointIs = on;
  if (on) {
    DosageFrom->SetEnabled(true);
    DosageTo->SetEnabled(true);
    // Overlays need the whole schedule; only the next commit without a range offers them again.
    OverWriteMode->SetEnabled(false);
  } else {
    ShowWholeSchedule(*this);
    DosageFrom->SetEnabled(false);
    DosageTo->SetEnabled(false);
  }
  ShowAxisDays(*this);
  RecomputePeak(*this, kPeakPatternRange);
}

// The arrows step the diameter typed in the field; a text that is not a number is refused, not taken as 0.
bool GraphSettingsPage::MarkerSizeRefused() {
  const auto refusal = NumberRefusal("直径", plotph);
  if (refusal) Warn(*refusal);
  return refusal.has_value();
}

void GraphSettingsPage::plotphaiArrows_Up() {
  if (MarkerSizeRefused()) return;
  ModuleGW::plotphai = GraphSettings::MarkerUp(plotph->Text());
  plotph->SetText(Str(ModuleGW::plotphai));
}

void GraphSettingsPage::plotphaiArrows_Down() {
  if (MarkerSizeRefused()) return;
  ModuleGW::plotphai = GraphSettings::MarkerDown(plotph->Text());
  plotph->SetText(Str(ModuleGW::plotphai));
}
