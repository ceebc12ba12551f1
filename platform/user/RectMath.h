// Rectangle and point helpers the window manager adds to the graphics layer's; right and bottom
// edges are exclusive, as the platform's are.
#pragma once

#include "platform/api/types.h"
#include "platform/gdi/RectMath.h"

namespace desk16 {

inline bool Contains(const RECT& rect, POINT point) {
  return Contains(rect, point.x, point.y);
}
inline RECT Inset(const RECT& rect, int dx, int dy) {
  return MakeRect(rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy);
}
inline bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
// Moves a rectangle a program gave, keeping its edges within 16 bits instead of wrapping them
// round (a rectangle that reaches the far ends still covers what lies within).
inline RECT OffsetClamped(const RECT& rect, int dx, int dy) {
  return MakeRect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
}
inline POINT MakePoint(int x, int y) {
  return POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

}  // namespace desk16
