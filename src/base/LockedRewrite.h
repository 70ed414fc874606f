#pragma once
// LockedRewrite: how a file that copies of the program share is replaced, so that no copy writes over another's
// change unread. Under the lock every copy takes (FileLock, on the file's folder) the file is read again, the
// caller decides from what it holds now the whole new file or declines, and the new file replaces the old one whole
// and atomically (AtomicFileWriter). The decision is a computation that asks nobody: a question comes before the
// lock is taken and a message after it is let go, so no copy waits on another's user.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "base/WriteFailure.h"

namespace LockedRewrite {
// The file as read again under the lock.
struct Found {
  bool there = false;                // a file is there, readable or not
  std::optional<std::string> bytes;  // its bytes, or its first Options::maxBytes of them; none when it cannot be read
  bool more = false;                 // the file goes on past the bytes read
  friend bool operator==(const Found&, const Found&) = default;
};

// The whole new file, or none to leave the file as it is. Whether a file that is there but cannot be read may be
// written over is the caller's to say: one the user has not seen may hold what the user keeps.
using Decide = std::function<std::optional<std::string>(const Found&)>;

struct Options {
  // How long another holder of the lock is waited for.
  std::chrono::milliseconds wait{3000};
  // No more of the file is read than a reader of its kind can use; none reads it all.
  std::optional<std::size_t> maxBytes;
};

enum class Result {
  Written,      // the file holds what the caller decided
  Declined,     // the caller decided to write nothing
  Busy,         // another copy held the lock past the wait; nothing was read
  LockFailed,   // the lock could not be taken; nothing was read: `failure` says why
  NotCreated,   // the new file could not be begun beside the old one: `failure` says why
  WriteFailed,  // the new file could not be written whole or put in place: `failure` says why
};

struct Outcome {
  Result result = Result::Declined;
  WriteFailure failure = WriteFailure::None;  // with LockFailed, NotCreated and WriteFailed
};

// Replaces the file at the absolute `path` with what `decide` makes of it as it is now. `decide` is called once,
// under the lock, unless the lock is busy or cannot be taken. A folder that is not there holds no file to lose:
// `decide` is asked as for no file, and the write then finds the folder missing.
Outcome Rewrite(const std::string& path, const Options& options, const Decide& decide);
}  // namespace LockedRewrite
