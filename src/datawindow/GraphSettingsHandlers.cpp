// The graph-settings page: the tab change that refreshes it, the axes, the dose range, the colours, the overlay mode
// and the commit. Switches, colours, unit, step, dose-range box and marker size reach the graph at once; the axes,
// titles, levels and dose range only through the set button.
#include "datawindow/DataWindow.h"

#include <array>
#include <climits>
#include <cmath>

#include "base/Numbers.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "model/EntryChecks.h"
#include "model/Estimates.h"
#include "model/GraphSettings.h"
#include "model/ModuleGW.h"
#include "shell/AlartWindow.h"
#include "ui/PopupMenu.h"
#include "ui/SelectColor.h"

namespace {
// The peak label is rebuilt with one pattern on entering the page and another on the dose-range box; both are
// the page's own.
constexpr const char* kPeakPattern = "#.##00 ";
constexpr const char* kPeakPatternRange = "#.## ";

void ShowPeak(DataWindow& w, const char* pattern) {
  w.EstMaxCp->SetText(GraphSettings::PeakText(w.MxCp, ModuleGW::ConvFactor, pattern, w.OrderSlctMenu->Text()));
}

void RecomputePeak(DataWindow& w, const char* pattern) {
  w.MxCp = w.MaxCp(Val(w.DosageFrom->Text()), Val(w.DosageTo->Text()));
  ShowPeak(w, pattern);
}

void ShowWholeSchedule(DataWindow& w) {
  w.DosageFrom->SetText("1");
  w.DosageTo->SetText(Str(DMdl::DosageNumber));
}

void ShowAxisDays(DataWindow& w) { w.XmaxCalc(Val(w.DosageFrom->Text()), Val(w.DosageTo->Text())); }

// Entering the page: the dose range follows the schedule unless the user chose one, and the peak and the axis
// length follow the range. Overlay mode keeps the whole schedule and the committed axis length.
void EnterGraphSettingsPage(DataWindow& w) {
  if (!w.PointToPoint->Value()) ShowWholeSchedule(w);
  RecomputePeak(w, kPeakPattern);
  if (DMdl::OverWriteFlag)
    ShowWholeSchedule(w);
  else
    ShowAxisDays(w);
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
std::array<Control*, 15> FrozenByOverlay(DataWindow& w) {
  return {w.Yaxis,     w.Xaxis,        w.DosageFrom,  w.DosageTo,  w.PointToPoint,
          w.XaxisStep, w.YaxisSetting, w.sqareButton, w.logButton, w.YaxisLogMin,
          w.LwLvl,     w.UpLvl,        w.RangeSet,    w.OrderSlctMenu, w.CalcTimeMenu};
}
}  // namespace

// The peak over the page's dose range at the page's step, in mg/L: the callers apply the unit.
double DataWindow::MaxCp(double firstDose, double lastDose) {
  // Dose i is in the range while i <= lastDose as typed, so a fractional end stops at the whole dose below it.
  const int last = lastDose >= INT_MAX ? INT_MAX : lastDose <= INT_MIN ? INT_MIN : int(std::floor(lastDose));
  const int stepTenths = GraphSettings::CalcTimeStepTenths(CalcTimeMenu->Text());
  return Estimates::Peak(DMdl::CommittedInput(), ToInteger(firstDose), last, stepTenths);
}

// Each page that refreshes itself on entry has its case here.
void DataWindow::DataSetPanel_Change() {
  switch (DataSetPanel->Value()) {
    case 1:
      // The measured page offers the doses of the schedule as it now stands.
      DMdl::MsrPopSet();
      break;
    case 3:
      EnterGraphSettingsPage(*this);
      break;
    default:
      break;
  }
}

void DataWindow::GrpSetEndBtn_Action() {
  std::string message;
  if (errCheck(message, 4)) {
    AlartWindow::Warn(message);
    return;
  }
  ModuleGW::YaxisMaxsize = Val(Yaxis->Text());
  ModuleGW::XaxisMaxsize = ToInteger(Val(Xaxis->Text()));
  ModuleGW::XaxisTitle = XaxisEditField->Text();
  ModuleGW::YaxisTitle = YaxisEditField->Text() + "(" + OrderSlctMenu->Text() + ")";
  DMdl::ScaleUnit = OrderSlctMenu->Text();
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
  // Its activation draws the graph from what was just stored, and the parameter scan starts over from it.
  GraphWindow* graph = GraphWindow::ImplicitInstance();
  graph->SeedParameterScan();
  graph->Show();
}

void DataWindow::OverWriteMode_Action() {
  const bool on = OverWriteMode->Value();
  OverWriteMode->SetCaption(on ? "O N" : "OFF");
  DMdl::OverWriteFlag = on;
  for (::Control* control : FrozenByOverlay(*this)) {
    if (on && control == PointToPoint) PointToPoint->SetValue(false);
    control->SetEnabled(!on);
  }
  if (on) {
    // A closed graph window is built, hidden, so that its size can be kept.
    GraphWindow* graph = GraphWindow::ImplicitInstance();
    graph->SetResizeable(false);
    ModuleGW::Ht = graph->Height();
    ModuleGW::Wd = graph->Width();
    ShowWholeSchedule(*this);
    return;
  }
  // A closed graph window gets its grow box back from its design when it is next built.
  if (GraphWindow* graph = GraphWindow::Existing()) graph->SetResizeable(true);
  ShowAxisDays(*this);
}

void DataWindow::sqareButton_Action() {
  DMdl::logscaleFlag = false;
  YaxisLogMin->SetEnabled(false);
}

void DataWindow::logButton_Action() {
  DMdl::logscaleFlag = true;
  YaxisLogMin->SetEnabled(true);
}

void DataWindow::MsrDataPlot_Action() { ModuleGW::PlotFlag = MsrDataPlot->Value(); }

bool DataWindow::PlotColor_MouseDown(int, int) {
  if (MsrDataPlot->Value()) PickColour(PltColor, *PlotColor, ModuleGW::PlotColor, "実測値表示色の設定");
  return false;
}

bool DataWindow::SetColor_MouseDown(int, int) {
  if (RangeSet->Value()) PickColour(RngColor, *SetColor, ModuleGW::RangeColor, "濃度範囲色の設定");
  return false;
}

bool DataWindow::LineColor_MouseDown(int, int) {
  if (DMdl::OverWriteFlag) PickColour(OvrWrtColor, *LineColor, ModuleGW::OverWriteColor, "重ね書き色の設定");
  return false;
}

void DataWindow::RangeSet_Action() {
  const bool on = RangeSet->Value();
  ModuleGW::RangeSetIs = on;
  UpLvl->SetEnabled(on);
  LwLvl->SetEnabled(on);
  if (on) LwLvl->SetFocus();
}

void DataWindow::OrderSlctMenu_Change() {
  if (const auto factor = GraphSettings::UnitFactor(OrderSlctMenu->ListIndex())) ModuleGW::ConvFactor = *factor;
  // The peak already found, in the new unit.
  if (EstMaxCp) ShowPeak(*this, kPeakPattern);
}

void DataWindow::CalcTimeMenu_Change() {
  // With no item chosen there is no step to take.
  const int step = GraphSettings::CalcTimeStepTenths(CalcTimeMenu->Text());
  if (step >= 1) ModuleGW::CalcTimeStep = step;
}

void DataWindow::DosageTo_SelChange() {
  if (ToInteger(Val(DosageTo->Text())) > DMdl::DosageNumber) DosageTo->SetText(Str(DMdl::DosageNumber));
  ShowAxisDays(*this);
}

void DataWindow::DosageFrom_SelChange() { ShowAxisDays(*this); }

bool DataWindow::DosageFrom_KeyDown(const std::string&) {
  ShowAxisDays(*this);
  return false;
}

void DataWindow::PointToPoint_Action() {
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
bool DataWindow::MarkerSizeRefused() {
  const auto fault = EntryChecks::NumberFault("直径", plotph->Text());
  if (!fault) return false;
  plotph->SetFocus();
  AlartWindow::Warn(*fault);
  return true;
}

void DataWindow::plotphaiArrows_Up() {
  if (MarkerSizeRefused()) return;
  ModuleGW::plotphai = GraphSettings::MarkerUp(plotph->Text());
  plotph->SetText(Str(ModuleGW::plotphai));
}

void DataWindow::plotphaiArrows_Down() {
  if (MarkerSizeRefused()) return;
  ModuleGW::plotphai = GraphSettings::MarkerDown(plotph->Text());
  plotph->SetText(Str(ModuleGW::plotphai));
}
