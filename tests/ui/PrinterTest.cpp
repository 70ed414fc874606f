// Print jobs sent to a PDF file: pages, units and the file written whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/DovixTest.h"
#include "support/FileSizeLimit.h"
#include "ui/dialogs/Printer.h"
#include "ui/dialogs/PrinterSetup.h"
#include "ui/drawing/Picture.h"

namespace {

// Counts pages in the raw PDF bytes by finding each "/Type /Page" and skipping the page tree node
// "/Type /Pages". The pattern is 11 characters long, so `at + 11` is the character just after it.
// If the match ends the data, `mid` gives an empty array, and that match counts as a page.
int PageCount(const QByteArray& pdf) {
  int pages = 0;
  for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1)) {
    if (pdf.mid(at + 11, 1) != "s") ++pages;  // not the "/Type /Pages" tree node
  }
  return pages;
}

class PrinterTest : public DovixTest {
 protected:
  // Every job opened in a test goes to report.pdf in the fixture's own temporary folder, and the
  // output file is reset once the test ends.
  void SetUp() override { DovixTest::SetUp(); Printer::SetOutputFileForTests(Path("report.pdf")); }
  void TearDown() override { Printer::SetOutputFileForTests(""); DovixTest::TearDown(); }
  std::string Path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }
  static QByteArray Contents(const std::string& path) {
    QFile f(QString::fromStdString(path));
    // A file that cannot be opened reads as empty, so a missing PDF fails the "%PDF" check instead
    // of stopping the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir_;
};

}  // namespace

TEST_F(PrinterTest, TwoPageReportGoesToThePdfFile) {
  auto graph = NewPicture(640, 400, 32);
  graph->Graphics().PenWidth(2);
  graph->Graphics().PenHeight(2);
  graph->Graphics().DrawLine(50, 20, 50, 350);
  graph->Graphics().DrawLine(50, 350, 615, 350);
  graph->Graphics().ForeColor(RGB(0, 0, 255));
  graph->Graphics().DrawLine(50, 300, 615, 60);

  PrinterSetup setup;
  auto job = OpenPrinter(setup);
  ASSERT_TRUE(job);
  Graphics& g = job->Graphics();
  // The job draws in the setup's printable area inside the margins, 559 by 806 for the defaults,
  // not on the whole page.
  EXPECT_EQ(g.Width(), setup.Width());
  EXPECT_EQ(g.Height(), setup.Height());
  g.TextSize(16);
  const std::string title = "Reports of Simulation by Dovix";
  g.DrawString(title, static_cast<int>(setup.PageWidth() / 2 - g.StringWidth(title) / 2), 40);
  g.TextSize(10);
  g.DrawString("Simulation Curve of Drug Concentration", 30, 75);
  // The picture's full 640 by 400 source is scaled into a 540 by 324 box on the page.
  g.DrawPicture(*graph, 20, 80, 540, 324, 0, 0, 640, 400);
  g.DrawRect(60, 444, 420, 64);
  g.TextSize(8);
  g.DrawString("投与日時", 100, 540);
  g.DrawLine(30, 544, 520, 544);
  g.NextPage();
  EXPECT_EQ(g.TextSize(), 8) << "a new page keeps the text size";
  g.DrawString("投与経路", 100, 30);
  g.DrawLine(30, 34, 520, 34);
  EXPECT_TRUE(job->Close());
  // A second Close must report the same success and must not write the file again or fail.
  EXPECT_TRUE(job->Close()) << "closing again gives the same answer";

  const QByteArray pdf = Contents(Path("report.pdf"));
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_EQ(PageCount(pdf), 2);
  // Only report.pdf may be left in the folder, so whatever the job writes on the way must be gone
  // once it is closed.
  EXPECT_EQ(EntriesIn(dir_.path().toStdString()), 1) << "no temporary file is left behind";
}

TEST_F(PrinterTest, ReleasingAnOpenJobSendsIt) {
  {
    // The job is released at the closing brace without Close, and the file must still be written
    // with its single page.
    auto job = OpenPrinter(PrinterSetup());
    ASSERT_TRUE(job);
    job->Graphics().DrawLine(0, 0, 100, 100);
  }
  const QByteArray pdf = Contents(Path("report.pdf"));
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_EQ(PageCount(pdf), 1);
}

TEST_F(PrinterTest, NoJobWhenItsFileCannotBeWritten) {
  // The folder does not exist, so the failure must show when the printer is opened, as a null job.
  Printer::SetOutputFileForTests(Path("no such folder/report.pdf"));
  EXPECT_EQ(OpenPrinter(PrinterSetup()), nullptr);
}

// A job whose file fails at its end, at once or part way, says so and leaves an earlier file as it was.
TEST_F(PrinterTest, AJobWhoseFileFailsKeepsTheEarlierFile) {
  // Two pages of 100 strings each (y from 0 to 594 in steps of 6) make the file large enough that
  // half its size cuts the write part way.
  const auto print = [] {
    auto job = OpenPrinter(PrinterSetup());
    if (!job) return false;
    for (int page = 0; page < 2; ++page) {
      if (page) job->Graphics().NextPage();
      for (int y = 0; y < 600; y += 6) job->Graphics().DrawString("投与日時 " + std::to_string(y), 20, y);
    }
    return job->Close();
  };
  ASSERT_TRUE(print());
  const QByteArray before = Contents(Path("report.pdf"));
  // The limits fail the write at once (0), just after the start (5 bytes), and midway (half the
  // earlier file). The inner braces lift the limit before the file is read back.
  for (rlim_t limit : {rlim_t{0}, rlim_t{5}, static_cast<rlim_t>(before.size() / 2)}) {
    bool sent;
    {
      FileSizeLimit fsize(limit);
      sent = print();
    }
    EXPECT_FALSE(sent) << limit;
    // The earlier report must survive byte for byte, so a failed job must not truncate the
    // existing file.
    EXPECT_EQ(Contents(Path("report.pdf")), before) << limit;
    EXPECT_EQ(EntriesIn(dir_.path().toStdString()), 1) << "no temporary file is left behind";
  }
}
