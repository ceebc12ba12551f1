/*
 * Keeps a picture either in its own buffer or in lent memory. Row() reaches both through lent_ and
 * stride_, so these must change together. Borrow and GiveBack carry the picture across; Reset
 * drops it.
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
  width_ = std::clamp(width, 0, 32767);
  height_ = std::clamp(height, 0, 32767);
  format_ = format;
  lent_ = nullptr;
  stride_ = width_;
  static_assert(kBlack == 0, "a new buffer is black");
  pixels_ = PixelBuffer(static_cast<size_t>(width_) * height_);
  if (tracking_ == DamageTracking::On) {
    // Rectangles recorded at the old size are discarded, leaving just the new bounds.
    damage_.Take();
    RecordDamage(Bounds());
  }
}

void Surface::Borrow(uint32_t* pixels, int stride) {
  // Must precede setting lent_, or Row() would read from the target itself.
  CopyPicture(pixels, stride);
  lent_ = pixels;
  stride_ = stride;
  pixels_ = PixelBuffer();
}

void Surface::GiveBack() {
  if (lent_ == nullptr) {
    return;
  }
  PixelBuffer own(static_cast<size_t>(width_) * height_);
  CopyPicture(own.data(), width_);
  pixels_ = std::move(own);
  lent_ = nullptr;
  stride_ = width_;
}

void Surface::CopyPicture(uint32_t* target, int stride) const {
  for (int y = 0; y < height_; ++y) {
    // Pixels past width_ stay untouched: with width_ 640 and stride 700, row 2 fills 1400 to 2039.
    std::copy(Row(y), Row(y) + width_, target + static_cast<size_t>(y) * stride);
  }
}

void Surface::RecordDamage(const RECT& rect) {
  if (tracking_ == DamageTracking::On) {
    damage_.Add(rect);
  }
}

}  // namespace desk16
