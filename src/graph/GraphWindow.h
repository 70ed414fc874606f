#pragma once
// GraphWindow: the time-concentration graph. The graph is built in the window's off-screen picture OffBuff and
// put on the screen in one copy; below it the concentration scan and the parameter scan, shown when the scan area
// opens. The window also keeps the page setup of the printed report and saves the graph as a PNG picture.
//
// Redraw paths: Activate (full redraw, or in overwrite mode the curve and its levels' marks over the kept
// picture), Resized (the user's resize: full redraw, ends a running scan and empties its read-out; in overwrite
// mode the kept size comes back), the parameter scan's redraw and the canvas's Paint (one copy of the picture). A
// redraw is never re-entered and reaches the data window only when one is open, through the face the data window
// shows it (DataWindowFace.h).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graph/Plot.h"
#include "graph/Report.h"
#include "model/ScanRow.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/DisclosureTriangle.h"
#include "ui/controls/EditField.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/PagePanel.h"
#include "ui/controls/PopupMenu.h"
#include "ui/controls/PushButton.h"
#include "ui/controls/RadioButton.h"
#include "ui/controls/Slider.h"
#include "ui/controls/StaticText.h"
#include "ui/controls/UpDownArrows.h"
#include "ui/dialogs/PrinterSetup.h"
#include "ui/window/WindowClass.h"

class Graphics;
class Picture;

class GraphWindow : public WindowClass<GraphWindow> {
 public:
  // ================================================================ properties
  // The page setup of the printed report, as its setup string; empty until one has been chosen.
  std::string PageSetupStr;
  int ScanMinimum = 0;
  int ScanMaximum = 0;
  double GraphWidth = 0;
  double SimTime = 0;
  double DotHr = 0;
  int ScanValue = 0;
  bool EscFlag = false;
  int LincrsLft = 0;
  int LCold = 0;
  // The picture the graph is built in, copied to the canvas whole; null when none could be made at its size.
  std::shared_ptr<Picture> OffBuff;
  // The window's size, kept while overlay mode is on.
  int Ht = 0;
  int Wd = 0;
  // The concentration scan is running; its step in tenths of an hour.
  bool ScanToggle = false;
  double ScanStep = 0;

  // ================================================================ controls, in design order
  Canvas* Canvas1 = nullptr;
  DisclosureTriangle* CncScnTriangle = nullptr;
  GroupBox* ScanBox = nullptr;
  StaticText* StaticText8 = nullptr;
  PopupMenu* ScanStepMenu = nullptr;
  PushButton* ScanToggleButton = nullptr;
  EditField* DsNo = nullptr;
  EditField* Tm = nullptr;
  StaticText* StaticText10 = nullptr;
  EditField* Conc = nullptr;
  StaticText* Unit = nullptr;
  Slider* Sl = nullptr;
  EditField* ScnSpd = nullptr;
  EditField* Root = nullptr;
  StaticText* StaticText14 = nullptr;
  StaticText* CncScnTxt = nullptr;
  PagePanel* ParameterScanPanel = nullptr;
  StaticText* StaticText1 = nullptr;
  EditField* PrmScnCL = nullptr;
  EditField* PrmScnKe = nullptr;
  EditField* PrmScnVd = nullptr;
  RadioButton* KelBtn = nullptr;
  RadioButton* VdBtn = nullptr;
  UpDownArrows* PrmScnCLArw = nullptr;
  UpDownArrows* PrmScnKeArw = nullptr;
  UpDownArrows* PrmScnVdArw = nullptr;
  PopupMenu* PrmScnCLStp = nullptr;
  PopupMenu* PrmScnKeStp = nullptr;
  PopupMenu* PrmScnVdStp = nullptr;
  StaticText* StaticText2 = nullptr;
  StaticText* StaticText3 = nullptr;
  StaticText* StaticText4 = nullptr;
  StaticText* StaticText6 = nullptr;
  StaticText* StaticText7 = nullptr;
  EditField* PrmScnCL2 = nullptr;
  EditField* PrmScnKe2 = nullptr;
  EditField* PrmScnVc2 = nullptr;
  EditField* PrmScnK12 = nullptr;
  EditField* PrmScnK21 = nullptr;
  RadioButton* Ke2Btn = nullptr;
  RadioButton* Vc2Btn = nullptr;
  PopupMenu* PrmScnCL2Stp = nullptr;
  PopupMenu* PrmScnKe2Stp = nullptr;
  PopupMenu* PrmScnVc2Stp = nullptr;
  PopupMenu* PrmScnK12Stp = nullptr;
  PopupMenu* PrmScnK21Stp = nullptr;
  StaticText* StaticText5 = nullptr;
  EditField* PrmScnKa = nullptr;
  PopupMenu* PrmScnKaStp = nullptr;
  UpDownArrows* PrmScnKaArw = nullptr;
  PushButton* ScanValSet1 = nullptr;
  PushButton* ScanValSet2 = nullptr;
  UpDownArrows* PrmScnCL2Arw = nullptr;
  UpDownArrows* PrmScnKe2Arw = nullptr;
  UpDownArrows* PrmScnVc2Arw = nullptr;
  UpDownArrows* PrmScnK12Arw = nullptr;
  UpDownArrows* PrmScnK21Arw = nullptr;

