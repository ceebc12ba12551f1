#include "platform/user/windows/HostWindowClose.h"

#include "platform/api/user.h"
#include "platform/user/windows/SessionEnd.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

void HostWindowClose::Closed() {
  uint32_t now = system_.Now();
  if (lastClose_ && now - *lastClose_ <= kSecondCloseMilliseconds) {
    lastClose_.reset();
    SessionEnd::Run(SessionEndKind::Cancellable);
    return;
  }
  lastClose_ = now;
  AskTopLevelWindowsToClose();
}

// Posted, as a menu command is: each window closes from its own message loop, not from inside
// the display's wait for input. A disabled window has no system menu to close it by.
void HostWindowClose::AskTopLevelWindowsToClose() {
  for (HWND window : system_.tree->TopLevelWindows()) {
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
      PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
  }
}

}  // namespace desk16
