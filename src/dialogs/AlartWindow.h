#pragma once
// AlartWindow: the warning dialog: a caution icon, the caller's message and OK. It beeps when it is built and
// closes itself on OK, so every warning builds a fresh one.
#include <optional>
#include <string>

#include "dialogs/MessageFit.h"
#include "ui/window/WindowClass.h"

class Canvas;
class Graphics;
class PushButton;
class StaticText;

class AlartWindow : public WindowClass<AlartWindow> {
 public:
  PushButton* OKButton = nullptr;
  Canvas* Canvas1 = nullptr;
  StaticText* ErrorMsg = nullptr;

  // The whole warning protocol: the message set, then shown modally.
  static void Warn(const std::string& message);

 protected:
  std::optional<std::string> ShownMessage() const override;
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;

 private:
  void OKButton_Action();
  void Canvas1_Paint(Graphics& g);

  // Where the design placed the message and what is below it, from which a long message grows the dialog.
  MessageFit::Design design_;
};
