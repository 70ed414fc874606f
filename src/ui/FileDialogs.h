#pragma once
// FileDialogs: the Qt side of the folder, open and save dialogs: a non-native QFileDialog, a dialog of the
// frontmost window, with the prompt shown above the file list, the filter naming its type and what it shows, and
// the starting location set from a folder or a file.
#include <optional>
#include <string>

#include "base/FolderItem.h"

class OpenDialog;
class QFileDialog;
class SaveAsDialog;
class SelectFolderDialog;

// Sets up the Qt dialog as the chooser's ShowModal shows it.
void SetUpFileDialog(QFileDialog& dialog, const OpenDialog& chooser);
void SetUpFileDialog(QFileDialog& dialog, const SaveAsDialog& chooser);
void SetUpFileDialog(QFileDialog& dialog, const SelectFolderDialog& chooser);
// The Qt name filter for a filter: the type's filter text (Qt's patterns follow it hidden), or empty for none.
std::string QtNameFilter(const std::string& filter);

// Runs a set-up dialog; the chosen path or nothing.
std::optional<FolderItem> RunFileDialog(QFileDialog& dialog);
