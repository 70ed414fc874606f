#pragma once
// PrefWindow: the preferences dialog. It shows the schedule folder and the parameter-set file, which its two
// choosers store in the model at once, and the two simulation-end spans, the scan maximum and the interval
// setting, which only OK stores.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/FolderItem.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/EditField.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/PushButton.h"
#include "ui/controls/Separator.h"
#include "ui/controls/StaticText.h"
#include "ui/controls/UpDownArrows.h"
#include "ui/window/WindowClass.h"

class PrefWindow : public WindowClass<PrefWindow> {
 public:
  PushButton* OK = nullptr;
  GroupBox* Files = nullptr;
  PushButton* SchFolderSet = nullptr;
  StaticText* StaticText1 = nullptr;
  StaticText* StaticText7 = nullptr;
  PushButton* PrmFileSet = nullptr;
  EditField* DefSchFolder = nullptr;
  EditField* DefPrmFile = nullptr;
  StaticText* StaticText2 = nullptr;
  EditField* SimEnd = nullptr;
  StaticText* StaticText3 = nullptr;
  PushButton* cancel = nullptr;
  UpDownArrows* SimEndPOArrows = nullptr;
  StaticText* StaticText4 = nullptr;
  EditField* ScanMax = nullptr;
  UpDownArrows* ScanMaxArrows = nullptr;
  StaticText* StaticText5 = nullptr;
  EditField* SimEndDIV = nullptr;
  UpDownArrows* SimEndDIVArrows = nullptr;
  StaticText* StaticText6 = nullptr;
  CheckBox* IntAutoSetCheckBox = nullptr;
  Separator* Separator1 = nullptr;

  void OK_Action();
  void SchFolderSet_Action();
  void PrmFileSet_Action();
  void cancel_Action();
  void SimEndPOArrows_Up();
  void SimEndPOArrows_Down();
  void ScanMaxArrows_Up();
  void ScanMaxArrows_Down();
  void SimEndDIVArrows_Down();
  void SimEndDIVArrows_Up();

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;

 private:
  // The number fields and the settings they show, which OK stores.
  std::array<std::pair<EditField*, int*>, 3> NumberFields() const;
  // The arrows step a field that shows the model's `setting`, which OK stores.
  static void StepUp(EditField& field, const int& setting, int step);
  static void StepDown(EditField& field, const int& setting, int step, int floor);
  // Shows `value` in the field, unless the preferences file cannot keep it for `setting`: then the user is told
  // which values it keeps and the field stays as it was.
  static void ShowIfKept(EditField& field, const int& setting, int value);
  // The parameter-set chooser's starting place: the file itself, or its folder while the file does not exist.
  static std::optional<FolderItem> ParamFileStart();
  // Whether the preferences file can keep the path of the folder or file (`what`) chosen; when it cannot, the
  // user is told so and the choice goes no further.
  static bool Kept(const FolderItem& chosen, std::string_view what);
  // Renews the data window's x-axis length over its dose range, when there is a data window.
  static void RenewDataWindowXaxis();
};
