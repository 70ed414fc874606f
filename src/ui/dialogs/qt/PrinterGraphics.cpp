/*
 * Wraps a high-resolution QPrinter and its QPainter as a PainterGraphics whose units are points;
 * drawing, NextPage and End only work after Begin has succeeded.
 */
#include "ui/dialogs/qt/PrinterGraphics.h"

#include "ui/dialogs/PrinterSetup.h"

PrinterGraphics::PrinterGraphics(const PrinterSetup& setup, const QString& outputFile, const QPrinter* chosen)
    : PainterGraphics(setup.Width(), setup.Height()), printer_(QPrinter::HighResolution) {
  if (chosen) {
    printer_.setPrinterName(chosen->printerName());
    printer_.setOutputFormat(chosen->outputFormat());
    printer_.setOutputFileName(chosen->outputFileName());
    printer_.setCopyCount(chosen->copyCount());
    printer_.setCollateCopies(chosen->collateCopies());
    printer_.setColorMode(chosen->colorMode());
    printer_.setDuplex(chosen->duplex());
  }
  // An output file overrides the chosen printer's format and file name, sending the job to PDF
  // with the other copied settings.
  if (!outputFile.isEmpty()) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(outputFile);
  }
  printer_.setFullPage(false);
  printer_.setPageLayout(setup.PageLayout());
}

bool PrinterGraphics::Begin() {
  if (!printer_.isValid() || !painter_.begin(&printer_)) return false;
  // A printer reporting 1200 dpi gives a scale of 1200 / 72 ≈ 16.7, so one unit is one point.
  const double scale = printer_.resolution() / 72.0;
  painter_.scale(scale, scale);
  return true;
}

bool PrinterGraphics::End() {
  if (!painter_.isActive()) return false;
  const bool ended = painter_.end();
  return ended && !failed_ && printer_.printerState() != QPrinter::Error;
}

void PrinterGraphics::NextPage() {
  if (!painter_.isActive()) return;
  // The transform is saved before the page break and set again after it, so the next page keeps
  // the point scale.
  const QTransform transform = painter_.transform();
  if (!printer_.newPage()) failed_ = true;
  painter_.setTransform(transform);
}
