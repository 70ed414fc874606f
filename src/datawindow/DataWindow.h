#pragma once
// DataWindow: the data-setting window. A four-page tab panel holds the dosing schedule, the measured
// concentrations, the pharmacokinetic parameters with the clearance estimators, and the graph settings. Every
// control is a public member reached by its name; its events run the window's handlers <control>_<event>.
//
// Where things live: DataWindow.cpp the window's own steps (open, close, menus, saving); DataWindowFrame.cpp the
// window design, the tab panel and the file-name captions; one file per page with its design rows
// (SchedulePage.cpp, MeasuredPage.cpp, ParameterPage.cpp, GraphSettingsPage.cpp), and on page 3 one per panel page
// and clearance tab (OneCompartmentPage.cpp, TwoCompartmentPage.cpp, CreatinineClearanceTab.cpp, DigoxinTab.cpp,
// VancomycinTab.cpp, CibenzolineTab.cpp, TeicoplaninTab.cpp); and the handlers grouped by
// what they do (MeasuredListHandlers.cpp,
// ParameterPageHandlers.cpp, ParameterSetHandlers.cpp, ParameterSetFileCommands.cpp, ClearanceHandlers.cpp,
// GraphSettingsHandlers.cpp, ListCopyIntoModel.cpp, InputValidation.cpp).
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "base/Color.h"
#include "base/Date.h"
#include "base/FolderItem.h"
#include "datawindow/ClearanceTabs.h"
#include "datawindow/GraphSettingsPage.h"
#include "datawindow/MeasuredPage.h"
#include "datawindow/ParameterPage.h"
#include "datawindow/SchedulePage.h"
#include "model/FixedArray.h"
#include "ui/BevelButton.h"
#include "ui/CheckBox.h"
#include "ui/EditField.h"
#include "ui/GroupBox.h"
#include "ui/Listbox.h"
#include "ui/PagePanel.h"
#include "ui/PopupMenu.h"
#include "ui/PushButton.h"
#include "ui/RadioButton.h"
#include "ui/Rectangle.h"
#include "ui/Separator.h"
#include "ui/StaticText.h"
#include "ui/TabPanel.h"
#include "ui/UpDownArrows.h"
#include "ui/WindowClass.h"

class DesignRows;
namespace ScheduleDataFile {
struct Contents;
}

class DataWindow : public WindowClass<DataWindow> {
  // The file-name label on every page: a label of its own class, so that its four members form one array.
  class SchFName : public StaticText {
   public:
    using StaticText::StaticText;
    using DesignAs = StaticText;
  };

 public:
  // ================================================================ properties
  bool MPEditModeFlag = false;
  FixedArray<std::string, 0, 63> SetName;
  FixedArray<std::string, 0, 63> SetName2;
  int SetNum = 0;
  int SetNum2 = 0;
  // Set when the parameter-set file could not be read whole: the lists may lack sets that it holds, so it is
  // replaced only with the user's consent. Cleared by a write that the user agreed to.
  bool PKFileDamaged = false;
  FixedArray<std::string, 0, 10> Comp1EstEq;
  double MxCp = 0;
  Color OvrWrtColor{};
  Color PltColor{};
  Color RngColor{};

  // ================================================================ controls, page by page
  // ---- frame: the tab panel and the file-name captions on every page ----
  TabPanel* DataSetPanel = nullptr;
  StaticText* FileTitle = nullptr;
  StaticText* FileTitle1 = nullptr;
  StaticText* FileTitle2 = nullptr;
  StaticText* FileTitle3 = nullptr;
  std::array<class SchFName*, 4> SchFName{};  // one per page, members 0..3

  // ================================================================ the pages, each with its controls and handlers
  // What a page needs of another page or of the window it is given here, so that every crossing shows.
  // Page 1
  SchedulePage Schedule;
  // Page 2
  MeasuredPage Measured;
  // Page 3
  ParameterPage Parameters;
  // Page 3, inside the parameter page's CLTabPanel
  ClearanceTabs Clearance;
  // Page 4
  GraphSettingsPage GraphSettings;

