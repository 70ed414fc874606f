// The handlers of the concentration scan and the parameter scan, bound by the design; the scans fill them.
#include "graph/GraphWindow.h"

bool GraphWindow::Canvas1_MouseDown(int x, int y) {
  (void)x;
  (void)y;
  return false;
}
void GraphWindow::Canvas1_MouseDrag(int x, int y) {
  (void)x;
  (void)y;
}
void GraphWindow::CncScnTriangle_Action() {}
void GraphWindow::ScanStepMenu_Change() {}
void GraphWindow::ScanToggleButton_Action() {}
void GraphWindow::Sl_ValueChanged() {}
void GraphWindow::ScanCpCalc(double t) { (void)t; }

void GraphWindow::KelBtn_Action() {}
void GraphWindow::VdBtn_Action() {}
void GraphWindow::PrmScnCLArw_Down() {}
void GraphWindow::PrmScnCLArw_Up() {}
void GraphWindow::PrmScnKeArw_Up() {}
void GraphWindow::PrmScnKeArw_Down() {}
void GraphWindow::PrmScnVdArw_Up() {}
void GraphWindow::PrmScnVdArw_Down() {}
void GraphWindow::Ke2Btn_Action() {}
void GraphWindow::Vc2Btn_Action() {}
void GraphWindow::PrmScnKaArw_Up() {}
void GraphWindow::PrmScnKaArw_Down() {}
void GraphWindow::ScanValSet1_Action() {}
void GraphWindow::ScanValSet2_Action() {}
void GraphWindow::PrmScnCL2Arw_Up() {}
void GraphWindow::PrmScnCL2Arw_Down() {}
void GraphWindow::PrmScnKe2Arw_Up() {}
void GraphWindow::PrmScnKe2Arw_Down() {}
void GraphWindow::PrmScnVc2Arw_Up() {}
void GraphWindow::PrmScnVc2Arw_Down() {}
void GraphWindow::PrmScnK12Arw_Down() {}
void GraphWindow::PrmScnK12Arw_Up() {}
void GraphWindow::PrmScnK21Arw_Up() {}
void GraphWindow::PrmScnK21Arw_Down() {}
void GraphWindow::AlphaBeta() {}
