// The concentration scan (a cursor walked along the time axis with its read-out), the scan area below the graph
// and the parameter scan (arrows that step the model's parameters and redraw at once).
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "graph/DataWindowFace.h"
#include "graph/GraphLayout.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "model/ModuleGW.h"
#include "model/ParameterFormulas.h"
#include "model/Scan.h"
#include "ui/drawing/Graphics.h"

namespace {
constexpr int kScanAreaHeight = 175;

// A row of the parameter scan: its field, its step menu, and the pattern of its value when the fields start from
// the committed set (none: as Str writes it).
struct ScanRowControls {
  Scan::Row row;
  EditField* GraphWindow::*field;
  PopupMenu* GraphWindow::*step;
  std::string_view pattern;
};

// Every row of both pages, in the order their fields are filled.
constexpr ScanRowControls kScanRows[] = {
    {Scan::Row::CL, &GraphWindow::PrmScnCL, &GraphWindow::PrmScnCLStp, {}},
    {Scan::Row::V, &GraphWindow::PrmScnVd, &GraphWindow::PrmScnVdStp, {}},
    {Scan::Row::Kel, &GraphWindow::PrmScnKe, &GraphWindow::PrmScnKeStp, ParameterFormulas::kRatePattern},
    {Scan::Row::Ka, &GraphWindow::PrmScnKa, &GraphWindow::PrmScnKaStp, {}},
    {Scan::Row::CL2, &GraphWindow::PrmScnCL2, &GraphWindow::PrmScnCL2Stp, {}},
    {Scan::Row::Vc, &GraphWindow::PrmScnVc2, &GraphWindow::PrmScnVc2Stp, {}},
    {Scan::Row::K10, &GraphWindow::PrmScnKe2, &GraphWindow::PrmScnKe2Stp, ParameterFormulas::kRatePattern},
    {Scan::Row::K12, &GraphWindow::PrmScnK12, &GraphWindow::PrmScnK12Stp, {}},
    {Scan::Row::K21, &GraphWindow::PrmScnK21, &GraphWindow::PrmScnK21Stp, {}},
};

const ScanRowControls& ControlsOf(Scan::Row row) {
  for (const ScanRowControls& controls : kScanRows)
    if (controls.row == row) return controls;
  throw std::logic_error("a parameter scan row with no controls");
}

constexpr int kCursorTop = 20;
constexpr int kCursorBottomMargin = 50;
const Color kCursorColor = RGB(0, 0, 255);
}  // namespace

// ---------------------------------------------------------------- the concentration scan

// The cursor is not part of the graph's picture: every paint puts it over the picture while the scan runs, so a
// move repaints just the column it leaves and the one it enters.
void GraphWindow::PaintScanCursor(Graphics& g) {
  if (!ScanToggle || !cursorOnScreen_ || LincrsLft <= 0) return;
  g.ForeColor(kCursorColor);
  g.DrawLine(LincrsLft, kCursorTop, LincrsLft, Canvas1->Height() - kCursorBottomMargin);
}

void GraphWindow::ScanControl() {
  NotePlotStep("ScanControl");
  LincrsLft = 0;
  if (ScanToggle) {
    ScanToggleButton->SetCaption("開始");
    ScanToggle = false;
    Canvas1->Refresh();
    return;
  }
  ScanToggleButton->SetCaption("停止");
  ScanToggle = true;
  LincrsLft = 50;
  LCold = LincrsLft;
  cursorOnScreen_ = true;
  Canvas1->RefreshRect(LincrsLft, 0, 1, Canvas1->Height());
  readOutAt_.reset();
  if (const PlotInput* drawn = DrawnInput()) {
    MeasureScanAxis(*drawn);
  } else {
    // No curve drawn yet: an axis of no length, on which the cursor stays at its start.
    SimTime = 0;
    ScanMinimum = ScanMaximum = 0;
    DotHr = 0;
  }
  ScanValue = 0;
  ScanStep = Scan::StepTenths(ScanStepMenu->Text());
  EscFlag = true;
  scanReadyAt_ = 0;
}

void GraphWindow::MeasureScanAxis(const PlotInput& drawn) {
  GraphWidth = Canvas1->Width() - 75;
  SimTime = double(drawn.XaxisDays) * 24;
  ScanMinimum = 0;
  ScanMaximum = ToInteger(SimTime * 10);
  // Not finite for an axis of no length; then every step stops on the bound 0 and this is never used.
  DotHr = GraphWidth / SimTime;
}

