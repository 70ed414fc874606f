#include "core/App.h"

#include "core/PreferencesFile.h"
#include "core/VersionTexts.h"
#include "shell/aboutWindow.h"
#include "ui/MsgBox.h"

App::App() {
  AddMenuHandler("FileQuit", [this] { return FileQuit_Action(); });
}

App* App::Current() { return dynamic_cast<App*>(Application::Current()); }

bool App::FileQuit_Action() {
  Quit(0);
  return false;
}

void App::Event_Open() {
  SetVersionTexts({MajorVersion, MinorVersion, StageCode, BugVersion, NonReleaseVersion});
  // Every setting holds a usable value whatever the load found; only a start with no place for the
  // preferences at all is reported, and then without the splash.
  if (PreferencesFile::Load() == PreferencesFile::LoadResult::NoFolder) {
    MsgBox("原因不明のエラー");
    return;
  }
  aboutWindow::ImplicitInstance()->ShowModal();
}

void App::Event_Close() {
  switch (PreferencesFile::Save()) {
    case PreferencesFile::SaveResult::Written:
    case PreferencesFile::SaveResult::NotCreated:  // the beep has told it
      break;
    case PreferencesFile::SaveResult::NoFolder:
      MsgBox("初期設定ファイルが作れませんでした");
      break;
    case PreferencesFile::SaveResult::WriteFailed:
      MsgBox("初期設定ファイルを書き込めませんでした");
      break;
  }
}