  // ---- Page 2: measured data ----
  StaticText* StaticText112 = nullptr;
  PopupMenu* DoseNumPopMenu = nullptr;
  EditField* time = nullptr;
  StaticText* StaticText3 = nullptr;
  EditField* conc = nullptr;
  StaticText* MPhelptext = nullptr;
  PushButton* MsrAppndBtn = nullptr;
  Listbox* MeasuredDataList = nullptr;
  GroupBox* GroupBox2 = nullptr;
  PushButton* MPColtButton = nullptr;
  PushButton* MPInsButton = nullptr;
  PushButton* MPDelButton = nullptr;
  Separator* Separator13 = nullptr;
  PushButton* MPEditCnclButton = nullptr;
  StaticText* StaticText122 = nullptr;
  EditField* SumOfSqr = nullptr;

  // ---- Page 3: parameters, directly on the page ----
  PagePanel* PkPanel = nullptr;
  BevelButton* OneCompButton = nullptr;
  BevelButton* TwoCompButton = nullptr;
  TabPanel* CLTabPanel = nullptr;
  PushButton* PkPrmSetEndBtn = nullptr;

  // ---- Page 3: PkPanel page 0, one-compartment parameters ----
  StaticText* StaticText6 = nullptr;
  StaticText* StaticText7 = nullptr;
  StaticText* StaticText12 = nullptr;
  StaticText* StaticText13 = nullptr;
  EditField* BodyWeight1 = nullptr;
  EditField* Kabsorb1 = nullptr;
  EditField* Clearance1 = nullptr;
  EditField* VolDistr1 = nullptr;
  EditField* Keliminate1 = nullptr;
  Separator* Separator3 = nullptr;
  StaticText* StaticText14 = nullptr;
  StaticText* StaticText15 = nullptr;
  StaticText* StaticText16 = nullptr;
  StaticText* StaticText17 = nullptr;
  StaticText* StaticText18 = nullptr;
  StaticText* StaticText19 = nullptr;
  EditField* BioAvail1 = nullptr;
  StaticText* StaticText20 = nullptr;
  StaticText* StaticText21 = nullptr;
  EditField* HalfLife1 = nullptr;
  StaticText* StaticText22 = nullptr;
  Separator* Separator5 = nullptr;
  PushButton* NewButton1 = nullptr;
  PushButton* PKSet1EditButton = nullptr;
  PushButton* PKSet1KillButton = nullptr;
  PushButton* PKSet1AppendButton = nullptr;
  EditField* SetNameField1 = nullptr;
  StaticText* StaticText23 = nullptr;
  BevelButton* CLSetButton1 = nullptr;
  RadioButton* ThRadioButton1 = nullptr;
  RadioButton* KdRadioButton1 = nullptr;
  Listbox* ParameterList1 = nullptr;
  StaticText* StaticText39 = nullptr;
  RadioButton* CLRadioButton1 = nullptr;

  // ---- Page 3: PkPanel page 1, two-compartment parameters ----
  StaticText* StaticText24 = nullptr;
  StaticText* StaticText25 = nullptr;
  StaticText* StaticText26 = nullptr;
  EditField* BodyWeight2 = nullptr;
  EditField* Kabsorb2 = nullptr;
  EditField* Clearance2 = nullptr;
  EditField* VolDistr2 = nullptr;
  EditField* Rc21 = nullptr;
  StaticText* StaticText28 = nullptr;
  StaticText* StaticText29 = nullptr;
  StaticText* StaticText30 = nullptr;
  StaticText* StaticText31 = nullptr;
  StaticText* StaticText32 = nullptr;
  StaticText* StaticText33 = nullptr;
  EditField* BioAvail2 = nullptr;
  StaticText* StaticText34 = nullptr;
  EditField* Rc12 = nullptr;
  StaticText* StaticText36 = nullptr;
  PushButton* NewButton2 = nullptr;
  EditField* SetNameField2 = nullptr;
  StaticText* StaticText37 = nullptr;
  Listbox* ParameterList2 = nullptr;
  StaticText* StaticText38 = nullptr;
  StaticText* StaticText41 = nullptr;
  EditField* Rc10 = nullptr;
  EditField* alpha = nullptr;
  EditField* beta = nullptr;
  StaticText* StaticText44 = nullptr;
  StaticText* StaticText45 = nullptr;
  StaticText* StaticText46 = nullptr;
  Separator* Separator7 = nullptr;
  Separator* Separator8 = nullptr;
  RadioButton* KRadioButton = nullptr;
  RadioButton* ERadioButton = nullptr;
  GroupBox* GroupBox3 = nullptr;
  StaticText* StaticText42 = nullptr;
  StaticText* StaticText43 = nullptr;
  GroupBox* GroupBox4 = nullptr;
  StaticText* StaticText35 = nullptr;
  StaticText* StaticText27 = nullptr;
  BevelButton* CLSetButton2 = nullptr;
  PushButton* PKSet2EditButton = nullptr;
  PushButton* PKSet2KillButton = nullptr;
  PushButton* PKSet2AppendButton = nullptr;

