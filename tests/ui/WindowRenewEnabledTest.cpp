// A window opened again in place changes each widget's enabled state in Qt at most once, and only where it ends
// otherwise than it was, however its put-back and its Open events set the states in between; and it ends with the
// enabled states and the focus of a window built afresh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/DovixTest.h"
#include "support/LineDifferences.h"
#include "ui/app/Harness.h"
#include "ui/controls/DesignRows.h"
#include "ui/dialogs/MsgBox.h"
#include "ui/window/WindowClass.h"

namespace {
std::vector<std::string> notes;

// A form whose Open sets states that the last document's Open set as well: a field disabled, another enabled, a
// group disabled. What else its Open does is the case's.
class Form : public WindowClass<Form> {
 public:
  EditField* Dose = nullptr;
  EditField* Rate = nullptr;
  EditField* Name = nullptr;
  PushButton* Append = nullptr;
  PushButton* Kill = nullptr;
  GroupBox* Box = nullptr;
  EditField* InBox = nullptr;
  TabPanel* Tabs = nullptr;
  CheckBox* OnTab = nullptr;
  CheckBox* OffOnTab = nullptr;

  static inline std::function<void(Form&)> open;

 protected:
  void CreateControls() override {
    DesignRows rows{*this};
    DOVIX_ROW(rows, Dose, {10, 10, 100, 20}, {});
    DOVIX_ROW(rows, Rate, {10, 40, 100, 20}, {.Enabled = false});
    DOVIX_ROW(rows, Name, {10, 70, 100, 20}, {});
    DOVIX_ROW(rows, Append, {10, 100, 80, 24}, {.Caption = "追加"});
    DOVIX_ROW(rows, Kill, {100, 100, 80, 24}, {.Caption = "削除", .Enabled = false});
    DOVIX_ROW(rows, Box, {200, 10, 200, 80}, {.Caption = "群"});
    DOVIX_ROW(rows.In(Box, 1), InBox, {210, 40, 100, 20}, {});
    DOVIX_ROW(rows, Tabs, {10, 140, 300, 120}, {.Tabs = "一\r二"});
    DOVIX_ROW(rows.In(Tabs, 1), OnTab, {20, 180, 100, 20}, {.Caption = "表示"});
    DOVIX_ROW(rows.In(Tabs, 1), OffOnTab, {20, 210, 100, 20}, {.Caption = "隠す", .Enabled = false});
    Append->Action = [] { notes.push_back("Append.Action"); };
  }

  void Event_Open() override {
    Dose->SetEnabled(false);
    Rate->SetEnabled(true);
    if (open) open(*this);
    Box->SetEnabled(false);
  }
};

// The window as the last document and the user left it: every control otherwise than it was built but those the
// form's Open sets again, and the focus on a button.
void Use(Form& w) {
  for (Control* c : std::initializer_list<Control*>{w.Name, w.Append, w.Tabs}) c->SetEnabled(false);
  for (Control* c : std::initializer_list<Control*>{w.Kill, w.OffOnTab}) c->SetEnabled(true);
  w.Kill->SetFocus();
}

// Each control's enabled state as its code sees it and as its widget shows it, the focus, and what Open did.
std::string Describe(const Form& w) {
  std::ostringstream out;
  for (const auto& c : w.Controls())
    out << c->FullName() << ": enabled " << c->Enabled() << " widget " << c->Widget()->isEnabled() << " own "
        << !c->Widget()->testAttribute(Qt::WA_ForceDisabled) << " focus " << c->HasFocus() << "\n";
  const Control* focus = Control::Of(QApplication::focusWidget());
  out << "focus in " << (focus ? focus->FullName() : "nothing") << "\n";
  for (const std::string& note : notes) out << note << "\n";
  return out.str();
}

// Whether each widget shows its control's state, its containers' included, at the moment it is called.
std::string Unshown(const Form& w) {
  std::string unshown;
  for (const auto& c : w.Controls()) {
    bool enabled = true;
    for (const Control* each = c.get(); each; each = each->Container()) enabled = enabled && each->Enabled();
    if (c->Widget()->isEnabled() != enabled) unshown += c->FullName() + " ";
  }
  return unshown;
}

class EnabledChanges : public QObject {
 public:
  explicit EnabledChanges(const Form& w) {
    for (const auto& c : w.Controls()) c->Widget()->installEventFilter(this);
  }
  std::map<const QObject*, int> counts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange) ++counts[watched];
    return false;
  }
};

