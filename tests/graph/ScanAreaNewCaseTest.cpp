// The scan area when another case takes the window's place (Open Data, New Data): every control as a fresh start
// shows it, but for the scan's step and held parameter, which the user chose for the work and keeps.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "datawindow/DataWindow.h"
#include "graph/GraphFixture.h"
#include "shell/DovixMain.h"
#include "support/DataWindowSteps.h"
#include "support/Input.h"
#include "support/LineDifferences.h"
#include "ui/controls/BevelButton.h"
#include "ui/controls/Listbox.h"

namespace {
// Every control below the graph as the user sees it: place, visibility, enabled state and what it shows.
std::string ScanArea(const GraphWindow& g) {
  std::ostringstream out;
  out << "window " << g.Width() << "x" << g.Height() << "\n";
  for (const auto& owned : g.Controls()) {
    const Control& c = *owned;
    if (&c == g.Canvas1) continue;
    out << c.FullName() << ": " << c.Left() << "," << c.Top() << "," << c.Width() << "," << c.Height() << " visible "
        << c.Visible() << " enabled " << c.Enabled();
    if (auto* t = dynamic_cast<const StaticText*>(&c)) out << " text " << t->Text();
    if (auto* e = dynamic_cast<const EditField*>(&c)) out << " text " << e->Text();
    if (auto* b = dynamic_cast<const PushButton*>(&c)) out << " caption " << b->Caption();
    if (auto* b = dynamic_cast<const RadioButton*>(&c)) out << " caption " << b->Caption() << " value " << b->Value();
    if (auto* b = dynamic_cast<const GroupBox*>(&c)) out << " caption " << b->Caption();
    if (auto* p = dynamic_cast<const PopupMenu*>(&c)) out << " row " << p->ListIndex();
    if (auto* s = dynamic_cast<const Slider*>(&c)) out << " value " << s->Value() << " of " << s->Maximum();
    if (auto* d = dynamic_cast<const DisclosureTriangle*>(&c)) out << " open " << d->Value();
    if (auto* p = dynamic_cast<const PagePanel*>(&c)) out << " page " << p->Value();
    out << "\n";
  }
  return out.str();
}

class ScanAreaNewCaseTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    // A one-compartment set A and a two-compartment set T.
    TempFolder::Put(DMdl::DefaultParamFile,
                    "1\nA\n60\n1.2\n0.05\n0.5\n0.1\n0.8\n6.93\n"
                    "1\nT\n50\n0.9\n0.06\n0.2\n0.3\n0.5\n0.3\n1.02\n0.08\n0.7\n");
    TempFolder::Put(appFolder.File("first.dxs"), "v2.0\n1,- - - - - - - ,急速静注,0,500,---,---\n");
    TempFolder::Put(appFolder.File("second.dxs"), "v2.0\n1,- - - - - - - ,急速静注,0,300,---,---\n");
    DMdl::SimEndPnt = 24;
  }

  static GraphWindow& CommitGraph(DataWindow& w) {
    w.Show();
    w.DataSetPanel->SetValue(3);
    w.GraphSettings.Yaxis->SetText("100");
    EXPECT_TRUE(Harness::Click(*w.GraphSettings.GrpSetEndBtn));
    return *GraphWindow::Existing();
  }

  // The user's working choices in the scan area: the scan's step and speed, a parameter's step, the held
  // parameters.
  static void WorkingChoices(GraphWindow& g) {
    g.ScanStepMenu->SetListIndex(0);
    g.PrmScnK12Stp->SetListIndex(2);
    g.PrmScnCLStp->SetListIndex(3);
    g.KelBtn->Press();
    g.Ke2Btn->Press();
  }

  // The area used on the first case: a two-compartment set stepped, a scan run and stopped.
  void UseOnTheFirstCase() {
    DataWindow& w = OpenDataFile(appFolder.File("first.dxs"));
    CommitFirstSet(w, true);
    GraphWindow& g = CommitGraph(w);
    g.CncScnTriangle->Press();
    WorkingChoices(g);
    g.PrmScnK12Arw->PushUp();
    g.PrmScnCL2Arw->PushUp();
    g.Sl->SetValue(0);
    g.ScanToggleButton->Press();
    g.Canvas1_MouseDrag(600, 200);
    ASSERT_NE(g.Conc->Text(), "");
    g.ScanToggleButton->Press();
  }
};
}  // namespace

TEST_F(ScanAreaNewCaseTest, AnotherCaseFindsTheScanAreaAsAFreshStartShowsIt) {
  struct Case {
    const char* what;
    std::function<DataWindow&()> replace;
    bool parametersCommitted;
  };
  const std::vector<Case> cases = {
      {"Open Data", [&]() -> DataWindow& { return OpenDataFile(appFolder.File("second.dxs")); }, false},
      {"Open Data, then a set committed",
       [&]() -> DataWindow& { return OpenDataFile(appFolder.File("second.dxs")); }, true},
      {"New Data",
       [&]() -> DataWindow& {
         DovixMain::ImplicitInstance()->ControlOf<BevelButton>("NewData")->Push();
         return OpenDataFile(appFolder.File("second.dxs"));
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh start on the second case, with the speed the scan was left at stored.
    DMdl::CScanSpeed = 0;
    if (GraphWindow* old = GraphWindow::Existing()) old->Close();
    if (DataWindow* old = DataWindow::Existing()) {
      ASSERT_TRUE(old->Close());
    }
    DataWindow& fresh = OpenDataFile(appFolder.File("second.dxs"));
    if (c.parametersCommitted) CommitFirstSet(fresh, false);
    GraphWindow& first = CommitGraph(fresh);
    first.CncScnTriangle->Press();
    WorkingChoices(first);
    const std::string expected = ScanArea(first);
    first.Close();
    ASSERT_TRUE(fresh.Close());

    UseOnTheFirstCase();
    DataWindow& w = c.replace();
    if (c.parametersCommitted) CommitFirstSet(w, false);
    GraphWindow& g = CommitGraph(w);
    EXPECT_EQ(LineDifferences(ScanArea(g), expected, "after", "fresh"), "");
  }
}
