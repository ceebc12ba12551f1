/*
 * Measure splits the menu into columns, asks ColumnWidth for each one's width and records a client
 * rectangle and a column number per item, both indexed by the item's position in the menu. ItemAt
 * and Beside answer from those records alone, without a device context. The records are a
 * snapshot: a menu changed after measuring no longer matches them, so Beside checks its loop
 * against the menu's count as well as its own.
 */
#include "platform/user/menus/DropDownLayout.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/api/gdi.h"
#include "platform/user/menus/Menu.h"
#include "platform/user/menus/MenuLabel.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"

namespace desk16 {
namespace {

// The view is copied because DrawText with length -1 reads up to a terminating null, which a piece
// cut from a longer label need not have at its end. DT_CALCRECT only measures, drawing nothing.
int TextWidth(HDC dc, std::string_view text, UINT format) {
  if (text.empty()) {
    return 0;
  }
  std::string copy(text);
  RECT measured = MakeRect(0, 0, 0, 0);
  DrawText(dc, copy.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE | format);
  return Width(measured);
}

}  // namespace

int DropDownLayout::ShortcutRightInset() {
  return SystemMetrics::kMenuArrow;
}

bool DropDownLayout::StartsColumn(const MenuItem& item) {
  return (item.flags & (MF_MENUBREAK | MF_MENUBARBREAK)) != 0;
}

// The widest main text and the widest shortcut are taken separately and may come from different
// items, so that all shortcuts line up. Text widths of 60 and 40 in one item and 90 and 20 in
// another reserve 90 + 40, not 110.
int DropDownLayout::ColumnWidth(const Menu& menu, size_t begin, size_t end, HDC dc) {
  int mainWidth = 0;
  int shortcutWidth = 0;
  for (size_t position = begin; position < end; ++position) {
    const MenuItem& item = menu.At(position);
    if (item.IsSeparator()) {
      continue;
    }
    MenuLabel label(item.text);
    mainWidth = std::max(mainWidth, TextWidth(dc, label.Main(), 0));
    // DT_NOPREFIX counts an ampersand as a character here, as the painter draws it; the main text
    // is measured and drawn with prefixes interpreted.
    shortcutWidth = std::max(shortcutWidth, TextWidth(dc, label.Shortcut(), DT_NOPREFIX));
  }
  int width = SystemMetrics::kMenuCheckMark + mainWidth + SystemMetrics::kMenuArrow;
  return shortcutWidth > 0 ? width + SystemMetrics::kMenuColumnGap + shortcutWidth : width;
}

// Items run down in columns; MF_MENUBREAK starts a new one, MF_MENUBARBREAK one with a line
// before it.
DropDownLayout DropDownLayout::Measure(const Menu& menu, HDC dc) {
  DropDownLayout layout;
  int left = 0;
  int height = 0;
  for (size_t begin = 0; begin < menu.Count();) {
    // The scan starts past begin, so an item that itself starts a column does not end it at once
    // and every column holds at least one item.
    size_t end = begin + 1;
    while (end < menu.Count() && !StartsColumn(menu.At(end))) {
      ++end;
    }
    // The menu's first item gets no line even with MF_MENUBARBREAK, since no column stands before
    // it.
    if (begin > 0 && (menu.At(begin).flags & MF_MENUBARBREAK) != 0) {
      layout.barLines_.push_back(left);
      left += SystemMetrics::kBorder;
    }
    int width = ColumnWidth(menu, begin, end, dc);
    int top = 0;
    for (size_t position = begin; position < end; ++position) {
      int row = menu.At(position).IsSeparator() ? SystemMetrics::kMenuSeparator
                                                : SystemMetrics::MenuItem();
      layout.items_.push_back(MakeRect(left, top, left + width, top + row));
      layout.columns_.push_back(layout.columnCount_);
      top += row;
    }
    ++layout.columnCount_;
    height = std::max(height, top);
    left += width;
    begin = end;
  }
  // The item rectangles start at 0, 0 inside the border; only the window's size counts the border,
  // once on each side.
  layout.width_ = left + 2 * SystemMetrics::kBorder;
  layout.height_ = height + 2 * SystemMetrics::kBorder;
  return layout;
}

// A step past the first or last column matches no item and gives -1. The strict comparison lets
// the earlier item win a tie: from a row at 40, with rows at 30 and 50 in the other column, the
// one at 30 is chosen.
int DropDownLayout::Beside(const Menu& menu, int item, int step) const {
  if (item < 0 || static_cast<size_t>(item) >= items_.size()) {
    return -1;
  }
  int column = columns_[static_cast<size_t>(item)] + step;
  int top = items_[static_cast<size_t>(item)].top;
  int nearest = -1;
  for (size_t position = 0; position < items_.size() && position < menu.Count(); ++position) {
    if (columns_[position] != column || menu.At(position).IsSeparator()) {
      continue;
    }
    int distance = std::abs(items_[position].top - top);
    if (nearest < 0 || distance < std::abs(items_[static_cast<size_t>(nearest)].top - top)) {
      nearest = static_cast<int>(position);
    }
  }
  return nearest;
}

// Separators have rectangles too, so their positions can be returned; a caller that wants only
// selectable items has to test for them.
int DropDownLayout::ItemAt(POINT client) const {
  for (size_t position = 0; position < items_.size(); ++position) {
    if (Contains(items_[position], client)) {
      return static_cast<int>(position);
    }
  }
  return -1;
}

}  // namespace desk16
