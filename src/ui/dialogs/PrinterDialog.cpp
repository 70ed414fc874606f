// The printer dialog (declared in Printer.h).
#include <QPrintDialog>
#include <QPrinter>

#include "ui/dialogs/Printer.h"
#include "ui/dialogs/PrinterSetup.h"
#include "ui/window/Interaction.h"
#include "ui/window/qt/FrontmostDialog.h"

namespace {
// The PDF file last chosen in the printer dialog in this run, and whether the last job went to it.
struct LastPdf {
  QString file;
  bool chosen = false;
};
LastPdf& Last() {
  static LastPdf last;
  return last;
}

// The dialog proposes the PDF file chosen last instead of a fixed name in the home folder; it starts on that file
// when the last job went there, else on the printer it would start on anyway.
void ProposeLastPdf(QPrinter& printer) {
  if (Last().file.isEmpty()) return;
  const QString printerName = printer.printerName();
  printer.setOutputFileName(Last().file);
  if (Last().chosen) {
    printer.setOutputFormat(QPrinter::PdfFormat);
  } else {
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(printerName);
  }
}

void NoteChoice(QPrinter& printer) {
  Last().chosen = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
  if (Last().chosen) {
    Last().file = printer.outputFileName();
  } else if (!printer.outputFileName().isEmpty()) {
    // A printer was chosen: the proposed file must not turn its job into a file.
    const QString printerName = printer.printerName();
    printer.setOutputFileName(QString());
    printer.setPrinterName(printerName);
  }
}
}  // namespace

std::unique_ptr<Printer> OpenPrinterDialog(const PrinterSetup* setup, bool* cancelled) {
  if (cancelled) *cancelled = false;
  PrinterSetup chosen = setup ? *setup : PrinterSetup();
  if (Interaction::Watcher* watcher = Interaction::Installed()) {
    if (!watcher->PrintDialogShown("OpenPrinterDialog", chosen)) {
      if (cancelled) *cancelled = true;
      return nullptr;
    }
    return OpenPrinter(chosen);
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(chosen.PageLayout());
  ProposeLastPdf(printer);
  QPrintDialog dialog(&printer);
  DialogOfFrontmost(dialog);
  if (dialog.exec() != QDialog::Accepted) {
    if (cancelled) *cancelled = true;
    return nullptr;
  }
  NoteChoice(printer);
  chosen.PageLayout(printer.pageLayout());
  return OpenPrinter(chosen, &printer);
}
