/*
 * Lays out a window's menu bar from left to right and paints it from the same measurements. Paint
 * fills the bar, takes the rectangles from Titles and centres each text in its own. Separators get
 * no title, so an index into the titles can differ from the item's position in the menu, which
 * each title therefore carries.
 */
#include "platform/user/MenuBarLayout.h"

#include "platform/api/gdi.h"
#include "platform/api/menu.h"
#include "platform/user/Menu.h"
#include "platform/user/NonClientFrame.h"
#include "platform/user/RectMath.h"

namespace desk16 {

std::vector<MenuBarTitle> MenuBarLayout::Titles(const Window& window, HDC dc) {
  std::vector<MenuBarTitle> titles;
  Menu* menu = Menu::FromHandle(window.menu);
  if (menu == nullptr) {
    return titles;
  }
  RECT bar = NonClientFrame::MeasureOwn(window).menuBar;
  int left = bar.left;
  for (size_t position = 0; position < menu->Count(); ++position) {
    const MenuItem& item = menu->At(position);
    if (item.IsSeparator()) {
      continue;
    }
    RECT measured = MakeRect(0, 0, 0, 0);
    DrawText(dc, item.text.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
    // A text 40 pixels wide gets a title of 40 + 2 * 8 = 56.
    int width = Width(measured) + 2 * kTitlePadding;
    titles.push_back(MenuBarTitle{MakeRect(left, bar.top, left + width, bar.bottom), position});
    left += width;
  }
  return titles;
}

void MenuBarLayout::Paint(const Window& window, HDC dc, const RECT& bar) {
  FillRect(dc, &bar, GetSysColorBrush(COLOR_MENU));
  Menu* menu = Menu::FromHandle(window.menu);
  if (menu == nullptr) {
    return;
  }
  SetBkMode(dc, TRANSPARENT);
  for (const MenuBarTitle& title : Titles(window, dc)) {
    const MenuItem& item = menu->At(title.position);
    bool grayed = (item.flags & MF_GRAYED) != 0;
    SetTextColor(dc, GetSysColor(grayed ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
    // A title reaching past the bar is cut to it, and its text is centred in what remains.
    RECT text = Intersection(title.rect, bar);
    DrawText(dc, item.text.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

}  // namespace desk16
