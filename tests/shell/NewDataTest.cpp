/*
 * Tests for the main window's New Data button and for the commands the main window runs on behalf
 * of the other windows. Without unsaved data, New Data clears the document state and shows one
 * fresh data window while the graph window is only hidden. With unsaved data, the answer to the
 * save question decides whether new data start and whether the document file is written. The tests
 * also cover a missing parameter file ending the application, a rebuilt main window keeping the
 * document state, save and graph commands acting only on windows already open, and the data window
 * calling back into the main window. Dialog answers are queued with Harness before the action that
 * shows the dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>

#include "core/App.h"
#include "datawindow/DataWindow.h"
#include "dialogs/DovixMainMenu.h"
#include "graph/GraphWindow.h"
#include "shell/DovixMain.h"
#include "shell/ShellFixture.h"
#include "support/Input.h"
#include "ui/controls/BevelButton.h"
#include "ui/dialogs/Printer.h"

namespace {
// Counts top-level Qt widgets with that object name, hidden ones included, so a data window that
// was built and then left behind is counted too.
int QtWindowsNamed(const char* name) {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name) ++count;
  return count;
}

// Every test starts with the main window built in SetUp; PressNewData pushes its button as a user
// would.
class NewDataTest : public ShellTest {
 protected:
  DovixMain* main = nullptr;
  void SetUp() override {
    ShellTest::SetUp();
    main = DovixMain::ImplicitInstance();
  }
  void PressNewData() { main->ControlOf<BevelButton>("NewData")->Push(); }
};
}  // namespace

TEST_F(NewDataTest, WithoutUnsavedDataAsksNothingAndOpensOneFreshDataWindow) {
  GraphWindow* graph = GraphWindow::ImplicitInstance();
  // State left over from an earlier document, all of which New Data must clear.
  DMdl::Document = FolderItem(appFolder.File("old.dxs"));
  DMdl::FileHasOpen = true;
  DMdl::OverWriteFlag = true;
  DMdl::PKSetFlag = true;
  DMdl::GraphSetFlag = true;
  DMdl::DosageNumber = 3;

  PressNewData();

  EXPECT_TRUE(Shown("SaveChanges").empty());
  ASSERT_NE(DataWindow::Existing(), nullptr);
  EXPECT_TRUE(DataWindow::Existing()->Visible());
  EXPECT_EQ(QtWindowsNamed("DataWindow"), 1);  // none built only to be closed
  EXPECT_FALSE(DMdl::Document.has_value());
  EXPECT_EQ(DMdl::SchFileName, "名称未設定");
  EXPECT_FALSE(DMdl::FileHasOpen || DMdl::OverWriteFlag || DMdl::PKSetFlag || DMdl::GraphSetFlag ||
               DMdl::DataHasChange || DMdl::GraphHasOpn);
  EXPECT_EQ(DMdl::DosageNumber, 0);
  // The graph window is hidden, not closed, and Save As stays off.
  EXPECT_EQ(GraphWindow::Existing(), graph);
  EXPECT_FALSE(graph->Visible());
  main->UpdateMenuItems();
  // Save As follows FileHasOpen, which New Data has cleared.
  EXPECT_FALSE(DovixMainMenu::ImplicitInstance()->Named("FileSaveAs").Enabled());
}

TEST_F(NewDataTest, TheSaveQuestionDecidesWhetherNewDataStart) {
  struct Case {
    const char* what;
    std::function<void()> script;
    // withDocument sets DMdl::Document so that Save writes there without a file dialog; without
    // it, Save asks for a name.
    bool withDocument;
    bool newDataStart;
    bool written;
  };
  const std::string document = appFolder.File("patient.dxs");
  const std::vector<Case> cases = {
      {"Cancel", [] { Harness::PressButton("SaveChanges", "Cancel"); }, true, false, false},
      {"Don't Save", [] { Harness::PressButton("SaveChanges", "DontSave"); }, true, true, false},
      {"Save into the document", [] { Harness::PressButton("SaveChanges", "Save"); }, true, true, true},
      {"Save, file dialog cancelled",
       [] {
         Harness::PressButton("SaveChanges", "Save");
         Harness::CancelDialog();
       },
       false, false, false},
  };
  for (const Case& c : cases) {
    // Removed first, so that exists() afterwards shows whether this case wrote the file.
    std::filesystem::remove(document);
    // Compared after the press: a different data window means new data started.
    DataWindow* before = DataWindow::ImplicitInstance();
    OneUnsavedDose();
    // A name other than the untitled one, so the check can see whether it was replaced.
    DMdl::SchFileName = "patient.dxs";
    if (c.withDocument) DMdl::Document = FolderItem(document);
    else DMdl::Document.reset();

    c.script();
    PressNewData();

    // back() is the question shown by this case's press, since earlier cases add their own.
    EXPECT_EQ(Shown("SaveChanges").back(), "データが保存されていません") << c.what;
    EXPECT_EQ(DataWindow::Existing() != before, c.newDataStart) << c.what;
    // When new data do not start, the unsaved change must still be pending.
    EXPECT_EQ(DMdl::DataHasChange, !c.newDataStart) << c.what;
    EXPECT_EQ(DMdl::SchFileName, c.newDataStart ? "名称未設定" : "patient.dxs") << c.what;
    EXPECT_EQ(std::filesystem::exists(document), c.written) << c.what;
    if (c.written) {
      // The version line followed by the single dose row that OneUnsavedDose added.
      EXPECT_EQ(TempFolder::Get(document), "v2.0\n1,- - - - - - - ,経　　口,0,500,---,---\n") << c.what;
    }
    // Cleared so that the close asks nothing, whichever data window is current.
    DMdl::DataHasChange = false;
    DataWindow::ImplicitInstance()->Close();
  }
}

// The path is chosen without an extension; the file that appears is first.dxs.
TEST_F(NewDataTest, ASaveWithoutADocumentAsksForANewFile) {
  DataWindow::ImplicitInstance();
  OneUnsavedDose();
  Harness::PressButton("SaveChanges", "Save");
  Harness::ChoosePath(appFolder.File("first"));
  PressNewData();
  EXPECT_EQ(Harness::LastFileDialog().Title, "新規ファイル保存");
  EXPECT_EQ(Harness::LastFileDialog().Prompt, "新規ファイルの名前を入力してください");
  EXPECT_EQ(Harness::LastFileDialog().SuggestedFileName, "名称未設定");
  EXPECT_EQ(Harness::LastFileDialog().Filter, "text");
  EXPECT_TRUE(std::filesystem::exists(appFolder.File("first.dxs")));
  EXPECT_FALSE(DMdl::Document.has_value());  // new data have started since
}

// A parameter file in a folder that does not exist; the message box is acknowledged ahead of time,
// the application quits and the preferences file is still written.
TEST_F(NewDataTest, AParameterFileThatFormsNoItemQuitsThroughTheNormalPath) {
  App app;
  DMdl::DefaultParamFile = "/no/such/folder/ParameterSet";
  Harness::AcknowledgeMsgBox();
  PressNewData();
  EXPECT_EQ(Shown("MsgBox"),
            std::vector<std::string>{"ParameterSet ファイルを、Dovix2再起動後、環境設定から設定してください。"});
  EXPECT_TRUE(app.HasQuit());
  EXPECT_TRUE(std::filesystem::exists(prefs.File("Dovix 2.0 Preferences")));
}

TEST_F(NewDataTest, ARebuiltMainWindowKeepsTheOpenDocument) {
  DMdl::FileHasOpen = true;
  DMdl::SchFileName = "patient.dxs";
  // With no App the main window just closes, and the DMdl state it leaves must survive the
  // rebuild.
  main->Close();  // no application object here: the window just closes
  ASSERT_EQ(DovixMain::Existing(), nullptr);
  DovixMain* rebuilt = DovixMain::ImplicitInstance();
  // The rebuilt window takes its position 10, 45 again.
  EXPECT_EQ(rebuilt->Left(), 10);
  EXPECT_EQ(rebuilt->Top(), 45);
  EXPECT_TRUE(DMdl::FileHasOpen);
  EXPECT_EQ(DMdl::SchFileName, "patient.dxs");
}

TEST_F(NewDataTest, SaveCommandsWithoutADataWindowBuildNoneAndWriteNothing) {
  DMdl::DataHasChange = true;
  DMdl::FileHasOpen = true;
  DMdl::MsrDataNum = 1;
  DMdl::Document = FolderItem(appFolder.File("patient.dxs"));
  for (const char* item : {"SaveFile", "FileSaveAs", "SaveOnlySchd"})
    EXPECT_FALSE(Harness::ChooseMenuItem(*main, item)) << item;
  EXPECT_EQ(DataWindow::Existing(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(appFolder.File("patient.dxs")));
}

TEST_F(NewDataTest, GraphCommandsOfTheMainWindowActOnTheOpenGraphWindow) {
  GraphWindow* graph = GraphWindow::ImplicitInstance();
  Harness::ChoosePath(appFolder.File("graph.png"));
  EXPECT_TRUE(Harness::ChooseMenuItem(*main, "SaveGraph"));
  EXPECT_TRUE(std::filesystem::exists(appFolder.File("graph.png")));

  // The page setup dialog is confirmed in landscape, and the graph window keeps the result in
  // PageSetupStr.
  Harness::ConfirmDialog([](PrinterSetup& shown) { shown.Landscape(true); });
  EXPECT_TRUE(Harness::ChooseMenuItem(*main, "PageSetupMenuItem"));
  PrinterSetup chosen;
  ASSERT_TRUE(chosen.SetupString(graph->PageSetupStr));
  EXPECT_TRUE(chosen.Landscape());
  // A cancelled page setup leaves the stored string as it was.
  Harness::CancelDialog();
  EXPECT_TRUE(Harness::ChooseMenuItem(*main, "PageSetupMenuItem"));
  EXPECT_EQ(graph->PageSetupStr, chosen.SetupString());

  // The printer dialog starts from the page setup kept by the graph window; a cancelled one prints nothing.
  Printer::SetOutputFileForTests(appFolder.File("report.pdf"));
  // A cancelled print dialog still counts as handling the command, but no PDF is written.
  Harness::CancelDialog();
  EXPECT_TRUE(Harness::ChooseMenuItem(*main, "PrintMenuItem"));
  EXPECT_FALSE(std::filesystem::exists(appFolder.File("report.pdf")));
  // The second print dialog must open in the landscape setup chosen above.
  Harness::ConfirmDialog([](PrinterSetup& shown) { EXPECT_TRUE(shown.Landscape()); });
  EXPECT_TRUE(Harness::ChooseMenuItem(*main, "PrintMenuItem"));
  Printer::SetOutputFileForTests("");
  EXPECT_TRUE(std::filesystem::exists(appFolder.File("report.pdf")));

  // Once the graph window is closed, each graph command fails and none rebuilds the window.
  graph->Close();
  for (const char* item : {"SaveGraph", "PageSetupMenuItem", "PrintMenuItem"})
    EXPECT_FALSE(Harness::ChooseMenuItem(*main, item)) << item;
  EXPECT_EQ(GraphWindow::Existing(), nullptr);
}

// What the data window asks of the main window it does not include: New Data given back on every request to close,
// also a refused one; the menus' New Data and preferences run by the main window.
TEST_F(NewDataTest, TheDataWindowAsksTheMainWindowThroughItsOperations) {
  BevelButton* newData = main->ControlOf<BevelButton>("NewData");
  for (bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "close refused" : "closed");
    DataWindow* data = DataWindow::ImplicitInstance();
    // Disabled before each close, so the check below shows that the close enabled it again even
    // when the close was refused.
    newData->SetEnabled(false);
    DMdl::DataHasChange = refused;
    if (refused) Harness::PressButton("SaveChanges", "Cancel");
    data->Close();
    EXPECT_EQ(DataWindow::Existing() != nullptr, refused);
    EXPECT_TRUE(newData->Enabled());
  }

  int shown = 0;
  // Counts each preferences window shown through the data window's menu and closes it at once.
  Harness::Answer("PrefWindow", [&](Window& w) {
    ++shown;
    w.Close();
  });
  DataWindow* data = DataWindow::ImplicitInstance();
  EXPECT_TRUE(Harness::ChooseMenuItem(*data, "PrefSet"));
  EXPECT_EQ(shown, 1);

  // Set so the check shows that the data window's New resets the name to untitled.
  DMdl::SchFileName = "patient.dxs";
  EXPECT_TRUE(Harness::ChooseMenuItem(*data, "NewFile"));
  ASSERT_NE(DataWindow::Existing(), nullptr);
  EXPECT_TRUE(DataWindow::Existing()->Visible());
  EXPECT_EQ(DMdl::SchFileName, "名称未設定");
}
