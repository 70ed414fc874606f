#pragma once
// AtomicFileWriter: writes a file whole or not at all. The bytes go to a temporary file in the same
// folder; Commit checks that every byte reached the file (each write, then fsync and close), and only then
// renames it over the old file. When anything fails, or the writer is dropped without Commit, the temporary
// file is removed and the old file stays as it was, byte for byte.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class AtomicFileWriter {
 public:
  // A writer for the file at the absolute path, or null when the temporary file cannot be made or something
  // other than a regular file stands there. A link is followed: the file it leads to is replaced.
  static std::unique_ptr<AtomicFileWriter> Open(const std::string& absolutePath);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // False once any write has failed; the file will then not be replaced. A write that would take the file past
  // the process's file-size limit fails without being tried, so the limit's signal is never raised.
  bool Write(std::string_view bytes);
  // Replaces the file with what was written. True only when the whole new content is in place.
  // The writer takes no more writes afterwards.
  bool Commit();

  // Writes `bytes` as the whole file at `absolutePath`; true only when it is in place.
  static bool WriteWhole(const std::string& absolutePath, std::string_view bytes);

  // While on, every Commit fails as on a full disk, so tests can see a failed write.
  static void SimulateDiskFullForTests(bool on);

 private:
  AtomicFileWriter(std::string target, std::string temporary, int fd);
  void Discard();

  std::string target_;
  std::string temporary_;
  int fd_;
  std::size_t written_ = 0;
  bool failed_ = false;
  bool done_ = false;
};
