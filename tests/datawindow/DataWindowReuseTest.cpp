// Open Data with a data window open (outside overlay mode) leaves the window exactly as a window built afresh for
// the same file would be: every control, the window itself, the model and the messages shown. Each case is a window
// used for a while, by a seeded random walk over its controls after a few fixed steps; the reference is the same use
// followed by the window closed and then Open Data, which builds a new window.
#include <gtest/gtest.h>

#include <QWidget>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/Numbers.h"
#include "core/FileTypes.h"
#include "datawindow/DataWindow.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "model/ModuleGW.h"
#include "model/ParameterSetFile.h"
#include "support/ControlStates.h"
#include "support/DovixTest.h"
#include "support/Input.h"
#include "support/LineDifferences.h"
#include "support/ScheduleExample.h"
#include "support/TabStops.h"
#include "support/TempFolder.h"
#include "support/WidgetState.h"
#include "ui/app/Harness.h"

namespace {
// The window's title, place and size, the column widths of each list that shows, and everything Qt tells of the
// widgets (WidgetState). What each control holds is compared apart (StatesOf).
std::string Snapshot(const DataWindow& w) {
  std::ostringstream out;
  out << "window " << w.Title() << " at " << w.Left() << "," << w.Top() << " " << w.Width() << "x" << w.Height()
      << (w.Visible() ? " shown" : " hidden") << "\n";
  return out.str() + ShownColumnWidths(w) + WidgetState(w);
}

// What the model holds of the document, the committed set and the graph settings.
std::string ModelSnapshot() {
  std::ostringstream out;
  out << "document " << (DMdl::Document ? DMdl::Document->AbsolutePath() : "-") << " " << DMdl::SchFileName
      << " bytes " << DMdl::DocumentBytes.value_or("-") << " open " << DMdl::FileHasOpen << " changed " << DMdl::DataHasChange << " overwrite " << DMdl::OverWriteFlag
      << " graph " << DMdl::GraphHasOpn << " pk " << DMdl::PKSetFlag << " set " << DMdl::GraphSetFlag << " init "
      << DMdl::InitValSetFlag << " doses " << DMdl::DosageNumber << " levels " << DMdl::MsrDataNum << "\n";
  for (int i = 1; i <= DMdl::DosageNumber + 1; ++i) {
    const auto& s = DMdl::Sch(i);
    out << "dose " << s.Root << " " << s.DosePnt << " " << s.IntTime << " " << s.Dose << " " << s.InfRt << " "
        << s.InfSt << " " << s.DateTime << "\n";
  }
  for (int i = 1; i <= DMdl::MsrDataNum; ++i)
    out << "level " << DMdl::MsrData(i).DoseNum << " " << DMdl::MsrData(i).time << " " << DMdl::MsrData(i).conc
        << "\n";
  out << "committed " << DMdl::Committed.CompMdl << " " << DMdl::CommittedName << " " << DMdl::CommittedEdited
      << DMdl::CommittedScanned << "\n";
  out << "graph " << ModuleGW::Unit.name << " " << ModuleGW::XaxisMaxsize << " " << ModuleGW::YaxisMaxsize << " "
      << ModuleGW::XaxisTitle << " " << ModuleGW::YaxisTitle << " " << ModuleGW::YaxisMajorCnt << " "
      << ModuleGW::RngUpLvl << " " << ModuleGW::RngLwLvl << " " << ModuleGW::RangeSetIs << " "
      << ModuleGW::CalcStrtDoseNum << " " << ModuleGW::CalcEndDoseNum << " " << ModuleGW::CalcTimeStep << " "
      << ModuleGW::PointToPointIs << " " << ModuleGW::PlotFlag << " " << ModuleGW::plotphai << " "
      << (ModuleGW::YaxisLogMinIndex ? *ModuleGW::YaxisLogMinIndex : -1) << "\n";
  out << "graph window " << (GraphWindow::Existing() != nullptr) << "\n";
  return out.str();
}

std::string Differences(const std::string& reused, const std::string& fresh) {
  return LineDifferences(reused, fresh, "reused", "fresh");
}

std::string MessagesFrom(std::size_t first) {
  std::string text;
  const auto& messages = Harness::Messages();
  for (std::size_t i = first; i < messages.size(); ++i) text += messages[i].Kind + ": " + messages[i].Text + "\n";
  return text;
}

class DataWindowReuseTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    FileTypes::Register();
  }

  // The program as it starts, with a parameter-set file of one set of each model and two schedule files.
  void Start() {
    DovixTest::ResetProgramState();
    FileTypes::Register();
    DMdl::releaseNo = "2.0";
    DMdl::DefaultSchDataFolder = folder.Path();
    DMdl::DefaultParamFile = folder.File("ParameterSet");
    ParameterSets sets;
    sets.OneCompartment.push_back({"one", {"40", "0.8", "0.05", "1", "0.1", "6.93", "0.5"}});
    sets.TwoCompartment.push_back({"two", {"40", "0.15", "0.5", "0.5", "0.2", "0.3", "0.9", "0.1", "1.2", "0.8"}});
    TempFolder::Put(DMdl::DefaultParamFile, ParameterSetText(sets));
    TempFolder::Put(folder.File("example.dxs"), ScheduleExample::kText);
    TempFolder::Put(folder.File("other.dxs"),
                    "v2.0\n1,- - - - - - - ,急速静注,0,250,---,---\n2,- - - - - - - ,急速静注,12,250,---,---\n"
                    "3,- - - - - - - ,点滴静注,12,---,100,1\nMeasuredData\n1,3,0.5,8\n2,3,2,6.5\n");
  }

  // A window used for a while: a file opened, a set chosen and the graph set, then `steps` random acts on its
  // controls (pages switched, fields typed into, buttons chosen, rows selected), all from `seed`.
  DataWindow& Use(unsigned seed, int steps) {
    Harness::ChoosePath(folder.File("example.dxs"));
    DataWindow::FileOpen();
    DataWindow& w = *DataWindow::Existing();
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    if (pick(2)) {
      w.DataSetPanel->SetValue(2);
      w.Parameters.TwoCompButton->Push();
      w.Parameters.ParameterList2->SetListIndex(0);
    } else {
      w.DataSetPanel->SetValue(2);
      w.Parameters.ParameterList1->SetListIndex(0);
    }
    if (pick(2)) {
      w.DataSetPanel->SetValue(3);
      w.GraphSettings.OverWriteMode->Push();
      w.GraphSettings.OverWriteMode->Push();
    }
    Walk(w, random, steps);
    return w;
  }

  // `steps` random acts on the window's controls: pages switched, fields typed into, buttons chosen, rows selected.
  static void Walk(DataWindow& w, std::mt19937& random, int steps) {
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    std::vector<Control*> controls;
    for (const auto& c : w.Controls()) controls.push_back(c.get());
    const std::vector<std::string> texts = {"", "0", "12", "3.5", "250", "abc", "-1", "1e3", "９"};
    for (int step = 0; step < steps; ++step) {
      Control* c = controls[std::size_t(pick(int(controls.size())))];
      if (!c->Enabled()) continue;
      if (auto* t = dynamic_cast<TabPanel*>(c)) {
        t->SetValue(pick(t->TabCount()));
      } else if (auto* p = dynamic_cast<PagePanel*>(c)) {
        p->SetValue(pick(p->PanelCount()));
      } else if (auto* e = dynamic_cast<EditField*>(c)) {
        if (!e->ReadOnly()) e->SetText(texts[std::size_t(pick(int(texts.size())))]);
      } else if (auto* r = dynamic_cast<RadioButton*>(c)) {
        // As the user clicks: the button takes the focus, which decides where Tab enters its group.
        if (!Harness::ClickFocusing(*r)) r->Press();
      } else if (auto* b = dynamic_cast<CheckBox*>(c)) {
        b->Press();
      } else if (auto* l = dynamic_cast<Listbox*>(c)) {
        if (l->ListCount() > 0) l->SetListIndex(pick(l->ListCount() + 1) - 1);
      } else if (auto* m = dynamic_cast<PopupMenu*>(c)) {
        if (m->ListCount() > 0) m->SetListIndex(pick(m->ListCount()));
      }
    }
  }

  // Where Tab goes on each page of the window, the page shown last as it was.
  static std::string TabStopsOnEveryPage(DataWindow& w) {
    const int shown = w.DataSetPanel->Value();
    std::string out;
    for (int page = 0; page < w.DataSetPanel->TabCount(); ++page) {
      w.DataSetPanel->SetValue(page);
      out += "page " + std::to_string(page) + "\n" + TabStops(w);
    }
    w.DataSetPanel->SetValue(shown);
    return out;
  }

  struct After {
    std::string window, model, messages, tabStops;
    // The same after further use of the window opened: what its pages keep of the use before shows here.
    std::string windowUsed, modelUsed, messagesUsed;
    // What each control held at those two moments, and the controls that held otherwise than `against`'s.
    ControlStates states, statesUsed;
    std::string stateDifferences, stateDifferencesUsed;
  };

  // Open Data of `file` as the user meets it, the data window as the use left it; or closed first. The controls'
  // states are compared with `against`'s, when given, at the same moments.
  After OpenData(unsigned seed, int steps, const std::string& file, bool closeFirst, const After* against = nullptr) {
    Start();
    DataWindow& used = Use(seed, steps);
    DMdl::ClearUnsaved();
    if (closeFirst) {
      EXPECT_TRUE(used.Close());
    }
    const std::size_t before = Harness::Messages().size();
    Harness::ChoosePath(folder.File(file));
    DataWindow::FileOpen();
    DataWindow* w = DataWindow::Existing();
    if (!w) return {};
    After after;
    after.window = Snapshot(*w);
    after.model = ModelSnapshot();
    after.messages = MessagesFrom(before);
    after.tabStops = TabStopsOnEveryPage(*w);
    after.states = StatesOf(*w);
    if (against) after.stateDifferences = StateDifferences(against->states, *w);
    // A set committed, the graph set, rows chosen for editing, and then a random walk.
    w->DataSetPanel->SetValue(2);
    w->Parameters.ParameterList1->SetListIndex(0);
    w->Parameters.PkPrmSetEndBtn->Push();
    w->DataSetPanel->SetValue(3);
    w->GraphSettings.Yaxis->SetText("20");
    w->GraphSettings.GrpSetEndBtn->Push();
    w->Schedule.ScheduleListBox->SetListIndex(0);
    w->Measured.MeasuredDataList->SetListIndex(0);
    std::mt19937 random(seed * 7919 + 1);
    Walk(*w, random, 60);
    after.messagesUsed = MessagesFrom(before);
    after.windowUsed = Snapshot(*w);
    after.modelUsed = ModelSnapshot();
    after.statesUsed = StatesOf(*w);
    if (against) after.stateDifferencesUsed = StateDifferences(against->statesUsed, *w);
    return after;
  }

  TempFolder folder;
};

