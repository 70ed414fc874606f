/*
 * Runs the application's start and end. The constructor binds the quit command. Opening sets the
 * version texts, loads the preferences and shows the about window as a splash. Closing saves the
 * preferences and reports, in a message box, any save result other than Written.
 */
#include "core/App.h"

#include "base/WriteFailure.h"

#include "core/PreferencesFile.h"
#include "core/VersionTexts.h"
#include "dialogs/DocumentMenuItems.h"
#include "dialogs/aboutWindow.h"
#include "model/Preferences.h"
#include "ui/dialogs/MsgBox.h"

App::App() {
  AddMenuHandler(DocumentCommands::NameOf(MenuCommand::Quit), [this] { return FileQuit_Action(); });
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
  WriteFailure why = WriteFailure::None;
  DMdl::PreferenceRows notKept;
  // The save waits up to kLockWait for the lock that another running copy may hold. Busy reports
  // that another copy was writing.
  switch (PreferencesFile::Save(&why, PreferencesFile::kLockWait, &notKept)) {
    case PreferencesFile::SaveResult::Written:
      break;
    case PreferencesFile::SaveResult::NotKept:
      MsgBox(DMdl::PreferencesNotKeptMessage(notKept));
      break;
    case PreferencesFile::SaveResult::NotCreated:
    case PreferencesFile::SaveResult::WriteFailed:
      MsgBox(WithWriteFailure("初期設定ファイルを書き込めませんでした", why));
      break;
    case PreferencesFile::SaveResult::NoFolder:
      // NoFolder means neither the preferences folder nor the application folder gave the file a
      // place, so FolderMissing is given as the reason.
      MsgBox(WithWriteFailure("初期設定ファイルが作れませんでした", WriteFailure::FolderMissing));
      break;
    case PreferencesFile::SaveResult::Busy:
      MsgBox("初期設定ファイルを、ほかのDovixが書き込み中のため書き込めませんでした");
      break;
  }
}
