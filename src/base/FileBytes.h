#pragma once
// FileBytes: the whole content of a file, read in one go by the input streams.
#include <optional>
#include <string>

#include "base/FolderItem.h"

// The file's bytes, or nothing when the item names no readable file (a folder, a missing file, a read error).
std::optional<std::string> ReadFileBytes(const FolderItem& item);
