/*
 * Does set arithmetic on pixel areas held as lists of rectangles that are non-empty and never
 * overlap. Adding goes through subtraction: the new rectangle first loses what the list already
 * covers, and only the remainder is appended. Cutting and intersecting build a fresh list from the
 * old one and then replace it. Neighbouring pieces aren't merged again, so equal areas can be cut
 * differently and are compared by pixel count.
 */
#include "platform/gdi/Region.h"

#include "platform/gdi/RectMath.h"

namespace desk16 {
namespace {

// Appends to pieces what of rect lies outside cut: up to four bands around the cut.
void AppendDifference(const RECT& rect, const RECT& cut, std::vector<RECT>& pieces) {
  RECT overlap = Intersection(rect, cut);
  if (desk16::IsEmpty(overlap)) {
    pieces.push_back(rect);
    return;
  }
  // The top and bottom bands take the full width and the side bands only the overlap's height, so
  // no pixel lands in two pieces. Cutting (2,3,5,6) from (0,0,10,10) leaves areas 30, 40, 6 and
  // 15, which is 100 less the 9 removed.
  RECT candidates[] = {
      {rect.left, rect.top, rect.right, overlap.top},
      {rect.left, overlap.bottom, rect.right, rect.bottom},
      {rect.left, overlap.top, overlap.left, overlap.bottom},
      {overlap.right, overlap.top, rect.right, overlap.bottom},
  };
  for (const RECT& candidate : candidates) {
    if (!desk16::IsEmpty(candidate)) {
      pieces.push_back(candidate);
    }
  }
}

// Right only for disjoint rectangles, which count each pixel once. The product is 64-bit because
// 65535 by 65535 overflows int.
long long Area(std::span<const RECT> rects) {
  long long area = 0;
  for (const RECT& rect : rects) {
    area += static_cast<long long>(Width(rect)) * Height(rect);
  }
  return area;
}

}  // namespace

Region::Region(const RECT& rect) {
  if (!desk16::IsEmpty(rect)) {
    rects_.push_back(rect);
  }
}

RECT Region::Bounds() const {
  RECT bounds{};
  for (const RECT& rect : rects_) {
    bounds = BoundingBox(bounds, rect);
  }
  return bounds;
}

bool Region::Contains(int x, int y) const {
  for (const RECT& rect : rects_) {
    if (desk16::Contains(rect, x, y)) {
      return true;
    }
  }
  return false;
}

// The overlap matches both pixel counts only when neither region has a pixel outside the other.
bool Region::SameArea(const Region& other) const {
  Region overlap = *this;
  overlap.Intersect(other);
  long long common = Area(overlap.Rects());
  return common == Area(rects_) && common == Area(other.Rects());
}

void Region::Union(const RECT& rect) {
  Region added(rect);
  for (const RECT& existing : rects_) {
    added.Subtract(existing);
  }
  rects_.insert(rects_.end(), added.rects_.begin(), added.rects_.end());
}

void Region::Union(const Region& other) {
  if (&other == this) {
    return;
  }
  for (const RECT& rect : other.rects_) {
    Union(rect);
  }
}

void Region::Subtract(const RECT& rect) {
  if (desk16::IsEmpty(rect)) {
    return;
  }
  std::vector<RECT> pieces;
  pieces.reserve(rects_.size() + 3);
  for (const RECT& existing : rects_) {
    AppendDifference(existing, rect, pieces);
  }
  rects_ = std::move(pieces);
}

void Region::Subtract(const Region& other) {
  // Without this case the loop below would walk the very list that each Subtract replaces.
  if (&other == this) {
    rects_.clear();
    return;
  }
  for (const RECT& rect : other.rects_) {
    Subtract(rect);
  }
}

void Region::Intersect(const RECT& rect) {
  std::vector<RECT> kept;
  for (const RECT& existing : rects_) {
    RECT overlap = Intersection(existing, rect);
    if (!desk16::IsEmpty(overlap)) {
      kept.push_back(overlap);
    }
  }
  rects_ = std::move(kept);
}

void Region::Intersect(const Region& other) {
  if (&other == this) {
    return;
  }
  std::vector<RECT> kept;
  for (const RECT& mine : rects_) {
    for (const RECT& theirs : other.rects_) {
      RECT overlap = Intersection(mine, theirs);
      if (!desk16::IsEmpty(overlap)) {
        kept.push_back(overlap);
      }
    }
  }
  rects_ = std::move(kept);
}

// Edges pushed past 16 bits stop at the end; a piece wholly beyond it is gone.
void Region::Offset(int dx, int dy) {
  std::vector<RECT> moved;
  moved.reserve(rects_.size());
  for (const RECT& rect : rects_) {
    RECT offset = desk16::Offset(rect, dx, dy);
    if (!desk16::IsEmpty(offset)) {
      moved.push_back(offset);
    }
  }
  rects_ = std::move(moved);
}

}  // namespace desk16
