// One window: what the platform keeps for it behind its handle.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/gdi/Region.h"

namespace desk16 {

struct WindowClass;

enum class WindowState { Creating, Alive, Destroying };
enum class Placement { Normal, Minimized, Maximized };

// What a program may change through the window functions is public. The rest keeps an invariant
// of the class that owns it, and is read everywhere through a const view but written only there:
// the tree links with the window tree, the lifecycle state and what creation fixes with the
// lifecycle, the placement with the positioner (which repaints what a change uncovers), the
// update region with the paint manager, the caption's activation with the default procedure and
// the window's copy of the system menu with the menus, through its setter.
class Window {
 public:
  Window() = default;
  // The views below refer to this window's own members; a copy would refer to another's.
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  WNDPROC procedure = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::string text;
  HMENU menu;
  UINT childId = 0;
  std::vector<uint8_t> extraBytes;
  std::map<std::string, HANDLE> properties;

  // The window tree's.
  const HWND& handle = handle_;
  const uint64_t& serial = serial_;
  const HWND& parent = parent_;                   // the desktop for top-level windows
  const std::vector<HWND>& children = children_;  // front to back
  // The lifecycle's: the state, and what creation fixes for the window's life.
  const WindowState& state = state_;
  WindowClass* const& windowClass = windowClass_;
  const HINSTANCE& instance = instance_;
  const HWND& owner = owner_;  // the window a top-level pop-up or overlapped window belongs to
  // The default procedure's: the caption's colours, as WM_NCACTIVATE last set them.
  const bool& captionActive = captionActive_;
  // The menus': the window's own copy of its system menu, once made.
  const HMENU& systemMenu = systemMenu_;
  void SetSystemMenu(HMENU menu) { systemMenu_ = menu; }
  // The positioner's. Both rectangles are in the coordinates of the parent's client area (the
  // screen's for top-level windows), as WM_NCCALCSIZE sees them, so children follow a moving
  // parent.
  const RECT& rect = rect_;
  const RECT& client = client_;
  const RECT& restoreRect = restoreRect_;  // where a minimized or maximized window goes back to
  const Placement& placement = placement_;
  // The paint manager's: what waits to be painted, in screen coordinates.
  const Region& update = update_;
  const bool& eraseBackground = eraseBackground_;

  bool IsChild() const { return (style & WS_CHILD) != 0; }
  bool IsVisibleStyle() const { return (style & WS_VISIBLE) != 0; }
  bool IsDisabledStyle() const { return (style & WS_DISABLED) != 0; }
  // A menu bar belongs to top-level windows only; for a child the menu slot is its id.
  bool HasMenuBar() const { return !IsChild() && static_cast<bool>(menu); }

 private:
  friend class WindowTree;
  friend class WindowLifecycle;
  friend class WindowPositioner;
  friend class PaintManager;
  friend class DefaultWindowProcedure;

  HWND handle_;
  uint64_t serial_ = 0;
  HWND parent_;
  std::vector<HWND> children_;
  WindowState state_ = WindowState::Creating;
  WindowClass* windowClass_ = nullptr;
  HINSTANCE instance_;
  HWND owner_;
  bool captionActive_ = false;
  HMENU systemMenu_;
  RECT rect_;
  RECT client_;
  RECT restoreRect_;
  Placement placement_ = Placement::Normal;
  // An icon made from a maximized window opens maximized again when it is restored.
  bool restoresMaximized_ = false;
  Region update_;
  bool eraseBackground_ = false;
};

}  // namespace desk16
