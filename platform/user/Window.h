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

class Window {
 public:
  HWND handle;
  uint64_t serial = 0;
  WindowClass* windowClass = nullptr;
  WNDPROC procedure = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::string text;
  HINSTANCE instance;
  // Both rectangles are in the coordinates of the parent's client area (the screen's for
  // top-level windows), as WM_NCCALCSIZE sees them, so children follow a moving parent.
  RECT rect;
  RECT client;
  HWND parent;                 // the desktop for top-level windows
  HWND owner;                  // the window a top-level pop-up or overlapped window belongs to
  std::vector<HWND> children;  // front to back
  HMENU menu;
  HMENU systemMenu;  // the window's own copy of the system menu, once made
  UINT childId = 0;
  std::vector<uint8_t> extraBytes;
  std::map<std::string, HANDLE> properties;
  WindowState state = WindowState::Creating;
  Placement placement = Placement::Normal;
  RECT restoreRect;            // where a minimized or maximized window goes back to
  bool captionActive = false;  // the caption's colours, as WM_NCACTIVATE last set them
  Region update;               // what waits to be painted, in screen coordinates
  bool eraseBackground = false;

  bool IsChild() const { return (style & WS_CHILD) != 0; }
  bool IsVisibleStyle() const { return (style & WS_VISIBLE) != 0; }
  bool IsDisabledStyle() const { return (style & WS_DISABLED) != 0; }
  // A menu bar belongs to top-level windows only; for a child the menu slot is its id.
  bool HasMenuBar() const { return !IsChild() && static_cast<bool>(menu); }
};

}  // namespace desk16
