// Conversions between the platform's COLORREF (0x00BBGGRR) and surface pixels (0x00RRGGBB).
#pragma once

#include <cstdint>

#include "platform/api/types.h"

namespace desk16 {

inline constexpr uint32_t kPixelMask = 0x00FFFFFF;

constexpr uint32_t PixelFromColor(COLORREF color) {
  return (static_cast<uint32_t>(GetRValue(color)) << 16) |
         (static_cast<uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
}

constexpr COLORREF ColorFromPixel(uint32_t pixel) {
  return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8),
             static_cast<BYTE>(pixel));
}

// The nearer of black and white by perceived brightness, for a colour drawn on monochrome.
constexpr uint32_t NearestMonochrome(uint32_t pixel) {
  uint32_t red = (pixel >> 16) & 0xFF;
  uint32_t green = (pixel >> 8) & 0xFF;
  uint32_t blue = pixel & 0xFF;
  return (red * 30 + green * 59 + blue * 11) >= 128 * 100 ? kPixelMask : 0;
}

}  // namespace desk16
