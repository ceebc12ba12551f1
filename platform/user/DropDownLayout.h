// Where the items of a drop-down menu lie inside its window, measured with the system font: one
// row per item (a short one for a separator), a left margin one check mark wide, the labels,
// then the text after a tab right-aligned in a second column, then room for a nested
// drop-down's arrow.
#pragma once

#include <vector>

#include "platform/api/types.h"

namespace desk16 {

class Menu;

class DropDownLayout {
 public:
  static DropDownLayout Measure(const Menu& menu, HDC dc);

  // The window's size, border included.
  int Width() const { return width_; }
  int Height() const { return height_; }
  size_t Count() const { return items_.size(); }
  // An item's row in the window's client coordinates.
  const RECT& Item(size_t position) const { return items_[position]; }
  // The item under a point in client coordinates, or -1.
  int ItemAt(POINT client) const;
  // Where the text after a tab ends, from the row's right edge.
  static int ShortcutRightInset();

 private:
  std::vector<RECT> items_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace desk16
