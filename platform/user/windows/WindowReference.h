// A window held across a call that may run a window procedure. A procedure may destroy any
// window during a send, and its handle value may then be given to a new window; so the window
// system keeps no Window* across a send, only a reference, and looks the window up again after.
#pragma once

#include <cstdint>

#include "platform/api/user.h"

namespace desk16 {

class Window;

class WindowReference {
 public:
  WindowReference() = default;
  // Refers to the window behind handle as it is now; to nothing when no window lives there.
  explicit WindowReference(HWND window);
  explicit WindowReference(const Window& window);

  // The one lookup of a window by handle: the live window behind it, the desktop included, or
  // null.
  static Window* Find(HWND window);

  HWND Handle() const { return handle_; }
  // The window referred to, or null once it was destroyed, though its handle value may live on
  // in another window.
  Window* Get() const;
  bool Alive() const { return Get() != nullptr; }

  // What a send answered, and the window the caller goes on with as it is afterwards: null when
  // the send destroyed it.
  struct SendResult {
    LRESULT answer;
    Window* window;
  };
  // Sends to the referred window, unless it is gone already; going on is safe only through the
  // answer's window.
  SendResult Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // Sends to another window (a parent, the window that loses a role) and answers this one as
  // it is afterwards.
  SendResult SendTo(HWND target, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

 private:
  HWND handle_;
  uint64_t serial_ = 0;
};

}  // namespace desk16
