/*
 * Asks the top-level windows in turn whether the session may end, tells those that agreed how it
 * came out, and then ends the process through a replaceable function kept in the window system.
 * Both Run and EndProgram reach that function through EndProcess.
 */
#include "platform/user/windows/SessionEnd.h"

#include <unistd.h>

#include <vector>

#include "platform/kernel/ProcessOutput.h"
#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

SessionEnd::ProcessEnder SessionEnd::SetProcessEnder(ProcessEnder ender) {
  ProcessEnder& current = WindowSystem::Current().processEnder_;
  ProcessEnder previous = current;
  current = ender;
  return previous;
}

void SessionEnd::EndByExit(int exitCode) {
  _exit(exitCode);
}

void SessionEnd::EndProcess(int exitCode) {
  // _exit skips the C library's clean-up, so output still held back has to go out first.
  ProcessOutput::Flush();
  WindowSystem::Current().processEnder_(exitCode);
}

void SessionEnd::Run(SessionEndKind kind) {
  WindowSystem& system = WindowSystem::Current();
  // References, not bare handles: a window answering the question may destroy others further down
  // the list.
  std::vector<WindowReference> asked;
  for (HWND window : system.tree->TopLevelWindows()) {
    asked.emplace_back(window);
  }
  std::vector<WindowReference> agreed;
  bool refused = false;
  for (const WindowReference& window : asked) {
    if (!window.Alive()) {
      continue;
    }
    if (window.Send(WM_QUERYENDSESSION).answer == 0) {
      refused = true;
      break;
    }
    agreed.push_back(window);
  }
  // Once one window says no, those that said yes hear that the session goes on after all.
  for (const WindowReference& window : agreed) {
    // If A agrees, B refuses and C comes after them, only A is told, with FALSE; C was never
    // asked.
    window.Send(WM_ENDSESSION, refused ? FALSE : TRUE, 0);
  }
  if (refused && kind == SessionEndKind::Cancellable) {
    return;
  }
  EndProcess(refused ? kRefusedExitCode : kEndedExitCode);
}

}  // namespace desk16
