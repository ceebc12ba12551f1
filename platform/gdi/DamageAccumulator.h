// Collects the rectangles that drawing touched, for the display to show.
#pragma once

#include <vector>

#include "platform/api/types.h"

namespace desk16 {

// Rectangles inside one already recorded are dropped and those a new one covers are replaced,
// so repainting the same area does not grow the list; past a limit the list collapses into its
// bounding box, which costs the display a larger copy but keeps recording cheap.
class DamageAccumulator {
 public:
  static constexpr size_t kMaxRects = 32;

  void Add(const RECT& rect);
  bool IsEmpty() const { return rects_.empty(); }
  // Answers everything recorded since the last call and starts afresh.
  std::vector<RECT> Take();

 private:
  std::vector<RECT> rects_;
};

}  // namespace desk16
