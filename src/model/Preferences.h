#pragma once
// Preferences: what the preferences file can keep of them, and the messages that refuse more.
#include <cstddef>
#include <string>
#include <string_view>

#include "base/BinaryStream.h"

namespace DMdl {
// The preferences file keeps each path behind a one-byte length.
inline constexpr std::size_t kMaxPreferencePathBytes = BinaryStream::kMaxPStringBytes;
inline bool PreferencePathKept(std::string_view path) { return path.size() <= kMaxPreferencePathBytes; }

// A folder or file (`what`) chosen in the preferences dialog whose path the file cannot keep.
std::string PreferencePathTooLongMessage(std::string_view what);
// A save that kept the file's path for one this run chose that the file cannot keep.
std::string PreferencePathNotKeptMessage();
}  // namespace DMdl
