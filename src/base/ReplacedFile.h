#pragma once
// ReplacedFile: which file a write to a path replaces, and the folder that holds it. The atomic writer makes its
// temporary file in that folder and renames it there, and the lock that guards the file is that folder's: both ask
// here, so the lock always guards the folder the writer renames in.
#include <optional>
#include <string>

// The file a link at `path` leads to, or `path` itself when it is no link (a link stays a link: the file it leads
// to is the one replaced); none when it is a link that leads nowhere (its file's folder missing, a loop).
std::optional<std::string> ReplacedFile(const std::string& path);

// The folder that holds the file at `path`, by the path's text: "/" for a file at the root, "." for a bare name.
std::string FolderOf(const std::string& path);
