/*
 * Holds the one installed watcher in a file-level pointer, null until Install.
 */
#include "ui/window/Interaction.h"

namespace Interaction {
namespace {
Watcher* installed = nullptr;
}  // namespace

void Install(Watcher* watcher) { installed = watcher; }
Watcher* Installed() { return installed; }

}  // namespace Interaction
