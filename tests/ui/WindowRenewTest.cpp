#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextDocument>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/ControlStates.h"
#include "support/DovixTest.h"
#include "support/Input.h"
#include "support/LineDifferences.h"
#include "support/TabStops.h"
#include "support/WidgetState.h"
#include "ui/controls/DesignRows.h"
#include "ui/drawing/Picture.h"
#include "ui/window/WindowClass.h"

namespace {
std::vector<std::string> events;
void Note(const std::string& what) { events.push_back(what); }

// One line for the window, the tab order, and for each control what its widget shows that neither the control's
// state (StatesOf, compared apart) nor Qt's properties tell: a multi-line field's undo history, a shown list's
// laid-out column widths, the page a tab panel's bar shows; then everything Qt tells of the widgets (WidgetState).
// While the window is renewed its widgets' enabled states and the focus are held back until the end
// (Window::Holding): `held` leaves them out.
std::string Describe(const Window& w, bool held = false) {
  std::ostringstream out;
  out << "window " << w.Title() << " " << w.Width() << "x" << w.Height() << (w.Visible() ? " shown" : " hidden")
      << "\n";
  out << "tab order";
  const QWidget* frame = w.Content()->window();
  for (const QWidget* each = frame->nextInFocusChain(); each && each != frame; each = each->nextInFocusChain())
    for (const auto& control : w.Controls())
      if (control->Widget() == each) out << " " << control->FullName();
  out << "\n";
  for (const auto& owned : w.Controls()) {
    const QWidget* widget = owned->Widget();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(widget))
      out << owned->FullName() << ": undo " << box->document()->isUndoAvailable()
          << box->document()->isRedoAvailable() << "\n";
    if (auto* bar = widget ? widget->findChild<QTabBar*>() : nullptr)
      out << owned->FullName() << ": bar " << bar->currentIndex() << "\n";
  }
  return out.str() + ShownColumnWidths(w) + WidgetState(w, held);
}

ControlStates freshStates;  // the controls of a newly built window, as Fresh found them

std::string Differences(const std::string& renewed, const std::string& fresh) {
  return LineDifferences(renewed, fresh, "renewed", "fresh");
}

// A window with a control of every class, each with design values of its own, on the window, in a group box and
// on the pages of a tab and a page panel. Every event it has is noted.
class Every : public WindowClass<Every> {
 public:
  StaticText* Label = nullptr;
  EditField* Line = nullptr;
  EditField* Memo = nullptr;
  PushButton* OK = nullptr;
  BevelButton* Toggle = nullptr;
  CheckBox* Check = nullptr;
  GroupBox* Box = nullptr;
  RadioButton* First = nullptr;
  RadioButton* Second = nullptr;
  PopupMenu* Unit = nullptr;
  Listbox* Rows = nullptr;
  TabPanel* Tabs = nullptr;
  StaticText* OnTab = nullptr;
  PagePanel* Pages = nullptr;
  Separator* Rule = nullptr;
  UpDownArrows* Arrows = nullptr;
  Rectangle* Swatch = nullptr;
  Canvas* Board = nullptr;
  Slider* Speed = nullptr;
  DisclosureTriangle* More = nullptr;
  Timer* Tick = nullptr;

  // One picture for every window of the class: a canvas holds its backdrop as the picture it was given, so a new
  // window compares alike only when given the same one.
  std::shared_ptr<Picture> Backdrop = [] {
    static const std::shared_ptr<Picture> picture = NewPicture(24, 12, 32);
    return picture;
  }();
  bool refuseClose = false;
  std::string atBeginAgain;        // the controls as BeginAgain found them
  std::string statesAtBeginAgain;  // and those whose state differed then from a new window's

  void OK_Action() { Note("OK.Action"); }
  void Toggle_Action() { Note("Toggle.Action"); }
  void Check_Action() { Note("Check.Action"); }
  void Unit_Change() { Note("Unit.Change"); }
  void Rows_Change() { Note("Rows.Change"); }
  void Rows_RowsReordered() { Note("Rows.RowsReordered"); }
  void Tabs_Change() { Note("Tabs.Change"); }
  void Speed_ValueChanged() { Note("Speed.ValueChanged"); }
  void More_Action() { Note("More.Action"); }
  void Tick_Action() { Note("Tick.Action"); }

