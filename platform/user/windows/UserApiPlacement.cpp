// The platform's functions that show, place and enable windows and convert coordinates.
#include "platform/api/user.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/WindowPositioner.h"
#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSystem.h"

using desk16::Placement;
using desk16::Window;
using desk16::WindowPositioner;
using desk16::WindowReference;
using desk16::WindowSystem;

BOOL ShowWindow(HWND window, INT command) {
  return WindowPositioner::Show(window, command) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
  Window* found = WindowReference::Find(window);
  // The tree is asked, as in UpdateWindow, so both functions agree on what counts as shown.
  return found != nullptr && WindowSystem::Current().tree->IsShown(*found) ? TRUE : FALSE;
}

BOOL IsIconic(HWND window) {
  Window* found = WindowReference::Find(window);
  return found != nullptr && found->Placement() == Placement::Minimized ? TRUE : FALSE;
}

BOOL IsZoomed(HWND window) {
  Window* found = WindowReference::Find(window);
  return found != nullptr && found->Placement() == Placement::Maximized ? TRUE : FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
  Window* found = WindowReference::Find(window);
  // The desktop cannot be disabled.
  if (found == nullptr || window == WindowSystem::Current().tree->Desktop()) {
    return FALSE;
  }
  BOOL wasDisabled = found->IsDisabledStyle() ? TRUE : FALSE;
  // Nothing changes when the window is already in the wanted state, and no WM_ENABLE is sent:
  // enabling an enabled window compares TRUE with !FALSE and answers FALSE.
  if ((enable != FALSE) == !wasDisabled) {
    return wasDisabled;
  }
  // Made before any message goes out, while found is still valid; after the focus has moved, found
  // must not be used.
  desk16::WindowReference self(*found);
  if (enable != FALSE) {
    found->SetStyle(found->Style() & ~WS_DISABLED);
  } else {
    // The style changes before the focus moves, so a handler of the focus messages already sees
    // the window as disabled.
    found->SetStyle(found->Style() | WS_DISABLED);
    desk16::FocusManager& focus = WindowSystem::Current().focus;
    // The focus may also be on a window inside this one, and leaving it there would let keys reach
    // a part of a disabled window.
    if (focus.Focus() == window ||
        WindowSystem::Current().tree->IsAncestor(window, focus.Focus())) {
      focus.SetFocus(*WindowSystem::Current().tree, HWND());
    }
  }
  // Moving the focus away sent WM_KILLFOCUS, which may have destroyed the window.
  self.Send(WM_ENABLE, enable != FALSE ? TRUE : FALSE, 0);
  // The answer is the state before the call, not whether the call succeeded.
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
  Window* found = WindowReference::Find(window);
  return found != nullptr && !found->IsDisabledStyle() ? TRUE : FALSE;
}

void SetWindowPos(HWND window, HWND insertAfter, INT x, INT y, INT width, INT height, UINT flags) {
  // The size becomes exclusive edges: x 10 and width 100 give left 10 and right 110.
  WindowPositioner::SetPosition(window, insertAfter, desk16::MakeRect(x, y, x + width, y + height),
                                flags);
}

void MoveWindow(HWND window, INT x, INT y, INT width, INT height, BOOL repaint) {
  // SWP_NOZORDER makes the null insertAfter below meaningless, so the window keeps its place among
  // its siblings.
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint != FALSE ? 0 : SWP_NOREDRAW);
  SetWindowPos(window, HWND(), x, y, width, height, flags);
}

void BringWindowToTop(HWND window) {
  // The zero position and size are ignored because of the two flags; without them the window would
  // shrink to nothing in the corner.
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void GetWindowRect(HWND window, RECT* rect) {
  Window* found = WindowReference::Find(window);
  // When the window is not found the caller's rectangle stays untouched, so it should hold a
  // sensible value beforehand.
  if (found != nullptr && rect != nullptr) {
    *rect = WindowSystem::Current().tree->ScreenRect(*found);
  }
}

void GetClientRect(HWND window, RECT* rect) {
  Window* found = WindowReference::Find(window);
  // Only the size is taken from the client area; the left and top edges are 0 wherever the window
  // lies.
  if (found != nullptr && rect != nullptr) {
    *rect = desk16::MakeRect(0, 0, desk16::Width(found->Client()), desk16::Height(found->Client()));
  }
}

void ClientToScreen(HWND window, POINT* point) {
  Window* found = WindowReference::Find(window);
  if (found != nullptr && point != nullptr) {
    // With the client area's corner at (100, 50) on the screen, (5, 5) becomes (105, 55);
    // ScreenToClient subtracts the same corner and so undoes this.
    POINT origin = WindowSystem::Current().tree->ClientOrigin(*found);
    *point = desk16::MakePoint(point->x + origin.x, point->y + origin.y);
  }
}

void ScreenToClient(HWND window, POINT* point) {
  Window* found = WindowReference::Find(window);
  // If the window is not found the point keeps its screen coordinates, and the caller is not told.
  if (found != nullptr && point != nullptr) {
    POINT origin = WindowSystem::Current().tree->ClientOrigin(*found);
    *point = desk16::MakePoint(point->x - origin.x, point->y - origin.y);
  }
}

HWND WindowFromPoint(POINT point) {
  return WindowSystem::Current().tree->WindowAt(point);
}
