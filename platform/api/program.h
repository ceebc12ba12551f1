// The entry point every program on desk16 defines. desk16's own main() parses the platform's
// options, starts the display and the window system, and then calls it; the program has no
// command line of its own.
#pragma once

#include "platform/api/types.h"

// showMode is how the program's main window should first appear (SW_SHOWNORMAL). What it
// answers is the process's exit code (the framework's Application::Run answers 0 after the
// main window closed, 4 when the program could not make its main window).
int Desk16Main(HINSTANCE instance, INT showMode);

// Ends the process at once with exitCode: desk16 flushes its own output and ends, destroying
// none of the program's objects, as when the desktop shuts down. The framework's error box ends
// the program this way when the user chooses not to go on.
[[noreturn]] void EndProgram(int exitCode);