 protected:
  void Layout() override {
    SetTitle("全部");
    SetWidth(640);
    SetHeight(480);
  }

  void CreateControls() override {
    DesignRows rows{*this, {.TextFont = "Times New Roman", .TextSize = 11}};
    DOVIX_ROW(rows, Label, {10, 10, 200, 20},
              {.Text = "体重", .TextAlign = Align::Right, .TextColor = RGB(0, 0, 153), .MultiLine = true,
               .Bold = true, .HelpTag = "ラベル"});
    DOVIX_ROW(rows, Line, {10, 40, 120, 20},
              {.Text = "62.5", .Alignment = Align::Right, .LimitText = 8, .HelpTag = "kg"});
    DOVIX_ROW(rows, Memo, {10, 70, 200, 60},
              {.Text = "一行目\n二行目", .MultiLine = true, .ScrollbarVertical = true, .LockRight = true,
               .LockBottom = true});
    DOVIX_ROW(rows, OK, {540, 440, 80, 24}, {.Caption = "設定", .Default = true, .LockLeft = false});
    DOVIX_BIND(OK, Action);
    DOVIX_ROW(rows, Toggle, {220, 10, 60, 24},
              {.Caption = "B", .Bevel = BevelButton::BevelStyle::Rounded,
               .CaptionAlign = BevelButton::CaptionAlignment::FlushLeft,
               .CaptionPlacement = BevelButton::CaptionPosition::BelowGraphic, .ButtonType = BevelButton::Type::Toggle,
               .Value = true, .AcceptFocus = false});
    DOVIX_BIND(Toggle, Action);
    DOVIX_ROW(rows, Check, {220, 40, 100, 20}, {.Caption = "表示", .Value = true, .Italic = true});
    DOVIX_BIND(Check, Action);
    DOVIX_ROW(rows, Box, {330, 10, 200, 80}, {.Caption = "モデル", .Underline = true});
    const DesignRows inBox = rows.In(Box, 1, {.TextSize = 10});
    DOVIX_ROW(inBox, First, {340, 30, 180, 20}, {.Caption = "1-コンパートメント", .Value = true});
    DOVIX_ROW(inBox, Second, {340, 55, 180, 20}, {.Caption = "2-コンパートメント"});
    First->Action = [] { Note("First.Action"); };
    Second->Action = [] { Note("Second.Action"); };
    DOVIX_ROW(rows, Unit, {220, 70, 100, 22}, {.InitialValue = "mg/L\rμg/mL\rμmol/L", .ListIndex = 1});
    DOVIX_BIND(Unit, Change);
    DOVIX_ROW(rows, Rows, {10, 140, 300, 120},
              {.ColumnCount = 3, .ColumnWidths = "40%,30%", .HasHeading = true,
               .ColumnAlignments = std::vector<Align>{Align::Left, Align::Right, Align::Center},
               .GridLines = Listbox::GridLines::ThinSolid,
               .InitialValue = "名前\t値\t単位\rA\t2\tmg\rC\t1\tL\rB\t3\tmL"});
    DOVIX_BIND(Rows, Change);
    DOVIX_BIND(Rows, RowsReordered);
    Rows->SortColumn = [](int column) {
      Note("Rows.SortColumn " + std::to_string(column));
      return false;
    };
    DOVIX_ROW(rows, Tabs, {330, 100, 290, 160}, {.Tabs = "投与\r採血\r設定", .Value = 1});
    DOVIX_BIND(Tabs, Change);
    DOVIX_ROW(rows.In(Tabs, 2), OnTab, {340, 140, 200, 20}, {.Text = "採血の頁"});
    DOVIX_ROW(rows, Pages, {10, 270, 300, 100}, {.PanelCount = 3, .Value = 2});
    DOVIX_ROW(rows.In(Pages, 1), Rule, {20, 280, 280, 4});
    DOVIX_ROW(rows.In(Pages, 3), Arrows, {20, 290, 16, 24}, {.AcceptFocus = true});
    Arrows->Up = [] { Note("Arrows.Up"); };
    Arrows->Down = [] { Note("Arrows.Down"); };
    DOVIX_ROW(rows, Swatch, {330, 270, 40, 20},
              {.FillColor = RGB(0, 153, 153), .BorderWidth = 2, .TopLeftColor = RGB(215, 215, 215),
               .BottomRightColor = RGB(64, 64, 64)});
    Swatch->MouseDown = [](int, int) {
      Note("Swatch.MouseDown");
      return false;
    };
    DOVIX_ROW(rows, Board, {380, 270, 120, 80}, {.Backdrop = Backdrop, .AcceptFocus = true});
    Board->MouseDown = [](int, int) {
      Note("Board.MouseDown");
      return true;
    };
    Board->MouseUp = [](int, int) { Note("Board.MouseUp"); };
    DOVIX_ROW(rows, Speed, {330, 360, 200, 20},
              {.Minimum = 10, .Maximum = 50, .Value = 30, .LineStep = 2, .PageStep = 5, .LiveScroll = false});
    DOVIX_BIND(Speed, ValueChanged);
    DOVIX_ROW(rows, More, {540, 360, 24, 18}, {.Value = true});
    DOVIX_BIND(More, Action);
    // Long enough never to run out during a test.
    DOVIX_ROW(rows, Tick, {}, {.Mode = Timer::RunMode::Multiple, .Period = 600000});
    DOVIX_BIND(Tick, Action);

    Line->TextChange = [] { Note("Line.TextChange"); };
    Line->SelChange = [] { Note("Line.SelChange"); };
    Line->GotFocus = [] { Note("Line.GotFocus"); };
    Line->LostFocus = [] { Note("Line.LostFocus"); };
    Memo->TextChange = [] { Note("Memo.TextChange"); };
    Memo->SelChange = [] { Note("Memo.SelChange"); };
    Memo->GotFocus = [] { Note("Memo.GotFocus"); };
    Memo->LostFocus = [] { Note("Memo.LostFocus"); };
    for (const auto& control : Controls()) control->Open = [name = control->FullName()] { Note(name + ".Open"); };
  }

