#pragma once
// FileOpen: opening a schedule data file into the data window. It lives beside the data window, whose lists the
// file fills, though it belongs to the model's operations.
namespace DMdl {
// Offers to save unsaved data, asks for a schedule data file and loads it into a fresh data window (or, in
// overlay mode, into the one that is open). A file of the wrong kind is refused with a warning and changes nothing.
void FileOpen();
}  // namespace DMdl
