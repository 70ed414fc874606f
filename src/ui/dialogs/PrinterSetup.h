#pragma once
// PrinterSetup: a page setup, as the framework's PrinterSetup: paper size, orientation and margins, kept by its
// owner and carried whole as a setup string. Every measure is in points (1/72 inch), the units of the printer's
// Graphics, and is a whole number.
#include <string>

#include <memory>

class QPageLayout;
class QPageSetupDialog;
class QPrinter;

class PrinterSetup {
 public:
  // The defaults: A4 portrait with margins of 18 points (a quarter inch).
  PrinterSetup();

  // The whole setup as text.
  std::string SetupString() const;
  // Restores a setup from a text that SetupString gave; a text that is not one leaves the setup unchanged and
  // gives false.
  bool SetupString(const std::string& text);

  // The printable area, inside the margins.
  int Width() const;
  int Height() const;
  // The whole page.
  int PageWidth() const;
  int PageHeight() const;

  // Shows the page-setup dialog for this setup; true when the user confirms (the setup then holds the choice),
  // false when the user cancels (the setup is unchanged).
  bool PageSetupDialog();

  bool Landscape() const { return landscape_; }
  void Landscape(bool landscape) { landscape_ = landscape; }

  // For the ui layer: the setup as Qt lays out a page, and back (the page-setup dialog's result).
  QPageLayout PageLayout() const;
  void PageLayout(const QPageLayout& layout);

 private:
  // The paper in portrait orientation.
  double paperWidth_;
  double paperHeight_;
  bool landscape_ = false;
  double marginLeft_, marginTop_, marginRight_, marginBottom_;
};

// For the ui layer: Qt's page-setup dialog on `printer`, a dialog of the frontmost window; it works without a
// configured printer too.
std::unique_ptr<QPageSetupDialog> NewPageSetupDialog(QPrinter& printer);
