// Where the titles of a window's menu bar lie, and the bar drawn: each title's text in the menu
// colours, grayed where the item is, with its mnemonic underlined; the title menu tracking has
// selected in the highlight colours. Menu tracking measures the bar with the same layout.
#pragma once

#include <vector>

#include "platform/api/user.h"

namespace desk16 {

class Window;

struct MenuBarTitle {
  RECT rect;  // relative to the window's top-left corner
  size_t position = 0;
};

class MenuBarLayout {
 public:
  static std::vector<MenuBarTitle> Titles(const Window& window, HDC dc);
  static void Paint(const Window& window, HDC dc, const RECT& bar);
  // Paints one title again, as tracking lights it or puts it out.
  static void PaintTitle(const Window& window, HDC dc, size_t position);

 private:
  static void PaintOne(const Window& window, HDC dc, const MenuBarTitle& title, const RECT& bar);
};

}  // namespace desk16
