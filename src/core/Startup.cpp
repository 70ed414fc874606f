#include "core/Startup.h"

#include <signal.h>

#include "core/App.h"
#include "core/FileTypes.h"
#include "datawindow/DataWindow.h"
#include "dialogs/DocumentMenuItems.h"
#include "dialogs/DovixMainMenu.h"
#include "dialogs/MainWindowHooks.h"
#include "graph/DataWindowFace.h"
#include "graph/GraphWindow.h"
#include "shell/DovixMain.h"
#include "shell/PrefWindow.h"
#include "ui/window/EventBoundary.h"

// Each hook finds the window open when it is asked, and builds one only where the question is for that.
void InstallWindowHooks() {
  MainWindow::Install({
      .Existing = []() -> Window* { return DovixMain::Existing(); },
      .OfferNewData = [] {
        if (DovixMain* main = DovixMain::Existing()) main->OfferNewData();
      },
      // New Data from a menu builds the main window again once it has been closed.
      .NewFileSet = [] { DovixMain::ImplicitInstance()->NewFileSet(); },
      .ShowPreferences = [] { PrefWindow::ImplicitInstance()->ShowModal(); },
  });
  DocumentCommands::Install({
      .OpenFile = [] { DataWindow::FileOpen(); },
      .Save = [](bool saveAs, bool withMeasured) {
        if (DataWindow* data = DataWindow::Existing()) data->SaveData(saveAs, withMeasured);
      },
      .GraphExists = [] { return GraphWindow::Existing() != nullptr; },
      .SaveGraph = [] {
        if (GraphWindow* graph = GraphWindow::Existing()) graph->GraphSave();
      },
      .PageSetup = [] {
        if (GraphWindow* graph = GraphWindow::Existing()) graph->PrinterSetUp();
      },
      .Print = [] {
        if (GraphWindow* graph = GraphWindow::Existing()) graph->PrintData();
      },
  });
  DataWindowReach::Install({
      .Open = []() -> DataWindowFace* { return DataWindow::Existing(); },
      // The copy-back is asked for to fill the parameter page, so it may open the data window.
      .OpenOrNew = []() -> DataWindowFace* { return DataWindow::ImplicitInstance(); },
  });
}

void StartUp() {
  InstallWindowHooks();
  FileTypes::Register();
  DovixMain::ImplicitInstance();
}

int RunDovix() {
  // A file-size limit (ulimit -f, before anything is written, even a warning into a log file) must fail a write
  // as a full disk does, with the old file kept and the user told, not end the run with the unsaved data: its
  // signal's default action would.
  ::signal(SIGXFSZ, SIG_IGN);
  int code = 0;
  {
    App app;
    // An error escaping start-up is reported as any other and ends the run.
    const bool started = Dispatch("StartUp", [] {
      StartUp();
      return true;
    });
    code = started ? app.Run() : 1;
  }
  DovixMainMenu::Release();
  return code;
}
