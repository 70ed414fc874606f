// Dialogs as a user of this desktop expects them: Qt's own dialogs in the program's language, filters that say
// what they show, dialogs kept with and shown over the window that asked, page setup without a printer, and
// title bars that carry the designed titles alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QWindow>
#include <vector>

#include "base/FileType.h"
#include "ui/app/Application.h"
#include "ui/app/Harness.h"
#include "ui/controls/PushButton.h"
#include "ui/dialogs/FileDialogs.h"
#include "ui/dialogs/OpenDialog.h"
#include "ui/dialogs/PrinterSetup.h"
#include "ui/dialogs/SaveAsDialog.h"
#include "ui/dialogs/SelectFolderDialog.h"
#include "ui/window/WindowClass.h"

namespace {
QWidget* FrameOf(const Window& window) { return window.Content()->window(); }

class Doc : public WindowClass<Doc> {
 protected:
  void Layout() override {
    SetTitle("Simulation Data Setting");
    SetWidth(600);
    SetHeight(400);
  }
  void Event_Open() override {
    SetLeft(200);
    SetTop(150);
  }
};

// A modal dialog of default placement (or centred on the screen), which hides itself from its button.
template <class Self, Window::PlacementType Placement>
class Ask : public WindowClass<Self> {
 protected:
  void Layout() override {
    this->SetFrame(Window::FrameType::MovableModal);
    this->SetTitle("確認");
    this->SetPlacement(Placement);
    this->SetWidth(200);
    this->SetHeight(100);
    this->SetVisible(false);
  }
  void CreateControls() override {
    auto& ok = this->template Create<PushButton>("OK", {10, 10, 60, 20});
    ok.Action = [this] { this->Hide(); };
  }
};
class AskOver : public Ask<AskOver, Window::PlacementType::Default> {};
class AskCentred : public Ask<AskCentred, Window::PlacementType::MainScreen> {};

class DialogBehaviour : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(Application::LoadQtTranslations()) << "Qt's Japanese translation is not installed";
    FileType::Register({"text", {".dxs"}, "TEXT", "dVix", false, "スケジュールデータファイル"});
    FileType::Register({"prm", {".prm"}, "prmt", "dVix", true, "薬物動態パラメータファイル"});
  }
  void TearDown() override {
    for (Window* window : Window::All()) window->Close();
  }
};

// The filter as the user reads it in the dialog's file-type list.
std::string ShownFilter(QFileDialog& dialog) {
  auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
  if (!types || types->count() != 1) return "(not one filter)";
  return types->itemText(0).toStdString();
}
}  // namespace

TEST_F(DialogBehaviour, QtsOwnDialogsSpeakJapanese) {
  OpenDialog open;
  QFileDialog files;
  SetUpFileDialog(files, open);
  EXPECT_EQ(files.labelText(QFileDialog::Accept).toStdString(), "開く(&O)");
  EXPECT_EQ(files.labelText(QFileDialog::Reject).toStdString(), "キャンセル");
  EXPECT_EQ(files.labelText(QFileDialog::FileType).toStdString(), "ファイルの種類:");
  SaveAsDialog save;
  QFileDialog saving;
  SetUpFileDialog(saving, save);
  EXPECT_EQ(saving.labelText(QFileDialog::Accept).toStdString(), "保存(&S)");
  // The question before a file is replaced.
  const QString replace = QFileDialog::tr("%1 already exists.\nDo you want to replace it?");
  EXPECT_NE(replace, QString("%1 already exists.\nDo you want to replace it?"));

  QPrinter printer(QPrinter::HighResolution);
  EXPECT_EQ(NewPageSetupDialog(printer)->windowTitle().toStdString(), "ページ設定");
  QPrintDialog print(&printer);
  EXPECT_EQ(print.windowTitle().toStdString(), "印刷");
}

TEST_F(DialogBehaviour, AFilterNamesItsTypeAndWhatItShows) {
  struct Case {
    std::string filter, shown;
  };
  const std::vector<Case> opening = {
      {"TEXT", "スケジュールデータファイル (*.dxs)"},
      {"prmt", "薬物動態パラメータファイル (*.prm、拡張子なし)"},
  };
  for (const Case& c : opening) {
    SCOPED_TRACE(c.filter);
    OpenDialog open;
    open.Filter = c.filter;
    QFileDialog dialog;
    SetUpFileDialog(dialog, open);
    EXPECT_EQ(ShownFilter(dialog), c.shown);
  }
  SaveAsDialog save;
  save.Filter = "text";
  QFileDialog saving;
  SetUpFileDialog(saving, save);
  EXPECT_EQ(ShownFilter(saving), "スケジュールデータファイル (*.dxs)");
  EXPECT_EQ(saving.defaultSuffix().toStdString(), "dxs");

  // What each filter lets through: extensions in any case, files without one only where the text says so.
  struct Shown {
    std::string filter, name;
    bool shown;
  };
  const std::vector<Shown> names = {
      {"TEXT", "schedule.dxs", true},  {"TEXT", "SCHEDULE.DXS", true},  {"TEXT", "schedule.dxs.bak", false},
      {"TEXT", "ParameterSet", false}, {"TEXT", "notes.txt", false},    {"prmt", "ParameterSet", true},
      {"prmt", "vanco.prm", true},     {"prmt", "vanco.PRM", true},     {"prmt", "schedule.dxs", false},
      {"prmt", ".hidden", true},       {"", "anything.at.all", true},   {"????", "notes.txt", true},
  };
  for (const Shown& s : names) EXPECT_EQ(OpenDialog::Shows(s.filter, s.name), s.shown) << s.filter << " " << s.name;
}

