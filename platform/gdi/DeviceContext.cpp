/*
 * Turns logical rectangles into the surface pixels a drawing call may change, and keeps the stack
 * of saved states. Clip shifts by the origin, then ClipSurfaceRect cuts to the surface bounds and
 * the visible region. Save and Restore carry state, bitmap and surface together but leave origin
 * and visible region alone.
 */
#include "platform/gdi/DeviceContext.h"

#include <algorithm>

#include "platform/gdi/RectMath.h"

namespace desk16 {

DeviceContext::DeviceContext(DeviceKind kind, Surface& surface, const DeviceContextState& initial)
    : kind_(kind), surface_(&surface), state_(initial) {}

RECT DeviceContext::ToSurface(const RECT& logical) const {
  return MakeRect(logical.left + origin_.x, logical.top + origin_.y, logical.right + origin_.x,
                  logical.bottom + origin_.y);
}

Region DeviceContext::Clip(const RECT& logical) const {
  return ClipSurfaceRect(ToSurface(logical));
}

Region DeviceContext::ClipSurfaceRect(const RECT& onSurface) const {
  Region region(Intersection(onSurface, surface_->Bounds()));
  if (visible_) {
    region.Intersect(*visible_);
  }
  return region;
}

int DeviceContext::Save() {
  saved_.push_back(Saved{state_, bitmap_, surface_});
  return static_cast<int>(saved_.size());
}

bool DeviceContext::Restore(int level) {
  int depth = static_cast<int>(saved_.size());
  // With three saved states, -1 gives 3 + -1 + 1 = 3, the newest, and -3 gives 1; -4 gives 0 and
  // is refused.
  int target = level < 0 ? depth + level + 1 : level;
  if (level == 0 || target < 1 || target > depth) {
    return false;
  }
  const Saved& saved = saved_[target - 1];
  state_ = saved.state;
  bitmap_ = saved.bitmap;
  surface_ = saved.surface;
  // Drops the restored entry too. It must come after the copies, since saved refers into this
  // vector.
  saved_.resize(target - 1);
  return true;
}

bool DeviceContext::HoldsBitmap(HBITMAP bitmap) const {
  std::vector<HBITMAP> held = HeldBitmaps();
  return std::find(held.begin(), held.end(), bitmap) != held.end();
}

std::vector<HBITMAP> DeviceContext::HeldBitmaps() const {
  std::vector<HBITMAP> held{bitmap_};
  for (const Saved& saved : saved_) {
    held.push_back(saved.bitmap);
  }
  return held;
}

}  // namespace desk16
