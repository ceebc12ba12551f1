// Where the titles of a window's menu bar lie, and the bar drawn plainly: each title's text in
// the menu colours, grayed where the item is, with its mnemonic underlined. Menu tracking
// measures the bar with the same layout.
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
  // Space on each side of a title's text.
  static constexpr int kTitlePadding = 8;

  static std::vector<MenuBarTitle> Titles(const Window& window, HDC dc);
  static void Paint(const Window& window, HDC dc, const RECT& bar);
};

}  // namespace desk16
