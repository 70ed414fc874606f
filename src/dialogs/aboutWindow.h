#pragma once
// aboutWindow: the about box and start-up splash: the logo, the version, build and platform lines, what the
// program models and a notice of rights. It closes itself 10 seconds after it was built, or at a click in it.
#include "ui/window/WindowClass.h"

class Canvas;
class StaticText;
class Timer;

class aboutWindow : public WindowClass<aboutWindow> {
 public:
  Canvas* Canvas2 = nullptr;
  Timer* Timer1 = nullptr;
  StaticText* StaticText5 = nullptr;
  StaticText* Ver = nullptr;
  StaticText* OS = nullptr;
  StaticText* StaticText1 = nullptr;
  StaticText* BuildNum = nullptr;

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  bool Event_MouseDown(int x, int y) override;

 private:
  void Timer1_Action();
};
