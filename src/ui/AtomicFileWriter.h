#pragma once
// AtomicFileWriter: writes a file whole or not at all. The bytes go to a temporary file in the same
// folder, which is flushed to disk and renamed over the old file on Commit. When anything fails, or
// the writer is dropped without Commit, the temporary file is removed and the old file stays as it was.
#include <memory>
#include <string>
#include <string_view>

class AtomicFileWriter {
 public:
  // A writer for the file at the absolute path, or null when the temporary file cannot be made.
  static std::unique_ptr<AtomicFileWriter> Open(const std::string& absolutePath);
  ~AtomicFileWriter();

  // False once any write has failed; the file will then not be replaced.
  bool Write(std::string_view bytes);
  // Replaces the file with what was written. True only when the whole new content is in place.
  // The writer takes no more writes afterwards.
  bool Commit();

  // While on, every Commit fails as on a full disk, so tests can see a failed write.
  static void SimulateDiskFullForTests(bool on);

 private:
  struct Impl;
  explicit AtomicFileWriter(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};
