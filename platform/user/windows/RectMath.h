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

}  // namespace desk16
