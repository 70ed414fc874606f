/*
 * Checks that a graph window made on demand starts hidden, placed off the main window's corner,
 * with the controls and shared graph state of its design. It also checks that the unit read-out
 * fits every display unit and that the parameter-scan panel shows one page at a time. It checks
 * that no edit field accepts typing, and that closing and remaking the window resets everything it
 * held. `ExpectDesignState` holds the control checks shared by the fresh-window test and the
 * remade-window test.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <string>
#include <vector>

#include "graph/GraphFixture.h"
#include "model/DisplayUnit.h"
#include "shell/DovixMain.h"
#include "ui/drawing/Picture.h"

using GraphWindowDesignTest = GraphTest;

namespace {
// What a fresh window shows in the controls that the scans change.
void ExpectDesignState(const GraphWindow& g) {
  // The step menu's third entry (index 2) is the chosen one, and its text is "1.0 hr".
  EXPECT_FALSE(g.CncScnTriangle->Value());
  EXPECT_EQ(g.ScanStepMenu->ListIndex(), 2);
  EXPECT_EQ(g.ScanStepMenu->Text(), "1.0 hr");
  EXPECT_EQ(g.ScanToggleButton->Caption(), "開  始");
  EXPECT_EQ(g.Sl->Minimum(), 0);
  EXPECT_EQ(g.Sl->Maximum(), 500);
  EXPECT_EQ(g.Sl->Value(), 0);
  // Each of the nine parameter-scan step menus offers four entries and starts on "0.001".
  for (const PopupMenu* menu : {g.PrmScnCLStp, g.PrmScnKeStp, g.PrmScnVdStp, g.PrmScnKaStp, g.PrmScnCL2Stp,
                                g.PrmScnKe2Stp, g.PrmScnVc2Stp, g.PrmScnK12Stp, g.PrmScnK21Stp}) {
    EXPECT_EQ(menu->ListCount(), 4) << menu->Name();
    EXPECT_EQ(menu->Text(), "0.001") << menu->Name();
  }
  EXPECT_TRUE(g.VdBtn->Value());
  EXPECT_FALSE(g.KelBtn->Value());
  EXPECT_TRUE(g.Vc2Btn->Value());
  EXPECT_FALSE(g.Ke2Btn->Value());
  EXPECT_EQ(g.ParameterScanPanel->Value(), 0);
  // Until a scan writes values, each read-out shows its caption.
  const std::vector<std::pair<const EditField*, std::string>> readOuts = {
      {g.DsNo, "投与回"}, {g.Tm, "時間"}, {g.Conc, "濃度"}, {g.ScnSpd, "移動速度"}, {g.Root, "投与経路"}};
  for (const auto& [field, text] : readOuts) EXPECT_EQ(field->Text(), text) << field->Name();
  EXPECT_EQ(g.Unit->Text(), "mg/L");
  for (const EditField* field : {g.PrmScnCL, g.PrmScnKe, g.PrmScnVd, g.PrmScnKa, g.PrmScnCL2, g.PrmScnKe2,
                                 g.PrmScnVc2, g.PrmScnK12, g.PrmScnK21})
    EXPECT_EQ(field->Text(), "") << field->Name();
  EXPECT_EQ(g.PageSetupStr, "");
}
}  // namespace

TEST_F(GraphWindowDesignTest, ANewWindowIsHiddenBesideTheMainWindowInItsDesignState) {
  DovixMain* main = DovixMain::ImplicitInstance();
  GraphWindow& g = *GraphWindow::ImplicitInstance();
  EXPECT_FALSE(g.Visible());
  EXPECT_EQ(g.Title(), "Time vs Conc'n Graph");
  EXPECT_EQ(g.Width(), 640);
  EXPECT_EQ(g.Height(), 425);
  // The window sits 15 px right of the main window's right edge and 40 px below its bottom; a main
  // window at left 100 and width 500 puts this one at left 615.
  EXPECT_EQ(g.Left(), main->Left() + main->Width() + 15);
  EXPECT_EQ(g.Top(), main->Top() + main->Height() + 40);
  EXPECT_EQ(g.Controls().size(), 57u);
  EXPECT_EQ(g.Canvas1->Width(), 640);
  EXPECT_EQ(g.Canvas1->Height(), 400);
  ExpectDesignState(g);

  // Open leaves a blank picture at the canvas size and the graph state of a new window.
  ASSERT_TRUE(g.OffBuff);
  EXPECT_EQ(g.OffBuff->Width(), 640);
  EXPECT_EQ(g.OffBuff->Height(), 400);
  EXPECT_FALSE(g.ScanToggle);
  EXPECT_EQ(ModuleGW::CalcTimeStep, 1);
  EXPECT_EQ(g.ScanStep, 10);
  EXPECT_EQ(ModuleGW::OverWriteColor, RGB(0, 153, 153));
  EXPECT_TRUE(DMdl::GraphHasOpn);
  EXPECT_TRUE(steps.empty()) << "Open draws nothing";
}

// The concentration read-out's unit shows whole, whichever unit the graph settings chose, where the design puts it.
TEST_F(GraphWindowDesignTest, TheScanUnitShowsEveryUnitWhole) {
  GraphWindow& g = *GraphWindow::ImplicitInstance();
  EXPECT_EQ(g.Unit->Left(), 172);
  EXPECT_EQ(g.Unit->Top(), 492);
  // `sizeHint` is the label's natural size for its current text, so it is compared against the
  // control's bounds after each `SetText`.
  const auto* label = qobject_cast<const QLabel*>(g.Unit->Widget());
  ASSERT_NE(label, nullptr);
  // The design's own text, then every unit the graph settings offer.
  std::vector<std::string> units = {"mg/L"};
  for (const DisplayUnit& unit : DisplayUnits::kAll) units.emplace_back(unit.name);
  for (const std::string& unit : units) {
    g.Unit->SetText(unit);
    EXPECT_LE(label->sizeHint().width(), g.Unit->Width()) << unit;
    EXPECT_LE(label->sizeHint().height(), g.Unit->Height()) << unit;
  }
  // Still clear of the scan interval's label on its right.
  EXPECT_LE(g.Unit->Left() + g.Unit->Width(), g.StaticText8->Left());
}

TEST_F(GraphWindowDesignTest, OnlyTheChosenPageOfTheParameterScanShows) {
  GraphWindow& g = *GraphWindow::ImplicitInstance();
  // `isVisibleTo` the content widget judges visibility within the window, so the check works while
  // the window itself is still hidden.
  auto shown = [&](const Control* c) { return c->Widget()->isVisibleTo(g.Content()); };
  const std::vector<const Control*> page1 = {g.PrmScnCL, g.KelBtn, g.PrmScnKaArw, g.ScanValSet1};
  const std::vector<const Control*> page2 = {g.PrmScnCL2, g.Ke2Btn, g.PrmScnK21Arw, g.ScanValSet2};
  // Returning to 0 after 1 checks that page 2 is hidden again, not just shown once.
  for (int value : {0, 1, 0}) {
    SCOPED_TRACE(value);
    g.ParameterScanPanel->SetValue(value);
    for (const Control* c : page1) EXPECT_EQ(shown(c), value == 0) << c->Name();
    for (const Control* c : page2) EXPECT_EQ(shown(c), value == 1) << c->Name();
  }
}

TEST_F(GraphWindowDesignTest, NoFieldOfTheWindowTakesTyping) {
  GraphWindow& g = *GraphWindow::ImplicitInstance();
  for (const auto& control : g.Controls()) {
    // Controls that are not edit fields fail the cast and are skipped.
    if (const auto* field = dynamic_cast<const EditField*>(control.get())) {
      EXPECT_TRUE(field->ReadOnly()) << field->Name();
    }
  }
}

// Everything a window holds starts again from the design, its picture too.
TEST_F(GraphWindowDesignTest, AClosedWindowMadeAgainStartsFromTheDesign) {
  GraphWindow* g = GraphWindow::ImplicitInstance();
  g->Show();
  g->CncScnTriangle->SetValue(true);
  g->ScanStepMenu->SetListIndex(5);
  g->Sl->SetValue(40);
  g->PrmScnVdStp->SetListIndex(3);
  g->KelBtn->SetValue(true);
  g->ParameterScanPanel->SetValue(1);
  g->PrmScnCL->SetText("1.5");
  g->Tm->SetText("12.0");
  g->PageSetupStr = "landscape";
  // These shared module values and window fields are changed so the remade window can show it
  // resets them instead of keeping them.
  ModuleGW::CalcTimeStep = 5;
  g->ScanStep = 40;
  ModuleGW::OverWriteColor = RGB(1, 2, 3);
  // The old buffer pointer is kept to check that the remade window gets a new picture rather than
  // the old one.
  const auto picture = g->OffBuff;

  ASSERT_TRUE(g->Close());
  EXPECT_FALSE(DMdl::GraphHasOpn);
  // With no window existing after `Close`, `ImplicitInstance` below must build a new one.
  EXPECT_EQ(GraphWindow::Existing(), nullptr);

  GraphWindow* again = GraphWindow::ImplicitInstance();
  EXPECT_FALSE(again->Visible());
  EXPECT_EQ(again->Width(), 640);
  EXPECT_EQ(again->Height(), 425);
  ExpectDesignState(*again);
  EXPECT_EQ(ModuleGW::CalcTimeStep, 1);
  EXPECT_EQ(again->ScanStep, 10);
  ASSERT_TRUE(again->OffBuff);
  EXPECT_NE(again->OffBuff, picture);
  EXPECT_EQ(ModuleGW::OverWriteColor, RGB(0, 153, 153));
  EXPECT_TRUE(DMdl::GraphHasOpn);
}

TEST_F(GraphWindowDesignTest, TheGraphButtonShowsTheWindowWithoutBlocking) {
  DovixMain* main = DovixMain::ImplicitInstance();
  // The test continues right after `Press` returns, so the window is shown without a modal wait;
  // it must then exist, be visible and be frontmost.
  ASSERT_TRUE(main->Control("GraphPanel")->Press());
  GraphWindow* g = GraphWindow::Existing();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->Visible());
  EXPECT_EQ(Window::Frontmost(), g);
}
