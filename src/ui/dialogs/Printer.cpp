#include "ui/dialogs/Printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <optional>

#include "base/AtomicFileWriter.h"
#include "ui/dialogs/PrinterSetup.h"
#include "ui/dialogs/qt/PrinterGraphics.h"

namespace {
std::string outputFileForTests;

// Whether the bytes are a whole PDF file as the printer writes one: the last line is "%%EOF" and the
// cross-reference table it points to is where it says. A write that failed part way cuts the end off.
bool IsWholePdf(const QByteArray& pdf) {
  if (!pdf.startsWith("%PDF-")) return false;
  QByteArray tail = pdf.right(64).trimmed();
  if (!tail.endsWith("%%EOF")) return false;
  const qsizetype start = tail.lastIndexOf("startxref");
  if (start < 0) return false;
  tail = tail.mid(start + 9, tail.size() - start - 9 - 5).trimmed();
  bool ok = false;
  const qlonglong at = tail.toLongLong(&ok);
  return ok && at > 0 && at < pdf.size() && pdf.mid(at, 4) == "xref";
}
}  // namespace

// A job to a file is printed into a temporary file beside it; once it is complete, the file is written over the
// target through the atomic writer, which checks every step. The temporary file never stays.
struct Printer::Impl {
  Impl(const PrinterSetup& setup, QString target, QString temporary, const QPrinter* chosen)
      : setup(setup), target(std::move(target)), temporary(std::move(temporary)),
        graphics(setup, this->temporary, chosen) {}

  bool Close() {
    if (closed) return *closed;
    bool sent = graphics.End();
    if (!temporary.isEmpty()) {
      QFile printed(temporary);
      const QByteArray pdf = sent && printed.open(QIODevice::ReadOnly) ? printed.readAll() : QByteArray();
      printed.close();
      sent = sent && IsWholePdf(pdf) &&
             AtomicFileWriter::WriteWhole(QFile::encodeName(target).toStdString(),
                                          std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
      QFile::remove(temporary);
    }
    closed = sent;
    return sent;
  }

  PrinterSetup setup;
  QString target;
  QString temporary;
  PrinterGraphics graphics;
  std::optional<bool> closed;
};

void Printer::SetOutputFileForTests(const std::string& pdfPath) { outputFileForTests = pdfPath; }

std::unique_ptr<Printer> OpenPrinter(const PrinterSetup& setup, const QPrinter* chosen) {
  // A PDF file: the tests' one, or one the user chose in the printer dialog.
  QString target;
  if (!outputFileForTests.empty()) {
    target = QString::fromStdString(outputFileForTests);
  } else if (chosen && chosen->outputFormat() == QPrinter::PdfFormat && !chosen->outputFileName().isEmpty()) {
    target = chosen->outputFileName();
  }
  QString temporary;
  if (!target.isEmpty()) {
    const QFileInfo info(target);
    if (info.isDir()) return nullptr;
    QTemporaryFile reserve(info.absoluteDir().filePath(".dovix-print-XXXXXX"));
    reserve.setAutoRemove(false);
    if (!reserve.open()) return nullptr;
    temporary = reserve.fileName();
  }
  auto impl = std::make_unique<Printer::Impl>(setup, target, temporary, chosen);
  if (!impl->graphics.Begin()) {
    if (!temporary.isEmpty()) QFile::remove(temporary);
    return nullptr;
  }
  return std::unique_ptr<Printer>(new Printer(std::move(impl)));
}

Printer::Printer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Printer::~Printer() { impl_->Close(); }

::Graphics& Printer::Graphics() { return impl_->graphics; }

const PrinterSetup& Printer::Setup() const { return impl_->setup; }

bool Printer::Close() { return impl_->Close(); }
