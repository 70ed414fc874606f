#pragma once
// DovixMainMenu: the program's one menu bar, File and Edit, shared by every window that shows a menu bar, built
// from the table of its items (DocumentMenuItems.h). Each window binds its own handlers to the items and enables
// them in its EnableMenuItems event.
#include <memory>
#include <string>

#include "dialogs/DocumentMenuItems.h"
#include "ui/window/MenuBar.h"

class DovixMainMenu : public MenuBar {
 public:
  // The shared bar, built on the first call.
  static DovixMainMenu* ImplicitInstance();
  // Drops the shared bar at the end of the run.
  static void Release();

  // The item of that name; a name the bar does not hold is a programming error (std::logic_error).
  MenuItem& Named(const std::string& name);
  void Enable(MenuCommand command, bool on = true) { Named(DocumentCommands::NameOf(command)).SetEnabled(on); }
  // The enabling of the windows that decide on the document (the main and the data window): each item by its rule
  // in the table; `dataWindowOpen` tells whether a data window is open.
  void EnableDocumentCommands(bool dataWindowOpen);

 private:
  DovixMainMenu();
  void FileMenu();
  void EditMenu();
  // The table's items of one menu, in order.
  void AppendItems(MenuItem& menu, DocumentCommands::Menu which);
};