TEST_F(DialogBehaviour, QtsDialogsAreModalDialogsOfTheFrontmostWindow) {
  Doc* doc = Doc::ImplicitInstance();
  QFileDialog files;
  SetUpFileDialog(files, SelectFolderDialog());
  QPrinter printer(QPrinter::HighResolution);
  auto pageSetup = NewPageSetupDialog(printer);
  for (QWidget* dialog : {static_cast<QWidget*>(&files), static_cast<QWidget*>(pageSetup.get())}) {
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    ASSERT_NE(dialog->windowHandle(), nullptr);
    EXPECT_EQ(dialog->windowHandle()->transientParent(), FrameOf(*doc)->windowHandle());
  }
}

TEST_F(DialogBehaviour, PageSetupWithoutAConfiguredPrinterSaysNothing) {
  static std::vector<std::string> warnings;
  warnings.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg) warnings.push_back(text.toStdString());
      });
  {
    QPrinter printer(QPrinter::HighResolution);
    auto dialog = NewPageSetupDialog(printer);
    dialog->show();
    dialog->hide();
  }
  qWarning("after the dialog");  // the test's own handler is back in place
  qInstallMessageHandler(previous);
  std::erase_if(warnings, [](const std::string& w) { return w.find("propagateSizeHints") != std::string::npos; });
  EXPECT_EQ(warnings, std::vector<std::string>{"after the dialog"});
}

TEST_F(DialogBehaviour, AModalWindowBelongsToTheWindowThatAskedAndAppearsOverIt) {
  Doc* doc = Doc::ImplicitInstance();
  const QRect over = FrameOf(*doc)->frameGeometry();
  bool answered = false;
  Harness::Answer("AskOver", [&](Window& w) {
    answered = true;
    QWidget* frame = FrameOf(w);
    EXPECT_EQ(w.AskingWindow(), doc);
    EXPECT_EQ(frame->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(frame->windowType(), Qt::Dialog);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_LE(std::abs(frame->frameGeometry().center().x() - over.center().x()), 1);
    EXPECT_LE(std::abs(frame->frameGeometry().center().y() - over.center().y()), 1);
    w.Control("OK")->Press();
  });
  AskOver::ImplicitInstance()->ShowModal();
  EXPECT_TRUE(answered);

  // Placed by its design on the screen's centre, or by code: it stays there.
  QScreen* screen = QGuiApplication::primaryScreen();
  Harness::Answer("AskCentred", [&](Window& w) {
    EXPECT_EQ(w.AskingWindow(), doc);
    EXPECT_EQ(FrameOf(w)->frameGeometry().center(), screen->availableGeometry().center());
    w.Control("OK")->Press();
  });
  AskCentred::ImplicitInstance()->ShowModal();
  AskOver* moved = AskOver::ImplicitInstance();
  moved->SetLeft(5);
  moved->SetTop(60);
  Harness::Answer("AskOver", [&](Window& w) {
    EXPECT_EQ(w.Left(), 5);
    EXPECT_EQ(w.Top(), 60);
    w.Control("OK")->Press();
  });
  moved->ShowModal();
}

// A dialog over a window near the edge of its screen is moved in by the least distance: the whole dialog, its frame
// included, on the screen that holds that window. Each time it is shown anew, as the window may have moved.
TEST_F(DialogBehaviour, ADialogOverAWindowNearAnEdgeOpensWhollyOnThatWindowsScreen) {
  struct Case {
    const char* where;
    int left, top;  // the asking window's
  };
  const std::vector<Case> cases = {
      {"bottom-right corner of the first screen", 1200, 950},
      {"bottom of the second screen", 2400, 800},
      {"left edge of the first screen, partly off", -450, 300},
      {"top edge of the first screen, partly above", 300, -300},
  };
  Doc* doc = Doc::ImplicitInstance();
  doc->Show();
  for (const Case& c : cases) {
    doc->SetLeft(c.left);
    doc->SetTop(c.top);
    QApplication::processEvents();
    QWidget* docFrame = FrameOf(*doc);
    QScreen* screen = QGuiApplication::screenAt(docFrame->frameGeometry().center());
    if (!screen) screen = docFrame->screen();
    const QRect area = screen->availableGeometry();
    bool answered = false;
    Harness::Answer("AskOver", [&](Window& w) {
      answered = true;
      const QRect outer = FrameOf(w)->frameGeometry();
      EXPECT_TRUE(area.contains(outer)) << c.where << ": " << outer.x() << "," << outer.y() << " " << outer.width()
                                        << "x" << outer.height();
      w.Control("OK")->Press();
    });
    AskOver::ImplicitInstance()->ShowModal();
    EXPECT_TRUE(answered) << c.where;
  }
}

// Qt appends a display name to every title bar once one is set; the program sets none, so the title bar shows
// the designed title alone.
TEST_F(DialogBehaviour, TheProgramSetsNoDisplayNameForTitleBars) {
  Application app;
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
  EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "Dovix");
}
