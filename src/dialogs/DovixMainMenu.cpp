/*
 * Keeps the one bar in a function-local unique_ptr. ImplicitInstance fills it on first use and
 * Release empties it. The private constructor appends File, then Edit, each from the table's items
 * of that menu in table order. Enabling and lookup go by object name through Named.
 */
#include "dialogs/DovixMainMenu.h"

#include <stdexcept>

namespace {
std::unique_ptr<DovixMainMenu>& Instance() {
  static std::unique_ptr<DovixMainMenu> bar;
  return bar;
}
}  // namespace

DovixMainMenu* DovixMainMenu::ImplicitInstance() {
  auto& bar = Instance();
  if (!bar) bar.reset(new DovixMainMenu);
  return bar.get();
}

void DovixMainMenu::Release() { Instance().reset(); }

DovixMainMenu::DovixMainMenu() : MenuBar("DovixMainMenu") {
  FileMenu();
  EditMenu();
}

void DovixMainMenu::FileMenu() { AppendItems(Append("UntitledMenu3", "ファイル"), DocumentCommands::Menu::File); }

void DovixMainMenu::EditMenu() { AppendItems(Append("UntitledMenu0", "編集"), DocumentCommands::Menu::Edit); }

void DovixMainMenu::AppendItems(MenuItem& menu, DocumentCommands::Menu which) {
  for (const DocumentCommands::BarItem& item : DocumentCommands::BarItems())
    if (item.menu == which) menu.Append(item.name, item.caption, item.shortcut, item.autoEnable);
}

void DovixMainMenu::EnableDocumentCommands(bool dataWindowOpen) {
  // Untouched items are left as the bar sets them, so separators, Quit and Undo are never switched
  // here.
  for (const DocumentCommands::BarItem& item : DocumentCommands::BarItems())
    if (item.enabling != DocumentCommands::Enabling::Untouched)
      Named(item.name).SetEnabled(DocumentCommands::Enabled(item.enabling, dataWindowOpen));
}

MenuItem& DovixMainMenu::Named(const std::string& name) {
  MenuItem* item = Child(name);
  if (!item) throw std::logic_error("menu item " + name + " is not on the bar");
  return *item;
}
