// The printer dialog (declared in Printer.h).
#include <QPrintDialog>
#include <QPrinter>

#include "ui/Interaction.h"
#include "ui/Printer.h"
#include "ui/PrinterSetup.h"
#include "ui/qt/FrontmostDialog.h"

std::unique_ptr<Printer> OpenPrinterDialog(const PrinterSetup* setup, bool* cancelled) {
  // cancelled, when given, stays false unless the watcher or the user declines.
  if (cancelled) *cancelled = false;
  PrinterSetup chosen = setup ? *setup : PrinterSetup();
  if (Interaction::Watcher* watcher = Interaction::Installed()) {
    // With a watcher installed no Qt dialog opens, and the watcher may edit the setup before the
    // job opens.
    if (!watcher->PrintDialogShown("OpenPrinterDialog", chosen)) {
      if (cancelled) *cancelled = true;
      return nullptr;
    }
    return OpenPrinter(chosen);
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(chosen.PageLayout());
  QPrintDialog dialog(&printer);
  DialogOfFrontmost(dialog);
  if (dialog.exec() != QDialog::Accepted) {
    if (cancelled) *cancelled = true;
    return nullptr;
  }
  // The layout chosen in the dialog is copied back, and the dialog's printer is passed on to the
  // job.
  chosen.PageLayout(printer.pageLayout());
  return OpenPrinter(chosen, &printer);
}
