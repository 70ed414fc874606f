// The data window's design as built, without any Open event, so that these checks hold whatever the Open steps
// later do: the controls of the frame and of pages 1, 2 and 4 (and the unshown fifth page), their places in the
// tab panel, their event bindings, the design states other code relies on, and the keyboard order.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "datawindow/DataWindow.h"
#include "datawindow/DataWindowDesign.h"
#include "support/DovixTest.h"

namespace {

// The data window as designed, asked by the page of DataSetPanel that holds each control.
class DataWindowLayoutTest : public DataWindowDesignTest {
 protected:
  // The page of DataSetPanel (from 1) that holds the control, through its group boxes and inner panels; 0 for the
  // tab panel itself.
  int PageOf(const Control& c) const {
    const Control* at = &c;
    while (at->Container() && at->Container() != w->DataSetPanel) at = at->Container();
    return at->Container() ? at->Page() : 0;
  }
};

using datawindow_design::KindOf;

// "<control>_<event>" for every event of the control that has a handler.
std::vector<std::string> BoundEvents(const Control& c) {
  std::vector<std::string> bound = datawindow_design::BoundEvents(c);
  for (std::string& event : bound) event = c.Name() + "_" + event;
  return bound;
}

}  // namespace

TEST_F(DataWindowLayoutTest, EachPageHoldsItsControlsByKind) {
  std::map<int, std::map<std::string, int>> kinds;
  for (const auto& c : w->Controls()) ++kinds[PageOf(*c)][KindOf(*c)];
  using Counts = std::map<std::string, int>;
  EXPECT_EQ(kinds[0], (Counts{{"TabPanel", 1}}));
  EXPECT_EQ(kinds[1], (Counts{{"StaticText", 18}, {"SchFName", 1}, {"EditField", 4}, {"PushButton", 5},
                              {"RadioButton", 2}, {"PopupMenu", 6}, {"Listbox", 1}, {"GroupBox", 2}, {"Separator", 1}}));
  EXPECT_EQ(kinds[2], (Counts{{"StaticText", 5}, {"SchFName", 1}, {"EditField", 3}, {"PushButton", 5},
                              {"PopupMenu", 1}, {"Listbox", 1}, {"GroupBox", 1}, {"Separator", 1}}));
  EXPECT_EQ(kinds[4], (Counts{{"StaticText", 26}, {"SchFName", 1}, {"EditField", 8}, {"PushButton", 1},
                              {"BevelButton", 1}, {"CheckBox", 3}, {"RadioButton", 2}, {"PopupMenu", 5},
                              {"GroupBox", 4}, {"Separator", 1}, {"Rectangle", 3}, {"UpDownArrows", 1}}));
  EXPECT_EQ(kinds[5], (Counts{{"StaticText", 1}, {"Separator", 1}}));
  EXPECT_EQ(kinds[3]["SchFName"], 1);
  EXPECT_EQ(kinds[3]["other"], 0);
}

// Every control answers to its own name from outside the window (and a program driving it finds it by its Qt
// object name); no two share a name and index, and each lies within its container.
TEST_F(DataWindowLayoutTest, EveryControlIsFoundByItsNameAndLiesInItsContainer) {
  std::set<std::string> names;
  for (const auto& c : w->Controls()) {
    SCOPED_TRACE(c->FullName());
    EXPECT_TRUE(names.insert(c->FullName()).second);
    EXPECT_EQ(w->Control(c->Name(), c->Index()), c.get());
    EXPECT_EQ(c->Widget()->objectName().toStdString(), c->FullName());
    if (const Control* box = c->Container()) {
      EXPECT_GE(c->Left(), box->Left());
      EXPECT_GE(c->Top(), box->Top());
      EXPECT_LE(c->Left() + c->Width(), box->Left() + box->Width());
      EXPECT_LE(c->Top() + c->Height(), box->Top() + box->Height());
    }
  }
  ASSERT_EQ(w->ControlArray("SchFName").size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(w->Control("SchFName", i), w->SchFName[i]);
    EXPECT_EQ(PageOf(*w->SchFName[i]), i + 1);
  }
  EXPECT_EQ(w->ControlOf<EditField>("DosageFrom"), w->GraphSettings.DosageFrom);
  EXPECT_EQ(w->ControlOf<PopupMenu>("YaxisLogMin"), w->GraphSettings.YaxisLogMin);
  EXPECT_EQ(w->ControlOf<StaticText>("TEICOCalcEq"), w->TEICOCalcEq);
}

