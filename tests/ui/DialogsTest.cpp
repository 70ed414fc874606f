// The colour picker, the page-setup dialog and the printer dialog, answered by the harness.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "support/DovixTest.h"
#include "support/TempFolder.h"
#include "ui/app/Harness.h"
#include "ui/dialogs/Printer.h"
#include "ui/dialogs/PrinterSetup.h"
#include "ui/dialogs/SelectColor.h"

using DialogsTest = DovixTest;

namespace {
// Calls back() on the log, so a test must first run a call that logs a message; on an empty log
// back() is undefined.
const Harness::Message& LastMessage() { return Harness::Messages().back(); }

// The width and height of the first page of a PDF file, in points.
std::pair<int, int> FirstPageSize(const std::string& bytes) {
  // Matches only a MediaBox that starts at 0 0 and captures the other two numbers, so "/MediaBox
  // [0 0 841.89 595.28]" gives {842, 595} after qRound.
  const QRegularExpression box(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+))");
  const auto match = box.match(QString::fromLatin1(bytes.data(), qsizetype(bytes.size())));
  // A file with no such box gives {0, 0}, so the later width-greater-than-height check fails
  // instead of reading a missing capture.
  if (!match.hasMatch()) return {0, 0};
  return {qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble())};
}

// Counts "/Type /Page" entries but skips "/Type /Pages", the page tree node: the 11 characters of
// the key are followed by "s" only there.
int PageCount(const std::string& pdf) {
  int pages = 0;
  // Each search restarts one byte after the last hit, so overlapping matches are all visited.
  for (auto at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at + 11, 1, "s") != 0) ++pages;
  return pages;
}
}  // namespace

TEST_F(DialogsTest, TheColourPickerGivesTheChoiceAndACancelledOneChangesNothing) {
  Color color = RGB(255, 0, 0);
  Harness::ChooseColor(RGB(0, 153, 153));
  EXPECT_TRUE(SelectColor(color, "実測値表示色の設定"));
  EXPECT_EQ(color, RGB(0, 153, 153));
  // The picker must open on the colour held before the choice (red here), not on the scripted
  // answer.
  EXPECT_EQ(Harness::LastColorPickerStart(), RGB(255, 0, 0));
  EXPECT_EQ(LastMessage().Kind, "SelectColor");
  EXPECT_EQ(LastMessage().Text, "実測値表示色の設定");

  Harness::CancelDialog();
  // On cancel SelectColor returns false and leaves the colour at the value from the first choice.
  EXPECT_FALSE(SelectColor(color, "表示色"));
  EXPECT_EQ(color, RGB(0, 153, 153));
}

TEST_F(DialogsTest, ThePageSetupDialogKeepsTheSetupWhenCancelledAndTakesTheChangeWhenConfirmed) {
  PrinterSetup setup;
  const std::string before = setup.SetupString();
  // The three answers are used in order by the three PageSetupDialog calls below: confirm after
  // making the shown setup landscape, cancel, then confirm unchanged.
  Harness::ConfirmDialog([](PrinterSetup& shown) { shown.Landscape(true); });
  Harness::CancelDialog();
  Harness::ConfirmDialog();

  EXPECT_TRUE(setup.PageSetupDialog());
  EXPECT_TRUE(setup.Landscape());
  const std::string chosen = setup.SetupString();
  EXPECT_NE(chosen, before);
  // On cancel the call returns false and SetupString stays as the confirmed landscape setup.
  EXPECT_FALSE(setup.PageSetupDialog());
  EXPECT_EQ(setup.SetupString(), chosen);
  EXPECT_TRUE(setup.PageSetupDialog());  // confirmed as shown
  EXPECT_EQ(setup.SetupString(), chosen);
  EXPECT_EQ(LastMessage().Kind, "PageSetupDialog");
}

TEST_F(DialogsTest, ThePrinterDialogStartsAJobOnTheGivenSetupOrNoneWhenCancelled) {
  TempFolder folder;
  const std::string pdf = folder.File("report.pdf");
  // Sends print jobs to this PDF so the pages can be read back; it is cleared at the end so later
  // tests do not write here.
  Printer::SetOutputFileForTests(pdf);

  Harness::CancelDialog();
  EXPECT_EQ(OpenPrinterDialog(), nullptr);
  EXPECT_EQ(LastMessage().Kind, "OpenPrinterDialog");
  // A cancelled dialog starts no job, so nothing is written to the file.
  EXPECT_TRUE(TempFolder::Get(pdf).empty());

  PrinterSetup landscape;
  landscape.Landscape(true);
  Harness::ConfirmDialog();
  {
    std::unique_ptr<Printer> job = OpenPrinterDialog(&landscape);
    ASSERT_NE(job, nullptr);
    Graphics& g = job->Graphics();
    // The job's page width comes from the landscape setup passed in.
    EXPECT_EQ(g.Width(), landscape.Width());
    g.DrawString("1", 10, 20);
    g.NextPage();
    g.DrawString("2", 10, 20);
  }  // releasing the job sends it
  const std::string bytes = TempFolder::Get(pdf);
  // NextPage between the two strings gives exactly two pages.
  EXPECT_EQ(PageCount(bytes), 2);
  const auto [width, height] = FirstPageSize(bytes);
  // A landscape job gives a first page wider than it is tall.
  EXPECT_GT(width, height);

  // Without a setup the dialog starts from the defaults.
  Harness::ConfirmDialog([](PrinterSetup& shown) { EXPECT_EQ(shown.SetupString(), PrinterSetup().SetupString()); });
  EXPECT_NE(OpenPrinterDialog(), nullptr);
  Printer::SetOutputFileForTests("");
}

// An empty queue and an answer of the wrong kind both throw HarnessFailure and report through the
// hook, three times in all. The colour stays as it was.
TEST_F(DialogsTest, ADialogWithoutAScriptedAnswerOrWithAnotherKindOfAnswerFailsAtOnce) {
  std::vector<std::string> failures;
  Harness::SetFailureHook([&](const std::string& what) { failures.push_back(what); });
  Color color = RGB(1, 2, 3);
  EXPECT_THROW(SelectColor(color, "色"), HarnessFailure);
  Harness::ChoosePath("/tmp/x");
  EXPECT_THROW(SelectColor(color, "色"), HarnessFailure);
  PrinterSetup setup;
  Harness::ChooseColor(RGB(0, 0, 0));
  EXPECT_THROW(setup.PageSetupDialog(), HarnessFailure);
  // Puts back the hook that turns harness failures into test failures before the count is checked.
  Harness::SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
  EXPECT_EQ(failures.size(), 3u);
  EXPECT_EQ(color, RGB(1, 2, 3));
}
