#pragma once
// App: the application object. At start it sets the version texts, reads the preferences (or takes their
// defaults) and shows the about window as a splash; at the end it writes back the preferences this run changed.
// It handles the quit command for every window.
#include "ui/app/Application.h"

class App : public Application {
 public:
  // Registers the object and binds the quit command to FileQuit_Action.
  App();

  // The quit command: quits with code 0; false, as a handler that leaves the command to the framework.
  bool FileQuit_Action();

  // The registered application object as an App, or null.
  static App* Current();

 protected:
  void Event_Open() override;
  void Event_Close() override;
};
