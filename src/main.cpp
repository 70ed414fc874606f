// Program entry: an empty main window until the shell lands.
#include "ui/Application.h"
#include "ui/WindowClass.h"

namespace {
class MainWindow : public WindowClass<MainWindow> {
 protected:
  void Layout() override {
    SetTitle("Dovix");
    SetWidth(534);
    SetHeight(64);
  }
};
}  // namespace

int main() {
  Application app;
  app.AddMenuHandler("FileQuit", [&app] {
    app.Quit(0);
    return false;
  });
  MainWindow::ImplicitInstance();
  return app.Run();
}
