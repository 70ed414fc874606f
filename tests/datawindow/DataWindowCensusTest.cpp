// The whole data window as designed: how many controls of each kind it creates on each page, under how many names,
// each found by its name from outside the program, and its event bindings by kind.
#include <gtest/gtest.h>

#include <QWidget>
#include <map>
#include <set>
#include <string>

#include "datawindow/DataWindowDesign.h"

using namespace datawindow_design;
using DataWindowCensusTest = DataWindowDesignTest;

namespace {
using Counts = std::map<std::string, int>;

// The page of DataSetPanel (from 1) that holds the control, through its boxes and inner panels; 0 for the panel.
int PageOf(const Control& c, const Control* panel) {
  const Control* at = &c;
  while (at->Container() && at->Container() != panel) at = at->Container();
  return at->Container() ? at->Page() : 0;
}
}  // namespace

TEST_F(DataWindowCensusTest, The326ControlsUnder323NamesByPageAndKind) {
  std::set<std::string> names;
  std::map<int, int> perPage;
  Counts perKind;
  for (const auto& c : w->Controls()) {
    names.insert(c->Name());
    ++perPage[PageOf(*c, w->DataSetPanel)];
    ++perKind[KindOf(*c)];
  }
  EXPECT_EQ(w->Controls().size(), 326u);
  EXPECT_EQ(names.size(), 323u);  // the four file-name labels share one name
  EXPECT_EQ(perPage, (std::map<int, int>{{0, 1}, {1, 40}, {2, 18}, {3, 209}, {4, 56}, {5, 2}}));
  EXPECT_EQ(perKind, (Counts{{"StaticText", 148}, {"SchFName", 4}, {"EditField", 64}, {"PushButton", 32},
                             {"BevelButton", 5}, {"CheckBox", 7}, {"RadioButton", 15}, {"PopupMenu", 15},
                             {"Listbox", 4}, {"TabPanel", 2}, {"PagePanel", 1}, {"GroupBox", 12}, {"Separator", 13},
                             {"Rectangle", 3}, {"UpDownArrows", 1}}));
  ASSERT_EQ(w->ControlArray("SchFName").size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(PageOf(*w->SchFName[i], w->DataSetPanel), i + 1);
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

TEST_F(DataWindowCensusTest, The136BindingsByKind) {
  Counts perEvent;
  int total = 0;
  int controls = 0;
  for (const auto& c : w->Controls()) {
    const auto bound = BoundEvents(*c);
    for (const std::string& event : bound) ++perEvent[event];
    total += static_cast<int>(bound.size());
    controls += bound.empty() ? 0 : 1;
  }
  EXPECT_EQ(total, 136);
  EXPECT_EQ(controls, 95);
  EXPECT_EQ(perEvent, (Counts{{"Action", 55}, {"SelChange", 20}, {"Change", 13}, {"TextChange", 12}, {"KeyDown", 11},
                              {"LostFocus", 10}, {"Open", 7}, {"MouseDown", 3}, {"Up", 1}, {"Down", 1},
                              {"SortColumn", 1}, {"CompareRows", 1}, {"RowsReordered", 1}}));
}
