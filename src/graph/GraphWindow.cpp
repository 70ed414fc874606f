#include "graph/GraphWindow.h"

#include "model/DMdl.h"
#include "model/ModuleGW.h"
#include "shell/DovixMain.h"
#include "ui/Picture.h"

void GraphWindow::Layout() {
  SetTitle("Time vs Conc'n Graph");
  SetFrame(0);
  SetWidth(640);
  SetHeight(425);
}

void GraphWindow::Event_Open() {
  // Placed beside and below the main window when there is one; reaching for it must not build one.
  if (DovixMain* main = DovixMain::Existing()) {
    SetTop(main->Top() + main->Height() + 40);
    SetLeft(main->Left() + main->Width() + 15);
  }
  ModuleGW::OffBuff = NewPicture(640, 400, 32);
  ModuleGW::ScanToggle = false;
  ModuleGW::CalcTimeStep = 1;
  ModuleGW::ScanStep = 10;
  ModuleGW::OverWriteColor = RGB(0, 153, 153);
  DMdl::GraphHasOpn = true;
}

void GraphWindow::Event_Close() { DMdl::GraphHasOpn = false; }