  // ================================================================ control events
  bool Canvas1_MouseDown(int x, int y);
  void Canvas1_MouseDrag(int x, int y);
  void Canvas1_Open();
  void Canvas1_Paint(Graphics& g);
  void CncScnTriangle_Action();
  void ScanStepMenu_Change();
  void ScanToggleButton_Action();
  void Sl_ValueChanged();
  void KelBtn_Action();
  void VdBtn_Action();
  void PrmScnCLArw_Down();
  void PrmScnCLArw_Up();
  void PrmScnKeArw_Up();
  void PrmScnKeArw_Down();
  void PrmScnVdArw_Up();
  void PrmScnVdArw_Down();
  void Ke2Btn_Action();
  void Vc2Btn_Action();
  void PrmScnKaArw_Up();
  void PrmScnKaArw_Down();
  void ScanValSet1_Action();
  void ScanValSet2_Action();
  void PrmScnCL2Arw_Up();
  void PrmScnCL2Arw_Down();
  void PrmScnKe2Arw_Up();
  void PrmScnKe2Arw_Down();
  void PrmScnVc2Arw_Up();
  void PrmScnVc2Arw_Down();
  void PrmScnK12Arw_Down();
  void PrmScnK12Arw_Up();
  void PrmScnK21Arw_Up();
  void PrmScnK21Arw_Down();

  // ================================================================ the window's own steps
  // Writes the graph picture into a file the user chooses; returns whether it was written.
  bool GraphSave();
  void ScanCpCalc(double t);
  // Starts the concentration scan when it is off and stops it when it runs.
  void ScanControl();
  // The estimates at the measured points, kept in Estimated and written into the data window's list when one is
  // open.
  void EstConc();
  // The estimate of each measured sample as the last redraw made it, beside the sample it was made for: the one
  // copy that the printed report reads, whether or not a data window is open. Replaced whole by each estimate;
  // empty while no parameters are committed for the data, and once the graph has stepped aside for another
  // document or an edit, until the next estimate.
  std::vector<KeptEstimate> Estimated;
  // Prints the report through the printer dialog, which starts from the page setup kept; returns whether it was
  // sent. A cancelled dialog ends quietly; a job that could not be started or sent is reported.
  bool PrintData();
  // What a print sends now: the report gathered after the graph is redrawn as the print redraws it.
  Report PrintedReport();
  // Chooses the page setup of the report and keeps it in PageSetupStr.
  void PrinterSetUp();
  // The graph or its parameters were set again: the parameter scan shows the page of the model drawn and starts
  // from the committed parameters (empty fields while none are committed).
  void SeedParameterScan();
  // Rebuilds and shows the whole graph after a parameter-scan step.
  void ParameterScanGraph();

