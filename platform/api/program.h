// The entry point every program on desk16 defines. desk16's own main() parses the platform's
// options, starts the display and the window system, and then calls it; the program has no
// command line of its own.
#pragma once

#include "platform/api/types.h"

// showMode is how the program's main window should first appear (SW_SHOWNORMAL). The answer is
// the program's own; desk16 ends with 0 once the program has returned.
int Desk16Main(HINSTANCE instance, INT showMode);
