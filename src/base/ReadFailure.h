#pragma once
// ReadFailure: why a file could not be read, and the line that tells the user so, as WriteFailure does for a save.
// A failed read's message keeps its own first line and gains this one as its second.
#include <string>
#include <string_view>

enum class ReadFailure {
  None,           // the file can be read now
  Missing,        // nothing is there by that name (or its folder is gone)
  FolderInPlace,  // a folder stands where the file should be
  NoPermission,   // the file, or a folder on its way, may not be read
  BrokenLink,     // the file is a link whose file is gone, or a loop of links
  Other,
};

// Why the file at `path` cannot be read, from what the system says when it is looked at and opened now.
ReadFailure ReadFailureOf(const std::string& path);

// The reason as the user reads it, in one line; empty when there is nothing more to say (None, Other).
std::string_view ReadFailureText(ReadFailure failure);

// `message` with the reason on a second line, or `message` alone when the reason has no text.
std::string WithReadFailure(std::string_view message, ReadFailure failure);
