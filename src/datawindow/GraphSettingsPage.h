#pragma once
// The data window's page 4, the graph settings: the axes, the dose range the graph spans, the scale, the colours,
// the overlay mode and the set button that commits them to the graph. The controls are created on, and named in,
// the data window; the page holds them and runs their handlers.
#include <optional>
#include <string>

#include "base/Color.h"
#include "datawindow/FieldChecks.h"
#include "ui/controls/BevelButton.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/EditField.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/PopupMenu.h"
#include "ui/controls/PushButton.h"
#include "ui/controls/RadioButton.h"
#include "ui/controls/Rectangle.h"
#include "ui/controls/Separator.h"
#include "ui/controls/StaticText.h"
#include "ui/controls/UpDownArrows.h"

class DesignRows;

struct DisplayUnit;

class GraphSettingsPage {
 public:
  // ================================================================ state
  // The peak over the dose range, in mg/L, as last found.
  double MxCp = 0;
  // The pattern the peak was last shown with: the page's entry and the dose-range box each have their own.
  const char* PeakPattern = "#.##00 ";
  // The colours chosen for the overlay line, the measured points and the range band.
  Color OvrWrtColor{};
  Color PltColor{};
  Color RngColor{};

  // ================================================================ controls
  GroupBox* GroupBox8 = nullptr;
  StaticText* YTitle = nullptr;
  EditField* YaxisEditField = nullptr;
  StaticText* YaxisMax = nullptr;
  EditField* Yaxis = nullptr;
  PopupMenu* OrderSlctMenu = nullptr;
  StaticText* StaticText49 = nullptr;
  StaticText* EstMaxCp = nullptr;
  CheckBox* RangeSet = nullptr;
  StaticText* StaticText9 = nullptr;
  EditField* LwLvl = nullptr;
  StaticText* StaticText52 = nullptr;
  StaticText* StaticText8 = nullptr;
  EditField* UpLvl = nullptr;
  GroupBox* GroupBox9 = nullptr;
  StaticText* XTitle = nullptr;
  EditField* XaxisEditField = nullptr;
  CheckBox* PointToPoint = nullptr;
  StaticText* StaticText10 = nullptr;
  EditField* DosageFrom = nullptr;
  StaticText* StaticText11 = nullptr;
  EditField* DosageTo = nullptr;
  StaticText* StaticText40 = nullptr;
  StaticText* XaxisMax = nullptr;
  StaticText* Xaxis = nullptr;
  StaticText* StaticText47 = nullptr;
  StaticText* CalcTimeText = nullptr;
  PopupMenu* CalcTimeMenu = nullptr;
  StaticText* StaticText48 = nullptr;
  StaticText* StaticText54 = nullptr;
  Separator* Separator2 = nullptr;
  CheckBox* MsrDataPlot = nullptr;
  StaticText* StaticText56 = nullptr;
  EditField* plotph = nullptr;
  UpDownArrows* plotphaiArrows = nullptr;
  StaticText* XaxisStepText = nullptr;
  PopupMenu* XaxisStep = nullptr;
  StaticText* StaticText50 = nullptr;
  BevelButton* OverWriteMode = nullptr;
  GroupBox* YaxisSetting = nullptr;
  RadioButton* sqareButton = nullptr;
  StaticText* StaticText4 = nullptr;
  PopupMenu* YaxMajorCnt = nullptr;
  RadioButton* logButton = nullptr;
  StaticText* YaxisLogMinText = nullptr;
  PopupMenu* YaxisLogMin = nullptr;
  GroupBox* GroupBox5 = nullptr;
  StaticText* StaticText113 = nullptr;
  Rectangle* PlotColor = nullptr;
  StaticText* StaticText114 = nullptr;
  Rectangle* SetColor = nullptr;
  StaticText* StaticText115 = nullptr;
  Rectangle* LineColor = nullptr;
  PushButton* GrpSetEndBtn = nullptr;

  // ================================================================ the page's steps
  // The page's rows, bound to its handlers, in creation (and keyboard) order.
  void Create(const DesignRows& page);
  // The page's share of the window's Open: the starting colours, marker size, dose range, switches and scale,
  // and the peak and axis length they give.
  void Open();
  // The page came to the front of the tab panel.
  void Enter();
  // Why the settings cannot be committed, if they cannot, with the field to mend.
  std::optional<Refusal> Check();
  // The peak over the page's dose range at the page's step, in mg/L.
  double MaxCp(double firstDose, double lastDose);
  // Shows in Xaxis the whole days the x axis spans over the dose range first..last.
  void XmaxCalc(double first, double last);
  // The committed set changed: the peak is found again from it, shown or not, in the pattern it was shown with.
  void RenewPeak();
  // Makes `unit` the committed display unit and the popup's choice: the unit a document's levels were typed in.
  void CommitUnit(const DisplayUnit& unit);

  // ================================================================ control event handlers
  void GrpSetEndBtn_Action();
  void OverWriteMode_Action();
  void sqareButton_Action();
  void logButton_Action();
  void MsrDataPlot_Action();
  bool PlotColor_MouseDown(int x, int y);
  bool SetColor_MouseDown(int x, int y);
  bool LineColor_MouseDown(int x, int y);
  void RangeSet_Action();
  void OrderSlctMenu_Change();
  void CalcTimeMenu_Change();
  void DosageTo_SelChange();
  void DosageFrom_SelChange();
  bool DosageFrom_KeyDown(const std::string& key);
  void PointToPoint_Action();
  bool MarkerSizeRefused();
  void plotphaiArrows_Up();
  void plotphaiArrows_Down();
};
