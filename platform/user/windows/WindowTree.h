// All windows, from the desktop down: lookup by handle, parent and child links, the z-order,
// coordinates and hit testing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi/Point.h"
#include "platform/kernel/HandleTable.h"
#include "platform/user/windows/Window.h"

namespace desk16 {

enum class ZPosition { Front, Back };

class WindowTree {
 public:
  WindowTree();

  HWND Desktop() const { return desktop_; }
  Window& DesktopWindow() const { return *windows_.Find(desktop_.Value()); }

  // Takes the window and links it under parent at the front; answers its new handle, or a null
  // handle when every handle value is in use.
  HWND Add(std::unique_ptr<Window> window, HWND parent);
  std::unique_ptr<Window> Remove(HWND window);

  // The live window behind a handle (the desktop included), or null.
  Window* Find(HWND window) const;
  uint64_t Serial(HWND window) const { return windows_.Serial(window.Value()); }
  bool IsSame(HWND window, uint64_t serial) const;

  void Restack(Window& window, ZPosition position);
  void RestackAfter(Window& window, HWND sibling);

  // Top-level window that holds window (itself when top-level); null for the desktop.
  Window* TopLevelOf(HWND window) const;
  bool IsAncestor(HWND ancestor, HWND window) const;
  bool IsTopLevel(const Window& window) const { return window.Parent() == desktop_; }

  // A window is shown when it and all its ancestors have WS_VISIBLE.
  bool IsShown(const Window& window) const;
  bool IsEnabledForInput(const Window& window) const;

  POINT ClientOrigin(const Window& window) const;  // of window's own client area, on the screen
  RECT ScreenRect(const Window& window) const;
  RECT ScreenClient(const Window& window) const;

  // The deepest shown window under point, searching top-level windows front to back and, in
  // each, children front to back. Disabled children are skipped so their parent gets the input.
  HWND WindowAt(POINT screen) const;

  // Calls visit for the window and its descendants, parents before children, each list of
  // children back to front (the order in which they are painted).
  void VisitPaintOrder(HWND root, const std::function<void(Window&)>& visit) const;

  std::vector<HWND> TopLevelWindows() const { return DesktopWindow().Children(); }
  size_t Count() const { return windows_.Count(); }

 private:
  // The client area's origin on the screen before it is held to 16 bits.
  Point ClientOffset(const Window& window) const;
  HWND ChildAt(const Window& parent, POINT screen) const;
  RECT ToScreen(const Window& window, const RECT& inParent) const;
  void Unlink(Window& window);

  HandleTable<Window> windows_;
  HWND desktop_;
};

}  // namespace desk16
