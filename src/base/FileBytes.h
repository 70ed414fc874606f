#pragma once
// FileBytes: the content of a file, read in one go by the input streams.
#include <cstddef>
#include <optional>
#include <string>

#include "base/FolderItem.h"

// The file's bytes, or nothing when the item names no readable file (a folder, a missing file, a read error).
std::optional<std::string> ReadFileBytes(const FolderItem& item);

// At most the first `maxBytes` bytes of the file; `more` tells whether the file holds more than that. A reader
// that knows how large its files can be reads no further than that, however large the file is.
std::optional<std::string> ReadFileBytes(const FolderItem& item, std::size_t maxBytes, bool& more);