  void BeginAgain() override {
    Note("BeginAgain");
    atBeginAgain = Describe(*this, true);
    statesAtBeginAgain = StateDifferences(freshStates, *this);
  }
  void Event_Open() override { Note("Open"); }
  void Event_Close() override { Note("Close"); }
  bool Event_CancelClose(bool) override {
    Note("CancelClose");
    return refuseClose;
  }
};

// The members the rows fill, in design order.
std::vector<const Control*> Members(const Every& w) {
  return {w.Label, w.Line,  w.Memo,  w.OK,   w.Toggle, w.Check,  w.Box,   w.First, w.Second, w.Unit, w.Rows,
          w.Tabs,  w.OnTab, w.Pages, w.Rule, w.Arrows, w.Swatch, w.Board, w.Speed, w.More,   w.Tick};
}

// What a Renew raises, in order: CancelClose, Close, the class's own start again, then the Open events as a build
// runs them.
std::vector<std::string> RenewEvents() {
  return {"CancelClose", "Close",       "BeginAgain",  "Label.Open", "Line.Open",   "Memo.Open",
          "OK.Open",     "Toggle.Open", "Check.Open",  "Box.Open",   "First.Open",  "Second.Open",
          "Unit.Open",   "Rows.Open",   "Tabs.Open",   "OnTab.Open", "Pages.Open",  "Rule.Open",
          "Arrows.Open", "Swatch.Open", "Board.Open",  "Speed.Open", "More.Open",   "Tick.Open",
          "Open"};
}

// What code and the user can change, control by control.
struct Change {
  const char* what;
  std::function<void(Every&)> apply;
};