TEST_F(DataWindowReuseTest, OpenDataLeavesTheOpenWindowAsAFreshOne) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    for (const char* file : {"example.dxs", "other.dxs"}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " file " + file);
      const int steps = int(seed % 4) * 40;
      const After reused = OpenData(seed, steps, file, false);
      const After fresh = OpenData(seed, steps, file, true, &reused);
      ASSERT_FALSE(fresh.window.empty());
      EXPECT_EQ(Differences(reused.window, fresh.window), "");
      EXPECT_EQ(fresh.stateDifferences, "");
      EXPECT_EQ(Differences(reused.model, fresh.model), "");
      EXPECT_EQ(reused.messages, fresh.messages);
      EXPECT_EQ(Differences(reused.tabStops, fresh.tabStops), "");
      EXPECT_EQ(Differences(reused.windowUsed, fresh.windowUsed), "");
      EXPECT_EQ(fresh.stateDifferencesUsed, "");
      EXPECT_EQ(Differences(reused.modelUsed, fresh.modelUsed), "");
      EXPECT_EQ(reused.messagesUsed, fresh.messagesUsed);
    }
  }
}

// The previous user chose date entry; the file opened next is of interval entry. Tab from the dose stops on the
// chosen interval button, as in a new window, and Space there leaves the window in interval entry.
TEST_F(DataWindowReuseTest, TabAfterOpenDataEntersTheIntervalGroupAtItsChosenButton) {
  Start();
  Harness::ChoosePath(folder.File("example.dxs"));
  DataWindow::FileOpen();
  DataWindow& used = *DataWindow::Existing();
  used.DataSetPanel->SetValue(0);
  ASSERT_TRUE(Harness::ClickFocusing(*used.Schedule.DateIpt));
  ASSERT_TRUE(used.Schedule.DateIpt->Value());
  DMdl::ClearUnsaved();

  Harness::ChoosePath(folder.File("other.dxs"));
  DataWindow::FileOpen();
  DataWindow& w = *DataWindow::Existing();
  ASSERT_EQ(&w, &used) << "the window is renewed in place";
  ASSERT_TRUE(w.Schedule.TauIpt->Value());
  // Tab from the dose on until the focus enters the group (push buttons may take Tab on the way).
  w.Schedule.Dose->SetFocus();
  for (std::size_t presses = 0; presses < w.Controls().size(); ++presses) {
    Harness::PressKey(w, "Tab");
    if (w.Schedule.TauIpt->HasFocus() || w.Schedule.DateIpt->HasFocus()) break;
  }
  EXPECT_TRUE(w.Schedule.TauIpt->HasFocus());
  Harness::PressKey(w, "Space");
  EXPECT_TRUE(w.Schedule.TauIpt->Value());
  EXPECT_FALSE(w.Schedule.DateIpt->Value());
}
}  // namespace
