#pragma once
// OkCancelWindow: the confirmation dialog with OK and Cancel. It hides itself on either button, leaving the
// answer in ButtonPressed, and is reused while the program runs. It beeps when built and at every activation;
// neither Return nor Escape answers it.
#include <optional>
#include <string>

#include "dialogs/MessageFit.h"
#include "ui/window/WindowClass.h"

class Canvas;
class Graphics;
class PushButton;
class StaticText;

class OkCancelWindow : public WindowClass<OkCancelWindow> {
 public:
  Canvas* NoteIconCanvas = nullptr;
  StaticText* Message = nullptr;
  PushButton* OkButton = nullptr;
  PushButton* CancelButton = nullptr;

  // "OK" or "Cancel" once a button has been pressed; empty in a new dialog.
  std::string ButtonPressed;

  // Shows the dialog with `question` and says whether the user answered OK.
  static bool Ask(const std::string& question);

 protected:
  std::optional<std::string> ShownMessage() const override;
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  void Event_Activate() override;

 private:
  void NoteIconCanvas_Paint(Graphics& g);
  void OkButton_Action();
  void CancelButton_Action();

  // Where the design placed the message and what is below it, from which a long message grows the dialog.
  MessageFit::Design design_;
};
