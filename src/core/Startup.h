#pragma once
// Startup: the program's start-up sequence and run.

// Everything before the event loop, once the application object exists: the file types, a clean document and
// the main window as the default window.
void StartUp();
// Starts the program, runs it until it quits and gives the exit code. A file-size limit fails a write, as a full
// disk does, instead of ending the run.
int RunDovix();
