// Which file a data window's lists belong to, along every path that builds, closes or builds again the data
// window: its name, its four labels and what Save does. A document's lists are only ever saved into the file they
// were read from or saved as in this window's life; any other window is a new, untitled document.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "graph/GraphWindow.h"
#include "shell/DovixMain.h"
#include "shell/ShellFixture.h"
#include "support/Input.h"
#include "support/ScheduleExample.h"
#include "ui/controls/BevelButton.h"
#include "ui/controls/DisclosureTriangle.h"

namespace {
class DocumentPathsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    main = DovixMain::ImplicitInstance();
    patient = appFolder.File("patient.dxs");
    other = appFolder.File("other.dxs");
    TempFolder::Put(patient, ScheduleExample::kText);
    TempFolder::Put(other, kOther);
  }

  void Open(const std::string& path, bool overwrite = false) {
    DMdl::OverWriteFlag = overwrite;
    Harness::ChoosePath(path);
    main->ControlOf<BevelButton>("OpenData")->Push();
  }

  // The parameter scan's "パラメータにセット", from a graph window with its scan area open.
  static void CopyBack() {
    GraphWindow* graph = GraphWindow::ImplicitInstance();
    graph->Show();
    if (!graph->CncScnTriangle->Value()) graph->CncScnTriangle->Press();
    ASSERT_TRUE(graph->ScanValSet1->Press());
  }

  // The open data window's document is `file` (by name, labels and Save), or a new untitled one when `file` is
  // empty; Save is tried with one dose more than the window had, and neither patient file changes unless it is
  // the document.
  void ExpectDocument(const std::string& what, const std::optional<std::string>& file) {
    SCOPED_TRACE(what);
    DataWindow* data = DataWindow::Existing();
    ASSERT_NE(data, nullptr);
    const std::string name = file ? FolderItem(*file).Name() : "名称未設定";
    EXPECT_EQ(DMdl::SchFileName, name);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(data->SchFName[std::size_t(i)]->Text(), name) << "label " << i;
    EXPECT_EQ(DMdl::Document.has_value(), file.has_value());
    if (file && DMdl::Document) {
      EXPECT_EQ(DMdl::Document->AbsolutePath(), *file);
    }

    const std::string patientBefore = TempFolder::Get(patient), otherBefore = TempFolder::Get(other);
    OneMoreDose(*data);
    if (file) {
      // No dialog: an unscripted one would fail the test.
      EXPECT_TRUE(data->SaveData(false, true));
      EXPECT_EQ(TempFolder::Get(*file), data->ScheduleFileText(true));
    } else {
      Harness::CancelDialog();
      EXPECT_FALSE(data->SaveData(false, true));
      EXPECT_EQ(Harness::LastFileDialog().Title, "新規ファイル保存");
      EXPECT_EQ(Harness::LastFileDialog().SuggestedFileName, "名称未設定");
    }
    if (file != patient) {
      EXPECT_EQ(TempFolder::Get(patient), patientBefore);
    }
    if (file != other) {
      EXPECT_EQ(TempFolder::Get(other), otherBefore);
    }
    DMdl::DataHasChange = false;
  }

  static void OneMoreDose(DataWindow& data) {
    const int row = data.Schedule.ScheduleListBox->ListCount();
    data.Schedule.ScheduleListBox->AddRow(Str(row + 1));
    const std::vector<std::string> cells = {"- - - - - - - ", "経　　口", row == 0 ? "0" : "12", "500", "---", "---"};
    for (std::size_t c = 0; c < cells.size(); ++c) data.Schedule.ScheduleListBox->SetCell(row, int(c + 1), cells[c]);
    data.Schedule.SettingProcess();
    DMdl::DataHasChange = true;
  }

  static constexpr const char* kOther = "v2.0\n1,- - - - - - - ,経　　口,0,250,---,---\n";
  DovixMain* main = nullptr;
  std::string patient, other;
};
}  // namespace

TEST_F(DocumentPathsTest, NewDataOpenDataAndTheMenusNewGiveEachWindowItsOwnDocument) {
  main->ControlOf<BevelButton>("NewData")->Push();
  ExpectDocument("New Data", std::nullopt);

  Harness::PressButton("SaveChanges", "DontSave");  // the dose the check above added
  DMdl::DataHasChange = true;
  Open(patient);
  ExpectDocument("Open Data", patient);

  Open(other, /*overwrite=*/true);
  ExpectDocument("Open Data in overwrite mode", other);

  Harness::ChooseMenuItem(*DataWindow::Existing(), "NewFile");
  ExpectDocument("New from the data window's menu", std::nullopt);

  // Saved as a file in this window's life, the lists belong to that file.
  Harness::ChoosePath(appFolder.File("saved"));
  ASSERT_TRUE(DataWindow::Existing()->SaveData(false, true));
  ExpectDocument("saved as a new file", appFolder.File("saved.dxs"));
}

// The user's own report: a patient's file open, the data window closed, the scan's copy-back, one dose added,
// Save. The rebuilt window is a new document and Save asks for a name; the patient's file keeps its doses.
TEST_F(DocumentPathsTest, ADataWindowBuiltAgainAfterItClosedIsANewUntitledDocument) {
  struct Case {
    const char* what;
    std::function<void()> close;
    bool closes;
    bool saved;
  };
  const std::vector<Case> cases = {
      {"closed without changes", [] { DataWindow::Existing()->Close(); }, true, false},
      {"closing question: Don't Save",
       [] {
         DMdl::DataHasChange = true;
         Harness::PressButton("SaveChanges", "DontSave");
         DataWindow::Existing()->Close();
       },
       true, false},
      {"closing question: Save",
       [this] {
         OneMoreDose(*DataWindow::Existing());
         Harness::PressButton("SaveChanges", "Save");
         DataWindow::Existing()->Close();
       },
       true, true},
      {"closing question: Cancel",
       [] {
         DMdl::DataHasChange = true;
         Harness::PressButton("SaveChanges", "Cancel");
         DataWindow::Existing()->Close();
       },
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder::Put(patient, ScheduleExample::kText);
    Open(patient);
    const std::string lists = DataWindow::Existing()->ScheduleFileText(true);
    c.close();
    EXPECT_EQ(DataWindow::Existing() == nullptr, c.closes);
    if (c.saved) {
      EXPECT_NE(TempFolder::Get(patient), ScheduleExample::kText);
      EXPECT_NE(TempFolder::Get(patient), lists);
    } else {
      EXPECT_EQ(TempFolder::Get(patient), ScheduleExample::kText);
    }

    CopyBack();
    if (c.closes) {
      ExpectDocument(std::string(c.what) + ", then the copy-back", std::nullopt);
      // And the main window's Open Data on the rebuilt window opens a document of its own again.
      Open(other, /*overwrite=*/true);
      ExpectDocument(std::string(c.what) + ", then the copy-back and Open Data in overwrite mode", other);
    } else {
      ExpectDocument(std::string(c.what) + ", then the copy-back", patient);
    }
    TempFolder::Put(other, kOther);
    DMdl::DataHasChange = false;
    DataWindow::Existing()->Close();
  }
}

// Open Data in overwrite mode with no data window open builds one for the file: it is that file's document.
TEST_F(DocumentPathsTest, OpenDataInOverwriteModeWithNoDataWindowNamesTheWindowItBuilds) {
  Open(patient);
  DataWindow::Existing()->Close();
  Open(other, /*overwrite=*/true);
  ExpectDocument("overwrite mode into a closed window", other);
}
