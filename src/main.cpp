// Program entry: no command-line arguments; the exit code is the run's.
#include "core/Startup.h"

int main() { return RunDovix(); }
