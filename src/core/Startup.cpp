#include "core/Startup.h"

#include "core/App.h"
#include "core/FileTypes.h"
#include "model/DMdl.h"
#include "shell/DovixMain.h"
#include "shell/DovixMainMenu.h"

void StartUp() {
  FileTypes::Register();
  DMdl::FileHasOpen = false;
  DMdl::SchFileName = "";
  DovixMain::ImplicitInstance();
}

int RunDovix() {
  int code = 0;
  {
    App app;
    StartUp();
    code = app.Run();
  }
  DovixMainMenu::Release();
  return code;
}
