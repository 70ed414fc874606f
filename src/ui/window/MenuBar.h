#pragma once
// MenuBar: the root of a menu model; its children are the menus. One bar may be installed in several windows,
// each showing it in its own Qt menu bar; enabled states are one value for all of them.
#include <functional>
#include <string>

#include "ui/window/MenuItem.h"

class MenuBar : public MenuItem {
 public:
  explicit MenuBar(std::string name = "MenuBar");
  ~MenuBar() override;

  // Start of the enabling protocol: every item with AutoEnable on is enabled, every other item disabled
  // (menus themselves stay enabled).
  void ResetEnabling();
  // Every item that is neither a menu nor a separator, in menu order.
  void ForEachCommand(const std::function<void(MenuItem&)>& visit);

 protected:
  const MenuBar* AsBar() const override { return this; }
};
