// The window system shutting down: the top-level windows are asked with WM_QUERYENDSESSION and
// told with WM_ENDSESSION, then the process ends at once, destroying none of the program's
// objects, as when the desktop shuts down.
#pragma once

#include "platform/api/program.h"
#include "platform/user/windows/InputSink.h"

namespace desk16 {

class SessionEnd {
  // The program's own end at once (platform/api/program.h) ends the process the same way.
  friend void ::EndProgram(int exitCode);

 public:
  static constexpr int kEndedExitCode = 0;
  static constexpr int kRefusedExitCode = 3;

  // Returns only when a window refused a cancellable end: the session goes on.
  static void Run(SessionEndKind kind);

  // How the running platform's process ends (by default _exit): the platform's entry point puts
  // its own here to report a failed script, and tests to keep the process running.
  using ProcessEnder = void (*)(int exitCode);
  static ProcessEnder SetProcessEnder(ProcessEnder ender);
  static void EndByExit(int exitCode);

 private:
  static void EndProcess(int exitCode);
};

}  // namespace desk16
