#pragma once
// SpecialFolder: the folders the program keeps its files in, as the framework's special folders.
// Preferences is the per-user configuration folder, ApplicationFolder the per-user data folder of the
// program (an installed program's own folder is not writable), Resources the installed resources.
#include <optional>
#include <string>

#include "base/FolderItem.h"

class SpecialFolder {
 public:
  // $XDG_CONFIG_HOME, else ~/.config; created when missing. Empty when no folder can be formed.
  static std::optional<FolderItem> Preferences();
  // $XDG_DATA_HOME/Dovix, else ~/.local/share/Dovix; created when missing. Empty when none can be formed.
  static std::optional<FolderItem> ApplicationFolder();
  // The resources folder of this program: ResourcesFor the running executable. Empty when it is not there.
  static std::optional<FolderItem> Resources();
  // The resources folder of a program at `executable`: <prefix>/share/dovix when it runs installed as
  // <prefix>/bin/dovix, else the source tree's resources (a run from the build tree). Empty when neither is there.
  static std::optional<FolderItem> ResourcesFor(const std::string& executable);

  // Overrides for tests: a folder path to use instead, kNoFolder to make the folder unavailable,
  // or nullopt to go back to the normal place. An overriding Preferences or application folder is
  // created when missing, like the normal one.
  static inline const std::string kNoFolder;
  static void SetPreferencesFolderForTests(std::optional<std::string> path);
  static void SetApplicationFolderForTests(std::optional<std::string> path);
  static void SetResourcesFolderForTests(std::optional<std::string> path);
};