  // ---- what the data window and the main window tell the graph ----
  // The graph settings were committed: the window (built if need be) shows and draws from them, and the parameter
  // scan starts over from the committed set.
  static void SettingsCommitted();
  // A parameter set was committed (the data window has renewed its own pages): a graph on screen steps aside until
  // the next 設定 (in overwrite mode keeping the curves laid over) with the estimates it kept, and the parameter
  // scan starts over from the set; no window is built for it.
  static void ParametersCommitted();
  // Overwrite mode turned on (the window, built hidden if need be, keeps its size and may not be resized) or off
  // (an existing window may be resized again).
  static void OverwriteModeChanged(bool on);
  // Why the document the graph was drawn from ended.
  enum class DocumentEnd {
    // Another document took its place (New Data, Open Data): a graph on screen steps aside until the graph settings
    // are committed again.
    Replaced,
    // Open Data in overwrite mode: the curves laid over one another stay on screen, and the next commit lays the new
    // document's curve over them.
    ReplacedInOverlay,
    // A dose or a sample was appended, corrected, inserted or deleted: the graph steps aside as for another
    // document, in overwrite mode too, keeping the curves laid over one another for the next commit.
    Edited,
    // The data window closed, or opened empty: the picture stays, drawn from the model's document.
    Closed,
    // Another parameter set was committed: the graph steps aside as on an edit, so that the picture, its estimates
    // and the scan's read-out never stand beside a set they were not drawn from.
    Recommitted,
  };
  // Whether a graph on screen steps aside until the graph settings are committed again. Every reason is answered
  // here, with no default, so that the compiler asks about a reason added to the list.
  static constexpr bool StepsGraphAside(DocumentEnd why) {
    switch (why) {
      case DocumentEnd::Replaced:
      case DocumentEnd::Edited:
      case DocumentEnd::Recommitted:
        return true;
      case DocumentEnd::ReplacedInOverlay:
      case DocumentEnd::Closed:
        return false;
    }
    return true;  // no reason of the list: the graph is not left beside a document it may not show
  }
  // Whether the picture stays as drawn from the document still in the model, and the estimates kept of it with it.
  // In overlay the curves stay on screen, but their estimates were of the document that went.
  static constexpr bool PictureStays(DocumentEnd why) {
    switch (why) {
      case DocumentEnd::Closed:
        return true;
      case DocumentEnd::Replaced:
      case DocumentEnd::ReplacedInOverlay:
      case DocumentEnd::Edited:
      case DocumentEnd::Recommitted:
        return false;
    }
    return false;
  }
  // Whether another case takes the document's place, for which the scan area starts as a fresh start shows it.
  static constexpr bool StartsAnotherCase(DocumentEnd why) {
    switch (why) {
      case DocumentEnd::Replaced:
      case DocumentEnd::ReplacedInOverlay:
        return true;
      case DocumentEnd::Edited:
      case DocumentEnd::Closed:
      case DocumentEnd::Recommitted:
        return false;
    }
    return true;
  }
  // The one end of a document for the graph, whatever the reason: a running concentration scan stops and its
  // read-out is emptied (for another case, its captions shown again), the estimates kept of it go (but while the
  // picture stays, on Closed), a graph on screen steps aside unless the picture stays, and the parameter scan shows
  // the committed set (empty fields, on the first page, while none is committed for the data).
  static void DocumentEnded(DocumentEnd why);

  // What the drawing steps get: the model's state now, and the log-axis minimum as the open data window shows it
  // (else as last seen there, which this keeps in ModuleGW::YaxisLogMinIndex); no window is built.
  static PlotInput CurrentPlotInput(bool measured);

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
  void Event_Resizing() override;
  void Event_Close() override;
  void Event_Shown() override;
  void Event_Hidden() override;
  void Event_Resized() override;
  void Event_EnableMenuItems() override;
  void Event_Activate() override;
  void Event_Open() override;

