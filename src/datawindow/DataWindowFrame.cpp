// The data window's design: the window itself, the tab panel with its four pages, and the caption and file-name
// label that stand at the same place on every page. The pages' own rows are in their files, created here in the
// order of the pages, which is also the keyboard order; after them the two controls of a fifth page, which the tab
// panel does not have, so they never show. The tab panel's change lets the page brought to the front refresh itself.
#include "datawindow/DataWindow.h"

#include <memory>

#include "dialogs/DovixMainMenu.h"
#include "ui/controls/DesignRows.h"

void DataWindow::Layout() {
  SetMenuBar(DovixMainMenu::ImplicitInstance());
  SetTitle("Dovix2 Data Setting");
  SetFrame(FrameType::Document);
  SetWidth(771);
  SetHeight(556);
  SetResizeable(false);
}

void DataWindow::CreateControls() {
  const DesignRows rows{*this, {.TextFont = "System", .TextSize = 12}};
  DOVIX_ROW(rows, DataSetPanel, {11, 3, 748, 540},
            {.Tabs = "1. 投与スケジュール\r2. 実測値入力\r3. PK-パラメータ設定\r4. グラフ設定", .Value = 0,
             .TextSize = 14, .Bold = true});
  DOVIX_BIND(DataSetPanel, Change);

  // The edit fields of the schedule, measured-data and graph-settings pages show their text centred; the
  // parameter page sets its own.
  const DesignRows page1 = rows.In(DataSetPanel, 1).With<EditField>({.Alignment = Align::Center});
  const DesignRows page2 = rows.In(DataSetPanel, 2).With<EditField>({.Alignment = Align::Center});
  const DesignRows page3 = rows.In(DataSetPanel, 3);
  const DesignRows page4 = rows.In(DataSetPanel, 4).With<EditField>({.Alignment = Align::Center});
  // The panel has four tabs: what the design puts on a fifth page exists but never shows.
  const DesignRows page5 = rows.In(DataSetPanel, 5);

  const Color fileNameBlue = Color::FromRGB24(0x1104FF);
  DOVIX_ROW(page1, FileTitle, {51, 40, 126, 16}, {.Text = "スケジュールファイル：", .TextAlign = Align::Center});
  DOVIX_ROW(page1, SchFName, 0, {191, 40, 317, 16},
            {.Text = "スケジュールファイル", .TextAlign = Align::Left, .TextColor = fileNameBlue});
  DOVIX_ROW(page2, SchFName, 1, {191, 40, 290, 16},
            {.Text = "スケジュールファイル", .TextAlign = Align::Left, .TextColor = fileNameBlue});
  DOVIX_ROW(page2, FileTitle1, {51, 40, 126, 16}, {.Text = "スケジュールファイル：", .TextAlign = Align::Center});
  DOVIX_ROW(page3, SchFName, 2, {191, 40, 290, 16},
            {.Text = "スケジュールファイル", .TextAlign = Align::Left, .TextColor = fileNameBlue});
  DOVIX_ROW(page3, FileTitle2, {51, 40, 126, 16}, {.Text = "スケジュールファイル：", .TextAlign = Align::Center});
  DOVIX_ROW(page4, SchFName, 3, {191, 40, 290, 16},
            {.Text = "スケジュールファイル", .TextAlign = Align::Left, .TextColor = fileNameBlue});
  DOVIX_ROW(page4, FileTitle3, {51, 40, 126, 16}, {.Text = "スケジュールファイル：", .TextAlign = Align::Center});

  Schedule.Create(page1);
  Measured.Create(page2);
  Parameters.Create(page3);
  GraphSettings.Create(page4);

  // Written by the clearance tabs' set-up, read by nothing.
  DOVIX_ROW(page5, TEICOCalcEq, {326, 331, 399, 25},
            {.Text = "ラベル:", .TextAlign = Align::Center, .TextFont = "Osaka"});
  DOVIX_ROW(page5, Separator11, {334, 405, 350, 3});
}

SchedulePage DataWindow::NewSchedulePage() {
  return {[this] { ScheduleDataChanged(); },
          {.rows = [this] { return Measured.Levels(); },
           .follow = [this](const DMdl::DoseChange& change) { Measured.FollowDoses(change); }}};
}

MeasuredPage DataWindow::NewMeasuredPage() { return {Schedule.ScheduleListBox, [this] { ScheduleDataChanged(); }}; }

ParameterPage DataWindow::NewParameterPage() { return {Clearance, [this] { ParametersCommitted(); }}; }

ClearanceTabs DataWindow::NewClearanceTabs() {
  return ClearanceTabs{{.BodyWeight1 = Parameters.BodyWeight1,
                        .BodyWeight2 = Parameters.BodyWeight2,
                        .BioAvail2 = Parameters.BioAvail2,
                        .Clearance1 = Parameters.Clearance1,
                        .Clearance2 = Parameters.Clearance2,
                        .VolDistr1 = Parameters.VolDistr1,
                        .VolDistr2 = Parameters.VolDistr2,
                        .TEICOCalcEq = TEICOCalcEq,
                        .PkPanel = Parameters.PkPanel}};
}

// The pages begin again as a new window's; CreateControls hands them their controls after this. Each is assigned a
// new one, so a page whose making throws leaves the one before whole. Only the pages begin again: the window's
// control pointers are handed back by CreateControls, FileLockWait keeps what a test set, and a member added to the
// window outside its pages keeps the last patient's value unless it is reset here.
void DataWindow::BeginAgain() {
  Schedule = NewSchedulePage();
  Measured = NewMeasuredPage();
  Parameters = NewParameterPage();
  Clearance = NewClearanceTabs();
  GraphSettings = GraphSettingsPage();
}

// Each page that refreshes itself on entry has its case here.
void DataWindow::DataSetPanel_Change() {
  switch (DataSetPanel->Value()) {
    case 1:
      // The measured page offers the doses of the schedule as it now stands.
      Measured.MsrPopSet();
      break;
    case 3:
      GraphSettings.Enter();
      break;
    default:
      break;
  }
}

std::unique_ptr<DataWindow> DataWindow::DesignOnlyForTests() {
  auto window = std::make_unique<DataWindow>();
  window->Layout();
  window->CreateControls();
  return window;
}
