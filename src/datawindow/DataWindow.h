#pragma once
// DataWindow: the data-setting window. A four-page tab panel holds the dosing schedule, the measured
// concentrations, the pharmacokinetic parameters with the clearance estimators, and the graph settings.
//
// Each page is a class of its own that holds its controls (public members reached by their names), its design
// rows, its entry check and its handlers <control>_<event>, in one file pair: SchedulePage, MeasuredPage,
// ParameterPage (both models' pages, their set lists and the commit; the parameter-set file behind the lists is its
// ParameterSetFileKeeper's), ClearanceTabs (the estimator tabs inside the parameter page's CLTabPanel) and
// GraphSettingsPage. The window composes them and keeps what is the window's: its frame, tab panel and file-name
// captions (DataWindowFrame.cpp), its Open, closing, menus and saving (DataWindow.cpp), Open Data (FileOpen.cpp)
// and the schedule data file (ScheduleFile.cpp). A page never reaches the window: what it needs of another page it
// is given below, so every crossing shows here. Other windows never name a page or its controls: what they need of
// the window is asked through the operations under "what the other windows ask of it" (DataWindowAnswers.cpp). The
// graph window, which stands below, asks them through the face it declares (graph/DataWindowFace.h), and the
// document commands through their hooks; the program installs how both reach the window as it starts
// (InstallWindowHooks, core/Startup.h).
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datawindow/ClearanceTabs.h"
#include "datawindow/GraphSettingsPage.h"
#include "datawindow/MeasuredPage.h"
#include "datawindow/ParameterPage.h"
#include "datawindow/SchedulePage.h"
#include "graph/DataWindowFace.h"
#include "model/Estimates.h"
#include "model/Scan.h"
#include "model/ScheduleRows.h"
#include "ui/controls/Separator.h"
#include "ui/controls/StaticText.h"
#include "ui/controls/TabPanel.h"
#include "ui/window/WindowClass.h"

namespace ScheduleDataFile {
struct Contents;
}

class DataWindow : public WindowClass<DataWindow>, public DataWindowFace {
 private:
  // The file-name label on every page: a label of its own class, so that its four members form one array.
  class SchFName : public StaticText {
   public:
    using StaticText::StaticText;
    using DesignAs = StaticText;
  };

 public:
  // ================================================================ the frame
  // The tab panel, and the caption and file-name label that stand at the same place on every page.
  TabPanel* DataSetPanel = nullptr;
  StaticText* FileTitle = nullptr;
  StaticText* FileTitle1 = nullptr;
  StaticText* FileTitle2 = nullptr;
  StaticText* FileTitle3 = nullptr;
  std::array<class SchFName*, 4> SchFName{};  // one per page, members 0..3

  // ================================================================ the pages, each with its controls and handlers
  // What a page needs of another page or of the window it is given here, so that every crossing shows.
  // Page 1
  SchedulePage Schedule = NewSchedulePage();
  // Page 2
  MeasuredPage Measured = NewMeasuredPage();
  // Page 3, with the clearance tabs that sit inside its CLTabPanel
  ParameterPage Parameters = NewParameterPage();
  ClearanceTabs Clearance = NewClearanceTabs();
  // Page 4
  GraphSettingsPage GraphSettings;

  // ---- the panel's fifth page, which never shows ----
  StaticText* TEICOCalcEq = nullptr;
  Separator* Separator11 = nullptr;

