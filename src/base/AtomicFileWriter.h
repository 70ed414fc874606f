#pragma once
// AtomicFileWriter: writes a file whole or not at all. The bytes go to a temporary file in the same
// folder; Commit checks that every byte reached the file (each write, then fsync and close), and only then
// renames it over the old file. When anything fails, or the writer is dropped without Commit, the temporary
// file is removed and the old file stays as it was, byte for byte. A file that may not be written (no write
// permission for this process, or no write bit for anyone) is never replaced, though its folder would allow the
// rename. Each failure says why. A temporary file left by a save that was killed part-way is removed when that
// file is next saved.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "base/WriteFailure.h"

class AtomicFileWriter {
 public:
  // A writer for the file at the absolute path, or null (with the reason in `why`) when the file may not be
  // written, the temporary file cannot be made or something other than a regular file stands there. A link is
  // followed: the file it leads to is replaced.
  static std::unique_ptr<AtomicFileWriter> Open(const std::string& absolutePath, WriteFailure* why = nullptr);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // False once any write has failed; the file will then not be replaced. A write that would take the file past
  // the process's file-size limit fails without being tried, so the limit's signal is never raised.
  bool Write(std::string_view bytes);
  // Replaces the file with what was written. True only when the whole new content is in place.
  // The writer takes no more writes afterwards.
  bool Commit();
  // Why the first failed Write or Commit failed; None while nothing has.
  WriteFailure Failure() const { return failure_; }

  // Writes `bytes` as the whole file at `absolutePath`; true only when it is in place. Otherwise `why` says why.
  static bool WriteWhole(const std::string& absolutePath, std::string_view bytes, WriteFailure* why = nullptr);

  // Writes `bytes` as a new file at `absolutePath`, as safely as WriteWhole, but never over anything: the file
  // appears under its name only once complete, and only when nothing is there by that name (Exists otherwise).
  static bool WriteNew(const std::string& absolutePath, std::string_view bytes, WriteFailure* why = nullptr);

  // While on, every Commit fails as on a full disk, so tests can see a failed write.
  static void SimulateDiskFullForTests(bool on);

 private:
  AtomicFileWriter(std::string target, std::string temporary, int fd, int lock);
  void Fail(WriteFailure failure);
  void Discard();

  std::string target_;
  std::string temporary_;
  int fd_;
  int lock_;  // holds the temporary file's lock until the rename, so no other save takes it for a leftover
  std::size_t written_ = 0;
  WriteFailure failure_ = WriteFailure::None;
  bool done_ = false;
  bool exclusive_ = false;  // Commit puts the file in place only where nothing is
};
