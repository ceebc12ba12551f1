// Rectangle arithmetic shared by regions, clipping and damage. Right and bottom are exclusive.
//
// The one overflow rule: every computed edge or coordinate is worked out in int and stored back
// into the platform's 16-bit RECT and POINT through MakeRect, MakePoint or ClampCoordinate, which
// clamp to what 16 bits hold. Nothing wraps round: a rectangle pushed past the far end keeps
// covering what lies within reach.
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

inline int16_t ClampCoordinate(int value) {
  return static_cast<int16_t>(std::clamp(value, -32768, 32767));
}

// A rectangle from 32-bit edges, clamped to what 16-bit coordinates can hold.
inline RECT MakeRect(int left, int top, int right, int bottom) {
  return RECT{ClampCoordinate(left), ClampCoordinate(top), ClampCoordinate(right),
              ClampCoordinate(bottom)};
}

inline POINT MakePoint(int x, int y) {
  return POINT{ClampCoordinate(x), ClampCoordinate(y)};
}

inline RECT Offset(const RECT& rect, int dx, int dy) {
  return MakeRect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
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
