#include "graph/GraphWindow.h"

#include "model/DMdl.h"
#include "model/ModuleGW.h"
#include "shell/AlartWindow.h"
#include "shell/DocumentMenuItems.h"
#include "shell/DovixMain.h"
#include "shell/DovixMainMenu.h"
#include "ui/Graphics.h"
#include "ui/Picture.h"
#include "ui/Printer.h"
#include "ui/SaveAsDialog.h"

void GraphWindow::Layout() {
  SetMenuBar(DovixMainMenu::ImplicitInstance());
  SetTitle("Time vs Conc'n Graph");
  SetFrame(FrameType::Document);
  SetWidth(640);
  SetHeight(425);
}

void GraphWindow::AddMenuHandlers() {
  AddDocumentMenuHandlers(*this, {"SaveGraph", "PageSetupMenuItem", "PrintMenuItem", "AppleDovix"});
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

void GraphWindow::Event_EnableMenuItems() {
  DovixMainMenu& bar = *DovixMainMenu::ImplicitInstance();
  for (const char* item : {"SaveGraph", "PageSetupMenuItem", "PrintMenuItem", "EditCopy", "EditCut", "EditPaste",
                           "EditClear"})
    bar.Enable(item);
}

// A cancelled page setup keeps the one chosen before.
void GraphWindow::PrinterSetUp() {
  PrinterSetup setup;
  if (setup.PageSetupDialog()) PageSetupStr = setup.SetupString();
}

bool GraphWindow::PrintData() {
  PrinterSetup setup;
  if (!PageSetupStr.empty()) setup.SetupString(PageSetupStr);
  auto job = OpenPrinterDialog(&setup);
  if (!job) return false;
  Graphics& page = job->Graphics();
  page.DrawString("Dovix " + DMdl::releaseNo, 0, 20);
  return job->Close();
}

bool GraphWindow::GraphSave() {
  if (!ModuleGW::OffBuff) return false;
  SaveAsDialog dialog;
  dialog.Filter = "image/pict";
  auto file = dialog.ShowModal();
  if (!file) return false;
  if (ModuleGW::OffBuff->Save(*file)) return true;
  AlartWindow::Warn("グラフを保存できませんでした。");
  return false;
}
