#pragma once
// FrontmostDialog: the Qt dialogs the layer shows itself (message box, file choosers, colour picker, page setup,
// printing) are application-modal dialogs of the frontmost window: kept with it by the window manager and shown
// over it. The windows, above, say which window is frontmost.
#include <functional>

class QWidget;
class QWindow;

// The native window of the frontmost window, or null; the windows install it.
void SetFrontmostWindow(std::function<QWindow*()> frontmost);
// Makes the dialog an application-modal dialog of the frontmost window.
void DialogOfFrontmost(QWidget& dialog);
