#pragma once
// Application: the one application object: its Open and Close events, the version fields, the application-level
// menu handlers and Quit. It works beside an existing QApplication (tests) and makes one otherwise (the program).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QApplication;

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The registered application object, or null.
  static Application* Current();

  // Version fields, from the build settings (or the override).
  int MajorVersion;
  int MinorVersion;
  int StageCode;  // 0 development, 1 alpha, 2 beta, 3 final
  int BugVersion;
  int NonReleaseVersion;
  struct VersionFields {
    int Major, Minor, Stage, Bug, NonRelease;
  };
  // Version fields for application objects made from now on, instead of the build's (tests set them); nullopt
  // drops it.
  static void OverrideVersion(std::optional<VersionFields> version);
  static std::optional<VersionFields> VersionOverride();

  // A handler for a menu item that a window passes on (its own handler missing or returning false).
  void AddMenuHandler(const std::string& item, std::function<bool()> handler);
  // Runs the application's handler for the item; false when it has none.
  bool HandleMenuItem(const std::string& item);

  // Closes the windows one by one, each through CancelClose; when one refuses nothing else happens (false).
  // Otherwise runs the Close event, once, and ends the event loop.
  bool Quit(int code = 0);
  // The Open event, then the event loop until Quit; returns the exit code.
  int Run();
  bool HasQuit() const { return closed_; }

  // Installs Qt's Japanese translation, so that Qt's own dialogs speak the program's language; false when it is
  // not installed. The constructor calls it.
  static bool LoadQtTranslations();

  // When on (Run turns it on), closing the last visible window quits through Quit.
  bool QuitOnLastWindowClosed = false;

 protected:
  virtual void Event_Open() {}
  virtual void Event_Close() {}

 private:
  // The windows' hook: a window has closed.
  static void WindowClosed();

  std::unique_ptr<QApplication> ownQt_;
  std::map<std::string, std::function<bool()>> handlers_;
  bool quitting_ = false;
  bool closed_ = false;
  bool looping_ = false;
  int exitCode_ = 0;
};
