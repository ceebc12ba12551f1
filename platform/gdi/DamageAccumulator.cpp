/*
 * Gathers non-empty rectangles, dropping those that lie inside another, until Take hands over the
 * list and leaves it empty.
 */
#include "platform/gdi/DamageAccumulator.h"

#include <algorithm>

#include "platform/gdi/RectMath.h"

namespace desk16 {

void DamageAccumulator::Add(const RECT& rect) {
  if (desk16::IsEmpty(rect)) {
    return;
  }
  for (const RECT& existing : rects_) {
    if (Contains(existing, rect)) {
      return;
    }
  }
  std::erase_if(rects_, [&](const RECT& existing) { return Contains(rect, existing); });
  rects_.push_back(rect);
  // Past the limit one bounding box replaces them all, and it may cover area that was never added.
  if (rects_.size() > kMaxRects) {
    RECT bounds{};
    for (const RECT& existing : rects_) {
      bounds = BoundingBox(bounds, existing);
    }
    rects_.assign(1, bounds);
  }
}

std::vector<RECT> DamageAccumulator::Take() {
  std::vector<RECT> taken;
  taken.swap(rects_);
  return taken;
}

}  // namespace desk16