  // ---- Page 3: CLTabPanel tab 1, CLcr ----
  StaticText* StaticText57 = nullptr;
  StaticText* StaticText58 = nullptr;
  StaticText* StaticText59 = nullptr;
  PushButton* calcButton = nullptr;
  PushButton* ClearButton = nullptr;
  EditField* CCyearField = nullptr;
  EditField* CCbwField = nullptr;
  EditField* CCscField = nullptr;
  StaticText* StaticText60 = nullptr;
  StaticText* StaticText61 = nullptr;
  StaticText* StaticText62 = nullptr;
  GroupBox* SexGroupBox = nullptr;
  RadioButton* FemaleButton = nullptr;
  RadioButton* MaleButton = nullptr;
  StaticText* StaticText63 = nullptr;
  GroupBox* GroupBox6 = nullptr;
  StaticText* StaticText67 = nullptr;
  EditField* CCrmLmin = nullptr;
  StaticText* StaticText66 = nullptr;
  EditField* CCrLhr = nullptr;
  StaticText* StaticText64 = nullptr;
  EditField* CCrLhrkg = nullptr;
  PopupMenu* EstEqMenu = nullptr;
  StaticText* HtText = nullptr;
  EditField* CCHtField = nullptr;
  StaticText* CmText = nullptr;
  PushButton* CLcrSetButton = nullptr;
  Separator* Separator9 = nullptr;

  // ---- Page 3: CLTabPanel tab 2, Digoxin ----
  StaticText* StaticText65 = nullptr;
  EditField* DgxBw = nullptr;
  StaticText* StaticText68 = nullptr;
  EditField* DgxCCr = nullptr;
  StaticText* StaticText69 = nullptr;
  StaticText* StaticText70 = nullptr;
  CheckBox* CGClUse = nullptr;
  StaticText* StaticText71 = nullptr;
  GroupBox* GroupBox7 = nullptr;
  RadioButton* NonCHF = nullptr;
  RadioButton* CHF = nullptr;
  PushButton* DxClCalcButton = nullptr;
  PushButton* ClearButton2 = nullptr;
  Separator* Separator4 = nullptr;
  StaticText* StaticText72 = nullptr;
  EditField* DgxCLLhrkg = nullptr;
  StaticText* StaticText73 = nullptr;
  EditField* DgxCLmLmin = nullptr;
  StaticText* StaticText74 = nullptr;
  StaticText* StaticText75 = nullptr;
  EditField* DgxVdL = nullptr;
  StaticText* StaticText76 = nullptr;
  EditField* DgxVdLkg = nullptr;
  StaticText* StaticText77 = nullptr;
  PushButton* DgxSetBottum = nullptr;
  StaticText* StaticText78 = nullptr;

  // ---- Page 3: CLTabPanel tab 3, Vancomycin ----
  StaticText* StaticText79 = nullptr;
  StaticText* StaticText80 = nullptr;
  EditField* VcmBwt = nullptr;
  StaticText* StaticText81 = nullptr;
  StaticText* StaticText82 = nullptr;
  EditField* VCMClLhrkg = nullptr;
  StaticText* StaticText83 = nullptr;
  EditField* VCMClLhr = nullptr;
  StaticText* StaticText84 = nullptr;
  RadioButton* Comp1Button = nullptr;
  RadioButton* Comp2Button = nullptr;
  StaticText* StaticText85 = nullptr;
  EditField* VCMVdL = nullptr;
  StaticText* StaticText86 = nullptr;
  EditField* VCMVdLkg = nullptr;
  StaticText* StaticText87 = nullptr;
  PopupMenu* Comp2PopupMenu = nullptr;
  Separator* Separator6 = nullptr;
  PushButton* VCMCalcBtn = nullptr;
  PushButton* VCMSetButton = nullptr;
  PopupMenu* Comp1PopupMenu = nullptr;
  StaticText* CLCalcEq = nullptr;
  EditField* CLcrforVCM = nullptr;
  StaticText* StaticText88 = nullptr;
  StaticText* StaticText89 = nullptr;
  StaticText* AgeText = nullptr;
  EditField* AgeOfChild = nullptr;
  StaticText* YearsText = nullptr;

