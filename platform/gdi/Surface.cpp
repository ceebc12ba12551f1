/*
 * Sizes and blackens a pixel buffer, and passes changed rectangles on as damage only when tracking
 * is on.
 */
#include "platform/gdi/Surface.h"

#include <algorithm>

#include "platform/gdi/RectMath.h"

namespace desk16 {

Surface::Surface(int width, int height, PixelFormat format, DamageTracking tracking)
    : width_(0), height_(0), format_(format), tracking_(tracking) {
  Reset(width, height, format);
}

RECT Surface::Bounds() const {
  return MakeRect(0, 0, width_, height_);
}

void Surface::Reset(int width, int height, PixelFormat format) {
  // Stopping at 32767 keeps the size within the 16-bit edges of Bounds.
  width_ = std::clamp(width, 0, 32767);
  height_ = std::clamp(height, 0, 32767);
  format_ = format;
  pixels_.assign(static_cast<size_t>(width_) * height_, kBlack);
  if (tracking_ == DamageTracking::On) {
    // Discards damage from the old size, since the whole new surface is recorded next.
    damage_.Take();
    RecordDamage(Bounds());
  }
}

void Surface::RecordDamage(const RECT& rect) {
  if (tracking_ == DamageTracking::On) {
    damage_.Add(rect);
  }
}

}  // namespace desk16
