#pragma once
// DovixMainMenu: the program's one menu bar, File and Edit, shared by every window that shows a menu bar.
// Each window binds its own handlers to the items by name and enables them in its EnableMenuItems event.
#include <memory>
#include <string>

#include "ui/MenuBar.h"

class DovixMainMenu : public MenuBar {
 public:
  // The shared bar, built on the first call.
  static DovixMainMenu* ImplicitInstance();
  // Drops the shared bar at the end of the run.
  static void Release();

  // The item of that name; a name the bar does not hold is a programming error (std::logic_error).
  MenuItem& Named(const std::string& name);
  void Enable(const std::string& name, bool on = true) { Named(name).SetEnabled(on); }

 private:
  DovixMainMenu();
  void Untitled1();  // the File menu
  void Untitled2();  // the Edit menu
};
