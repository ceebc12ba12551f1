// Draws a drop-down menu's items as the era drew them: the menu colours, the selected item
// highlighted, grayed items in the gray text colour, separators as a line, the check mark in
// the left margin and an arrow beside an item that opens a nested drop-down.
#pragma once

#include "platform/api/types.h"

namespace desk16 {

class DropDownLayout;
class Menu;

class DropDownPainter {
 public:
  // Paints the items whose rows meet area (client coordinates); selected is -1 for none.
  static void Paint(HDC dc, const Menu& menu, const DropDownLayout& layout, int selected,
                    const RECT& area);
  static void PaintItem(HDC dc, const Menu& menu, const DropDownLayout& layout, size_t position,
                        int selected);

 private:
  static void PaintCheckMark(HDC dc, const RECT& row, COLORREF color);
  static void PaintArrow(HDC dc, const RECT& row, COLORREF color);
  static void Fill(HDC dc, int left, int top, int right, int bottom, HBRUSH brush);
};

}  // namespace desk16
