/*
 * Opens print jobs: OpenPrinter builds an Impl around PrinterGraphics, begins the job and hands it
 * to a Printer, which ends it through Close or its destructor. With a test output path set, the
 * job is drawn into a reserved temporary file beside that path and renamed over it only if ending
 * succeeded. Close keeps its first result, so the job is never ended twice.
 */
#include "ui/Printer.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <optional>

#include "ui/qt/PrinterGraphics.h"

namespace {
// Empty means jobs go to the printer rather than to a file.
std::string outputFileForTesting;
}

// A job to a file is written into a temporary file beside it and renamed over it once it is complete.
struct Printer::Impl {
  Impl(const PrinterSetup& setup, QString target, QString temporary, const QPrinter* chosen)
      : target(std::move(target)), temporary(std::move(temporary)), graphics(setup, this->temporary, chosen) {}

  bool Close() {
    if (closed) return *closed;
    bool sent = graphics.End();
    if (!temporary.isEmpty()) {
      // A failed rename counts as a failed job, and the temporary file is then removed.
      sent = sent && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) == 0;
      if (!sent) QFile::remove(temporary);
    }
    closed = sent;
    return sent;
  }

  QString target;
  QString temporary;
  PrinterGraphics graphics;
  std::optional<bool> closed;
};

void Printer::SetOutputFileForTesting(const std::string& pdfPath) { outputFileForTesting = pdfPath; }

std::unique_ptr<Printer> OpenPrinter(const PrinterSetup& setup, const QPrinter* chosen) {
  QString target, temporary;
  if (!outputFileForTesting.empty()) {
    target = QString::fromStdString(outputFileForTesting);
    // QTemporaryFile fills in the XXXXXX suffix; auto-remove is off so the reserved file outlives
    // this scope for the job to write into.
    QTemporaryFile reserve(QFileInfo(target).absoluteDir().filePath(QFileInfo(target).fileName() + ".XXXXXX"));
    reserve.setAutoRemove(false);
    if (!reserve.open()) return nullptr;
    temporary = reserve.fileName();
  }
  auto impl = std::make_unique<Printer::Impl>(setup, target, temporary, chosen);
  if (!impl->graphics.Begin()) {
    // A job that cannot begin leaves no temporary file behind.
    if (!temporary.isEmpty()) QFile::remove(temporary);
    return nullptr;
  }
  return std::unique_ptr<Printer>(new Printer(std::move(impl)));
}

Printer::Printer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Printer::~Printer() { impl_->Close(); }

::Graphics& Printer::Graphics() { return impl_->graphics; }

bool Printer::Close() { return impl_->Close(); }