struct OpenCase {
  const char* what;
  std::function<void(Form&)> open;
};

class WindowRenewEnabledTest : public DovixTest {
 protected:
  void TearDown() override {
    Form::open = nullptr;
    DovixTest::TearDown();
  }
};
}  // namespace

TEST_F(WindowRenewEnabledTest, EachWidgetChangesAtMostOnceAndTheWindowEndsAsAFreshOne) {
  const std::vector<OpenCase> cases = {
      {"nothing more: the first field the Tab key reaches has the focus", nullptr},
      {"a field focused", [](Form& w) { w.Name->SetFocus(); }},
      {"a field focused that the put-back enabled, and disabled again: the focus goes on to the next",
       [](Form& w) {
         w.Name->SetFocus();
         w.Name->SetEnabled(false);
       }},
      {"a box focused on a page, whose panel is then disabled and enabled again: the focus goes nowhere",
       [](Form& w) {
         w.OnTab->SetFocus();
         w.Tabs->SetEnabled(false);
         w.Tabs->SetEnabled(true);
       }},
      {"a disabled field focused after another, which Qt refuses: the other keeps it",
       [](Form& w) {
         w.Name->SetFocus();
         w.Dose->SetFocus();
       }},
      {"a button pressed that the put-back enabled", [](Form& w) { w.Append->Press(); }},
      {"a message box shown over the window, which shows every state then",
       [](Form& w) {
         w.Box->SetEnabled(false);
         Harness::AcknowledgeMsgBox([&w] { EXPECT_EQ(Unshown(w), "") << "while the message shows"; });
         MsgBox("確認");
       }},
      {"an event loop run, as a dialog's, which shows every state then",
       [](Form& w) {
         w.Box->SetEnabled(false);
         QEventLoop loop;
         QTimer::singleShot(0, &loop, [&] {
           EXPECT_EQ(Unshown(w), "") << "while the loop runs";
           loop.quit();
         });
         loop.exec();
       }},
  };
  for (const OpenCase& openCase : cases) {
    SCOPED_TRACE(openCase.what);
    Form::open = openCase.open;
    notes.clear();
    Form* fresh = Form::ImplicitInstance();
    const std::string expected = Describe(*fresh);
    fresh->Close();

    Form* w = Form::ImplicitInstance();
    Use(*w);
    std::map<const QObject*, bool> before;
    for (const auto& c : w->Controls()) before[c->Widget()] = c->Widget()->isEnabled();
    EnabledChanges changes(*w);
    notes.clear();
    ASSERT_TRUE(w->Renew());
    QApplication::processEvents();

    EXPECT_EQ(LineDifferences(Describe(*w), expected, "renewed", "fresh"), "");
    for (const auto& c : w->Controls()) {
      const QWidget* widget = c->Widget();
      EXPECT_EQ(changes.counts[widget], before[widget] != widget->isEnabled() ? 1 : 0) << c->FullName();
    }
    w->Close();
  }
}

// A field that Open makes read-only again is not made editable and read-only once more on the way (each change
// tells the window system its cursor); a field the last document left read-only, which Open does not, is made
// editable once, as built.
TEST_F(WindowRenewEnabledTest, AFieldOpenMakesReadOnlyAgainIsNotToldOnTheWay) {
  Form::open = [](Form& w) { w.Name->SetReadOnly(true); };
  Form* w = Form::ImplicitInstance();
  w->Dose->SetReadOnly(true);
  struct CountChanges : QObject {
    std::map<QObject*, int> changes;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::ReadOnlyChange) ++changes[watched];
      return false;
    }
  } counter;
  for (EditField* field : {w->Name, w->Dose}) field->Widget()->installEventFilter(&counter);
  ASSERT_TRUE(w->Renew());
  EXPECT_EQ(counter.changes[w->Name->Widget()], 0);
  EXPECT_EQ(counter.changes[w->Dose->Widget()], 1);
  EXPECT_TRUE(w->Name->Widget()->property("readOnly").toBool());
  EXPECT_FALSE(w->Dose->Widget()->property("readOnly").toBool());
  EXPECT_TRUE(w->Name->ReadOnly());
  EXPECT_FALSE(w->Dose->ReadOnly());
  for (EditField* field : {w->Name, w->Dose}) field->Widget()->removeEventFilter(&counter);
  Form::open = nullptr;
}
