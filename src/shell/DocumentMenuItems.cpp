/*
 * Enables the document menu commands from the model's flags and the windows that are open.
 */
#include "shell/DocumentMenuItems.h"

#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "shell/DovixMainMenu.h"

void EnableDocumentMenuItems(DovixMainMenu& bar, bool dataWindowOpen) {
  for (const char* always : {"NewFile", "OpenFile", "AppleDovix", "PrefSet", "EditCopy", "EditCut", "EditPaste",
                             "EditClear"})
    bar.Enable(always);
  // SaveFile needs unsaved changes, SaveOnlySchd needs measured data and FileSaveAs an opened
  // file, each with a data window open.
  bar.Enable("SaveFile", dataWindowOpen && DMdl::DataHasChange);
  bar.Enable("SaveOnlySchd", dataWindowOpen && DMdl::MsrDataNum != 0);
  bar.Enable("FileSaveAs", dataWindowOpen && DMdl::FileHasOpen);
  const bool graph = DMdl::GraphHasOpn && GraphWindow::Existing() != nullptr;
  for (const char* graphItem : {"SaveGraph", "PageSetupMenuItem", "PrintMenuItem"}) bar.Enable(graphItem, graph);
}
