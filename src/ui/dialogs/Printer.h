#pragma once
// Printer: one print job, as the framework's printing: it is opened with a page setup, drawn through its Graphics
// page by page and sent when it is closed. Tests (and the dialog harness) send the job to a PDF file instead of
// the system printer.
#include <memory>
#include <string>

#include "ui/drawing/Graphics.h"

class PrinterSetup;
class QPrinter;

class Printer {
 public:
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  // Closes the job if it is still open.
  ~Printer();

  // The context of the current page.
  ::Graphics& Graphics();
  // The page setup the job is laid out with: the one the printer dialog ended on.
  const PrinterSetup& Setup() const;
  // Ends the job and sends it; whether every page was sent (for a PDF file: written whole, else the earlier file
  // stays as it was). Later calls return the first answer.
  bool Close();

  // Every job opened from now on goes to this PDF file instead of the printer; an empty path sends jobs to the
  // system printer again.
  static void SetOutputFileForTests(const std::string& pdfPath);

 private:
  struct Impl;
  explicit Printer(std::unique_ptr<Impl> impl);
  friend std::unique_ptr<Printer> OpenPrinter(const PrinterSetup& setup, const QPrinter* chosen);

  std::unique_ptr<Impl> impl_;
};

// Opens a print job laid out by setup, without a dialog; null when no job can be started. `chosen` is the printer
// the printer dialog chose (for the layer), null for the system's default printer.
std::unique_ptr<Printer> OpenPrinter(const PrinterSetup& setup, const QPrinter* chosen = nullptr);

// Shows the printer dialog, starting from `setup` or, when null, from the default page setup. The job it starts,
// whose Graphics draws the first page; null when the user cancels or no job can be started. `cancelled`, when
// given, tells the two apart: true only when the user cancelled.
std::unique_ptr<Printer> OpenPrinterDialog(const PrinterSetup* setup = nullptr, bool* cancelled = nullptr);
