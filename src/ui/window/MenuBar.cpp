/*
 * Walks the menu tree depth-first and hands each command item to a visitor; ResetEnabling uses
 * that walk to set each command's Enabled from its AutoEnable.
 */
#include "ui/window/MenuBar.h"

MenuBar::MenuBar(std::string name) : MenuItem(std::move(name), "") {}

// A null item with destroyed set tells the observer that this bar is going away.
MenuBar::~MenuBar() { Changed(*this, nullptr, true); }

void MenuBar::ForEachCommand(const std::function<void(MenuItem&)>& visit) {
  std::function<void(MenuItem&)> walk = [&](MenuItem& item) {
    for (int i = 0; i < item.Count(); ++i) {
      MenuItem& child = item.Item(i);
      if (child.IsMenu())
        walk(child);
      else if (!child.IsSeparator())
        visit(child);
    }
  };
  walk(*this);
}

void MenuBar::ResetEnabling() {
  ForEachCommand([](MenuItem& item) { item.SetEnabled(item.AutoEnable()); });
}