  // ---- Page 3: CLTabPanel tab 4, Cibenzoline ----
  StaticText* StaticText90 = nullptr;
  CheckBox* CIBCLcrUse = nullptr;
  StaticText* StaticText91 = nullptr;
  EditField* CIBCLcr = nullptr;
  StaticText* StaticText92 = nullptr;
  StaticText* StaticText93 = nullptr;
  EditField* CIBClLhrkg = nullptr;
  StaticText* StaticText94 = nullptr;
  EditField* CIBClLhr = nullptr;
  StaticText* StaticText95 = nullptr;
  Separator* Separator10 = nullptr;
  PushButton* CIBClCalcBtn = nullptr;
  PushButton* CIBSetButton = nullptr;
  StaticText* StaticText96 = nullptr;
  EditField* BioA = nullptr;
  StaticText* StaticText97 = nullptr;
  StaticText* StaticText98 = nullptr;
  EditField* CIBBw = nullptr;
  StaticText* StaticText99 = nullptr;
  StaticText* StaticText100 = nullptr;

  // ---- Page 3: CLTabPanel tab 5, Teicoplanin ----
  StaticText* StaticText101 = nullptr;
  StaticText* StaticText102 = nullptr;
  CheckBox* TEICOCLcrUse = nullptr;
  StaticText* StaticText103 = nullptr;
  EditField* TEICOBw = nullptr;
  StaticText* StaticText104 = nullptr;
  StaticText* StaticText105 = nullptr;
  EditField* TEICOCLcr = nullptr;
  StaticText* StaticText106 = nullptr;
  CheckBox* TEICOAlbCB = nullptr;
  StaticText* StaticText107 = nullptr;
  StaticText* StaticText108 = nullptr;
  PushButton* TEICOClCalcBtn = nullptr;
  PushButton* TEICOSetButton = nullptr;
  StaticText* StaticText109 = nullptr;
  EditField* TEICOClLhrkg = nullptr;
  StaticText* StaticText110 = nullptr;
  EditField* TEICOClLhr = nullptr;
  StaticText* StaticText111 = nullptr;
  EditField* TEICOAlb = nullptr;
  StaticText* TEICOCalcEq1 = nullptr;
  Separator* Separator1 = nullptr;

  // ---- Page 4: graph settings ----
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

  // ---- Page 5 (never shown) ----
  StaticText* TEICOCalcEq = nullptr;
  Separator* Separator11 = nullptr;

  // ================================================================ own methods
  // True when the check of `checkType` (1 schedule, 2 measured, 3 parameter set, 4 graph settings) failed; the
  // message to show is then in `message` and the focus is on the field to mend. `appending` is set by the Append
  // buttons only: a schedule Append in date mode must come no earlier than the list's last row, and a parameter-set
  // Append needs room in its list. Corrections, insertions and the commits pass false. A date-mode Append that
  // passes leaves the last row's dose time in Schedule.OldDT and the entered one in Schedule.NewDT.
  bool errCheck(std::string& message, int checkType, bool appending = false);
  void MeasuredDataSet();
  void AlphBetaCalc();
  void CLCalc();
  void DataClear();
  void DataClear2();
  void k10Calc();
  void k12k21Calc();
  void KelCalc();
  void KelCLCalc();
  // Fills both set lists from the file, as far as it is sound; a file that cannot be read whole is reported and
  // marked PKFileDamaged.
  void PKFileRead(const FolderItem& file);
  // Replaces the parameter-set file at DMdl::DefaultParamFile with the sets of both lists, after asking when the
  // file read was damaged. On a failure it says so and returns false, as when the user declines: the old file
  // and the sets in memory stay as they were.
  bool PKFileWrite();
  std::optional<FolderItem> PKFileSelect();
  double MaxCp(double firstDose, double lastDose);
  // Shows in Xaxis the whole days the x axis spans over the dose range first..last.
  void XmaxCalc(double first, double last);
  // Writes the schedule data file: into the current document, or into a file asked for when `saveAs` is set or
  // there is none; the measured data only with `withMeasured`. Returns whether the file was written; a cancelled
  // dialog or a failed write leaves the document, its name and the unsaved flag as they were. Saved without the
  // measured rows, the data stay unsaved while the list holds any.
  bool SaveData(bool saveAs, bool withMeasured);
  void CLTabPanelInit();
  // The save question before a file is opened, with `message` as its first line. True when the caller may go on;
  // false when the user cancelled or the save did not complete. Don't Save leaves DMdl::DataHasChange set: the
  // caller clears it once a file has taken the lists' place.
  bool DataChanged(const std::string& message);

