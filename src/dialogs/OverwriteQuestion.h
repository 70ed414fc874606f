#pragma once
// OverwriteQuestion: the question asked before a file that was changed elsewhere since it was read or written here
// is written over: the caller's message (which names the file and what overwriting loses), and Save As (別名で保存...),
// Cancel and Overwrite (上書き保存). Cancel is both the default and the cancel button, so neither Return nor Escape
// writes over the other change. It hides itself with the answer in ButtonPressed and is reused.
#include <optional>
#include <string>

#include "dialogs/MessageFit.h"
#include "ui/window/WindowClass.h"

class Canvas;
class Graphics;
class PushButton;
class StaticText;

class OverwriteQuestion : public WindowClass<OverwriteQuestion> {
 public:
  Canvas* Canvas1 = nullptr;
  StaticText* Message = nullptr;
  PushButton* SaveAs = nullptr;
  PushButton* Cancel = nullptr;
  PushButton* Overwrite = nullptr;

  // "SaveAs", "Cancel" or "Overwrite" once a button has been pressed; empty in a new dialog.
  std::string ButtonPressed;

  enum class Answer { Cancel, SaveAs, Overwrite };
  // Shows the question with `message` and gives the answer.
  static Answer Ask(const std::string& message);

 protected:
  std::optional<std::string> ShownMessage() const override;
  void Layout() override;
  void CreateControls() override;

 private:
  void Canvas1_Paint(Graphics& g);
  void SaveAs_Action();
  void Cancel_Action();
  void Overwrite_Action();

  // Where the design placed the message and what is below it, from which a long message grows the dialog.
  MessageFit::Design design_;
};
