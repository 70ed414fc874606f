/*
 * Shows the text with an OK button in a dialog of the frontmost window, unless an Interaction
 * watcher is installed, which then gets the text and no box shows.
 */
#include "ui/dialogs/MsgBox.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/window/Interaction.h"
#include "ui/window/qt/FrontmostDialog.h"

void MsgBox(const std::string& text) {
  if (Interaction::Watcher* watcher = Interaction::Installed()) {
    watcher->MessageBoxShown(text);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), QString::fromStdString(text),
                  QMessageBox::Ok);
  DialogOfFrontmost(box);
  box.exec();
}
