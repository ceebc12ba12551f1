/*
 * Lays a window's menu bar out from left to right and draws it. Both ways of painting go through
 * Titles, which measures the text anew on each call, so whole-bar and single-title drawing agree
 * on every rectangle. PaintOne asks MenuTracker which title is lit, so the tracker has to change
 * its selection before it asks for a repaint.
 */
#include "platform/user/menus/MenuBarLayout.h"

#include "platform/api/gdi.h"
#include "platform/api/menu.h"
#include "platform/user/menus/Menu.h"
#include "platform/user/menus/MenuTracker.h"
#include "platform/user/windows/NonClientFrame.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"

namespace desk16 {

std::vector<MenuBarTitle> MenuBarLayout::Titles(const Window& window, HDC dc) {
  std::vector<MenuBarTitle> titles;
  Menu* menu = Menu::FromHandle(window.Menu());
  if (menu == nullptr) {
    return titles;
  }
  RECT bar = NonClientFrame::MeasureOwn(window).menuBar;
  int left = bar.left;
  // Separators take no room but still count, so position is the index in the menu, not in the
  // returned vector: with a separator at 1, items 0 and 2 become entries 0 and 1 with positions 0
  // and 2.
  for (size_t position = 0; position < menu->Count(); ++position) {
    const MenuItem& item = menu->At(position);
    if (item.IsSeparator()) {
      continue;
    }
    RECT measured = MakeRect(0, 0, 0, 0);
    DrawText(dc, item.text.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
    int width = Width(measured) + 2 * SystemMetrics::kMenuTitlePadding;
    titles.push_back(MenuBarTitle{MakeRect(left, bar.top, left + width, bar.bottom), position});
    left += width;
  }
  return titles;
}

void MenuBarLayout::PaintOne(const Window& window, HDC dc, const MenuBarTitle& title,
                             const RECT& bar) {
  const MenuItem& item = Menu::FromHandle(window.Menu())->At(title.position);
  std::optional<size_t> lit = MenuTracker::HighlightedBarTitle(window.Handle());
  bool highlighted = lit && *lit == title.position;
  bool grayed = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
  // A title that runs past the end of the bar is cut there, and its text is centred in the part
  // that remains.
  RECT area = Intersection(title.rect, bar);
  FillRect(dc, &area, GetSysColorBrush(highlighted ? COLOR_HIGHLIGHT : COLOR_MENU));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(grayed        ? COLOR_GRAYTEXT
                               : highlighted ? COLOR_HIGHLIGHTTEXT
                                             : COLOR_MENUTEXT));
  DrawText(dc, item.text.c_str(), -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void MenuBarLayout::Paint(const Window& window, HDC dc, const RECT& bar) {
  FillRect(dc, &bar, GetSysColorBrush(COLOR_MENU));
  if (Menu::FromHandle(window.Menu()) == nullptr) {
    return;
  }
  for (const MenuBarTitle& title : Titles(window, dc)) {
    PaintOne(window, dc, title, bar);
  }
}

void MenuBarLayout::PaintTitle(const Window& window, HDC dc, size_t position) {
  if (Menu::FromHandle(window.Menu()) == nullptr) {
    return;
  }
  // The bar is measured again here because tracking calls this outside a frame paint and has no
  // bar rectangle to hand over.
  RECT bar = NonClientFrame::MeasureOwn(window).menuBar;
  for (const MenuBarTitle& title : Titles(window, dc)) {
    if (title.position == position) {
      PaintOne(window, dc, title, bar);
    }
  }
}

}  // namespace desk16
