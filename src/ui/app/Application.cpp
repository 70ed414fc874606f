#include "ui/app/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "dovix/Version.h"
#include "ui/window/Accessible.h"
#include "ui/window/EventBoundary.h"
#include "ui/window/Window.h"

namespace {
Application* current = nullptr;
std::optional<Application::VersionFields> versionOverride;
int qtArgc = 1;
char qtProgram[] = "dovix";
char* qtArgv[] = {qtProgram, nullptr};
}  // namespace

Application::Application()
    : MajorVersion(DovixVersion::kMajor),
      MinorVersion(DovixVersion::kMinor),
      StageCode(DovixVersion::kStage),
      BugVersion(DovixVersion::kBug),
      NonReleaseVersion(DovixVersion::kNonRelease) {
  if (!QCoreApplication::instance()) ownQt_ = std::make_unique<QApplication>(qtArgc, qtArgv);
  // The program's name, not a display name: Qt would append a display name to every title bar.
  QApplication::setApplicationName("Dovix");
  QApplication::setQuitOnLastWindowClosed(false);
  LoadQtTranslations();
  Accessible::Install();
  Window::SetApplicationHooks(
      {.OnWindowClose = &Application::WindowClosed,
       .OnMenuCommand = [](const std::string& item) { return current && current->HandleMenuItem(item); }});
  if (auto version = versionOverride) {
    MajorVersion = version->Major;
    MinorVersion = version->Minor;
    StageCode = version->Stage;
    BugVersion = version->Bug;
    NonReleaseVersion = version->NonRelease;
  }
  current = this;
}

Application::~Application() {
  if (current == this) current = nullptr;
  if (ownQt_) {
    // The windows go before the Qt application they live in.
    for (Window* window : Window::All()) delete window;
    ownQt_.reset();
  }
}

Application* Application::Current() { return current; }

void Application::OverrideVersion(std::optional<VersionFields> version) { versionOverride = version; }
std::optional<Application::VersionFields> Application::VersionOverride() { return versionOverride; }

// Qt's own dialogs (files, folders, page setup, printing) and buttons speak the program's language. Loaded once
// for the run, whatever the system's language.
bool Application::LoadQtTranslations() {
  static QPointer<QTranslator> loaded;  // goes with the Qt application
  if (loaded) return true;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
  loaded = translator.release();
  loaded->setParent(QCoreApplication::instance());
  QCoreApplication::installTranslator(loaded);
  return true;
}

void Application::AddMenuHandler(const std::string& item, std::function<bool()> handler) {
  handlers_[item] = std::move(handler);
}

bool Application::HandleMenuItem(const std::string& item) {
  auto found = handlers_.find(item);
  if (found == handlers_.end() || !found->second) return false;
  found->second();
  return true;
}

bool Application::Quit(int code) {
  if (closed_) return true;
  if (quitting_) return false;
  quitting_ = true;
  // Closing a window may open another; keep going until none is left or one refuses.
  for (auto open = Window::All(); !open.empty(); open = Window::All()) {
    if (!open.front()->CloseWindow(true)) {
      quitting_ = false;
      return false;
    }
  }
  closed_ = true;
  exitCode_ = code;
  Dispatch("App.Close", [this] { Event_Close(); });
  quitting_ = false;
  if (looping_) QCoreApplication::exit(code);
  return true;
}

int Application::Run() {
  Dispatch("App.Open", [this] { Event_Open(); });
  if (closed_) return exitCode_;
  QuitOnLastWindowClosed = true;
  looping_ = true;
  const int code = QApplication::exec();
  looping_ = false;
  return closed_ ? exitCode_ : code;
}

void Application::WindowClosed() {
  Application* app = current;
  if (!app || !app->QuitOnLastWindowClosed || app->quitting_ || app->closed_) return;
  for (Window* window : Window::All())
    if (window->Visible()) return;
  app->Quit(0);
}
