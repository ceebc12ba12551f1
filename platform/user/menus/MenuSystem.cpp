/*
 * Connects the menus to the window core and passes the core's questions on to the painter, the
 * tracker and the system menu. Install hands over the tracker function and the platform's own
 * MenuSystem as hooks; after that the core reaches the menus through those two.
 */
#include "platform/user/menus/MenuSystem.h"

#include "platform/api/menu.h"
#include "platform/user/menus/DropDownWindow.h"
#include "platform/user/menus/MenuBarLayout.h"
#include "platform/user/menus/MenuTracker.h"
#include "platform/user/menus/SystemMenu.h"
#include "platform/user/windows/Window.h"
#include "platform/user/windows/WindowPlatform.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

void MenuSystem::Install(WindowPlatform& platform) {
  WindowSystem& windows = platform.Windows();
  DropDownWindow::Register(windows.classes);
  windows.menus.SetTracker(MenuTracker::Track);
  windows.menus.SetHooks(&platform.Extension<MenuSystem>());
}

MenuSystem& MenuSystem::Current() {
  return WindowPlatform::Current().Extension<MenuSystem>();
}

void MenuSystem::PaintBar(const Window& window, HDC dc, const RECT& bar) {
  MenuBarLayout::Paint(window, dc, bar);
}

bool MenuSystem::SystemBoxHighlighted(HWND window) {
  return MenuTracker::SystemBoxHighlighted(window);
}

void MenuSystem::ReleaseMenus(Window& window) {
  // The bar is destroyed only where the window really has one; the system menu is released in
  // either case.
  if (window.HasMenuBar()) {
    DestroyMenu(window.Menu());
  }
  SystemMenu::Release(window);
}

}  // namespace desk16
