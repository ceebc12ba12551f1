// What the window core asks of the menus built on it. The core lays out a window's frame and
// turns menu keys and clicks into menu commands (MenuActivation), but what a menu bar shows,
// whether the system-menu box is lit and which menus a window owns are the menus' business:
// they install these hooks when the platform starts. Without them a menu bar is left blank.
#pragma once

#include "platform/api/user.h"

namespace desk16 {

class Window;

class MenuHooks {
 public:
  virtual ~MenuHooks() = default;

  // Draws the window's menu bar into bar, in the coordinates of the window's frame dc.
  virtual void PaintBar(const Window& window, HDC dc, const RECT& bar) = 0;
  // Whether menu tracking shows the window's system-menu box lit.
  virtual bool SystemBoxHighlighted(HWND window) = 0;
  // The window is going: the menus it owns (its menu bar, its system menu) go with it.
  virtual void ReleaseMenus(Window& window) = 0;
};

}  // namespace desk16
