// The graph-settings page: the tab change that refreshes it, the axes, the dose range, the colours, the overlay mode
// and the commit. Until filled in, each does nothing and leaves the control to its own behaviour.
#include "datawindow/DataWindow.h"

#include <climits>
#include <cmath>

#include "base/Numbers.h"
#include "model/Estimates.h"
#include "ui/PopupMenu.h"

// The peak over the page's dose range at the page's step, in mg/L: the callers apply the unit.
double DataWindow::MaxCp(double firstDose, double lastDose) {
  // Dose i is in the range while i <= lastDose as typed, so a fractional end stops at the whole dose below it.
  const int last = lastDose >= INT_MAX ? INT_MAX : lastDose <= INT_MIN ? INT_MIN : int(std::floor(lastDose));
  const int stepTenths = ToInteger(Val(CalcTimeMenu->Text()) * 10);
  return Estimates::Peak(ToInteger(firstDose), last, stepTenths);
}

void DataWindow::DataSetPanel_Change() {
  // The measured page offers the doses of the schedule as it now stands.
  if (DataSetPanel->Value() == 1) DMdl::MsrPopSet();
}
void DataWindow::GrpSetEndBtn_Action() {}
void DataWindow::OverWriteMode_Action() {}
void DataWindow::sqareButton_Action() {}
void DataWindow::logButton_Action() {}
void DataWindow::MsrDataPlot_Action() {}
bool DataWindow::PlotColor_MouseDown(int, int) { return false; }
bool DataWindow::SetColor_MouseDown(int, int) { return false; }
bool DataWindow::LineColor_MouseDown(int, int) { return false; }
void DataWindow::RangeSet_Action() {}
void DataWindow::OrderSlctMenu_Change() {}
void DataWindow::CalcTimeMenu_Change() {}
void DataWindow::DosageTo_SelChange() {}
void DataWindow::DosageFrom_SelChange() {}
bool DataWindow::DosageFrom_KeyDown(const std::string&) { return false; }
void DataWindow::PointToPoint_Action() {}
void DataWindow::plotphaiArrows_Up() {}
void DataWindow::plotphaiArrows_Down() {}
