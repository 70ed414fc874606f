/*
 * Stores the main window's hooks in the InstalledHooks registry for MainWindow::Hooks and forwards
 * each operation to its hook by member pointer.
 */
#include "dialogs/MainWindowHooks.h"

#include "dialogs/InstalledHooks.h"

namespace MainWindow {

void Install(Hooks hooks) { InstalledHooks::Install(std::move(hooks)); }

Window* Existing() { return InstalledHooks::Call(&Hooks::Existing); }
void OfferNewData() { InstalledHooks::Call(&Hooks::OfferNewData); }
void NewFileSet() { InstalledHooks::Call(&Hooks::NewFileSet); }
void ShowPreferences() { InstalledHooks::Call(&Hooks::ShowPreferences); }

}  // namespace MainWindow
