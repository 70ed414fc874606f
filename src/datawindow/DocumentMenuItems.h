#pragma once
// DocumentMenuItems: the document commands of the shared menu bar and the enabling rules that the windows showing
// it share. The save commands need a data window to save from, and the graph commands the graph window they act
// on: they act on the windows that are open and never build one to act on.
#include <initializer_list>
#include <string>

class DovixMainMenu;
class Window;

void EnableDocumentMenuItems(DovixMainMenu& bar, bool dataWindowOpen);

// Adds to `window` the handlers of the document commands: new, open, save, save as, save schedule only, save
// graph, page setup, print, preferences and about; or only those named in `items`. Each returns false, so that a
// command goes on to the application object.
void AddDocumentMenuHandlers(Window& window);
void AddDocumentMenuHandlers(Window& window, std::initializer_list<const char*> items);
