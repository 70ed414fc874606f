#pragma once
// WriteFailure: why a file could not be written, and the line that tells the user so. A failed save's message
// keeps its own first line and gains this one as its second.
#include <string>
#include <string_view>

enum class WriteFailure {
  None,
  FolderMissing,  // the folder the file would lie in is not there (removed since it was chosen)
  NoPermission,   // the folder may not be written in
  NoReading,      // the folder may not be read, which the lock that guards its file needs
  ReadOnly,       // the file itself may not be written
  DiskFull,       // no room left on the disk, or the user's quota is used up
  SizeLimit,      // the file would grow past the process's file-size limit
  FolderInPlace,  // a folder stands where the file would go
  BrokenLink,     // the file is a link whose file is gone (removed or moved), or a loop of links
  Exists,         // a new file was to be made, and something is there by its name already
  Other,
};

// The reason a failed system call's error number gives.
WriteFailure WriteFailureOf(int error);
// The reason a lock that could not be taken gives: the lock opens the file's folder for reading (FileLock).
WriteFailure LockFailureOf(int error);

// The reason as the user reads it, in one line; empty when there is nothing more to say (None, Other).
std::string_view WriteFailureText(WriteFailure failure);

// `message` with the reason on a second line, or `message` alone when the reason has no text.
std::string WithWriteFailure(std::string_view message, WriteFailure failure);
