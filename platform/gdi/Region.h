// An area of a surface as a set of non-overlapping rectangles: the window manager's visible
// and update regions, and the clip region of a device context.
#pragma once

#include <span>
#include <vector>

#include "platform/api/types.h"

namespace desk16 {

class Region {
 public:
  Region() = default;
  explicit Region(const RECT& rect);

  bool IsEmpty() const { return rects_.empty(); }
  // The rectangles, pairwise disjoint, none empty, in no particular order.
  std::span<const RECT> Rects() const { return rects_; }
  RECT Bounds() const;
  bool Contains(int x, int y) const;
  // True when both cover exactly the same pixels, however they are cut into rectangles.
  bool SameArea(const Region& other) const;

  void Union(const RECT& rect);
  void Union(const Region& other);
  void Subtract(const RECT& rect);
  void Subtract(const Region& other);
  void Intersect(const RECT& rect);
  void Intersect(const Region& other);
  void Offset(int dx, int dy);
  void Clear() { rects_.clear(); }

 private:
  std::vector<RECT> rects_;
};

}  // namespace desk16
