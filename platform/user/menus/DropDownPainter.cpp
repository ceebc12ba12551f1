/*
 * Paint goes through the measured rows that meet the damaged area, hands each to PaintItem, then
 * draws the lines between columns. PaintItem fills its whole row before drawing on it, so it can
 * also be called alone to redraw one item when the selection moves. Positions come from
 * DropDownLayout and content from the Menu, and the two must describe the same items for the
 * result to make sense.
 */
#include "platform/user/menus/DropDownPainter.h"

#include <string>

#include "platform/api/gdi.h"
#include "platform/user/menus/DropDownLayout.h"
#include "platform/user/menus/Menu.h"
#include "platform/user/menus/MenuLabel.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"

namespace desk16 {

// The right and bottom edges are exclusive, as FillRect takes them, so the strokes below that are
// one pixel wide pass x and x + 1. The brush stays the caller's to delete.
void DropDownPainter::Fill(HDC dc, int left, int top, int right, int bottom, HBRUSH brush) {
  RECT rect = MakeRect(left, top, right, bottom);
  FillRect(dc, &rect, brush);
}

void DropDownPainter::Paint(HDC dc, const Menu& menu, const DropDownLayout& layout, int selected,
                            const RECT& area) {
  // Both counts bound the loop because the menu may have gained or lost items since it was
  // measured.
  for (size_t position = 0; position < layout.Count() && position < menu.Count(); ++position) {
    if (!IsEmpty(Intersection(layout.Item(position), area))) {
      PaintItem(dc, menu, layout, position, selected);
    }
  }
  // The layout's height includes the window border at top and bottom; the lines are drawn in
  // client coordinates, so both are taken off.
  int height = layout.Height() - 2 * SystemMetrics::kBorder;
  for (int left : layout.BarLines()) {
    Fill(dc, left, 0, left + SystemMetrics::kBorder, height, GetSysColorBrush(COLOR_MENUTEXT));
  }
}

// A tick two pixels thick: a short stroke down to the right, then a long one up to the right.
void DropDownPainter::PaintCheckMark(HDC dc, const RECT& row, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  // For a row from 0 to 18 with left edge 0, left is 3 and bottom is 12. The short stroke covers x
  // 3 to 5 with tops 9, 10 and 11; the long one covers x 5 to 11 with tops from 10 up to 4. They
  // share x 5, which joins them.
  int left = row.left + 3;
  int bottom = (row.top + row.bottom) / 2 + 3;
  for (int column = 0; column < 3; ++column) {
    int top = bottom - 3 + column;
    Fill(dc, left + column, top, left + column + 1, top + 2, brush);
  }
  for (int column = 0; column < 7; ++column) {
    int top = bottom - 2 - column;
    Fill(dc, left + 2 + column, top, left + 3 + column, top + 2, brush);
  }
  // This brush was created here and must be deleted here, unlike the system colour brushes used
  // elsewhere, which belong to the system.
  DeleteObject(brush);
}

// A small solid triangle pointing right, against the row's right edge.
void DropDownPainter::PaintArrow(HDC dc, const RECT& row, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  constexpr int kHalf = 3;
  int left = row.right - SystemMetrics::kMenuArrow + 3;
  int middle = (row.top + row.bottom) / 2;
  // The seven lines are 1, 2, 3, 4, 3, 2 and 1 pixels long, all from the same left edge, which
  // puts the tip at the middle of the row.
  for (int line = -kHalf; line <= kHalf; ++line) {
    int length = kHalf + 1 - (line < 0 ? -line : line);
    Fill(dc, left, middle + line, left + length, middle + line + 1, brush);
  }
  DeleteObject(brush);
}

void DropDownPainter::PaintItem(HDC dc, const Menu& menu, const DropDownLayout& layout,
                                size_t position, int selected) {
  const MenuItem& item = menu.At(position);
  RECT row = layout.Item(position);
  // A separator is never highlighted, even when its position is the selected one.
  bool highlighted = static_cast<int>(position) == selected && !item.IsSeparator();
  FillRect(dc, &row, GetSysColorBrush(highlighted ? COLOR_HIGHLIGHT : COLOR_MENU));
  if (item.IsSeparator()) {
    int middle = (row.top + row.bottom) / 2;
    Fill(dc, row.left, middle, row.right, middle + 1, GetSysColorBrush(COLOR_MENUTEXT));
    return;
  }
  bool grayed = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
  // Gray is tested first, so a grayed item keeps its gray text on the highlight background when it
  // is selected.
  COLORREF color = GetSysColor(grayed        ? COLOR_GRAYTEXT
                               : highlighted ? COLOR_HIGHLIGHTTEXT
                                             : COLOR_MENUTEXT);
  SetTextColor(dc, color);
  SetBkMode(dc, TRANSPARENT);
  if ((item.flags & MF_CHECKED) != 0) {
    PaintCheckMark(dc, row, color);
  }
  MenuLabel label(item.text);
  std::string main(label.Main());
  RECT text = MakeRect(row.left + SystemMetrics::kMenuCheckMark, row.top, row.right, row.bottom);
  DrawText(dc, main.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  if (!label.Shortcut().empty()) {
    std::string shortcut(label.Shortcut());
    // Only the right edge moves in, by the inset the layout names, leaving room for the arrow
    // whether or not this item has one, so shortcuts in a column end at the same x.
    text.right = row.right - DropDownLayout::ShortcutRightInset();
    DrawText(dc, shortcut.c_str(), -1, &text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  if (item.IsPopup()) {
    PaintArrow(dc, row, color);
  }
}

}  // namespace desk16
