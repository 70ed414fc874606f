#include "graph/GraphWindow.h"

#include "base/ActionSteps.h"
#include "base/WriteFailure.h"
#include "dialogs/AlartWindow.h"
#include "dialogs/DocumentMenuItems.h"
#include "dialogs/DovixMainMenu.h"
#include "dialogs/MainWindowHooks.h"
#include "graph/DataWindowFace.h"
#include "graph/GraphLayout.h"
#include "graph/PlotScale.h"
#include "graph/Report.h"
#include "model/ConcentrationInput.h"
#include "model/DMdl.h"
#include "model/Estimates.h"
#include "model/ModuleGW.h"
#include "ui/controls/EditField.h"
#include "ui/dialogs/MsgBox.h"
#include "ui/dialogs/SaveAsDialog.h"
#include "ui/drawing/Graphics.h"
#include "ui/drawing/Picture.h"
#include "ui/window/NilObjectException.h"

namespace {
constexpr int kCanvasWidth = 640;
constexpr int kCanvasHeight = 400;

// Marks a redraw under way for as long as it runs.
class Running {
 public:
  explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
  ~Running() { flag_ = false; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  bool& flag_;
};
}  // namespace

// ---------------------------------------------------------------- window events

void GraphWindow::Canvas1_Open() {
  Canvas1->SetHeight(kCanvasHeight);
  Canvas1->SetWidth(kCanvasWidth);
}

void GraphWindow::Event_Open() {
  SetHeight(425);
  SetWidth(640);
  SetTitle("Time vs Conc'n Graph");
  // Placed below and beside the main window when there is one, and wholly on its screen; reaching for it must not
  // build one.
  if (Window* main = MainWindow::Existing())
    PlaceOnScreenOf(*main, main->Left() + main->Width() + 15, main->Top() + main->Height() + 40);
  Canvas1->SetHeight(kCanvasHeight);
  Canvas1->SetWidth(kCanvasWidth);
  OffBuff = NewPicture(Canvas1->Width(), Canvas1->Height(), 32);
  ScanToggle = false;
  ModuleGW::CalcTimeStep = 1;
  ScanStep = 10;
  ModuleGW::OverWriteColor = RGB(0, 153, 153);
  DMdl::GraphHasOpn = true;
  HoldLeastSize(false);
  // Rebuilt while curves are being overlaid: its size stays fixed, as the mode wants.
  if (DMdl::OverWriteFlag) SetResizeable(false);
}

void GraphWindow::Event_Activate() {
  // A window built while overwrite mode is on has no frame yet to overlay on: its first graph is drawn whole.
  if (DMdl::OverWriteFlag && frame_) {
    // The curve of the current state, with its own levels marked, over the curves and marks gathered so far; kept
    // for the report to draw again.
    if (redrawing_ || !OffBuff) return;
    Running running(redrawing_);
    const ActionSteps::Step step("the redraw");
    const bool measured = ModuleGW::PlotFlag && DMdl::MsrDataNum != 0;
    const PlotInput curve = CurrentPlotInput(measured);
    DrawLaidOver(OffBuff->Graphics(), curve);
    overlaid_.push_back(curve);
    NoteCurveDrawn();
    // The estimates beside the list follow the curve just laid over the others, as the report prints them.
    RenewBesidePicture(measured);
    ShowPicture();
    return;
  }
  FullRedraw(ModuleGW::PlotFlag && DMdl::MsrDataNum != 0);
}

// While the user resizes, the canvas stretches with the window and the scan controls follow its bottom edge.
void GraphWindow::Event_Resizing() {
  if (DMdl::OverWriteFlag) return;
  SetResizeLocks(true);
}

void GraphWindow::Event_Resized() {
  // Released, so that the scan area's own height changes neither stretch the canvas nor move the scan controls.
  SetResizeLocks(false);
  if (DMdl::OverWriteFlag) {
    // The kept size comes back; a size set by code raises no further Resized.
    if (Ht > 0 && Wd > 0) {
      SetHeight(Ht);
      SetWidth(Wd);
    }
    return;
  }
  // The places follow from the size the window has now, whatever the edges did on the way there: a window made
  // small and large again, with the scan area open or closed, is laid out as if it had been given that size.
  ArrangeGraph();
  Redraw result = Redraw::NoPicture;
  try {
    result = FullRedraw(ModuleGW::PlotFlag);
  } catch (const NilObjectException&) {
  }
  // The cursor's column and the read-out's moment belong to the axis before the resize: the scan ends with its
  // read-out, whether or not a picture could be made.
  EndScan();
  if (result == Redraw::NoPicture) MsgBox("画面サイズが大き過ぎます");
}

void GraphWindow::SetResizeLocks(bool on) {
  Canvas1->SetLockRight(on);
  Canvas1->SetLockBottom(on);
  for (::Control* control : {static_cast<::Control*>(ScanBox), static_cast<::Control*>(CncScnTriangle),
                             static_cast<::Control*>(CncScnTxt), static_cast<::Control*>(ParameterScanPanel)}) {
    control->SetLockLeft(on);
    control->SetLockBottom(on);
  }
}

bool GraphWindow::ArrangeGraph() {
  const GraphLayout::Places p = GraphLayout::For(Width(), Height(), CncScnTriangle->Value());
  const bool resized = Canvas1->Width() != p.canvasWidth || Canvas1->Height() != p.canvasHeight;
  Canvas1->SetPlace(0, 0, p.canvasWidth, p.canvasHeight);
  CncScnTriangle->SetTop(p.triangleTop);
  CncScnTxt->SetTop(p.labelTop);
  ScanBox->SetTop(p.scanBoxTop);
  ParameterScanPanel->SetTop(p.panelTop);
  return resized;
}

// Made, the graph counts as open; from then on whenever it comes on screen, whoever shows it (the graph button, the
// graph settings' commit after New Data), and as closed once hidden (New Data, Open Data) or closed. The menus and
// Open Data read this.
void GraphWindow::Event_Shown() { DMdl::GraphHasOpn = true; }
void GraphWindow::Event_Hidden() { DMdl::GraphHasOpn = false; }

// The page setup, the picture and the estimates kept go with the window; the next one starts without them.
void GraphWindow::Event_Close() { DMdl::GraphHasOpn = false; }

void GraphWindow::Event_EnableMenuItems() {
  DovixMainMenu& bar = *DovixMainMenu::ImplicitInstance();
  for (MenuCommand command : DocumentCommands::kGraphCommands) bar.Enable(command);
  for (MenuCommand command : DocumentCommands::kClipboardCommands) bar.Enable(command);
}

void GraphWindow::Canvas1_Paint(Graphics& g) {
  if (OffBuff) g.DrawPicture(*OffBuff, 0, 0);
  PaintScanCursor(g);
}

// ---------------------------------------------------------------- menus

// The shared document commands that act on the graph (on this window, the one open) and the about window.
void GraphWindow::AddMenuHandlers() {
  for (MenuCommand command : DocumentCommands::kGraphCommands) AddDocumentMenuHandler(*this, command);
  AddDocumentMenuHandler(*this, MenuCommand::About);
}

// ---------------------------------------------------------------- what the other windows tell it

void GraphWindow::SettingsCommitted() {
  // Its activation draws the graph from what was just stored, and the parameter scan starts over from it.
  GraphWindow* graph = ImplicitInstance();
  graph->SeedParameterScan();
  graph->ShowScanUnit();
  graph->Show();
}

void GraphWindow::ParametersCommitted() {
  // The picture, its estimates and the scan's read-out are of the set before: the graph steps aside until the
  // next 設定, as for an edit, so that no screen shows two sets at once.
  DocumentEnded(DocumentEnd::Recommitted);
}

void GraphWindow::OverwriteModeChanged(bool on) {
  if (on) {
    // A closed graph window is built, hidden, so that its size can be kept.
    GraphWindow* graph = ImplicitInstance();
    graph->SetResizeable(false);
    graph->Ht = graph->Height();
    graph->Wd = graph->Width();
    return;
  }
  // A closed graph window gets its grow box back from its design when it is next built.
  if (GraphWindow* graph = Existing()) graph->SetResizeable(true);
}

void GraphWindow::DocumentEnded(DocumentEnd why) {
  GraphWindow* graph = Existing();
  if (!graph) return;
  // A scan left running would go on reading a document no longer in the window.
  if (StartsAnotherCase(why)) graph->StartScanAreaAfresh();
  else graph->EndScan();
  // The estimates kept for the report go with those beside the list.
  if (!PictureStays(why)) graph->Estimated.clear();
  // In overwrite mode too on an edit: the newest curve on screen would otherwise be the schedule before the edit,
  // with nothing to tell it from the present one.
  if (StepsGraphAside(why)) {
    graph->Hide();
    // A window built hidden (overwrite mode turned on with the graph closed) counts as open and raises no Hidden.
    DMdl::GraphHasOpn = false;
  }
  graph->SeedParameterScan();
}

// ---------------------------------------------------------------- redraw

PlotInput GraphWindow::CurrentPlotInput(bool measured) {
  PlotInput input;
  input.Measured = measured;
  input.Overwrite = DMdl::OverWriteFlag;
  // The log-axis minimum as the open data window shows it, else as it was last seen there; never a new window.
  // What is seen is kept in the model for the drawings made once the data window has closed.
  if (const DataWindowFace* data = DataWindowReach::Open())
    if (const std::optional<int> shown = data->LogMinimumIndex()) ModuleGW::YaxisLogMinIndex = shown;
  if (ModuleGW::YaxisLogMinIndex && *ModuleGW::YaxisLogMinIndex >= 0) input.LogMinIndex = *ModuleGW::YaxisLogMinIndex;
  input.GraphSet = DMdl::GraphSetFlag;
  input.PKSet = DMdl::PKSetFlag;
  input.LogScale = DMdl::logscaleFlag;
  input.XStep = DMdl::XStep;
  input.XaxisDays = ModuleGW::XaxisMaxsize;
  input.YaxisMax = ModuleGW::YaxisMaxsize;
  input.YaxisMajorCnt = ModuleGW::YaxisMajorCnt;
  input.XaxisTitle = ModuleGW::XaxisTitle;
  input.YaxisTitle = ModuleGW::YaxisTitleWithUnit();
  input.RangeSet = ModuleGW::RangeSetIs;
  input.RangeUp = ModuleGW::RngUpLvl;
  input.RangeLow = ModuleGW::RngLwLvl;
  input.RangeColor = ModuleGW::RangeColor;
  input.OverWriteColor = ModuleGW::OverWriteColor;
  input.MarkSize = ModuleGW::plotphai;
  input.MarkColor = ModuleGW::PlotColor;
  input.Grid = ScheduleConcentration::CommittedGrid(PlotScale::LogMinimum(input.LogMinIndex));
  input.Concentration = DMdl::CommittedInput();
  return input;
}

GraphWindow::Redraw GraphWindow::FullRedraw(bool measured) {
  // Nothing in a redraw waits for the event loop, so only a handler it runs could start another: that one is left
  // out rather than replacing the picture under the drawing.
  if (redrawing_) return Redraw::Busy;
  Running running(redrawing_);
  const ActionSteps::Step step("the redraw");
  OffBuff = NewPicture(Canvas1->Width(), Canvas1->Height(), 32);
  if (!OffBuff) return Redraw::NoPicture;
  // The picture is kept by this call, whatever a step does to the window's reference.
  const std::shared_ptr<Picture> picture = OffBuff;
  PlotInput input = CurrentPlotInput(measured);
  DrawGraph(picture->Graphics(), input);
  NoteCurveDrawn();
  frame_ = std::move(input);
  overlaid_.clear();
  RenewBesidePicture(measured);
  ShowPicture();
  return Redraw::Drawn;
}

void GraphWindow::NoteCurveDrawn() {
  if (!DMdl::PKSetFlag) {
    drawnCurve_.reset();
    return;
  }
  DrawnCurve drawn;
  drawn.twoCompartment = DMdl::Committed.CompMdl != 0;
  drawn.parameters = ParameterBox(DMdl::Committed);
  // The name committed with the values, whatever the page's name field shows since.
  drawn.setName = DMdl::SetHeading();
  drawnCurve_ = std::move(drawn);
}

void GraphWindow::ShowPicture() {
  NotePlotStep("Show");
  // The whole picture painted again carries the cursor only where a read-out names its moment.
  cursorOnScreen_ = ScanToggle && readOutAt_.has_value();
  Canvas1->Refresh();
  // Every graph drawn comes on screen here: the scan's read-out takes its unit from now on.
  ShowScanUnit();
}

void GraphWindow::RenewBesidePicture(bool measured) {
  if (measured) EstConc();
  RenewReadOut();
  // The page's peak comes from the committed set, which a parameter-scan step changes with the picture.
  if (DataWindowFace* data = DataWindowReach::Open()) data->RenewPeak();
}

const PlotInput* GraphWindow::DrawnInput() const {
  if (!overlaid_.empty()) return &overlaid_.back();
  return frame_ ? &*frame_ : nullptr;
}

void GraphWindow::ParameterScanGraph() { FullRedraw(ModuleGW::PlotFlag && DMdl::MsrDataNum != 0); }

void GraphWindow::EstConc() {
  NotePlotStep("EstConc");
  // Until parameters are committed for the data shown, the model's parameters may be another document's: no
  // estimate, difference or sum is shown or kept.
  if (!DMdl::PKSetFlag) {
    Estimated.clear();
    if (DataWindowFace* data = DataWindowReach::Open()) data->ShowEstimates({});
    return;
  }
  const Estimates::SampleEstimates result = Estimates::EstimateSamples(DMdl::CommittedInput(), ModuleGW::Unit.factor);
  // The window keeps them for the printed report, each beside its sample; they go into the data window's list
  // only while one is open.
  std::vector<KeptEstimate> kept;
  for (std::size_t i = 0; i < result.samples.size(); ++i)
    kept.push_back({DMdl::MsrData(int(i) + 1), result.samples[i].estimate});
  Estimated = std::move(kept);
  if (DataWindowFace* data = DataWindowReach::Open()) data->ShowEstimates(result);
}

// ---------------------------------------------------------------- saving and printing

bool GraphWindow::GraphSave() {
  // With no picture there is nothing to save.
  const std::shared_ptr<Picture> picture = OffBuff;
  if (!picture) return false;
  SaveAsDialog dialog;
  dialog.Title = "グラフ画像の保存";
  dialog.Filter = "image/pict";
  auto file = dialog.ShowModal();
  if (!file) return false;
  WriteFailure why = WriteFailure::None;
  if (picture->Save(*file, &why)) return true;
  AlartWindow::Warn(WithWriteFailure("グラフを保存できませんでした。", why));
  return false;
}
