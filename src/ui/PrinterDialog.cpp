// The printer dialog (declared in Printer.h).
#include <QPrintDialog>
#include <QPrinter>

#include "ui/Harness.h"
#include "ui/Printer.h"
#include "ui/PrinterSetup.h"
#include "ui/Window.h"

std::unique_ptr<Printer> OpenPrinterDialog(const PrinterSetup* setup) {
  PrinterSetup chosen = setup ? *setup : PrinterSetup();
  if (Harness::Active()) {
    if (!Harness::PrintDialogAnswer("OpenPrinterDialog", chosen)) return nullptr;
    return OpenPrinter(chosen);
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(chosen.PageLayout());
  QPrintDialog dialog(&printer);
  Window::DialogOfFrontmost(dialog);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  chosen.PageLayout(printer.pageLayout());
  return OpenPrinter(chosen, &printer);
}
