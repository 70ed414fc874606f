// The system's printer dialog itself, shown without the harness and answered through its own widgets, as a person
// answers it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <string>

#include "support/DovixTest.h"
#include "ui/app/Harness.h"
#include "ui/dialogs/Printer.h"

namespace {

class PrinterDialogTest : public DovixTest {
 protected:
  // The real dialog runs only while the harness is off; it is put back whatever the test does.
  void SetUp() override {
    DovixTest::SetUp();
    Harness::SetFailureHook(nullptr);
  }
  void TearDown() override {
    Harness::SetFailureHook([](const std::string& description) { ADD_FAILURE() << description; });
    DovixTest::TearDown();
  }

  struct Seen {
    std::string file;    // the PDF file the dialog proposed
    bool onPdf = false;  // whether it started on the PDF output
  };

  // Opens the dialog, notes what it proposes, then either types `file` and prints to it, or cancels. Whether a
  // job was started.
  bool Print(Seen& seen, const QString& file) {
    QTimer::singleShot(0, [&seen, file] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QPrintDialog*>(top);
        if (!dialog || !dialog->isVisible()) continue;
        auto* name = dialog->findChild<QLineEdit*>("filename");
        auto* printers = dialog->findChild<QComboBox*>("printers");
        if (!name || !printers) {
          ADD_FAILURE() << "the dialog's file field or printer list is gone";
          dialog->reject();
          return;
        }
        seen.file = name->text().toStdString();
        seen.onPdf = printers->currentIndex() == printers->count() - 1;
        if (file.isEmpty()) {
          dialog->reject();
          return;
        }
        printers->setCurrentIndex(printers->count() - 1);
        name->setText(file);
        dialog->accept();
      }
    });
    std::unique_ptr<Printer> job = OpenPrinterDialog();
    if (!job) return false;
    job->Graphics().DrawString("Dovix", 72, 72);
    return job->Close();
  }

  QString Path(const char* name) const { return dir.filePath(name); }
  std::string PathText(const char* name) const { return Path(name).toStdString(); }
  QTemporaryDir dir;
};

}  // namespace

// The dialog proposes the PDF file chosen last in this run, not a fixed name in the home folder; a cancelled
// dialog leaves the proposal as it was.
TEST_F(PrinterDialogTest, ProposesTheLastPdfFileChosen) {
  Seen seen;
  ASSERT_TRUE(Print(seen, Path("first.pdf")));
  EXPECT_TRUE(QFile::exists(Path("first.pdf")));

  ASSERT_TRUE(Print(seen, Path("second.pdf")));
  EXPECT_EQ(seen.file, PathText("first.pdf"));
  EXPECT_TRUE(seen.onPdf);
  EXPECT_TRUE(QFile::exists(Path("second.pdf")));

  for (int cancelled = 0; cancelled < 2; ++cancelled) {
    SCOPED_TRACE(cancelled);
    EXPECT_FALSE(Print(seen, {}));
    EXPECT_EQ(seen.file, PathText("second.pdf"));
    EXPECT_TRUE(seen.onPdf);
  }
}
