// Who has the keyboard focus, which top-level window is active and who holds the mouse.
#pragma once

#include "platform/api/user.h"

namespace desk16 {

class Window;
class WindowSystem;
class WindowTree;

class FocusManager {
 public:
  // The system it belongs to, whose display and painting follow the activation.
  explicit FocusManager(WindowSystem& system) : system_(system) {}

  HWND Focus() const { return focus_; }
  HWND Active() const { return active_; }
  HWND Capture() const { return capture_; }

  // Each answers the window that had the role before.
  HWND SetFocus(WindowTree& tree, HWND window);
  HWND Activate(WindowTree& tree, HWND window, WPARAM how);
  HWND SetCapture(HWND window);
  void ReleaseCapture() { capture_ = HWND(); }

  // A window is being hidden or destroyed: the focus inside it goes to its parent, the capture
  // is released and, for the active window, the next shown top-level window becomes active.
  void WindowLeaving(WindowTree& tree, HWND window);
  // A window is being minimized: when it is active and another shown top-level window can
  // take over, that one becomes active; otherwise the icon stays the active window, its keys
  // coming to it as system keys.
  void WindowMinimizing(WindowTree& tree, HWND window);
  // Whether a top-level window may become active: shown, enabled, and not being destroyed.
  static bool Activatable(const Window& window);
  // The window is gone for good: no role may name it any longer.
  void Forget(HWND window);

 private:
  HWND NextActivatable(WindowTree& tree, HWND leaving) const;
  // Where the focus goes when it leaves a child: the nearest ancestor not being destroyed
  // itself, if that is still a child; otherwise nowhere.
  static HWND NearestLastingParent(WindowTree& tree, HWND window);
  // Brings a top-level window to the front with the windows it owns above it, repainting
  // what was covered.
  void Raise(WindowTree& tree, Window& window);

  WindowSystem& system_;
  HWND focus_;
  HWND active_;
  HWND capture_;
};

}  // namespace desk16