  // ---- the schedule data file (ScheduleFile.cpp) ----
  // The file's whole text for the two lists as they stand; the measured rows only with `withMeasured`.
  std::string ScheduleFileText(bool withMeasured) const;
  // Replaces both lists with a file's rows and copies them into the model: the schedule page ready for the next
  // dose in the file's entry mode, the measured page in add mode.
  void LoadScheduleFile(const ScheduleDataFile::Contents& contents);
  // Shows DMdl::SchFileName in the file-name label of every page.
  void ShowFileName();

  // ================================================================ control event handlers
  void DataSetPanel_Change();
  void MeasuredDataList_Open();
  bool MeasuredDataList_CompareRows(int row1, int row2, int column, int& result);
  void MeasuredDataList_Change();
  void MsrAppndBtn_Action();
  void MPColtButton_Action();
  void MPInsButton_Action();
  void MPDelButton_Action();
  void MPEditCnclButton_Action();
  void BodyWeight1_SelChange();
  void Kabsorb1_SelChange();
  void Clearance1_TextChange();
  void Clearance1_SelChange();
  void Clearance1_LostFocus();
  bool Clearance1_KeyDown(const std::string& key);
  void VolDistr1_TextChange();
  void VolDistr1_SelChange();
  void VolDistr1_LostFocus();
  bool VolDistr1_KeyDown(const std::string& key);
  void Keliminate1_TextChange();
  void Keliminate1_SelChange();
  void Keliminate1_LostFocus();
  bool Keliminate1_KeyDown(const std::string& key);
  void BioAvail1_SelChange();
  void HalfLife1_TextChange();
  void HalfLife1_SelChange();
  void HalfLife1_LostFocus();
  bool HalfLife1_KeyDown(const std::string& key);
  void NewButton1_Action();
  void PKSet1EditButton_Action();
  void PKSet1KillButton_Action();
  void PKSet1AppendButton_Action();
  void CLSetButton1_Action();
  void ThRadioButton1_Action();
  void KdRadioButton1_Action();
  void ParameterList1_Change();
  void BodyWeight2_SelChange();
  void Kabsorb2_SelChange();
  void Clearance2_TextChange();
  void Clearance2_SelChange();
  void Clearance2_LostFocus();
  bool Clearance2_KeyDown(const std::string& key);
  void VolDistr2_TextChange();
  void VolDistr2_SelChange();
  void VolDistr2_LostFocus();
  bool VolDistr2_KeyDown(const std::string& key);
  void Rc21_TextChange();
  void Rc21_SelChange();
  void Rc21_LostFocus();
  bool Rc21_KeyDown(const std::string& key);
  void BioAvail2_SelChange();
  void Rc12_TextChange();
  void Rc12_SelChange();
  void Rc12_LostFocus();
  bool Rc12_KeyDown(const std::string& key);
  void NewButton2_Action();
  void ParameterList2_Change();
  void Rc10_SelChange();
  void Rc10_TextChange();
  void alpha_TextChange();
  void alpha_SelChange();
  void alpha_LostFocus();
  bool alpha_KeyDown(const std::string& key);
  void beta_TextChange();
  void beta_SelChange();
  void beta_LostFocus();
  bool beta_KeyDown(const std::string& key);
  void KRadioButton_Action();
  void ERadioButton_Action();
  void CLSetButton2_Action();
  void PKSet2EditButton_Action();
  void PKSet2KillButton_Action();
  void PKSet2AppendButton_Action();
  void CLRadioButton1_Action();
  void OneCompButton_Action();
  void TwoCompButton_Action();
  void GrpSetEndBtn_Action();
  void OverWriteMode_Action();
  void sqareButton_Action();
  void logButton_Action();
  void MsrDataPlot_Action();
  bool PlotColor_MouseDown(int x, int y);
  bool SetColor_MouseDown(int x, int y);
  bool LineColor_MouseDown(int x, int y);
  void CLTabPanel_Change();
  void calcButton_Action();
  void ClearButton_Action();
  void CCbwField_SelChange();
  void CCbwField_TextChange();
  void CGClUse_Action();
  void DxClCalcButton_Action();
  void ClearButton2_Action();
  void DgxSetBottum_Action();
  void Comp1Button_Action();
  void Comp2Button_Action();
  void EstEqMenu_Change();
  void VCMCalcBtn_Action();
  void VCMSetButton_Action();
  void Comp1PopupMenu_Change();
  void CLcrSetButton_Action();
  void CIBCLcrUse_Action();
  void CIBClCalcBtn_Action();
  void CIBSetButton_Action();
  void TEICOCLcrUse_Action();
  void TEICOAlbCB_Action();
  void TEICOClCalcBtn_Action();
  void TEICOSetButton_Action();
  void PkPrmSetEndBtn_Action();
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
  // The measured list's rows moved under a heading click.
  void MeasuredDataList_RowsReordered();

