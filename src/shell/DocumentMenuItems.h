#pragma once
// DocumentMenuItems: the enabling rules that the main window and the data window share. The save commands need
// a data window to save from, and the graph commands the graph window they act on.
class DovixMainMenu;

void EnableDocumentMenuItems(DovixMainMenu& bar, bool dataWindowOpen);