void GraphWindow::RenewReadOut() {
  if (!ScanToggle) return;
  const PlotInput* drawn = DrawnInput();
  if (!drawn) return EndScan();
  MeasureScanAxis(*drawn);
  if (!readOutAt_) return;
  // The same moment of the schedule, so the same dose and hours after it, wherever the new axis puts it.
  const double tenths = (*readOutAt_ - Scan::OriginHours(drawn->Concentration, drawn->Grid)) * 10;
  if (!(tenths >= ScanMinimum && tenths <= ScanMaximum)) return EndScan();
  // The cursor stands there again, and every paint of the picture draws it there.
  ScanValue = ToInteger(tenths);
  LincrsLft = Scan::CursorX(ScanValue, ScanMinimum, DotHr);
  LCold = LincrsLft;
  ScanCpCalc(*readOutAt_);
}

bool GraphWindow::Canvas1_MouseDown(int x, int y) {
  (void)x;
  (void)y;
  return ScanToggle;
}

// Paced by the clock, never by waiting here: a waiting event only notes when the next one may move.
void GraphWindow::Canvas1_MouseDrag(int x, int y) {
  (void)y;
  if (!ScanToggle) return;
  const double now = Clock::Seconds();
  switch (Scan::Turn(EscFlag, now, scanReadyAt_)) {
    case Scan::DragTurn::StartWait:
      EscFlag = true;
      scanReadyAt_ = now + Scan::WaitSeconds(Sl->Value());
      return;
    case Scan::DragTurn::Hold: return;
    case Scan::DragTurn::Move: break;
  }
  const bool forward = LincrsLft < x;
  const Scan::Position next = Scan::NextPosition(ScanValue, ScanStep, forward, ScanMinimum, ScanMaximum);
  ScanValue = next.value;
  if (!next.moved) return;
  const int m = Scan::CursorX(ScanValue, ScanMinimum, DotHr);
  const PlotInput* drawn = DrawnInput();
  if (!drawn) return;
  ScanCpCalc(Scan::OriginHours(drawn->Concentration, drawn->Grid) + ScanValue / 10.0);
  LincrsLft = m;
  cursorOnScreen_ = true;
  Canvas1->RefreshRect(LCold, 0, 1, Canvas1->Height());
  Canvas1->RefreshRect(LincrsLft, 0, 1, Canvas1->Height());
  LCold = LincrsLft;
  EscFlag = false;
}

// The read-out is of the curve drawn beside it (the newest in overwrite mode), whatever was committed since.
void GraphWindow::ScanCpCalc(double t) {
  const PlotInput* drawn = DrawnInput();
  if (!drawn || drawn->XaxisDays == 0) return;
  const Scan::ReadOutText text = Scan::Texts(Scan::ReadOutAt(drawn->Concentration, drawn->Grid, t));
  readOutAt_ = t;
  DsNo->SetText(text.dose);
  Root->SetText(text.route);
  Tm->SetText(text.elapsed);
  // No concentration from parameters not committed for the data shown.
  Conc->SetText(drawn->PKSet ? text.conc : std::string());
}

void GraphWindow::EndScan() {
  if (ScanToggle) ScanControl();
  // A value goes with the scan; captions that no scan has replaced stay.
  if (readOutAt_) EmptyReadOut();
  readOutAt_.reset();
}

void GraphWindow::EmptyReadOut() {
  for (EditField* field : {DsNo, Tm, Conc, Root}) field->SetText("");
}

// The read-outs have no labels of their own: until a scan fills them they name what they show.
void GraphWindow::ShowReadOutCaptions() {
  DsNo->SetText("投与回");
  Tm->SetText("時間");
  Conc->SetText("濃度");
  Root->SetText("投与経路");
  ScnSpd->SetText("移動速度");
}

// Another case in the window: the scan area is as a fresh start shows it, but for the scan's step, its speed and
// the held parameters, which are the user's way of working and go on to the next case.
void GraphWindow::StartScanAreaAfresh() {
  EndScan();
  ShowReadOutCaptions();
  ScanToggleButton->SetCaption(kScanButtonDesignCaption);
}

// Stopping ends the scan with its read-out; starting begins from an empty one.
void GraphWindow::ScanToggleButton_Action() {
  ScnSpd->SetText(Str(Sl->Value()));
  const bool running = ScanToggle;
  EndScan();
  EmptyReadOut();
  if (!running) ScanControl();
}

void GraphWindow::ScanStepMenu_Change() { ScanStep = Scan::StepTenths(ScanStepMenu->Text()); }

void GraphWindow::Sl_ValueChanged() { ScnSpd->SetText(Str(Sl->Value())); }

// ---------------------------------------------------------------- the scan area

// The area's height comes and goes below the canvas. Should the window not have taken the height asked for (a
// screen too small for it), the canvas gives way, so that the panels never cover the plot.
void GraphWindow::KeepPlotClearOfScanArea() {
  if (ArrangeGraph() && !DMdl::OverWriteFlag) FullRedraw(ModuleGW::PlotFlag && DMdl::MsrDataNum != 0);
}