  // Builds a window with its design and controls, bound to their handlers, but runs no Open event: neither the
  // controls' nor the window's. It is not the shared instance.
  static std::unique_ptr<DataWindow> DesignOnlyForTests();

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
  void Event_Open() override;
  void Event_Activate() override;
  bool Event_CancelClose(bool appQuitting) override;
  void Event_EnableMenuItems() override;

  bool CGerrCheck(std::string& message);
  bool CIBerrCheck(std::string& message);
  bool DXerrCheck(std::string& message);
  bool TEICOerrCheck(std::string& message);
  bool VCMerrCheck(std::string& message);
  void MPEditModeEndProc();

 private:
  // The frame's rows and each page's, in creation (and keyboard) order.
  void CreateMeasuredPage(const DesignRows& page);
  void CreateParameterPage(const DesignRows& page3);
  // Page 3's panel pages and clearance tabs, one file each, in the pieces of the page's one creation order. The
  // PkPanel pieces take the page's rows (with its defaults), the tab pieces the rows of page 3 itself.
  void CreateOneCompartmentFields(const DesignRows& pkPage);
  void CreateOneCompartmentTitle(const DesignRows& pkPage);
  void CreateOneCompartmentClearanceRadio(const DesignRows& pkPage);
  void CreateTwoCompartmentFields(const DesignRows& pkPage);
  void CreateTwoCompartmentRates(const DesignRows& pkPage);
  void CreateCreatinineClearanceEntry(const DesignRows& page3);
  void CreateCreatinineClearanceResults(const DesignRows& page3);
  void CreateCreatinineClearanceEquation(const DesignRows& page3);
  void CreateCreatinineClearanceHeightAndSet(const DesignRows& page3);
  void CreateDigoxinWeight(const DesignRows& page3);
  void CreateDigoxinTab(const DesignRows& page3);
  void CreateVancomycinResults(const DesignRows& page3);
  void CreateVancomycinEquations(const DesignRows& page3);
  void CreateCibenzolineTab(const DesignRows& page3);
  void CreateTeicoplaninTab(const DesignRows& page3);
  void CreateGraphSettingsPage(const DesignRows& page, const DesignRows& hiddenPage);
};

// What New Data and Open Data do when the data window's Open finds no parameter-set file to name: ask the user
// to set one after a restart, and quit through the normal path.
void QuitForMissingParameterFile();

// The measured page's dose-number popup rebuilt for the schedule list as it stands (at least "1回目"): the first
// dose in add mode; while a row is edited, the dose Correct would write (none when the schedule lacks it). Run
// whenever the page comes to the front and after a file has filled the lists; does nothing with no data window.
namespace DMdl {
void MsrPopSet();
}  // namespace DMdl