const std::vector<Change>& Changes() {
  static const std::vector<Change> changes = {
      {"every control's place, edge locks, states, font and help",
       [](Every& w) {
         for (const auto& owned : w.Controls()) {
           Control& c = *owned;
           c.SetPlace(c.Left() + 3, c.Top() + 2, c.Width() + 5, c.Height() + 1);
           c.SetLockLeft(!c.LockLeft());
           c.SetLockTop(!c.LockTop());
           c.SetLockRight(!c.LockRight());
           c.SetLockBottom(!c.LockBottom());
           c.SetEnabled(!c.Enabled());
           c.SetVisible(!c.Visible());
           c.SetTextFont("Arial");
           c.SetTextSize(c.TextSize() + 3);
           c.SetBold(!c.Bold());
           c.SetItalic(!c.Italic());
           c.SetUnderline(!c.Underline());
           c.SetHelpTag(c.HelpTag() + "?");
         }
       }},
      {"the window's title and size",
       [](Every& w) {
         w.SetTitle("別の題");
         w.SetWidth(700);
         w.SetHeight(420);
       }},
      {"the label's text and look",
       [](Every& w) {
         w.Label->SetText("身長\r体表面積");
         w.Label->SetTextAlign(Align::Center);
         w.Label->SetTextColor(RGB(200, 0, 0));
         w.Label->SetMultiLine(false);
       }},
      {"the one-line field typed into and its selection moved",
       [](Every& w) {
         Harness::Type(*w.Line, "09");
         w.Line->SetSelStart(1);
         w.Line->SetSelLength(2);
       }},
      {"the one-line field typed into and back to its text",
       [](Every& w) {
         Harness::Type(*w.Line, "0");
         Harness::PressKey(w, "Backspace");
       }},
      {"the one-line field's design values",
       [](Every& w) {
         w.Line->SetReadOnly(true);
         w.Line->SetAlignment(Align::Center);
         w.Line->SetPassword(true);
         w.Line->SetLimitText(3);
         w.Line->SetBorder(false);
         w.Line->SetScrollbarVertical(true);
       }},
      {"the one-line field made multi-line",
       [](Every& w) {
         w.Line->SetMultiLine(true);
         w.Line->SetText("1\n2");
       }},
      {"the multi-line field typed into and a selection replaced",
       [](Every& w) {
         Harness::Type(*w.Memo, "x");
         w.Memo->SetSelStart(0);
         w.Memo->SetSelLength(2);
         w.Memo->SetSelText("三");
         w.Memo->SetSelStart(1);
         w.Memo->SetSelLength(3);
       }},
      {"the multi-line field's design values and made one-line",
       [](Every& w) {
         w.Memo->SetReadOnly(true);
         w.Memo->SetAlignment(Align::Right);
         w.Memo->SetBorder(false);
         w.Memo->SetScrollbarVertical(false);
         w.Memo->SetMultiLine(false);
         w.Memo->SetPassword(true);
         w.Memo->SetLimitText(2);
       }},
      {"the push button",
       [](Every& w) {
         w.OK->SetCaption("閉じる");
         w.OK->SetDefault(false);
         w.OK->SetCancel(true);
         w.OK->Push();
       }},
      {"the bevel button",
       [](Every& w) {
         w.Toggle->SetCaption("C");
         w.Toggle->Push();
         w.Toggle->SetButtonType(BevelButton::Type::Push);
         w.Toggle->SetAcceptFocus(true);
         w.Toggle->SetBevel(BevelButton::BevelStyle::Large);
         w.Toggle->SetCaptionAlign(BevelButton::CaptionAlignment::Center);
         w.Toggle->SetCaptionPlacement(BevelButton::CaptionPosition::Normal);
       }},
      {"the check box",
       [](Every& w) {
         w.Check->SetCaption("隠す");
         w.Check->Press();
       }},
      {"the other radio button chosen and the group's caption",
       [](Every& w) {
         w.Second->Press();
         w.First->SetCaption("一");
         w.Box->SetCaption("");
       }},
      {"the other radio button clicked in the active window",
       [](Every& w) {
         Harness::ClickFocusing(*w.Second);
       }},
      {"no radio button chosen", [](Every& w) { w.First->SetValue(false); }},
      {"the pop-up menu's choice and items",
       [](Every& w) {
         w.Unit->SetListIndex(2);
         w.Unit->AddRow("mmol/L");
         w.Unit->RemoveRow(0);
         w.Unit->InsertRow(0, "g/L");
       }},
      {"the pop-up menu's items replaced",
       [](Every& w) {
         w.Unit->DeleteAllRows();
         w.Unit->AddRow("mg/L");
         w.Unit->AddRow("μg/mL");
         w.Unit->AddRow("μmol/L");
       }},
      {"the list's rows, cells and selection",
       [](Every& w) {
         w.Rows->SetListIndex(1);
         w.Rows->SetCell(0, 1, "9");
         w.Rows->AddRow("D");
         w.Rows->RemoveRow(2);
         w.Rows->InsertRow(0, "Z");
         Harness::ClickRow(*w.Rows, 2);
       }},
      {"the list sorted by its headings",
       [](Every& w) {
         Harness::ClickHeading(*w.Rows, 1);
         Harness::ClickHeading(*w.Rows, 0);
         Harness::ClickHeading(*w.Rows, 0);
       }},
      {"the list's columns, headings, alignments and grid",
       [](Every& w) {
         w.Rows->SetColumnCount(4);
         w.Rows->SetColumnWidths("10,20");
         w.Rows->SetHeading(0, "名");
         w.Rows->SetHeading(3, "備考");
         w.Rows->SetColumnAlignment(0, Align::Right);
         w.Rows->SetColumnAlignment(1, Align::Left);
         w.Rows->SetGridLines(Listbox::GridLines::ThinDotted);
         w.Rows->SetHasHeading(false);
       }},
      {"the list with fewer columns and no rows",
       [](Every& w) {
         w.Rows->SetColumnCount(1);
         w.Rows->DeleteAllRows();
         w.Rows->SetGridLines(Listbox::GridLines::None);
       }},
      {"the list's design text replaced",
       [](Every& w) { w.Rows->SetInitialValue("甲\t乙\r1\t2\r3\t4\r5\t6\r7\t8"); }},
      {"the tab panel's page and captions",
       [](Every& w) {
         w.Tabs->SetCaption(0, "一");
         w.Tabs->SetValue(2);
         Harness::ClickTab(*w.Tabs, 0);
       }},
      {"the tab panel's tabs replaced", [](Every& w) { w.Tabs->SetTabs("一\r二"); }},
      {"the page panel's page and count",
       [](Every& w) {
         w.Pages->SetValue(0);
         w.Pages->SetPanelCount(2);
       }},
      {"the arrows",
       [](Every& w) {
         w.Arrows->SetAcceptFocus(false);
         w.Arrows->PushUp();
         w.Arrows->PushDown();
       }},
      {"the rectangle's colours and border",
       [](Every& w) {
         w.Swatch->SetFillColor(RGB(255, 255, 0));
         w.Swatch->SetBorderWidth(5);
         w.Swatch->SetTopLeftColor(RGB(1, 2, 3));
         w.Swatch->SetBottomRightColor(RGB(4, 5, 6));
         Harness::Click(*w.Swatch, 5, 5);
       }},
      {"the canvas pressed, without its backdrop",
       [](Every& w) {
         w.Board->SetBackdrop(NewPicture(5, 5, 32));
         w.Board->SetBackdrop(nullptr);
         w.Board->SetAcceptFocus(false);
         w.Board->Pressed(3, 4);
       }},
      {"the slider's range below its own",
       [](Every& w) {
         w.Speed->SetMinimum(-100);
         w.Speed->SetMaximum(0);
         w.Speed->SetLineStep(7);
         w.Speed->SetPageStep(20);
         w.Speed->SetLiveScroll(true);
       }},
      {"the slider's range above its own",
       [](Every& w) {
         w.Speed->SetMaximum(200);
         w.Speed->SetMinimum(100);
         w.Speed->SetValue(150);
       }},
      {"the slider turned upright", [](Every& w) { w.Speed->SetPlace(330, 300, 20, 120); }},
      {"the triangle", [](Every& w) { w.More->Press(); }},
      {"the timer off with another period",
       [](Every& w) {
         w.Tick->SetMode(Timer::RunMode::Off);
         w.Tick->SetPeriod(50);
       }},
      {"the timer run out as a single shot",
       [](Every& w) {
         w.Tick->SetMode(Timer::RunMode::Single);
         w.Tick->Fire();
       }},
  };
  return changes;
}

class WindowRenewTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    events.clear();
  }

  // The description of a newly built window of the class, its controls' states kept in freshStates; the window is
  // closed again.
  static std::string Fresh(bool held = false) {
    Every* w = Every::ImplicitInstance();
    const std::string fresh = Describe(*w, held);
    freshStates = StatesOf(*w);
    w->Close();
    events.clear();
    return fresh;
  }

  // Where Tab goes in a newly built window of the class; the window is closed again.
  static std::string FreshTabStops() {
    Every* w = Every::ImplicitInstance();
    const std::string stops = TabStops(*w);
    w->Close();
    // The focus leaving the closed window reaches its field later: delivered here, not amid the next window's events.
    QApplication::processEvents();
    events.clear();
    return stops;
  }
};
}  // namespace

// Each change alone, then all of them at once and once more on the renewed window: Renew leaves every control as a
// new window has it, with no event but the window's Close and the Open events, and Tab goes where it goes in a new
// window.
TEST_F(WindowRenewTest, PutsEveryControlBackAsANewWindowHasItAfterAnyChange) {
  const std::string fresh = Fresh();
  const std::string freshStops = FreshTabStops();
  for (const Change& change : Changes()) {
    SCOPED_TRACE(change.what);
    Every* w = Every::ImplicitInstance();
    change.apply(*w);
    EXPECT_TRUE(Describe(*w) != fresh || !StateDifferences(freshStates, *w).empty()) << "the change shows";
    events.clear();
    ASSERT_TRUE(w->Renew());
    QApplication::processEvents();
    EXPECT_EQ(Differences(Describe(*w), fresh), "");
    EXPECT_EQ(StateDifferences(freshStates, *w), "");
    EXPECT_EQ(events, RenewEvents());
    EXPECT_EQ(Every::Existing(), w);
    EXPECT_EQ(Differences(TabStops(*w), freshStops), "");
    w->Close();
  }

  SCOPED_TRACE("every change at once, twice");
  Every* w = Every::ImplicitInstance();
  for (int round = 0; round < 2; ++round) {
    for (const Change& change : Changes()) change.apply(*w);
    events.clear();
    ASSERT_TRUE(w->Renew());
    QApplication::processEvents();
    EXPECT_EQ(Differences(Describe(*w), fresh), "") << "round " << round;
    EXPECT_EQ(StateDifferences(freshStates, *w), "") << "round " << round;
    EXPECT_EQ(events, RenewEvents()) << "round " << round;
    EXPECT_EQ(Differences(TabStops(*w), freshStops), "") << "round " << round;
  }
}

