// Creating and destroying windows, with the platform's fixed message order.
//
// Creation sends, in this order:
//   1. WM_GETMINMAXINFO   overlapped windows only (neither child nor pop-up); the size is kept
//                         within the answer's tracking limits
//   2. WM_NCCREATE        lParam: the CREATESTRUCT; 0 ends the creation (WM_NCDESTROY follows)
//   3. WM_NCCALCSIZE      lParam: the proposed window rectangle, turned into the client's
//   4. WM_CREATE          lParam: the CREATESTRUCT; -1 ends the creation (the window is destroyed)
//   5. WM_PARENTNOTIFY    to a child's parent (WM_CREATE, the child's handle and id), unless
//                         WS_EX_NOPARENTNOTIFY
//   6. WM_SHOWWINDOW      when WS_VISIBLE is given
//   7. WM_SIZE, WM_MOVE
//   8. activation         a shown top-level window becomes active: WM_NCACTIVATE, WM_ACTIVATE,
//                         then WM_SETFOCUS through the default WM_ACTIVATE handling
//
// Destruction of a window:
//   1. it is hidden (the area it covered is repainted); focus, capture and activation leave it
//   2. the top-level windows it owns are destroyed
//   3. WM_PARENTNOTIFY to a child's parent (WM_DESTROY), unless WS_EX_NOPARENTNOTIFY
//   4. WM_DESTROY to the window, before any of its children hear of it
//   5. each child is destroyed in the same way, front to back
//   6. WM_NCDESTROY to the window, after all its children are gone
//   7. its timers stop, its queued messages are dropped and its handle is freed
// A procedure may destroy its own window (or its parent may) during any send; nothing touches
// the window after its WM_NCDESTROY.
#pragma once

#include "platform/api/user.h"

namespace desk16 {

class Window;
class WindowReference;

class WindowLifecycle {
 public:
  static HWND Create(const CREATESTRUCT& create);
  static bool Destroy(HWND window);

 private:
  static HWND AddWindow(const CREATESTRUCT& create);
  static RECT InitialRect(const CREATESTRUCT& create, bool overlapped);
  static bool SendCreationMessages(const WindowReference& window, CREATESTRUCT create);
  static void ShowCreated(const WindowReference& window, DWORD requestedStyle);
  static void DestroyOwnedWindows(HWND owner);
  static void DestroyChildren(HWND window);
  static void Release(HWND window);
};

}  // namespace desk16