 private:
  enum class Redraw { Drawn, NoPicture, Busy };
  // A new picture at the canvas size, the drawing steps, the measured step when asked, then the copy to the
  // screen.
  Redraw FullRedraw(bool measured);
  // Puts the off-screen picture on the screen, and names its unit beside the concentration scan's read-out.
  void ShowPicture();
  void SetResizeLocks(bool on);
  // Places the canvas and the scan controls by the window's size and the scan area's state; returns whether the
  // canvas changed size.
  bool ArrangeGraph();
  void KeepPlotClearOfScanArea();
  void HoldLeastSize(bool scanAreaOpen);
  // Names the unit of the graph drawn beside the concentration scan's read-out.
  void ShowScanUnit();
  // Stops a running concentration scan and empties its read-out: it read a picture that is no longer shown.
  void EndScan();
  void EmptyReadOut();
  // The captions the read-outs show until a scan fills them.
  void ShowReadOutCaptions();
  // The concentration scan for another case: ended, its read-outs and start button as a fresh start shows them.
  void StartScanAreaAfresh();
  static int ParameterScanPage();
  // The start button's caption until the first stop.
  static constexpr const char* kScanButtonDesignCaption = "開  始";
  // After every redraw, what sits beside the picture follows it: the estimates (when `measured`), the scan's
  // read-out and the data window's estimated peak. The one place where a redraw renews them (a commit, which draws
  // nothing, has the data window renew its own pages before it tells the graph).
  void RenewBesidePicture(bool measured);
  // The read-out recomputed at its moment from the curve now drawn, the cursor put on it; a moment the new axis
  // no longer spans ends the scan.
  void RenewReadOut();
  // The curve now drawn (the newest in overwrite mode); null before any.
  const PlotInput* DrawnInput() const;
  // The scan's span and scale from the axis of the curve drawn.
  void MeasureScanAxis(const PlotInput& drawn);

  // The model, parameter box and set name of the last curve drawn: in overwrite mode the report prints them beside
  // the kept picture, whatever was committed since. Empty while no curve has been drawn.
  struct DrawnCurve {
    bool twoCompartment = false;
    std::vector<Report::BoxRow> parameters;
    std::string setName;
  };
  std::optional<DrawnCurve> drawnCurve_;
  void NoteCurveDrawn();

  bool redrawing_ = false;
  // What the picture was drawn from, so that the report draws it again line for line: the whole graph of the last
  // full redraw (none yet: overwrite mode has no graph to overlay curves on), then each curve laid over it in
  // overwrite mode, in order, each in its own colour with its own levels' marks.
  std::optional<PlotInput> frame_;
  std::vector<PlotInput> overlaid_;

  // The scans (ScanHandlers.cpp).
 public:
  // Draws the concentration scan's cursor over the picture while the scan runs.
  void PaintScanCursor(Graphics& g);
  // The parameter scan's field and step menu of a row.
  EditField* ParameterField(Scan::Row row) const;
  PopupMenu* ParameterStepMenu(Scan::Row row) const;

 private:
  void SeedParameterFields();
  void SeedParameterFieldsFromModel();
  void ParameterArrow(Scan::Row row, bool up);
  // When the next drag event may move the cursor, on the pacing clock.
  double scanReadyAt_ = 0;
  // Whether every paint draws the cursor: from a start or a move, and over a whole picture only where a read-out
  // names its moment.
  bool cursorOnScreen_ = false;
  // The moment of the schedule, in hours, that the read-out shows; none while it shows nothing.
  std::optional<double> readOutAt_;

  // The printed report: the picture redrawn now, so that the estimates and tables printed follow the present state
  // (in overwrite mode none: the report draws the kept curves again; null when there is none), and the message of
  // a job that failed.
  std::shared_ptr<Picture> ReportGraph();
  static constexpr const char* kPrintFailed = "印刷できませんでした。";
};
