/*
 * Turns a menu into row rectangles and a window size in two passes. The first finds the widest
 * label and the widest shortcut, because all rows share one width; the second stacks the rows from
 * the top. ItemAt searches those same rectangles, so a hit agrees with the layout.
 */
#include "platform/user/DropDownLayout.h"

#include <algorithm>
#include <string>

#include "platform/api/gdi.h"
#include "platform/user/Menu.h"
#include "platform/user/MenuLabel.h"
#include "platform/user/RectMath.h"
#include "platform/user/SystemMetrics.h"

namespace desk16 {
namespace {

int TextWidth(HDC dc, std::string_view text, UINT format) {
  if (text.empty()) {
    return 0;
  }
  // DrawText with length -1 needs a terminating zero, which a string_view does not promise.
  std::string copy(text);
  RECT measured = MakeRect(0, 0, 0, 0);
  DrawText(dc, copy.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE | format);
  return Width(measured);
}

}  // namespace

int DropDownLayout::ShortcutRightInset() {
  return SystemMetrics::kMenuArrow;
}

DropDownLayout DropDownLayout::Measure(const Menu& menu, HDC dc) {
  DropDownLayout layout;
  int mainWidth = 0;
  int shortcutWidth = 0;
  for (size_t position = 0; position < menu.Count(); ++position) {
    const MenuItem& item = menu.At(position);
    if (item.IsSeparator()) {
      continue;
    }
    MenuLabel label(item.text);
    mainWidth = std::max(mainWidth, TextWidth(dc, label.Main(), 0));
    // DT_NOPREFIX makes an & in the shortcut count as a character, not as a mnemonic mark.
    shortcutWidth = std::max(shortcutWidth, TextWidth(dc, label.Shortcut(), DT_NOPREFIX));
  }
  int inner = SystemMetrics::kMenuCheckMark + mainWidth + SystemMetrics::kMenuArrow;
  // Without shortcuts neither the second column nor its gap takes room.
  if (shortcutWidth > 0) {
    inner += SystemMetrics::kMenuColumnGap + shortcutWidth;
  }
  int top = 0;
  for (size_t position = 0; position < menu.Count(); ++position) {
    int height =
        menu.At(position).IsSeparator() ? SystemMetrics::kMenuSeparator : SystemMetrics::MenuItem();
    layout.items_.push_back(MakeRect(0, top, inner, top + height));
    top += height;
  }
  // Rows are in client coordinates from 0, so the border enters only the window's size.
  layout.width_ = inner + 2 * SystemMetrics::kBorder;
  layout.height_ = top + 2 * SystemMetrics::kBorder;
  return layout;
}

int DropDownLayout::ItemAt(POINT client) const {
  for (size_t position = 0; position < items_.size(); ++position) {
    if (Contains(items_[position], client)) {
      return static_cast<int>(position);
    }
  }
  return -1;
}

}  // namespace desk16
