#include "platform/user/windows/InvertedFrame.h"

#include <algorithm>

#include "platform/user/windows/RectMath.h"

namespace desk16 {

void InvertedFrame::Draw(HDC dc, const RECT& rect, int thickness) {
  static constexpr WORD kDots[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
  int width = Width(rect);
  int height = Height(rect);
  if (width <= 0 || height <= 0 || thickness <= 0) {
    return;
  }
  // Bands never overlap, so no pixel is inverted twice: the top and bottom take the full width,
  // the sides what is left between them.
  int band = std::min(thickness, (height + 1) / 2);
  int bottomBand = std::min(band, height - band);
  int side = std::min(thickness, (width + 1) / 2);
  int rightSide = std::min(side, width - side);
  int middle = height - band - bottomBand;
  HBITMAP pattern = CreateBitmap(8, 8, 1, 1, kDots);
  HBRUSH dots = CreatePatternBrush(pattern);
  // A brush from a monochrome bitmap takes the context's colours: black (0 bits) leaves a pixel
  // as it is under PATINVERT, white (1 bits) inverts it.
  COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
  COLORREF oldBack = SetBkColor(dc, RGB(255, 255, 255));
  HBRUSH oldBrush = SelectObject(dc, dots);
  auto invert = [dc](int x, int y, int w, int h) {
    if (w > 0 && h > 0) {
      PatBlt(dc, static_cast<INT>(x), static_cast<INT>(y), static_cast<INT>(w), static_cast<INT>(h),
             PATINVERT);
    }
  };
  invert(rect.left, rect.top, width, band);
  invert(rect.left, rect.bottom - bottomBand, width, bottomBand);
  invert(rect.left, rect.top + band, side, middle);
  invert(rect.right - rightSide, rect.top + band, rightSide, middle);
  SelectObject(dc, oldBrush);
  SetTextColor(dc, oldText);
  SetBkColor(dc, oldBack);
  DeleteObject(dots);
  DeleteObject(pattern);
}

}  // namespace desk16
