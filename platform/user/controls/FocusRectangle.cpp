#include "platform/user/controls/FocusRectangle.h"

#include "platform/user/windows/RectMath.h"

namespace desk16 {

void FocusRectangle::Draw(HDC dc, const RECT& rect) {
  static constexpr WORD kDots[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
  if (Width(rect) <= 0 || Height(rect) <= 0) {
    return;
  }
  HBITMAP pattern = CreateBitmap(8, 8, 1, 1, kDots);
  HBRUSH dots = CreatePatternBrush(pattern);
  // A brush from a monochrome bitmap takes the context's colours: black (0 bits) leaves a pixel
  // as it is under PATINVERT, white (1 bits) inverts it.
  COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
  COLORREF oldBack = SetBkColor(dc, RGB(255, 255, 255));
  HBRUSH oldBrush = SelectObject(dc, dots);
  int width = Width(rect);
  int height = Height(rect);
  PatBlt(dc, rect.left, rect.top, static_cast<INT>(width), 1, PATINVERT);
  if (height > 1) {
    PatBlt(dc, rect.left, static_cast<INT>(rect.bottom - 1), static_cast<INT>(width), 1, PATINVERT);
  }
  if (height > 2) {
    PatBlt(dc, rect.left, static_cast<INT>(rect.top + 1), 1, static_cast<INT>(height - 2),
           PATINVERT);
    if (width > 1) {
      PatBlt(dc, static_cast<INT>(rect.right - 1), static_cast<INT>(rect.top + 1), 1,
             static_cast<INT>(height - 2), PATINVERT);
    }
  }
  SelectObject(dc, oldBrush);
  SetTextColor(dc, oldText);
  SetBkColor(dc, oldBack);
  DeleteObject(dots);
  DeleteObject(pattern);
}

}  // namespace desk16
