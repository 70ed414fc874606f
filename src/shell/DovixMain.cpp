#include "shell/DovixMain.h"

#include "datawindow/DataWindow.h"
#include "dialogs/DocumentMenuItems.h"
#include "dialogs/DovixMainMenu.h"
#include "dialogs/SaveChanges.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "shell/PrefWindow.h"
#include "ui/app/Application.h"
#include "ui/controls/DesignRows.h"
#include "ui/window/NilObjectException.h"

void DovixMain::Layout() {
  SetMenuBar(DovixMainMenu::ImplicitInstance());
  SetTitle("Dovix2");
  SetFrame(FrameType::Document);
  SetWidth(534);
  SetHeight(64);
  SetCloseButton(true);
  SetResizeable(false);
}

void DovixMain::CreateControls() {
  // No other code reaches the buttons, so they are locals named as the controls (NewData is also a method).
  BevelButton *NewData = nullptr, *GraphPanel = nullptr, *PrefPanel = nullptr, *OpenData = nullptr;
  DesignRows rows{*this, {.TextFont = "System", .TextSize = 18, .Bold = true}};
  DOVIX_ROW(rows, NewData, {11, 6, 125, 52},
            {.Caption = "New Data", .Bevel = BevelButton::BevelStyle::Rounded, .AcceptFocus = false});
  DOVIX_BIND(NewData, Action);
  DOVIX_ROW(rows, GraphPanel, {269, 6, 125, 52},
            {.Caption = "Graph", .Bevel = BevelButton::BevelStyle::Rounded, .AcceptFocus = false});
  DOVIX_BIND(GraphPanel, Action);
  DOVIX_ROW(rows, PrefPanel, {398, 6, 125, 52},
            {.Caption = "Setting", .Bevel = BevelButton::BevelStyle::Rounded, .AcceptFocus = false});
  DOVIX_BIND(PrefPanel, Action);
  DOVIX_ROW(rows, OpenData, {140, 6, 125, 52},
            {.Caption = "Open Data", .Bevel = BevelButton::BevelStyle::Rounded, .AcceptFocus = false});
  DOVIX_BIND(OpenData, Action);
}

void DovixMain::AddMenuHandlers() { AddDocumentMenuHandlers(*this); }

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
      if (window != this && window->Frame() == FrameType::Document && window->Visible()) return false;
    app->Quit(0);
    return true;
  }
  DataWindow* data = DataWindow::Existing();
  return data && !data->Close();
}

void DovixMain::Event_EnableMenuItems() {
  DovixMainMenu::ImplicitInstance()->EnableDocumentCommands(DataWindow::Existing() != nullptr);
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
    // Hidden, not closed, so that it keeps its page setup.
    GraphWindow::DocumentEnded(GraphWindow::DocumentEnd::Replaced);
    DovixMainMenu::ImplicitInstance()->Enable(MenuCommand::Save, false);
    DMdl::OverWriteFlag = false;
    // The new window's opening resets the document.
    DataWindow::ImplicitInstance()->ShowModal();
  } catch (const NilObjectException&) {
    QuitForMissingParameterFile();
  }
}

void DovixMain::OfferNewData() { ControlOf<BevelButton>("NewData")->SetEnabled(true); }

// ---------------------------------------------------------------- buttons

void DovixMain::NewData_Action() { NewFileSet(); }
void DovixMain::GraphPanel_Action() { GraphWindow::ImplicitInstance()->ShowModal(); }
void DovixMain::PrefPanel_Action() { PrefWindow::ImplicitInstance()->ShowModal(); }
void DovixMain::OpenData_Action() { DataWindow::FileOpen(); }
