// Program entry: an empty main window until the shell lands.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow w;
  w.setWindowTitle("Dovix");
  w.show();
  return app.exec();
}