  // ================================================================ own methods
  // Open Data (FileOpen.cpp): offers to save unsaved data, asks for a schedule data file and loads it into a fresh
  // data window (or, in overlay mode, into the one that is open). The whole file is checked first: a file that
  // cannot be read, is of the wrong kind, holds more rows than the lists, a number cell that is no number, a
  // negative amount or a dose before the one before it is refused with a warning and changes nothing, and data the
  // user chose not to save stay marked unsaved until a file has taken their place.
  static void FileOpen();
  // Writes the schedule data file: into the current document, or into a file asked for when `saveAs` is set or
  // there is none; the measured data only with `withMeasured`. Returns whether the file was written; a cancelled
  // dialog or a failed write leaves the document, its name and the unsaved flag as they were. Saved without the
  // measured rows, the data stay unsaved while the list holds any. The document's own file is written under the
  // lock every copy takes, and only while it holds what this window last read from it or wrote to it (or has been
  // deleted): otherwise the user is asked, with the lock let go, to overwrite it, save under another name or cancel.
  // Another copy holding the lock past FileLockWait is said, and nothing is written.
  bool SaveData(bool saveAs, bool withMeasured);
  // How long a save waits while another copy of the program writes into the file's folder. Set by tests only; a
  // window renewed in place keeps it (BeginAgain renews the pages alone).
  std::chrono::milliseconds FileLockWait{3000};
  // The save question before a file is opened, with `message` as its first line. True when the caller may go on;
  // false when the user cancelled or the save did not complete. Don't Save leaves DMdl::DataHasChange set: the
  // caller clears it once a file has taken the lists' place.
  bool DataChanged(const std::string& message);
  // A dose or a sample was appended, corrected, inserted or deleted: no estimate, difference, sum of squares or
  // curve of the schedule before it stays on screen. They are cleared, and the graph steps aside as for another
  // document, until the graph settings are committed again. Curves laid over one another in overwrite mode stay.
  void ScheduleDataChanged();
  // A parameter set was committed on page 3: the estimates of the set before go, page 4's peak follows the new
  // one, and then the graph is told.
  void ParametersCommitted();

  // ---- the schedule data file (ScheduleFile.cpp) ----
  // The file's whole text for the two lists as they stand; the measured rows only with `withMeasured`.
  std::string ScheduleFileText(bool withMeasured) const;
  // Replaces both lists with a file's rows and copies them into the model: the schedule page ready for the next
  // dose in the file's entry mode, the measured page in add mode.
  void LoadScheduleFile(const ScheduleDataFile::Contents& contents);
  // Shows DMdl::SchFileName in the file-name label of every page.
  void ShowFileName();

  // ================================================================ what the other windows ask of it
  // What the graph window, its scans and the report ask (graph/DataWindowFace.h).
  std::optional<int> LogMinimumIndex() const override;
  void ShowEstimates(const std::optional<Estimates::SampleEstimates>& result) override;
  std::vector<DMdl::ScheduleRow> ScheduleRows(int rows) const override;
  std::vector<DMdl::MeasuredRow> MeasuredRows(int rows) const override;
  std::string ShownFileName() const override;
  std::string ParameterText(Scan::Row row) const override;
  void SetParameterText(Scan::Row row, const std::string& text) override;
  void RenewPeak() override;
  void ShowCommittedHeading(bool twoCompartment) override;
  // The graph axis's length recomputed for the dose range the graph-settings page shows: after the end of the
  // simulation moved. The range as typed, its last dose cut back to the schedule; one that does not lie within the
  // schedule leaves the length as it is.
  void RenewAxisLength();

  // ================================================================ control event handlers
  void DataSetPanel_Change();

  // Builds a window with its design and controls, bound to their handlers, but runs no Open event: neither the
  // controls' nor the window's. It is not the shared instance.
  static std::unique_ptr<DataWindow> DesignOnlyForTests();

 private:
  // The pages as a new window has them, given what they need of the window and of one another.
  SchedulePage NewSchedulePage();
  MeasuredPage NewMeasuredPage();
  ParameterPage NewParameterPage();
  ClearanceTabs NewClearanceTabs();

 protected:
  void Layout() override;
  void CreateControls() override;
  void BeginAgain() override;
  void AddMenuHandlers() override;
  void Event_Open() override;
  void Event_Activate() override;
  bool Event_CancelClose(bool appQuitting) override;
  void Event_Close() override;
  void Event_EnableMenuItems() override;
};

// What New Data and Open Data do when the data window's Open finds no parameter-set file to name: ask the user
// to set one after a restart, and quit through the normal path.
void QuitForMissingParameterFile();
