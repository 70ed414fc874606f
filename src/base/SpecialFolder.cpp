/*
 * Finds the program's folders from the XDG variables or the home folder, and creates the
 * preferences and data folders when they are missing. Resources are looked for next to the running
 * executable, then in the source tree. While a test setter's override holds a value, it takes the
 * place of that lookup.
 */
#include "base/SpecialFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {
// An empty override (kNoFolder) fails CreatedFolder's empty check, so the preferences or
// application folder becomes unavailable.
std::optional<std::string> preferencesOverride;
std::optional<std::string> applicationOverride;
std::optional<std::string> resourcesOverride;

// An environment variable that names an absolute path; relative values are ignored, as XDG says.
std::optional<std::string> AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::string(value);
}

// $<xdgVariable>, else $HOME/<homeRelative>.
std::optional<std::string> XdgBase(const char* xdgVariable, const char* homeRelative) {
  if (auto base = AbsoluteEnv(xdgVariable)) return base;
  if (auto home = AbsoluteEnv("HOME")) return *home + "/" + homeRelative;
  return std::nullopt;
}

std::optional<FolderItem> CreatedFolder(const std::optional<std::string>& path) {
  if (!path || path->empty()) return std::nullopt;
  std::string clean = *path;
  while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
  FolderItem folder(clean);
  if (!folder.CreateAsFolder()) return std::nullopt;
  return folder;
}
}  // namespace

std::optional<FolderItem> SpecialFolder::Preferences() {
  if (preferencesOverride) return CreatedFolder(preferencesOverride);
  return CreatedFolder(XdgBase("XDG_CONFIG_HOME", ".config"));
}

std::optional<FolderItem> SpecialFolder::ApplicationFolder() {
  if (applicationOverride) return CreatedFolder(applicationOverride);
  auto base = XdgBase("XDG_DATA_HOME", ".local/share");
  if (!base) return std::nullopt;
  return CreatedFolder(*base + "/Dovix");
}

std::optional<FolderItem> SpecialFolder::Resources() {
  if (resourcesOverride) {
    FolderItem folder(*resourcesOverride);
    if (!folder.Directory()) return std::nullopt;
    return folder;
  }
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // When /proc/self/exe cannot be read, an empty path goes on, so ResourcesFor turns straight to
  // the source tree.
  return ResourcesFor(error ? std::string() : executable.string());
}

std::optional<FolderItem> SpecialFolder::ResourcesFor(const std::string& executable) {
  if (!executable.empty()) {
    const auto installed = std::filesystem::path(executable).parent_path() / DOVIX_INSTALLED_RESOURCES;
    // lexically_normal folds "." and ".." steps by the path's text alone, without looking at the
    // disk.
    FolderItem folder(installed.lexically_normal().string());
    if (folder.Directory()) return folder;
  }
  FolderItem source(DOVIX_RESOURCES_DIR);
  if (!source.Directory()) return std::nullopt;
  return source;
}

void SpecialFolder::SetPreferencesFolderForTests(std::optional<std::string> path) { preferencesOverride = std::move(path); }
void SpecialFolder::SetApplicationFolderForTests(std::optional<std::string> path) {
  applicationOverride = std::move(path);
}
void SpecialFolder::SetResourcesFolderForTests(std::optional<std::string> path) { resourcesOverride = std::move(path); }
