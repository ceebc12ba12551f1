/*
 * Ties a handle to the serial number of the window behind it, so that a later lookup tells that
 * window from a newer one with the same handle value. Both sends look it up again once the
 * procedure has run.
 */
#include "platform/user/windows/WindowReference.h"

#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

// Serial 0 stands for no window: Get then answers null even if a window takes the handle value
// later.
WindowReference::WindowReference(HWND window) : handle_(window) {
  serial_ = Find(window) != nullptr ? WindowSystem::Current().tree->Serial(window) : 0;
}

WindowReference::WindowReference(const Window& window)
    : handle_(window.Handle()), serial_(window.Serial()) {}

Window* WindowReference::Find(HWND window) {
  return WindowSystem::Current().tree->Find(window);
}

Window* WindowReference::Get() const {
  Window* window = Find(handle_);
  return window != nullptr && serial_ != 0 && window->Serial() == serial_ ? window : nullptr;
}

// A window gone before the send hears nothing: its handle may name another window by now.
WindowReference::SendResult WindowReference::Send(UINT message, WPARAM wParam,
                                                  LPARAM lParam) const {
  if (!Alive()) {
    return SendResult{0, nullptr};
  }
  return SendTo(handle_, message, wParam, lParam);
}

WindowReference::SendResult WindowReference::SendTo(HWND target, UINT message, WPARAM wParam,
                                                    LPARAM lParam) const {
  LRESULT answer = SendMessage(target, message, wParam, lParam);
  return SendResult{answer, Get()};
}

}  // namespace desk16
