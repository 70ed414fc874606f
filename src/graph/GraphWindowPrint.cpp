// The page setup kept by the graph window and the printed report.
#include <memory>

#include "dialogs/AlartWindow.h"
#include "graph/GraphWindow.h"
#include "graph/Report.h"
#include "model/DMdl.h"
#include "model/ModuleGW.h"
#include "ui/dialogs/Printer.h"
#include "ui/dialogs/PrinterSetup.h"
#include "ui/drawing/Picture.h"
#include "ui/window/NilObjectException.h"

// A cancelled page setup keeps the one chosen before. The dialog always opens on the defaults.
void GraphWindow::PrinterSetUp() {
  PrinterSetup setup;
  if (setup.PageSetupDialog()) PageSetupStr = setup.SetupString();
}

std::shared_ptr<Picture> GraphWindow::ReportGraph() {
  // The curves gathered in overwrite mode are printed from what drew them; the kept picture stays the screen's.
  if (DMdl::OverWriteFlag) return nullptr;
  // Redrawn as the window's activation would, so that the graph, the estimates beside it and the tables all show
  // the present state: after another document was opened the area stays empty until the graph is set.
  try {
    if (FullRedraw(ModuleGW::PlotFlag && DMdl::MsrDataNum != 0) == Redraw::NoPicture) return nullptr;
  } catch (const NilObjectException&) {
    return nullptr;
  }
  return OffBuff;
}

Report GraphWindow::PrintedReport() {
  Report report = GatherReport(ReportGraph(), Canvas1->Width(), Canvas1->Height(), Estimated);
  // The kept picture's last curve is printed with the parameters it was drawn from.
  if (DMdl::OverWriteFlag && drawnCurve_ && DMdl::PKSetFlag) {
    report.TwoCompartment = drawnCurve_->twoCompartment;
    report.Parameters = drawnCurve_->parameters;
    report.SetName = drawnCurve_->setName;
  }
  // The page gets the graph itself, drawn as the redraw drew it; in overwrite mode the graph the curves were laid
  // over, then each of them in its own colour, in the order of the screen.
  if (!DMdl::OverWriteFlag) {
    report.Plot = CurrentPlotInput(ModuleGW::PlotFlag && DMdl::MsrDataNum != 0);
  } else if (frame_) {
    report.Plot = frame_;
    report.Overlaid = overlaid_;
  }
  return report;
}

bool GraphWindow::PrintData() {
  PrinterSetup kept;
  const bool hasSetup = !PageSetupStr.empty() && kept.SetupString(PageSetupStr);
  bool cancelled = false;
  std::unique_ptr<Printer> job = OpenPrinterDialog(hasSetup ? &kept : nullptr, &cancelled);
  if (!job) {
    if (!cancelled) AlartWindow::Warn(kPrintFailed);
    return false;
  }
  const Report report = PrintedReport();
  // The paper the dialog ended on, which the user may have changed there.
  const PrinterSetup& setup = job->Setup();
  DrawReport(job->Graphics(), report, ReportPage{setup.Width(), setup.Height(), setup.PageWidth()});
  if (job->Close()) return true;
  AlartWindow::Warn(kPrintFailed);
  return false;
}
