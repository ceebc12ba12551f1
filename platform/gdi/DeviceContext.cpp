#include "platform/gdi/DeviceContext.h"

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
  saved_.push_back(state_);
  return static_cast<int>(saved_.size());
}

bool DeviceContext::Restore(int level) {
  int depth = static_cast<int>(saved_.size());
  int target = level < 0 ? depth + level + 1 : level;
  if (level == 0 || target < 1 || target > depth) {
    return false;
  }
  state_ = saved_[target - 1];
  saved_.resize(target - 1);
  return true;
}

}  // namespace desk16