// Typing leaves an undo history behind; after Renew no undo reaches what was typed, nor the text before it.
TEST_F(WindowRenewTest, NoUndoReachesTheTextBeforeRenew) {
  Every* w = Every::ImplicitInstance();
  for (EditField* field : {w->Line, w->Memo}) {
    SCOPED_TRACE(field->Name());
    const std::string built = field->Text();
    Harness::Type(*field, "12");
    field->SetText("typed over");
    Harness::Type(*field, "3");
    ASSERT_TRUE(w->Renew());
    ASSERT_EQ(field->Text(), built);
    field->SetFocus();
    Harness::PressKey(*w, "Ctrl+Z");
    Harness::PressKey(*w, "Ctrl+Z");
    EXPECT_EQ(field->Text(), built);
    Harness::PressKey(*w, "Ctrl+Shift+Z");
    EXPECT_EQ(field->Text(), built);
    // Typing after Renew is undone back to the built text, not further.
    Harness::Type(*field, "4");
    ASSERT_NE(field->Text(), built);
    Harness::PressKey(*w, "Ctrl+Z");
    Harness::PressKey(*w, "Ctrl+Z");
    EXPECT_EQ(field->Text(), built);
  }
}

// The controls stay the same objects and are handed to their members again; the class's own start (BeginAgain)
// already finds them put back (their widgets take the enabled states, and the window its focus, at the end), and
// after the Open events the events are bound again, once each.
TEST_F(WindowRenewTest, BeginAgainFindsTheControlsPutBackAndTheOpenEventsFollowIt) {
  const std::string fresh = Fresh(true);
  Every* w = Every::ImplicitInstance();
  std::vector<const Control*> built;
  for (const auto& control : w->Controls()) built.push_back(control.get());
  ASSERT_EQ(Members(*w), built);
  for (const Change& change : Changes()) change.apply(*w);
  events.clear();

  ASSERT_TRUE(w->Renew());
  EXPECT_EQ(events, RenewEvents());
  EXPECT_EQ(Differences(w->atBeginAgain, fresh), "");
  EXPECT_EQ(w->statesAtBeginAgain, "");
  EXPECT_FALSE(w->Renewing());
  std::vector<const Control*> renewed;
  for (const auto& control : w->Controls()) renewed.push_back(control.get());
  EXPECT_EQ(renewed, built);
  EXPECT_EQ(Members(*w), built);

  // The events raise again, each once.
  events.clear();
  w->OK->Push();
  w->Check->Press();
  w->Second->Press();
  w->Unit->SetListIndex(0);
  w->Rows->SetListIndex(0);
  w->Tabs->SetValue(0);
  w->Speed->SetValue(11);
  w->More->Press();
  w->Line->SetText("1");
  w->Tick->Fire();
  EXPECT_EQ(events, (std::vector<std::string>{"OK.Action", "Check.Action", "Second.Action", "Unit.Change",
                                              "Rows.Change", "Tabs.Change", "Speed.ValueChanged", "More.Action",
                                              "Line.TextChange", "Tick.Action"}));
}

