#pragma once
// FileDialogs: the Qt side that the folder, open and save dialogs share: a non-native QFileDialog, a dialog of the
// frontmost window, with the prompt shown above the file list, the filter naming its type and what it shows, and
// the starting location set from a folder or a file. Each chooser sets up its own mode from these parts (its
// SetUpFileDialog, beside it); this file knows no chooser.
#include <optional>
#include <string>
#include <vector>

#include "base/FolderItem.h"

class QFileDialog;

// The name patterns offered for a filter ("*.dxs"; "*" for a file without extension); empty offers every file.
std::vector<std::string> FilterPatterns(const std::string& filter);
// Whether a file of this name shows under the filter.
bool FilterShows(const std::string& filter, const std::string& fileName);
// The Qt name filter for a filter: the type's filter text (Qt's patterns follow it hidden), or empty for none.
std::string QtNameFilter(const std::string& filter);

// Names the filter's type in the dialog (nothing for a filter of no registered type).
void SetNameFilter(QFileDialog& dialog, const std::string& filter);
// Lets the file list show folders and exactly the files that a registered type's filter offers.
void ShowFilteredFiles(QFileDialog& dialog, const std::string& filter);
// What every chooser sets last: title, prompt, a dialog of the frontmost window, the starting folder or file.
void SetUpShared(QFileDialog& dialog, const std::string& title, const std::string& prompt,
                 const std::optional<FolderItem>& initial);

// Runs a set-up dialog; the chosen path or nothing.
std::optional<FolderItem> RunFileDialog(QFileDialog& dialog);
