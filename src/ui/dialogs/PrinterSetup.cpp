/*
 * Keeps a page setup as the paper in portrait order, a landscape flag and four margins, all in
 * points, and carries it between a setup string, Qt's QPageLayout and the page-setup dialog.
 * Reading a setup string checks every field before any member changes. Whole-point measures come
 * from flooring the sides, swapped in landscape. The dialog is an installed watcher's when there
 * is one, else Qt's on a high-resolution QPrinter, built with one Qt warning filtered out.
 */
#include "ui/dialogs/PrinterSetup.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPageSize>
#include <QSizeF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "ui/window/Interaction.h"
#include "ui/window/qt/FrontmostDialog.h"

namespace {
constexpr double kDefaultMargin = 18;
// Paper between one inch and two hundred inches a side; anything else in a setup string is not a setup.
constexpr double kMinPaper = 72;
constexpr double kMaxPaper = 14400;
// A setup string whose printable width or height, after margins, is under 36 points (half an inch)
// is refused.
constexpr double kMinPrintable = 36;

// Ten significant digits with trailing zeros dropped: 612 writes "612", 18.5 writes "18.5".
QString Number(double value) { return QString::number(value, 'g', 10); }

// Infinite and NaN values count as unreadable, so no setup takes them in.
bool ReadNumber(const QString& text, double& value) {
  bool ok = false;
  value = text.toDouble(&ok);
  return ok && std::isfinite(value);
}

// "key=value;key=value" into a map; false when a part has no '='.
bool ReadFields(const std::string& text, std::map<QString, QString>& fields) {
  // Empty parts are skipped, so a trailing ';' is fine; keys and values are trimmed, and a
  // repeated key keeps its last value.
  for (const QString& part : QString::fromStdString(text).split(';', Qt::SkipEmptyParts)) {
    const qsizetype eq = part.indexOf('=');
    // eq is 0 for an empty key and -1 for no '=', and both are refused.
    if (eq <= 0) return false;
    fields[part.left(eq).trimmed()] = part.mid(eq + 1).trimmed();
  }
  return true;
}
}  // namespace

PrinterSetup::PrinterSetup() {
  const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
  paperWidth_ = a4.width();
  paperHeight_ = a4.height();
  marginLeft_ = marginTop_ = marginRight_ = marginBottom_ = kDefaultMargin;
}

// For example "paper=612x792;orientation=portrait;margins=18,18,18,18"; the paper stays in
// portrait order whatever the orientation.
std::string PrinterSetup::SetupString() const {
  const QString text = QString("paper=%1x%2;orientation=%3;margins=%4,%5,%6,%7")
                           .arg(Number(paperWidth_), Number(paperHeight_), landscape_ ? "landscape" : "portrait",
                                Number(marginLeft_), Number(marginTop_), Number(marginRight_), Number(marginBottom_));
  return text.toStdString();
}

bool PrinterSetup::SetupString(const std::string& text) {
  std::map<QString, QString> fields;
  // Exactly three distinct keys; if they are not paper, margins and orientation, operator[] below
  // yields empty values, which fail the size or orientation checks.
  if (!ReadFields(text, fields) || fields.size() != 3) return false;
  const QStringList paper = fields["paper"].split('x');
  const QStringList margins = fields["margins"].split(',');
  const QString orientation = fields["orientation"];
  if (paper.size() != 2 || margins.size() != 4) return false;
  if (orientation != "portrait" && orientation != "landscape") return false;
  double w, h, m[4];
  if (!ReadNumber(paper[0], w) || !ReadNumber(paper[1], h)) return false;
  for (int i = 0; i < 4; ++i) {
    if (!ReadNumber(margins[i], m[i]) || m[i] < 0) return false;
  }
  if (std::min(w, h) < kMinPaper || std::max(w, h) > kMaxPaper) return false;
  const bool landscape = orientation == "landscape";
  // Margins are checked against the paper as oriented: landscape 612x792 runs 792 across, and
  // margins of 18 leave 756 by 576.
  const double across = landscape ? h : w, down = landscape ? w : h;
  if (across - m[0] - m[2] < kMinPrintable || down - m[1] - m[3] < kMinPrintable) return false;
  // Members change only after every check has passed.
  paperWidth_ = w;
  paperHeight_ = h;
  landscape_ = landscape;
  marginLeft_ = m[0];
  marginTop_ = m[1];
  marginRight_ = m[2];
  marginBottom_ = m[3];
  return true;
}

