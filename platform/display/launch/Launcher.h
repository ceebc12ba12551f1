// desk16's start: the platform's options, the display, the window system, then the program.
#pragma once

#include "platform/api/types.h"

namespace desk16 {

using ProgramEntry = int (*)(HINSTANCE instance, INT showMode);

class Launcher {
 public:
  static constexpr int kEndedExitCode = 0;
  static constexpr int kDisplayFailedExitCode = 1;
  static constexpr int kBadOptionExitCode = 2;

  // Runs the program and answers the process's exit code. A session end ends the process
  // inside, without coming back.
  static int Run(int argc, char** argv, ProgramEntry program);
};

}  // namespace desk16
