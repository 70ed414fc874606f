#pragma once
// PrinterGraphics: the drawing context of a print job's pages. Its units are points (1/72 inch) from the top-left
// corner of the printable area, whatever the printer's resolution; NextPage starts a new sheet.
#include <QPainter>
#include <QPrinter>

#include "ui/drawing/PainterGraphics.h"

class PrinterSetup;

class PrinterGraphics : public PainterGraphics {
 public:
  // A job laid out by setup, printed to the printer `chosen` in the printer dialog (the system's default printer
  // when null), or, when outputFile is given, to that PDF file with the chosen printer's other settings.
  PrinterGraphics(const PrinterSetup& setup, const QString& outputFile, const QPrinter* chosen = nullptr);

  // Starts the job; false when it cannot be started.
  bool Begin();
  // Ends the job; whether every page was printed.
  bool End();
  void NextPage() override;

 protected:
  QPainter& Painter() override { return painter_; }

 private:
  QPrinter printer_;
  QPainter painter_;
  bool failed_ = false;
};