// Whole points by flooring, with the sides swapped in landscape: 595.3 gives 595.
int PrinterSetup::PageWidth() const { return static_cast<int>(std::floor(landscape_ ? paperHeight_ : paperWidth_)); }

int PrinterSetup::PageHeight() const {
  return static_cast<int>(std::floor(landscape_ ? paperWidth_ : paperHeight_));
}

// Portrait 612 wide with margins of 18 and 18 gives 576.
int PrinterSetup::Width() const {
  return static_cast<int>(std::floor((landscape_ ? paperHeight_ : paperWidth_) - marginLeft_ - marginRight_));
}

int PrinterSetup::Height() const {
  return static_cast<int>(std::floor((landscape_ ? paperWidth_ : paperHeight_) - marginTop_ - marginBottom_));
}

QPageLayout PrinterSetup::PageLayout() const {
  return QPageLayout(QPageSize(QSizeF(paperWidth_, paperHeight_), QPageSize::Point),
                     landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(marginLeft_, marginTop_, marginRight_, marginBottom_), QPageLayout::Point);
}

void PrinterSetup::PageLayout(const QPageLayout& layout) {
  if (!layout.isValid()) return;
  const QSizeF paper = layout.pageSize().size(QPageSize::Point);
  const QMarginsF margins = layout.margins(QPageLayout::Point);
  paperWidth_ = paper.width();
  paperHeight_ = paper.height();
  landscape_ = layout.orientation() == QPageLayout::Landscape;
  marginLeft_ = margins.left();
  marginTop_ = margins.top();
  marginRight_ = margins.right();
  marginBottom_ = margins.bottom();
}

bool PrinterSetup::PageSetupDialog() {
  if (Interaction::Watcher* watcher = Interaction::Installed()) {
    // The watcher edits a copy, so a refusal leaves this setup unchanged.
    PrinterSetup edited = *this;
    if (!watcher->PrintDialogShown("PageSetupDialog", edited)) return false;
    *this = edited;
    return true;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(PageLayout());
  std::unique_ptr<QPageSetupDialog> dialog = NewPageSetupDialog(printer);
  // The layout is read back only on accept.
  if (dialog->exec() != QDialog::Accepted) return false;
  PageLayout(printer.pageLayout());
  return true;
}

namespace {
QtMessageHandler outerHandler = nullptr;

// Without a configured printer Qt's page setup works on a PDF printer, and says at its construction that it
// "cannot be used on non-native printers"; the paper, orientation and margins it sets are all a page setup is
// here. That one remark is dropped; everything else goes on as before.
void WithoutNonNativeRemark(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Only that warning is dropped; every other message goes to the handler installed before, or to
  // Qt's default output when there was none.
  if (type == QtWarningMsg && message.startsWith("QPageSetupDialog: Cannot be used on non-native printers")) return;
  if (outerHandler) outerHandler(type, context, message);
  else qt_message_output(type, context, message);  // NOLINT: Qt's default output
}
}  // namespace

std::unique_ptr<QPageSetupDialog> NewPageSetupDialog(QPrinter& printer) {
  // The warning comes while the dialog is constructed, so the filter is installed only around the
  // constructor and the earlier handler comes back at once.
  outerHandler = qInstallMessageHandler(WithoutNonNativeRemark);
  auto dialog = std::make_unique<QPageSetupDialog>(&printer);
  qInstallMessageHandler(outerHandler);
  DialogOfFrontmost(*dialog);
  return dialog;
}
