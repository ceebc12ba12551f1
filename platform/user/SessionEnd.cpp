/*
 * Asks the top-level windows in turn whether the session may end, stopping at the first refusal,
 * and tells those that agreed how it turned out. Run then returns if a refusal may cancel the end;
 * otherwise EndProcess flushes the output and calls ender_.
 */
#include "platform/user/SessionEnd.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/user/WindowSystem.h"

namespace desk16 {

// _exit skips the usual flushing of the standard streams, so EndProcess does it first.
SessionEnd::ProcessEnder SessionEnd::ender_ = [](int exitCode) { _exit(exitCode); };

SessionEnd::ProcessEnder SessionEnd::SetProcessEnder(ProcessEnder ender) {
  ProcessEnder previous = ender_;
  ender_ = ender;
  return previous;
}

void SessionEnd::EndProcess(int exitCode) {
  WindowSystem& system = WindowSystem::Get();
  if (system.display != nullptr) {
    system.display->FlushOutput();
  }
  std::fflush(stdout);
  std::fflush(stderr);
  ender_(exitCode);
}

void SessionEnd::Run(SessionEndKind kind) {
  WindowSystem& system = WindowSystem::Get();
  std::vector<HWND> agreed;
  bool refused = false;
  for (HWND window : system.tree->TopLevelWindows()) {
    // The list was taken before the messages went out, and a handler may have destroyed windows on
    // it.
    if (system.tree->Find(window) == nullptr) {
      continue;
    }
    if (SendMessage(window, WM_QUERYENDSESSION, 0, 0) == 0) {
      refused = true;
      break;
    }
    agreed.push_back(window);
  }
  // Once one window says no, those that said yes hear that the session goes on after all.
  for (HWND window : agreed) {
    if (system.tree->Find(window) != nullptr) {
      SendMessage(window, WM_ENDSESSION, refused ? FALSE : TRUE, 0);
    }
  }
  if (refused && kind == SessionEndKind::Cancellable) {
    return;
  }
  EndProcess(refused ? kRefusedExitCode : kEndedExitCode);
}

}  // namespace desk16
