// The platform's function that tells where a menu item is on the screen: a title of a menu bar
// as the bar lays it out, or an item of a drop-down while menu tracking shows it.
#include "platform/api/menu.h"
#include "platform/user/menus/MenuBarLayout.h"
#include "platform/user/menus/MenuTracker.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSystem.h"

using desk16::Window;

namespace {

std::optional<RECT> BarTitleRect(HWND window, const Window& found, UINT position) {
  if (!found.HasMenuBar() || found.Placement() == desk16::Placement::Minimized) {
    return std::nullopt;
  }
  RECT screen = desk16::WindowSystem::Current().tree->ScreenRect(found);
  HDC dc = GetWindowDC(window);
  std::optional<RECT> rect;
  for (const desk16::MenuBarTitle& title : desk16::MenuBarLayout::Titles(found, dc)) {
    if (title.position == position) {
      rect = desk16::Offset(title.rect, screen.left, screen.top);
    }
  }
  ReleaseDC(window, dc);
  return rect;
}

}  // namespace

BOOL GetMenuItemRect(HWND window, HMENU menu, UINT position, RECT* rect) {
  const Window* found = desk16::WindowReference::Find(window);
  if (found == nullptr || rect == nullptr || !menu) {
    return FALSE;
  }
  std::optional<RECT> where = menu == found->Menu()
                                  ? BarTitleRect(window, *found, position)
                                  : desk16::MenuTracker::OpenItemRect(window, menu, position);
  if (!where) {
    return FALSE;
  }
  *rect = *where;
  return TRUE;
}