// Only the chosen tab's controls show, and those of the fifth page never do.
TEST_F(DataWindowLayoutTest, AControlShowsOnlyWithItsOwnPage) {
  ASSERT_EQ(w->DataSetPanel->TabCount(), 4);
  EXPECT_EQ(w->DataSetPanel->Value(), 0);
  for (int tab = 0; tab < 4; ++tab) {
    w->DataSetPanel->SetValue(tab);
    for (const auto& c : w->Controls()) {
      if (c.get() == w->DataSetPanel) continue;
      SCOPED_TRACE(c->FullName() + " on tab " + std::to_string(tab));
      // Page 3 holds panels of its own: there a control shows with the pages those panels show.
      const bool shown = PageOf(*c) == tab + 1 && (tab != 2 || datawindow_design::ShowsWithCurrentPages(*c));
      EXPECT_EQ(c->Widget()->isVisibleTo(w->Content()), shown);
    }
  }
}

// The bindings of the frame and of pages 1, 2 and 4: each named after its control and event, none missing and
// none extra (the handler of each is checked when it compiles).
TEST_F(DataWindowLayoutTest, TheFrameAndPages124BindTheirEventsToTheirHandlers) {
  std::vector<std::string> bound;
  for (const auto& c : w->Controls())
    if (PageOf(*c) != 3)
      for (const std::string& b : BoundEvents(*c)) bound.push_back(b);
  std::vector<std::string> expected = {
      "DataSetPanel_Change",
      // page 1
      "ScheduleListBox_SortColumn", "ScheduleListBox_Open", "ScheduleListBox_Change", "RootMenu_Change",
      "SchedAppndBtn_Action", "ColtButton_Action", "InsButton_Action", "DelButton_Action", "EditCancelButton_Action",
      "TauIpt_Action", "DateIpt_Action", "MonthPM_Open", "MonthPM_Change", "YearPM_Open", "YearPM_Change",
      "DayPM_Open", "TimePM_Open", "MinPM_Open",
      // page 2
      "MeasuredDataList_Open", "MeasuredDataList_CompareRows", "MeasuredDataList_Change",
      "MeasuredDataList_RowsReordered", "MsrAppndBtn_Action",
      "MPColtButton_Action", "MPInsButton_Action", "MPDelButton_Action", "MPEditCnclButton_Action",
      // page 4
      "GrpSetEndBtn_Action", "OverWriteMode_Action", "sqareButton_Action", "logButton_Action", "MsrDataPlot_Action",
      "PlotColor_MouseDown", "SetColor_MouseDown", "LineColor_MouseDown", "RangeSet_Action", "OrderSlctMenu_Change",
      "CalcTimeMenu_Change", "DosageTo_SelChange", "DosageFrom_SelChange", "DosageFrom_KeyDown",
      "PointToPoint_Action", "plotphaiArrows_Up", "plotphaiArrows_Down"};
  EXPECT_EQ(expected.size(), 45u);
  std::sort(bound.begin(), bound.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(bound, expected);
}

// What the handlers and the other windows take for granted before anything has run.
TEST_F(DataWindowLayoutTest, DesignStatesOthersRelyOn) {
  // Popups: items and the design's choice.
  struct PopupCase {
    PopupMenu* popup;
    int items;
    int index;
    std::string text;
  };
  for (const PopupCase& p : std::vector<PopupCase>{{w->Schedule.RootMenu, 3, 1, "急速静注"},
                                                   {w->Schedule.YearPM, 1, 0, "西暦"},
                                                   {w->Schedule.MonthPM, 1, 0, "月"},
                                                   {w->Schedule.DayPM, 1, 0, "日"},
                                                   {w->Schedule.TimePM, 1, 0, "時"},
                                                   {w->Schedule.MinPM, 1, 0, "分"},
                                                   {w->Measured.DoseNumPopMenu, 1, 0, "1回目"},
                                                   {w->GraphSettings.OrderSlctMenu, 3, 0, "μg/mL"},
                                                   {w->GraphSettings.CalcTimeMenu, 10, 0, "0.1"},
                                                   {w->GraphSettings.XaxisStep, 5, 4, "12 hr"},
                                                   {w->GraphSettings.YaxMajorCnt, 9, 3, "5"},
                                                   {w->GraphSettings.YaxisLogMin, 3, 2, "0.01"}}) {
    SCOPED_TRACE(p.popup->Name());
    EXPECT_EQ(p.popup->ListCount(), p.items);
    EXPECT_EQ(p.popup->ListIndex(), p.index);
    EXPECT_EQ(p.popup->Text(), p.text);
  }
  EXPECT_EQ(w->GraphSettings.CalcTimeMenu->List(9), "24.0");

  // Lists: columns, headings, and the schedule list's one design row of blanks.
  EXPECT_EQ(w->Schedule.ScheduleListBox->ColumnCount(), 7);
  EXPECT_FALSE(w->Schedule.ScheduleListBox->HasHeading());
  EXPECT_EQ(w->Schedule.ScheduleListBox->ColumnWidths(), "5%,25%,16%,13%,13%,15%,13%");
  EXPECT_EQ(w->Schedule.ScheduleListBox->ListCount(), 1);
  EXPECT_EQ(w->Measured.MeasuredDataList->ColumnCount(), 6);
  ASSERT_TRUE(w->Measured.MeasuredDataList->HasHeading());
  EXPECT_EQ(w->Measured.MeasuredDataList->ListCount(), 0);
  const std::vector<std::string> headings = {"No.", "投与回", "時間後", "実測値", "推定値", "差"};
  for (int col = 0; col < 6; ++col) EXPECT_EQ(w->Measured.MeasuredDataList->Heading(col), headings[col]);

  // Radios, check boxes, the overlay toggle, read-only and disabled controls.
  EXPECT_TRUE(w->Schedule.TauIpt->Value());
  EXPECT_FALSE(w->Schedule.DateIpt->Value());
  EXPECT_TRUE(w->GraphSettings.sqareButton->Value());
  EXPECT_FALSE(w->GraphSettings.logButton->Value());
  EXPECT_TRUE(w->GraphSettings.MsrDataPlot->Value());
  EXPECT_FALSE(w->GraphSettings.RangeSet->Value());
  EXPECT_FALSE(w->GraphSettings.PointToPoint->Value());
  EXPECT_FALSE(w->GraphSettings.OverWriteMode->Enabled());
  EXPECT_EQ(w->GraphSettings.OverWriteMode->ButtonType(), BevelButton::Type::Toggle);
  EXPECT_FALSE(w->GraphSettings.OverWriteMode->Value());
  EXPECT_EQ(w->GraphSettings.OverWriteMode->Caption(), "OFF");
  EXPECT_TRUE(w->Measured.SumOfSqr->ReadOnly());
  for (const auto& c : w->Controls()) {
    if (auto* field = dynamic_cast<EditField*>(c.get()); field && PageOf(*c) != 3) {
      EXPECT_EQ(field->Alignment(), Align::Center) << field->Name();
    }
  }
  EXPECT_EQ(w->GraphSettings.YaxisEditField->Text(), "Cp");
  EXPECT_EQ(w->GraphSettings.XaxisEditField->Text(), "Time(day)");
  EXPECT_EQ(w->Schedule.helptext->Text(), "追加モード");
  EXPECT_EQ(w->Measured.MPhelptext->Text(), "追加モード");

  // One default button per page, so Return commits the page's own entry.
  std::map<int, std::vector<std::string>> defaults;
  for (const auto& c : w->Controls())
    if (auto* b = dynamic_cast<PushButton*>(c.get()); b && b->Default()) defaults[PageOf(*c)].push_back(b->Name());
  EXPECT_EQ(defaults[1], std::vector<std::string>{"SchedAppndBtn"});
  EXPECT_EQ(defaults[2], std::vector<std::string>{"MsrAppndBtn"});
  EXPECT_EQ(defaults[4], std::vector<std::string>{"GrpSetEndBtn"});

  // The swatches show the design colours until the window's Open sets its own.
  EXPECT_EQ(w->GraphSettings.PlotColor->FillColor(), RGB(255, 0, 0));
  EXPECT_EQ(w->GraphSettings.SetColor->FillColor(), RGB(255, 255, 153));
  EXPECT_EQ(w->GraphSettings.LineColor->FillColor(), RGB(0, 153, 153));

  // The preferences dialog and the graph read these by their places in the x-axis group.
  EXPECT_EQ(w->GraphSettings.DosageFrom->Container(), w->GraphSettings.GroupBox9);
  EXPECT_EQ(w->GraphSettings.Xaxis->Container(), w->GraphSettings.GroupBox9);
  EXPECT_EQ(w->GraphSettings.YaxisLogMin->Container(), w->GraphSettings.YaxisSetting);
  EXPECT_EQ(w->SchFName[0]->Width(), 317);
  EXPECT_EQ(w->SchFName[3]->Width(), 290);
  EXPECT_EQ(w->SchFName[2]->Text(), "スケジュールファイル");
}

// The label under the schedule list lies inside its rectangle and below it: the list covers it.
TEST_F(DataWindowLayoutTest, TheDoseRateLabelLiesUnderTheScheduleList) {
  const auto& controls = w->Controls();
  auto at = [&](const Control* c) {
    return std::find_if(controls.begin(), controls.end(), [&](const auto& p) { return p.get() == c; });
  };
  EXPECT_LT(at(w->Schedule.DoseRateText), at(w->Schedule.ScheduleListBox));
  const QWidget* label = w->Schedule.DoseRateText->Widget();
  const QWidget* list = w->Schedule.ScheduleListBox->Widget();
  EXPECT_TRUE(list->geometry().contains(label->geometry()));
}

// Bevel buttons and arrows are clicked, never tabbed to.
TEST_F(DataWindowLayoutTest, BevelButtonsAndArrowsTakeNoFocus) {
  EXPECT_FALSE(w->GraphSettings.OverWriteMode->AcceptFocus());
  EXPECT_FALSE(w->GraphSettings.plotphaiArrows->AcceptFocus());
  EXPECT_EQ(w->GraphSettings.OverWriteMode->Widget()->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(w->GraphSettings.plotphaiArrows->Widget()->focusPolicy(), Qt::NoFocus);
}

// Tab moves through the entry row and the buttons in the order the user reads them.
TEST_F(DataWindowLayoutTest, KeyboardOrderOfTheScheduleAndMeasuredPages) {
  auto order = [&](int page) {
    std::vector<std::string> names;
    QWidget* start = w->Content();
    for (QWidget* at = start->nextInFocusChain(); at && at != start; at = at->nextInFocusChain()) {
      Control* c = Control::Of(at);
      if (!c || c->Widget() != at || !(at->focusPolicy() & Qt::TabFocus) || PageOf(*c) != page) continue;
      names.push_back(c->FullName());
    }
    return names;
  };
  EXPECT_EQ(order(1), (std::vector<std::string>{"ScheduleListBox", "RootMenu", "DoseInt", "Dose", "DoseRate", "InfTime",
                                                "SchedAppndBtn", "ColtButton", "InsButton", "DelButton",
                                                "EditCancelButton", "TauIpt", "DateIpt", "MonthPM", "YearPM", "DayPM",
                                                "TimePM", "MinPM"}));
  EXPECT_EQ(order(2), (std::vector<std::string>{"MeasuredDataList", "DoseNumPopMenu", "time", "conc", "MsrAppndBtn",
                                                "MPColtButton", "MPInsButton", "MPDelButton", "MPEditCnclButton",
                                                "SumOfSqr"}));
}

// A dose number beyond the schedule, a year after the last listed one: such an index changes nothing and never
// reads past the items.
TEST_F(DataWindowLayoutTest, AnIndexOutsideTheItemsChangesNothing) {
  for (PopupMenu* popup :
       {w->Schedule.YearPM, w->Measured.DoseNumPopMenu, w->Schedule.RootMenu, w->GraphSettings.YaxisLogMin}) {
    SCOPED_TRACE(popup->Name());
    const int before = popup->ListIndex();
    for (int index : {popup->ListCount(), 61, 300, -2}) {
      popup->SetListIndex(index);
      EXPECT_EQ(popup->ListIndex(), before);
    }
    EXPECT_EQ(popup->List(300), "");
  }
  for (Listbox* list : {w->Schedule.ScheduleListBox, w->Measured.MeasuredDataList}) {
    SCOPED_TRACE(list->Name());
    list->SetListIndex(256);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(list->Cell(256, 1), "");
  }
}
