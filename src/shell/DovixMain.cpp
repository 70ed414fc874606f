#include "shell/DovixMain.h"

#include "datawindow/DataWindow.h"
#include "datawindow/FileOpen.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "shell/DocumentMenuItems.h"
#include "shell/DovixMainMenu.h"
#include "shell/PrefWindow.h"
#include "shell/SaveChanges.h"
#include "shell/aboutWindow.h"
#include "ui/Application.h"
#include "ui/BevelButton.h"
#include "ui/NilObjectException.h"

namespace {
BevelButton& BigButton(BevelButton& button, const std::string& caption) {
  button.SetCaption(caption);
  button.SetTextFont("System");
  button.SetTextSize(18);
  button.SetBold(true);
  button.Bevel = 3;
  button.CaptionAlign = 3;
  button.CaptionPlacement = 1;
  button.SetButtonType(0);
  button.SetValue(false);
  button.SetAcceptFocus(false);
  return button;
}
}  // namespace

void DovixMain::Layout() {
  SetMenuBar(DovixMainMenu::ImplicitInstance());
  SetTitle("Dovix2");
  SetFrame(0);
  SetWidth(534);
  SetHeight(64);
  SetCloseButton(true);
  SetResizeable(false);
}

void DovixMain::CreateControls() {
  Bind(BigButton(Create<BevelButton>("NewData", {11, 6, 125, 52}), "New Data").Action, this,
       &DovixMain::NewData_Action);
  Bind(BigButton(Create<BevelButton>("GraphPanel", {269, 6, 125, 52}), "Graph").Action, this,
       &DovixMain::GraphPanel_Action);
  Bind(BigButton(Create<BevelButton>("PrefPanel", {398, 6, 125, 52}), "Setting").Action, this,
       &DovixMain::PrefPanel_Action);
  Bind(BigButton(Create<BevelButton>("OpenData", {140, 6, 125, 52}), "Open Data").Action, this,
       &DovixMain::OpenData_Action);
}

void DovixMain::AddMenuHandlers() {
  AddMenuHandler("AppleDovix", [this] { return AppleDovix_Action(); });
  AddMenuHandler("FileSaveAs", [this] { return FileSaveAs_Action(); });
  AddMenuHandler("NewFile", [this] { return NewFile_Action(); });
  AddMenuHandler("OpenFile", [this] { return OpenFile_Action(); });
  AddMenuHandler("PageSetupMenuItem", [this] { return PageSetupMenuItem_Action(); });
  AddMenuHandler("PrintMenuItem", [this] { return PrintMenuItem_Action(); });
  AddMenuHandler("SaveOnlySchd", [this] { return SaveOnlySchd_Action(); });
  AddMenuHandler("SaveFile", [this] { return SaveFile_Action(); });
  AddMenuHandler("PrefSet", [this] { return PrefSet_Action(); });
  AddMenuHandler("SaveGraph", [this] { return SaveGraph_Action(); });
}

// The document state (file name, open flag) belongs to the start of the run, not to this window: a main window
// built again must not wipe the document that is open.
void DovixMain::Event_Open() {
  SetLeft(10);
  SetTop(45);
}

// With the data or graph window open, closing the main window closes it alone: they carry the menu bar, and New
// Data builds it again. As the last window it quits, through the normal quit path, which may be refused. In a
// quit the main window goes after the data window, so that a data window that keeps its unsaved data keeps the
// program running as it was.
bool DovixMain::Event_CancelClose(bool appQuitting) {
  Application* app = Application::Current();
  if (!app || app->HasQuit()) return false;
  if (!appQuitting) {
    for (Window* window : Window::All())
      if (window != this && window->Frame() == 0 && window->Visible()) return false;
    app->Quit(0);
    return true;
  }
  DataWindow* data = DataWindow::Existing();
  return data && !data->Close();
}

void DovixMain::Event_EnableMenuItems() {
  EnableDocumentMenuItems(*DovixMainMenu::ImplicitInstance(), DataWindow::Existing() != nullptr);
}

// ---------------------------------------------------------------- new data

bool DovixMain::NewFileSet() {
  if (DMdl::DataHasChange && !DataChanged("データが保存されていません")) return true;
  NewData();
  return false;
}

bool DovixMain::DataChanged(const std::string& message) {
  return SaveChanges::Ask(message, [] {
    // With no data window open there is nothing left to save.
    DataWindow* data = DataWindow::Existing();
    return !data || data->SaveData(false, true);
  });
}

void DovixMain::NewData() {
  try {
    if (DataWindow* data = DataWindow::Existing(); data && !data->Close()) return;
    if (DMdl::GraphHasOpn) {
      // Hidden, not closed, so that it keeps its page setup.
      if (GraphWindow* graph = GraphWindow::Existing()) graph->Hide();
      DMdl::GraphHasOpn = false;
    }
    DMdl::PKSetFlag = false;
    DMdl::GraphSetFlag = false;
    DovixMainMenu::ImplicitInstance()->Enable("SaveFile", false);
    DMdl::FileHasOpen = false;
    DMdl::OverWriteFlag = false;
    DMdl::Document.reset();
    DMdl::SchFileName = "名称未設定";
    DataWindow::ImplicitInstance()->ShowModal();
  } catch (const NilObjectException&) {
    QuitForMissingParameterFile();
  }
}

// ---------------------------------------------------------------- buttons

void DovixMain::NewData_Action() { NewFileSet(); }
void DovixMain::GraphPanel_Action() { GraphWindow::ImplicitInstance()->ShowModal(); }
void DovixMain::PrefPanel_Action() { PrefWindow::ImplicitInstance()->ShowModal(); }
void DovixMain::OpenData_Action() { DMdl::FileOpen(); }

// ---------------------------------------------------------------- menu commands
// Each returns false, so that a command goes on to the application object. The save and graph commands act on
// the windows that are open and never build one to act on.

bool DovixMain::AppleDovix_Action() {
  aboutWindow::ImplicitInstance()->ShowModal();
  return false;
}

bool DovixMain::FileSaveAs_Action() {
  if (DataWindow* data = DataWindow::Existing()) data->SaveData(true, true);
  return false;
}

bool DovixMain::NewFile_Action() {
  NewFileSet();
  return false;
}

bool DovixMain::OpenFile_Action() {
  DMdl::FileOpen();
  return false;
}

bool DovixMain::PageSetupMenuItem_Action() {
  if (GraphWindow* graph = GraphWindow::Existing()) graph->PrinterSetUp();
  return false;
}

bool DovixMain::PrintMenuItem_Action() {
  if (GraphWindow* graph = GraphWindow::Existing()) graph->PrintData();
  return false;
}

bool DovixMain::SaveOnlySchd_Action() {
  if (DataWindow* data = DataWindow::Existing()) data->SaveData(true, false);
  return false;
}

bool DovixMain::SaveFile_Action() {
  if (DataWindow* data = DataWindow::Existing()) data->SaveData(false, true);
  return false;
}

bool DovixMain::PrefSet_Action() {
  PrefWindow::ImplicitInstance()->ShowModal();
  return false;
}

bool DovixMain::SaveGraph_Action() {
  if (GraphWindow* graph = GraphWindow::Existing()) graph->GraphSave();
  return false;
}
