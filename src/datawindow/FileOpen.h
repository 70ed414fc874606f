#pragma once
// FileOpen: opening a schedule data file into the data window. It lives beside the data window, whose lists the
// file fills, though it belongs to the model's operations.
namespace DMdl {
// Offers to save unsaved data, asks for a schedule data file and loads it into a fresh data window (or, in
// overlay mode, into the one that is open). The whole file is checked first: a file that cannot be read, is of
// the wrong kind, holds more rows than the lists, a number cell that is no number, a negative amount or a dose
// before the one before it is refused with a warning and changes nothing, and data the user chose not to save
// stay marked unsaved until a file has taken their place.
void FileOpen();
}  // namespace DMdl
