// Where the items of a drop-down menu lie inside its window, measured with the system font: one
// row per item (a short one for a separator), a left margin one check mark wide, the labels,
// then the text after a tab right-aligned, then room for a nested drop-down's arrow. An item
// with MF_MENUBREAK or MF_MENUBARBREAK starts a new column of items.
#pragma once

#include <vector>

#include "platform/api/types.h"

namespace desk16 {

class Menu;
struct MenuItem;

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
  // The item in the column step columns away nearest the row of item, or -1 when there is none.
  int Beside(const Menu& menu, int item, int step) const;
  // Where the lines before MF_MENUBARBREAK columns go, in client coordinates.
  const std::vector<int>& BarLines() const { return barLines_; }
  // Where the text after a tab ends, from the row's right edge.
  static int ShortcutRightInset();

 private:
  static bool StartsColumn(const MenuItem& item);
  static int ColumnWidth(const Menu& menu, size_t begin, size_t end, HDC dc);

  std::vector<RECT> items_;
  std::vector<int> columns_;  // each item's column
  int columnCount_ = 0;
  std::vector<int> barLines_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace desk16
