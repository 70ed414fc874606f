/*
 * Takes the folder lock, turns a busy or failed lock into a Result, reads the file again, lets
 * decide choose the new text, and writes it through AtomicFileWriter. The lock lives until return,
 * so the read, the decision and the write all happen under it.
 */
#include "base/LockedRewrite.h"

#include <cerrno>

#include "base/AtomicFileWriter.h"
#include "base/FileBytes.h"
#include "base/FileLock.h"
#include "base/FolderItem.h"

namespace LockedRewrite {
namespace {
Found ReadAgain(const std::string& path, const Options& options) {
  Found found;
  const FolderItem file(path);
  found.there = file.Exists();
  if (!found.there) return found;
  if (options.maxBytes) {
    found.bytes = ReadFileBytes(file, *options.maxBytes, found.more);
  } else {
    found.bytes = ReadFileBytes(file);
  }
  return found;
}
}  // namespace

Outcome Rewrite(const std::string& path, const Options& options, const Decide& decide) {
  Outcome outcome;
  const FileLock lock(path, options.wait);
  if (lock.Busy()) {
    outcome.result = Result::Busy;
    return outcome;
  }
  // ENOENT means the folder is missing, so the code goes on without the lock, as the header
  // describes.
  if (!lock.Held() && lock.Error() != ENOENT) {
    outcome.result = Result::LockFailed;
    outcome.failure = LockFailureOf(lock.Error());
    // LockFailed always carries a reason, Other when the error maps to none.
    if (outcome.failure == WriteFailure::None) outcome.failure = WriteFailure::Other;
    return outcome;
  }
  const std::optional<std::string> text = decide(ReadAgain(path, options));
  // Declining returns the default Outcome, Declined.
  if (!text) return outcome;
  // Written whole or not at all: a failed write keeps the old file.
  WriteFailure why = WriteFailure::None;
  const auto writer = AtomicFileWriter::Open(path, &why);
  if (!writer) {
    outcome.result = Result::NotCreated;
    outcome.failure = why;
    return outcome;
  }
  if (!writer->Write(*text) || !writer->Commit()) {
    outcome.result = Result::WriteFailed;
    outcome.failure = writer->Failure();
    return outcome;
  }
  outcome.result = Result::Written;
  return outcome;
}
}  // namespace LockedRewrite
