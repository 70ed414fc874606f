#pragma once
// FileDialogs: the Qt side shared by the folder and open dialogs: a non-native QFileDialog with the prompt shown
// above the file list and the starting location set from a folder or a file.
#include <optional>
#include <string>

#include "base/FolderItem.h"

class QFileDialog;

// Sets title, prompt and starting place; runs the dialog application-modal; the chosen path or nothing.
std::optional<FolderItem> RunFileDialog(QFileDialog& dialog, const std::string& title, const std::string& prompt,
                                        const std::optional<FolderItem>& initial);