// The window is never made smaller than a plot whose labels stand apart and, while the scan area is open, than
// its panels: as wide as they reach.
void GraphWindow::HoldLeastSize(bool scanAreaOpen) {
  int panelsRight = 0;
  if (scanAreaOpen)
    for (const ::Control* panel : {static_cast<::Control*>(ScanBox), static_cast<::Control*>(ParameterScanPanel)})
      panelsRight = std::max(panelsRight, panel->Left() + panel->Width());
  const GraphLayout::Size least = GraphLayout::Least(scanAreaOpen, panelsRight);
  SetMinWidth(least.width);
  SetMinHeight(least.height);
}

// The read-out is in the unit of the graph on screen, so its label names that unit: none before the graph is set.
void GraphWindow::ShowScanUnit() { Unit->SetText(DMdl::GraphSetFlag ? std::string(ModuleGW::Unit.name) : std::string()); }

void GraphWindow::CncScnTriangle_Action() {
  if (!CncScnTriangle->Value()) {
    HoldLeastSize(false);
    SetHeight(Height() - kScanAreaHeight);
    KeepPlotClearOfScanArea();
    DMdl::CScanSpeed = Sl->Value();
    // Set first, so that the scan takes its stopping path whether it runs or not; its read-out goes with it.
    ScanToggle = true;
    EndScan();
    return;
  }
  SetHeight(Height() + kScanAreaHeight);
  HoldLeastSize(true);
  KeepPlotClearOfScanArea();
  // The maximum first: a stored speed above the slider's present maximum is kept, not cut to it.
  Sl->SetMaximum(DMdl::ScanMaxValue);
  Sl->SetValue(DMdl::CScanSpeed);
  ShowScanUnit();
  ShowReadOutCaptions();
  ParameterScanPanel->SetValue(ParameterScanPage());
  // Selecting an already selected radio fires nothing, so the enabled states are set here as well.
  VdBtn->SetValue(true);
  VdBtn_Action();
  Vc2Btn->SetValue(true);
  Vc2Btn_Action();
  SeedParameterFields();
}

// The fields start as the parameter page shows them while no set is committed for the data shown; once one is,
// as the committed set holds them, since every step is made to it: a page browsed or typed on since would put its
// values into the drawn set. With no data window open they start from the model, and no window is built for it.
void GraphWindow::SeedParameterFields() {
  const DataWindowFace* data = DataWindowReach::Open();
  if (data && !DMdl::PKSetFlag) {
    for (const ScanRowControls& r : kScanRows) (this->*r.field)->SetText(data->ParameterText(r.row));
    return;
  }
  SeedParameterFieldsFromModel();
}

void GraphWindow::SeedParameterFieldsFromModel() {
  DMdl::ParameterSet committed = DMdl::Committed;
  for (const ScanRowControls& r : kScanRows) {
    const double value = Scan::ValueOf(committed, r.row);
    (this->*r.field)->SetText(r.pattern.empty() ? Str(value) : FormatKeepingDigits(value, r.pattern));
  }
}

// The page of the model committed for the data shown; while none is, the one-compartment page a fresh start shows:
// the model committed may be another document's.
int GraphWindow::ParameterScanPage() { return DMdl::PKSetFlag ? std::clamp(DMdl::Committed.CompMdl, 0, 1) : 0; }

void GraphWindow::SeedParameterScan() {
  ParameterScanPanel->SetValue(ParameterScanPage());
  if (DMdl::PKSetFlag) {
    SeedParameterFieldsFromModel();
    return;
  }
  // The model may still hold another document's parameters.
  for (const ScanRowControls& r : kScanRows) (this->*r.field)->SetText("");
}

// ---------------------------------------------------------------- the parameter scan

namespace {
void HoldParameter(::Control* heldArrows, ::Control* heldStep, ::Control* freeArrows, ::Control* freeStep) {
  heldArrows->SetEnabled(false);
  heldStep->SetEnabled(false);
  freeArrows->SetEnabled(true);
  freeStep->SetEnabled(true);
}
}  // namespace

void GraphWindow::KelBtn_Action() { HoldParameter(PrmScnKeArw, PrmScnKeStp, PrmScnVdArw, PrmScnVdStp); }
void GraphWindow::VdBtn_Action() { HoldParameter(PrmScnVdArw, PrmScnVdStp, PrmScnKeArw, PrmScnKeStp); }
void GraphWindow::Ke2Btn_Action() { HoldParameter(PrmScnKe2Arw, PrmScnKe2Stp, PrmScnVc2Arw, PrmScnVc2Stp); }
void GraphWindow::Vc2Btn_Action() { HoldParameter(PrmScnVc2Arw, PrmScnVc2Stp, PrmScnKe2Arw, PrmScnKe2Stp); }

EditField* GraphWindow::ParameterField(Scan::Row row) const { return this->*ControlsOf(row).field; }

