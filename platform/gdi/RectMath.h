// Rectangle arithmetic shared by regions, clipping and damage. Right and bottom are exclusive.
#pragma once

#include <algorithm>

#include "platform/api/types.h"

namespace desk16 {

inline bool IsEmpty(const RECT& rect) {
  return rect.right <= rect.left || rect.bottom <= rect.top;
}

inline RECT Intersection(const RECT& first, const RECT& second) {
  RECT result{std::max(first.left, second.left), std::max(first.top, second.top),
              std::min(first.right, second.right), std::min(first.bottom, second.bottom)};
  return IsEmpty(result) ? RECT{} : result;
}

// The smallest rectangle holding both; an empty rectangle adds nothing.
inline RECT BoundingBox(const RECT& first, const RECT& second) {
  if (IsEmpty(first)) {
    return second;
  }
  if (IsEmpty(second)) {
    return first;
  }
  return RECT{std::min(first.left, second.left), std::min(first.top, second.top),
              std::max(first.right, second.right), std::max(first.bottom, second.bottom)};
}

inline bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

inline bool Contains(const RECT& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

inline RECT Offset(const RECT& rect, int dx, int dy) {
  return RECT{static_cast<int16_t>(rect.left + dx), static_cast<int16_t>(rect.top + dy),
              static_cast<int16_t>(rect.right + dx), static_cast<int16_t>(rect.bottom + dy)};
}

// A rectangle from 32-bit edges, clamped to what 16-bit coordinates can hold.
inline RECT MakeRect(int left, int top, int right, int bottom) {
  auto clamp = [](int value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); };
  return RECT{clamp(left), clamp(top), clamp(right), clamp(bottom)};
}

// A point packed as the platform answers it: x in the low word, y in the high word.
inline DWORD PackPoint(POINT point) {
  return MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

inline int Width(const RECT& rect) {
  return rect.right - rect.left;
}
inline int Height(const RECT& rect) {
  return rect.bottom - rect.top;
}

}  // namespace desk16
