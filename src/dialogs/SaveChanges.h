#pragma once
// SaveChanges: the question whether unsaved schedule data are to be saved: the caller's line above the fixed
// "保存しますか?", and Don't Save, Cancel (Escape) and Save (Return). It hides itself with the answer in
// ButtonPressed; the caller closes it or leaves it hidden.
#include <functional>
#include <optional>
#include <string>

#include "ui/window/WindowClass.h"

class Canvas;
class Graphics;
class PushButton;
class StaticText;

class SaveChanges : public WindowClass<SaveChanges> {
 public:
  Canvas* Canvas1 = nullptr;
  StaticText* StaticText1 = nullptr;
  PushButton* DontSave = nullptr;
  PushButton* Cancel = nullptr;
  PushButton* Save = nullptr;
  StaticText* Message = nullptr;

  // "DontSave", "Cancel" or "Save" once a button has been pressed; empty in a new dialog.
  std::string ButtonPressed;

  // The whole question about unsaved schedule data, with `message` as its first line: "Save" runs `save`, and
  // a save that does not complete counts as Cancel. Save and Don't Save clear DMdl::DataHasChange. True when the
  // caller may go on.
  static bool Ask(const std::string& message, const std::function<bool()>& save);

  // The same question for a caller that replaces the data itself: Don't Save leaves DMdl::DataHasChange set, for
  // the caller to clear once the data are really replaced.
  enum class Answer { Cancel, Saved, DontSave };
  static Answer Choose(const std::string& message, const std::function<bool()>& save);


 protected:
  std::optional<std::string> ShownMessage() const override;
  void Layout() override;
  void CreateControls() override;

 private:
  void Canvas1_Paint(Graphics& g);
  void DontSave_Action();
  void Cancel_Action();
  void Save_Action();
};
