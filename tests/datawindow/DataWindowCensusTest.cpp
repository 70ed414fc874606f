// The whole data window as designed: each control named once (a control array's members share its name) and lying
// on a page of the panel, each found by its name from outside the program, and the events bound on the controls
// that act on a press or a choice. Nothing here counts the controls, so a control added or taken away in the design
// needs no change here.
#include <gtest/gtest.h>

#include <QWidget>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "datawindow/DataWindowDesign.h"

using namespace datawindow_design;
using DataWindowCensusTest = DataWindowDesignTest;

namespace {
// The page of DataSetPanel (from 1) that holds the control, through its boxes and inner panels; 0 for the panel.
int PageOf(const Control& c, const Control* panel) {
  const Control* at = &c;
  while (at->Container() && at->Container() != panel) at = at->Container();
  return at->Container() ? at->Page() : 0;
}
}  // namespace

// Only the file-name labels share a name, one on each of the four pages. Every other control lies on one of those
// pages, but the panel itself and the two controls kept on the fifth page, which never shows.
TEST_F(DataWindowCensusTest, EachControlIsNamedOnceOnAPageOfThePanel) {
  std::map<std::string, int> controlsNamed;
  std::map<int, std::set<std::string>> namesOnPage;
  for (const auto& c : w->Controls()) {
    SCOPED_TRACE(c->FullName());
    EXPECT_NE(KindOf(*c), "other") << "a kind of control the design does not use";
    ++controlsNamed[c->Name()];
    namesOnPage[PageOf(*c, w->DataSetPanel)].insert(c->Name());
  }
  for (const auto& [name, count] : controlsNamed) {
    if (name != "SchFName") {
      EXPECT_EQ(count, 1) << name;
    }
  }
  ASSERT_EQ(w->ControlArray("SchFName").size(), 4u);
  EXPECT_EQ(controlsNamed["SchFName"], 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(PageOf(*w->SchFName[i], w->DataSetPanel), i + 1);

  EXPECT_EQ(namesOnPage[0], (std::set<std::string>{"DataSetPanel"}));
  EXPECT_EQ(namesOnPage[5], (std::set<std::string>{"TEICOCalcEq", "Separator11"}));
  for (int page = 1; page <= 4; ++page) EXPECT_GT(namesOnPage[page].size(), 1u) << "page " << page;
  for (const auto& [page, names] : namesOnPage) EXPECT_TRUE(page >= 0 && page <= 5) << "page " << page;
}

// A tool driving the program from outside finds each control by its name in the window's widgets, once, and by
// the same name the window answers with that control.
TEST_F(DataWindowCensusTest, EveryControlIsFoundByItsNameFromOutside) {
  QWidget* frame = w->Content()->window();
  for (const auto& c : w->Controls()) {
    SCOPED_TRACE(c->FullName());
    const QString name = QString::fromStdString(c->FullName());
    const auto found = frame->findChildren<QWidget*>(name);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.front(), c->Widget());
    EXPECT_EQ(c->Widget()->accessibleDescription(), name);
    EXPECT_EQ(w->Control(c->Name(), c->Index()), c.get());
  }
}

// Whatever the user presses, ticks, chooses in a list or a tab, clicks on a colour swatch or steps with the arrows
// answers: its event is bound. Radio buttons, popups and fields are bound where a page reacts to them at once; those
// whose value is read later, at a button, are left unbound, so they are not checked here.
TEST_F(DataWindowCensusTest, EveryButtonListTabSwatchAndArrowIsBound) {
  const std::map<std::string, std::set<std::string>> needed = {
      {"PushButton", {"Action"}}, {"BevelButton", {"Action"}}, {"CheckBox", {"Action"}},
      {"Listbox", {"Change"}},    {"TabPanel", {"Change"}},    {"Rectangle", {"MouseDown"}},
      {"UpDownArrows", {"Up", "Down"}}};
  std::set<std::string> kindsSeen;
  for (const auto& c : w->Controls()) {
    const auto found = needed.find(KindOf(*c));
    if (found == needed.end()) continue;
    kindsSeen.insert(found->first);
    const std::vector<std::string> events = BoundEvents(*c);
    const std::set<std::string> bound(events.begin(), events.end());
    for (const std::string& event : found->second) EXPECT_TRUE(bound.count(event)) << c->FullName() << "." << event;
  }
  EXPECT_EQ(kindsSeen.size(), needed.size()) << "every kind checked is in the design";
}
