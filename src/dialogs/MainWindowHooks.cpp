#include "dialogs/MainWindowHooks.h"

namespace MainWindow {
namespace {
Hooks& Installed() {
  static Hooks hooks;
  return hooks;
}
}  // namespace

void SetHooks(Hooks hooks) { Installed() = std::move(hooks); }

Window* Existing() { return Installed().Existing ? Installed().Existing() : nullptr; }

void OfferNewData() {
  if (Installed().OfferNewData) Installed().OfferNewData();
}

void NewFileSet() {
  if (Installed().NewFileSet) Installed().NewFileSet();
}

void ShowPreferences() {
  if (Installed().ShowPreferences) Installed().ShowPreferences();
}

}  // namespace MainWindow
