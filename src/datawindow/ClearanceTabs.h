#pragma once
// The clearance-estimator tabs on the data window's page 3: the parameter page's CLTabPanel with its five tabs
// (creatinine clearance, digoxin, vancomycin, cibenzoline, teicoplanin), which estimate a clearance (and a volume)
// and set it into a parameter page.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "datawindow/FieldChecks.h"
#include "model/FixedArray.h"

class CheckBox;
class DesignRows;
class EditField;
class GroupBox;
class PagePanel;
class PopupMenu;
class PushButton;
class RadioButton;
class Separator;
class StaticText;
class TabPanel;

class ClearanceTabs {
 public:
  // What the tabs read and write outside themselves: the parameter pages' fields they take the body weight and
  // bioavailability from and set their results into, and the teicoplanin equation of the never-shown page. Built
  // with each member named: seven fields of one kind in a row would take a swap silently. Wrapped references, so
  // that the window can assign new tabs when it is renewed.
  struct Outside {
    std::reference_wrapper<EditField*> BodyWeight1;
    std::reference_wrapper<EditField*> BodyWeight2;
    std::reference_wrapper<EditField*> BioAvail2;
    std::reference_wrapper<EditField*> Clearance1;
    std::reference_wrapper<EditField*> Clearance2;
    std::reference_wrapper<EditField*> VolDistr1;
    std::reference_wrapper<EditField*> VolDistr2;
    std::reference_wrapper<StaticText*> TEICOCalcEq;
    // The parameter page's model panel: the model whose page it shows (0 one-compartment, 1 two-compartment) is
    // the one whose fields the tabs serve.
    std::reference_wrapper<PagePanel*> PkPanel;
  };
  explicit ClearanceTabs(const Outside& outside) : outside_(outside) {}

  // ================================================================ properties
  FixedArray<std::string, 0, 10> Comp1EstEq;

  // ================================================================ controls
  TabPanel* CLTabPanel = nullptr;

  // ---- tab 1, CLcr ----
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

  // ---- tab 2, Digoxin ----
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

  // ---- tab 3, Vancomycin ----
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

  // ---- tab 4, Cibenzoline ----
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

  // ---- tab 5, Teicoplanin ----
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

  // ================================================================ the page
  // The panel and its tabs' rows, made with the rows of page 3 itself (the tabs set their own defaults).
  void Create(const DesignRows& page3);
  // The window's Open: the panel stays disabled until a clearance button of a parameter page opens it.
  void Open();
  // What the clearance buttons of both parameter pages do: enables the panel and prepares every tab for the
  // current model, with its body weight (and bioavailability), no Set button enabled until a result.
  void OpenForCurrentModel();

  // ================================================================ control event handlers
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

 private:
  // The estimator each tab of the panel serves, as the pieces of the creation order name their tab.
  enum class Estimator { CreatinineClearance, Digoxin, Vancomycin, Cibenzoline, Teicoplanin };
  // One row per tab of the panel, in tab order: its caption, its body weight, its Set button and the models it
  // serves.
  struct Tab;
  static const std::vector<Tab>& Tabs();
  // The page of the panel, from 1, of the estimator's tab.
  static int PageOf(Estimator estimator);

  // A piece of a tab's rows, made with the rows of its tab.
  struct Piece {
    Estimator tab;
    void (ClearanceTabs::*create)(const DesignRows& tab);
  };
  // The pieces in the panel's one creation order, which is the keyboard order and runs across the tabs.
  static const std::vector<Piece>& CreationOrder();

  // The tabs' rows in the pieces of the panel's one creation order; each is given the rows of its tab.
  void CreateCreatinineClearanceEntry(const DesignRows& tab);
  void CreateCreatinineClearanceResults(const DesignRows& tab);
  void CreateCreatinineClearanceEquation(const DesignRows& tab);
  void CreateCreatinineClearanceHeightAndSet(const DesignRows& tab);
  void CreateDigoxinWeight(const DesignRows& tab);
  void CreateDigoxinTab(const DesignRows& tab);
  void CreateVancomycinResults(const DesignRows& tab);
  void CreateVancomycinEquations(const DesignRows& tab);
  void CreateCibenzolineTab(const DesignRows& tab);
  void CreateTeicoplaninTab(const DesignRows& tab);

  // Each tab's entry check: why its calculation is refused, if it is, with the field to mend.
  std::optional<Refusal> CGerrCheck();
  std::optional<Refusal> DXerrCheck();
  std::optional<Refusal> VCMerrCheck();
  std::optional<Refusal> CIBerrCheck();
  std::optional<Refusal> TEICOerrCheck();

  Outside outside_;
};
