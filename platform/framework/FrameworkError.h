// What the framework's error box names when something the application asked for failed. The
// code is shown in the box; the program sees only whether the user went on.
#pragma once

#include "platform/api/types.h"

namespace desk16 {

enum class FrameworkError : INT {
  // CreateWindow (or the making of a modeless dialog) answered no window.
  WindowCreationFailed = 1,
  // A dialog object names a dialog template the program's resources do not hold.
  DialogResourceMissing = 2,
  // The application has no main window to run.
  NoMainWindow = 3,
};

}  // namespace desk16