// A CancelClose that refuses leaves the window as it is: no control put back, no Close and no Open.
TEST_F(WindowRenewTest, ARefusedCloseChangesNothing) {
  const std::string fresh = Fresh();
  Every* w = Every::ImplicitInstance();
  for (const Change& change : Changes()) change.apply(*w);
  const std::string changed = Describe(*w);
  const ControlStates changedStates = StatesOf(*w);
  w->refuseClose = true;
  events.clear();
  EXPECT_FALSE(w->Renew());
  EXPECT_EQ(events, std::vector<std::string>{"CancelClose"});
  EXPECT_EQ(Differences(Describe(*w), changed), "");
  EXPECT_EQ(StateDifferences(changedStates, *w), "");
  EXPECT_FALSE(w->IsClosed());
  EXPECT_EQ(Every::Existing(), w);

  // Refused once, it renews when asked again.
  w->refuseClose = false;
  EXPECT_TRUE(w->Renew());
  EXPECT_EQ(Differences(Describe(*w), fresh), "");
  EXPECT_EQ(StateDifferences(freshStates, *w), "");
}

// CreateControls run by Renew must ask for the controls it built, in the same order: anything else is a
// programming error.
TEST_F(WindowRenewTest, ACreateControlsThatAsksForAnotherControlIsAProgrammingError) {
  static int variant = 0;
  class Shifting : public WindowClass<Shifting> {
   protected:
    void CreateControls() override {
      Create<PushButton>("A", {10, 10, 80, 20});
      switch (variant) {
        case 0: Create<CheckBox>("B", {10, 40, 80, 20}); break;
        case 1: Create<PushButton>("B", {10, 40, 80, 20}); break;            // another class
        case 2: Create<CheckBox>("C", {10, 40, 80, 20}); break;              // another name
        case 3: Create<CheckBox>("B", {10, 40, 80, 20}, nullptr, 0); break;  // the name as an array's
        case 4: break;                                                       // one control fewer
        case 5:                                                              // one more
          Create<CheckBox>("B", {10, 40, 80, 20});
          Create<CheckBox>("D", {10, 70, 80, 20});
          break;
      }
    }
  };
  for (int shifted = 1; shifted <= 5; ++shifted) {
    SCOPED_TRACE(shifted);
    variant = 0;
    Shifting* w = Shifting::ImplicitInstance();
    variant = shifted;
    EXPECT_THROW(w->Renew(), std::logic_error);
    EXPECT_FALSE(w->Renewing());
    EXPECT_EQ(w->Controls().size(), 2u);
    variant = 0;
    EXPECT_TRUE(w->Renew()) << "the same rows renew again";
    w->Close();
  }
}
