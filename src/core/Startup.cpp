#include "core/Startup.h"

#include <signal.h>

#include "core/App.h"
#include "core/FileTypes.h"
#include "dialogs/DovixMainMenu.h"
#include "model/DMdl.h"
#include "shell/DovixMain.h"
#include "ui/EventBoundary.h"

void StartUp() {
  FileTypes::Register();
  DMdl::FileHasOpen = false;
  DMdl::SchFileName = "";
  DovixMain::ImplicitInstance();
}

int RunDovix() {
  // A file-size limit (ulimit -f, before anything is written, even a warning into a log file) must fail a write
  // as a full disk does, with the old file kept and the user told, not end the run with the unsaved data: its
  // signal's default action would.
  ::signal(SIGXFSZ, SIG_IGN);
  int code = 0;
  {
    App app;
    // An error escaping start-up is reported as any other and ends the run.
    const bool started = Dispatch("StartUp", [] {
      StartUp();
      return true;
    });
    code = started ? app.Run() : 1;
  }
  DovixMainMenu::Release();
  return code;
}
