// Page setups: defaults, the setup string both ways, and texts that are not setup strings.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>

#include "support/DovixTest.h"
#include "ui/dialogs/PrinterSetup.h"

using PrinterSetupTest = DovixTest;

// A4 in points rounds to 595 by 842; the defaults take a quarter inch (18 points at 72 per inch)
// off each side, so the printable area is 595 - 36 = 559 wide and 842 - 36 = 806 high.
TEST_F(PrinterSetupTest, DefaultsAreA4PortraitWithQuarterInchMargins) {
  PrinterSetup setup;
  EXPECT_EQ(setup.PageWidth(), 595);
  EXPECT_EQ(setup.PageHeight(), 842);
  EXPECT_EQ(setup.Width(), 559);
  EXPECT_EQ(setup.Height(), 806);
  EXPECT_FALSE(setup.Landscape());
}

TEST_F(PrinterSetupTest, SetupStringCarriesTheWholeSetup) {
  PrinterSetup letter;
  // Letter is 612 by 792 points, and landscape swaps them to 792 wide and 612 high; margins of 36
  // left and right and 20 top and bottom leave 792 - 72 = 720 by 612 - 40 = 572.
  letter.PageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(36, 20, 36, 20),
                                QPageLayout::Point));
  EXPECT_EQ(letter.PageWidth(), 792);
  EXPECT_EQ(letter.PageHeight(), 612);
  EXPECT_EQ(letter.Width(), 720);
  EXPECT_EQ(letter.Height(), 572);

  PrinterSetup copy;
  // The setup string must parse back into a setup that writes the identical string, so every field
  // of the format survives a round trip.
  ASSERT_TRUE(copy.SetupString(letter.SetupString()));
  EXPECT_EQ(copy.SetupString(), letter.SetupString());
  EXPECT_TRUE(copy.Landscape());
  EXPECT_EQ(copy.Width(), 720);
  EXPECT_EQ(copy.Height(), 572);
  EXPECT_EQ(copy.PageWidth(), 792);
  EXPECT_TRUE(copy.PageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
}

TEST_F(PrinterSetupTest, TextThatIsNotASetupLeavesTheSetupAsItWas) {
  PrinterSetup setup;
  // Landscape makes `before` differ from a default setup, so a rejected text that fell back to the
  // defaults would show up as a changed string.
  setup.Landscape(true);
  const std::string before = setup.SetupString();
  for (const char* text : {
           "",
           "garbage",
           "paper=595x842;orientation=portrait",                                    // a field missing
           "paper=595x842;orientation=portrait;margins=18,18,18,18;extra=1",        // a field too many
           "paper=595x842;orientation=sideways;margins=18,18,18,18",
           "paper=595;orientation=portrait;margins=18,18,18,18",
           "paper=10x10;orientation=portrait;margins=0,0,0,0",                      // smaller than an inch
           "paper=595x99999;orientation=portrait;margins=0,0,0,0",                  // absurdly long
           "paper=595x842;orientation=portrait;margins=18,-1,18,18",
           "paper=595x842;orientation=portrait;margins=300,18,300,18",              // margins meet
           "paper=nanx842;orientation=portrait;margins=18,18,18,18",
           "paper=infx842;orientation=portrait;margins=18,18,18,18",
           "paper=595x842;orientation=portrait;margins=18,18,18",
       }) {
    // Rejection is all or nothing: a text with one bad field must return false and leave every
    // field unchanged. For example, 10 by 10 is below one inch (72 points), and margins of 300
    // plus 300 exceed the 595-point width.
    EXPECT_FALSE(setup.SetupString(text)) << text;
    EXPECT_EQ(setup.SetupString(), before) << text;
  }
}
