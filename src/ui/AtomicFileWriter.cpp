/*
 * Writes a file through QSaveFile, so the target is replaced only by a successful Commit. Open
 * gives null for an empty path or a file that cannot be opened. Commit works once. After it, every
 * Write and Commit returns false.
 */
#include "ui/AtomicFileWriter.h"

#include <QSaveFile>

namespace {
// This flag is shared by every writer, and while it is set every Commit fails.
bool simulateDiskFull = false;
}

struct AtomicFileWriter::Impl {
  explicit Impl(const std::string& path) : file(QString::fromUtf8(path)) {}
  QSaveFile file;
  bool done = false;
};

AtomicFileWriter::AtomicFileWriter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// QSaveFile removes its temporary file when destroyed uncommitted.
AtomicFileWriter::~AtomicFileWriter() = default;

std::unique_ptr<AtomicFileWriter> AtomicFileWriter::Open(const std::string& absolutePath) {
  if (absolutePath.empty()) return nullptr;
  auto impl = std::make_unique<Impl>(absolutePath);
  if (!impl->file.open(QIODevice::WriteOnly)) return nullptr;
  return std::unique_ptr<AtomicFileWriter>(new AtomicFileWriter(std::move(impl)));
}

bool AtomicFileWriter::Write(std::string_view bytes) {
  if (impl_->done) return false;
  const auto size = static_cast<qint64>(bytes.size());
  if (impl_->file.write(bytes.data(), size) == size) return true;
  // After a short write, cancelWriting makes the later commit fail, so the target stays untouched.
  impl_->file.cancelWriting();
  return false;
}

bool AtomicFileWriter::Commit() {
  if (impl_->done) return false;
  // Marked done before committing, so even a failed commit cannot be retried.
  impl_->done = true;
  if (simulateDiskFull) impl_->file.cancelWriting();
  return impl_->file.commit();
}

void AtomicFileWriter::SimulateDiskFullForTests(bool on) { simulateDiskFull = on; }
