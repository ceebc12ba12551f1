// The platform's focus, activation, capture and keyboard-state functions.
#include "platform/api/user.h"
#include "platform/user/windows/WindowSystem.h"

using desk16::Window;
using desk16::WindowSystem;

HWND SetFocus(HWND window) {
  WindowSystem& system = WindowSystem::Current();
  // A null window is passed on as well; EnableWindow uses the same call with null to take the
  // focus away.
  return system.focus.SetFocus(*system.tree, window);
}

HWND GetFocus() {
  return WindowSystem::Current().focus.Focus();
}

HWND SetActiveWindow(HWND window) {
  WindowSystem& system = WindowSystem::Current();
  Window* found = system.tree->Find(window);
  // Children, and handles with no window behind them, cannot be made active; the active window
  // stays as it was.
  if (found == nullptr || !system.tree->IsTopLevel(*found)) {
    return HWND();
  }
  return system.focus.Activate(*system.tree, window, WA_ACTIVE);
}

HWND GetActiveWindow() {
  return WindowSystem::Current().focus.Active();
}

HWND SetCapture(HWND window) {
  WindowSystem& system = WindowSystem::Current();
  // The desktop cannot take the capture, and a refused call leaves the present capture alone.
  if (system.tree->Find(window) == nullptr || window == system.tree->Desktop()) {
    return HWND();
  }
  return system.focus.SetCapture(window);
}

void ReleaseCapture() {
  WindowSystem::Current().focus.ReleaseCapture();
}

HWND GetCapture() {
  return WindowSystem::Current().focus.Capture();
}

INT GetKeyState(INT virtualKey) {
  // The state as of the last message taken, so it fits the message being handled even if the key
  // has moved since.
  return WindowSystem::Current().input.KeyStateAtMessage(static_cast<UINT>(virtualKey));
}

void GetCursorPos(POINT* point) {
  if (point != nullptr) {
    *point = WindowSystem::Current().input.CursorPosition();
  }
}
