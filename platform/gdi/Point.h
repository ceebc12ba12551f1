// A point in 32-bit coordinates, for sums that may pass the ends of 16 bits before they come back
// (a window's origin on the screen, added up through its parents); it becomes a POINT or a RECT
// edge only through the clamping conversions of RectMath.
#pragma once

namespace desk16 {

struct Point {
  int x = 0;
  int y = 0;
};

}  // namespace desk16