PopupMenu* GraphWindow::ParameterStepMenu(Scan::Row row) const { return this->*ControlsOf(row).step; }

// The moving parameter starts from its field's text and the model takes exactly what the field then shows; what
// follows from it is formed from the model's values of the others.
void GraphWindow::ParameterArrow(Scan::Row row, bool up) {
  // Nothing is stepped from parameters not committed for the data shown, nor in a model other than the one drawn:
  // the area starts over on the drawn model's page instead.
  if (!DMdl::PKSetFlag) return;
  if (IsTwoCompartmentRow(row) != (DMdl::Committed.CompMdl != 0)) {
    SeedParameterScan();
    return;
  }
  EditField* field = ParameterField(row);
  const double step = CDbl(ParameterStepMenu(row)->Text());
  field->SetText(Str(Scan::Stepped(CDbl(field->Text()), step, up)));
  Scan::Parameters p = DMdl::Committed;
  Scan::ValueOf(p, row) = CDbl(field->Text());
  const bool volumeHeld = IsTwoCompartmentRow(row) ? Vc2Btn->Value() : VdBtn->Value();
  const Scan::Followed followed = Scan::Follow(p, row, volumeHeld);
  DMdl::Committed = p;
  DMdl::CommittedScanned = true;
  if (followed.rewrite)
    ParameterField(followed.field)->SetText(FormatKeepingDigits(Scan::ValueOf(p, followed.field), followed.pattern));
  ParameterScanGraph();
}

void GraphWindow::PrmScnCLArw_Up() { ParameterArrow(Scan::Row::CL, true); }
void GraphWindow::PrmScnCLArw_Down() { ParameterArrow(Scan::Row::CL, false); }
void GraphWindow::PrmScnKeArw_Up() { ParameterArrow(Scan::Row::Kel, true); }
void GraphWindow::PrmScnKeArw_Down() { ParameterArrow(Scan::Row::Kel, false); }
void GraphWindow::PrmScnVdArw_Up() { ParameterArrow(Scan::Row::V, true); }
void GraphWindow::PrmScnVdArw_Down() { ParameterArrow(Scan::Row::V, false); }
void GraphWindow::PrmScnKaArw_Up() { ParameterArrow(Scan::Row::Ka, true); }
void GraphWindow::PrmScnKaArw_Down() { ParameterArrow(Scan::Row::Ka, false); }
void GraphWindow::PrmScnCL2Arw_Up() { ParameterArrow(Scan::Row::CL2, true); }
void GraphWindow::PrmScnCL2Arw_Down() { ParameterArrow(Scan::Row::CL2, false); }
void GraphWindow::PrmScnKe2Arw_Up() { ParameterArrow(Scan::Row::K10, true); }
void GraphWindow::PrmScnKe2Arw_Down() { ParameterArrow(Scan::Row::K10, false); }
void GraphWindow::PrmScnVc2Arw_Up() { ParameterArrow(Scan::Row::Vc, true); }
void GraphWindow::PrmScnVc2Arw_Down() { ParameterArrow(Scan::Row::Vc, false); }
void GraphWindow::PrmScnK12Arw_Up() { ParameterArrow(Scan::Row::K12, true); }
void GraphWindow::PrmScnK12Arw_Down() { ParameterArrow(Scan::Row::K12, false); }
void GraphWindow::PrmScnK21Arw_Up() { ParameterArrow(Scan::Row::K21, true); }
void GraphWindow::PrmScnK21Arw_Down() { ParameterArrow(Scan::Row::K21, false); }

// The copy-back is asked for to fill the parameter page, so it may open the data window; each write runs the
// page's own recalculation, as typing would; the model takes them at the page's commit. The texts are read first:
// a data window opened for them starts a new document, which empties these fields.
namespace {
// Values the scan stepped are no stored set's: the page's set name says so, as the printed heading does.
// The model's rows go back in the scan's order, which is the pages' fill order.
void CopyBack(const GraphWindow& g, bool twoCompartment) {
  std::vector<std::pair<Scan::Row, std::string>> texts;
  for (const ScanRowControls& r : kScanRows)
    if (IsTwoCompartmentRow(r.row) == twoCompartment) texts.emplace_back(r.row, (g.*r.field)->Text());
  const bool scanned = DMdl::CommittedScanned && (DMdl::Committed.CompMdl != 0) == twoCompartment;
  DataWindowFace* data = DataWindowReach::OpenOrNew();
  if (!data) return;
  for (const auto& [row, text] : texts) data->SetParameterText(row, text);
  if (scanned) data->ShowCommittedHeading(twoCompartment);
}
}  // namespace

void GraphWindow::ScanValSet1_Action() { CopyBack(*this, false); }
void GraphWindow::ScanValSet2_Action() { CopyBack(*this, true); }
