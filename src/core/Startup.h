#pragma once
// Startup: the program's start-up sequence and run.

// The hooks through which the code below each window reaches it without including it: the main window's
// (dialogs/MainWindowHooks.h), the data and graph windows' for the document commands (dialogs/DocumentMenuItems.h),
// and the data window for the graph (graph/DataWindowFace.h). Installed before any window is built: Open Data and
// the scan's copy-back may build the first data window of a run, and New Data from a menu the main window again.
void InstallWindowHooks();
// Everything before the event loop, once the application object exists: the windows' hooks, the file types, a clean
// document and the main window as the default window.
void StartUp();
// Starts the program, runs it until it quits and gives the exit code. A file-size limit fails a write, as a full
// disk does, instead of ending the run.
int RunDovix();
