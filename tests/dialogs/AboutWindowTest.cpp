/*
 * Tests the about box while it is shown modally, with the harness acting as the user to read its
 * labels, timer and size and then end it. SetUp fixes the version globals that the labels are
 * built from. Dovix2logoForget runs on both sides of each test, so a logo picture read in one test
 * is never reused in another. ShowAbout registers the answer before ShowModal, because the modal
 * call returns only once that answer has ended the window; afterwards no instance may remain.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/SpecialFolder.h"
#include "dialogs/Dovix2logo.h"
#include "dialogs/aboutWindow.h"
#include "model/DMdl.h"
#include "support/DovixTest.h"
#include "support/Input.h"
#include "support/TempFolder.h"
#include "ui/app/Harness.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/StaticText.h"
#include "ui/controls/Timer.h"
#include "ui/drawing/Picture.h"

namespace {
class AboutWindowTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    DMdl::releaseNo = "2.0";
    DMdl::VerStage = "Final";
    DMdl::BuildNo = "13";
    DMdl::MacWinOS = "Linux";
    Dovix2logoForget();
  }
  void TearDown() override {
    Dovix2logoForget();
    DovixTest::TearDown();
  }

  // Shows the about box; `whileShown` runs as the user and must end it.
  static void ShowAbout(std::function<void(aboutWindow&)> whileShown) {
    // The callback is the only place the dialog can be inspected while it is up, so every check
    // about the shown window runs inside it.
    Harness::Answer("aboutWindow", [whileShown](Window& w) { whileShown(static_cast<aboutWindow&>(w)); });
    aboutWindow::ImplicitInstance()->ShowModal();
    // Ending the dialog must also release its implicit instance, not just hide it.
    EXPECT_EQ(aboutWindow::Existing(), nullptr);
  }
};
}  // namespace

TEST_F(AboutWindowTest, ShowsTheVersionLinesAndTheFeatureList) {
  ShowAbout([](aboutWindow& w) {
    // Built from releaseNo "2.0" and VerStage "Final" set in SetUp: "Dovix ver. " + "2.0" + " " +
    // "Final".
    EXPECT_EQ(w.Ver->Text(), "Dovix ver. 2.0 Final");
    EXPECT_EQ(w.BuildNum->Text(), "Build 13");
    EXPECT_EQ(w.OS->Text(), " for Linux");
    EXPECT_EQ(w.StaticText1->Text(),
              "Pharmacokinetic model\r  One-compartment model\r  Two-compartment model\r\r"
              "Route of administration\r  Oral administration\r  Intravenous injection\r"
              "  Continuous infusion\r  and above route mixed");
    EXPECT_EQ(w.Title(), "Dovixについて...");
    EXPECT_EQ(w.Width(), 469);
    EXPECT_EQ(w.Height(), 307);
    // A single-run timer fires once, and that firing is what ends the box when the user does
    // nothing.
    EXPECT_EQ(w.Timer1->Mode(), Timer::RunMode::Single);
    EXPECT_EQ(w.Timer1->Period(), 10000);
    EXPECT_TRUE(w.Timer1->Running());
    // Firing the timer closes the box, which ShowAbout requires before it returns.
    Harness::FireTimer(w, "Timer1");
  });
}

TEST_F(AboutWindowTest, AClickAnywhereClosesItOnceAndTheTimerThenNeverFires) {
  const std::vector<std::function<Control&(aboutWindow&)>> targets = {
      [](aboutWindow& w) -> Control& { return *w.Canvas2; },
      [](aboutWindow& w) -> Control& { return *w.Ver; },
      [](aboutWindow& w) -> Control& { return *w.StaticText1; },
  };
  // Each target gets a showing of its own, so every control is tried on an open window.
  for (const auto& target : targets) {
    ShowAbout([&](aboutWindow& w) {
      Harness::Click(target(w), 5, 5);
      EXPECT_TRUE(w.IsClosed());
      // FireTimer reports false once the click has closed the window, so the timer cannot close it
      // a second time.
      EXPECT_FALSE(Harness::FireTimer(w, "Timer1"));
    });
  }
}

TEST_F(AboutWindowTest, TheLogoIsReadOnceAndAMissingOneIsTriedAgain) {
  TempFolder resources;
  // The resources folder is an empty temporary one, so the first showing finds no logo file.
  SpecialFolder::SetResourcesFolderForTests(resources.Path());
  const std::string logo = resources.File("Dovix2logo.png");

  ShowAbout([](aboutWindow& w) {
    EXPECT_EQ(w.Canvas2->Backdrop(), nullptr);  // no logo file: the labels show all the same
    EXPECT_EQ(w.Ver->Text(), "Dovix ver. 2.0 Final");
    Harness::FireTimer(w, "Timer1");
  });

  // The missing read was not kept, so this showing reads the file now present (268 by 307).
  std::filesystem::copy_file(std::string(DOVIX_RESOURCES_DIR) + "/Dovix2logo.png", logo);
  ShowAbout([](aboutWindow& w) {
    ASSERT_NE(w.Canvas2->Backdrop(), nullptr);
    EXPECT_EQ(w.Canvas2->Backdrop()->Width(), 268);
    EXPECT_EQ(w.Canvas2->Backdrop()->Height(), 307);
    Harness::FireTimer(w, "Timer1");
  });

  // With the file gone, the picture read by the second showing is still used.
  std::filesystem::remove(logo);
  ShowAbout([](aboutWindow& w) {
    EXPECT_NE(w.Canvas2->Backdrop(), nullptr);  // kept from the first reading
    Harness::FireTimer(w, "Timer1");
  });
}
