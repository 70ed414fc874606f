/*
 * Stores the hooks in the InstalledHooks registry and gets each of DataWindowReach's answers back
 * through it.
 */
#include "graph/DataWindowFace.h"

#include "dialogs/InstalledHooks.h"

namespace DataWindowReach {

void Install(Hooks hooks) { InstalledHooks::Install(std::move(hooks)); }

DataWindowFace* Open() { return InstalledHooks::Call(&Hooks::Open); }
DataWindowFace* OpenOrNew() { return InstalledHooks::Call(&Hooks::OpenOrNew); }

}  // namespace DataWindowReach
