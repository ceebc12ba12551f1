/*
 * Holds an 8x8 tile and spreads it along surface rows. Offset finds the tile cell for a surface
 * position; ExpandRow uses it for the pixels and ExpandMask for whether each one is drawn.
 */
#include "platform/gdi/BrushPattern.h"

#include <algorithm>

namespace desk16 {

BrushPattern BrushPattern::Solid(uint32_t pixel) {
  BrushPattern pattern;
  pattern.pixels_.fill(pixel);
  pattern.solid_ = true;
  return pattern;
}

void BrushPattern::LeaveOut(int x, int y) {
  drawn_[y * kSize + x] = 0;
  holes_ = true;
}

void BrushPattern::SetOrigin(int x, int y) {
  originX_ = x;
  originY_ = y;
}

int BrushPattern::RowPeriod() const {
  if (solid_) {
    return 1;
  }
  for (int period = 1; period < kSize; period *= 2) {
    bool repeats = true;
    // Compares each cell with the one period rows below, holes included. For period 2, cell 0 is
    // checked against cell 16.
    for (int i = 0; i + period * kSize < kSize * kSize && repeats; ++i) {
      repeats =
          pixels_[i] == pixels_[i + period * kSize] && drawn_[i] == drawn_[i + period * kSize];
    }
    if (repeats) {
      return period;
    }
  }
  return kSize;
}

int BrushPattern::Offset(int x, int y) const {
  // The mask also wraps positions before the origin: x = 2 with origin 5 gives -3 & 7 = 5.
  return ((y - originY_) & (kSize - 1)) * kSize + ((x - originX_) & (kSize - 1));
}

void BrushPattern::ExpandRow(int x, int y, int count, uint32_t* pixels) const {
  if (solid_) {
    std::fill(pixels, pixels + count, pixels_[0]);
    return;
  }
  // One period of the row, then copies of it: the pattern repeats every eight pixels.
  int period = std::min(count, kSize);
  for (int i = 0; i < period; ++i) {
    pixels[i] = pixels_[Offset(x + i, y)];
  }
  for (int i = period; i < count; ++i) {
    pixels[i] = pixels[i - kSize];
  }
}

void BrushPattern::ExpandMask(int x, int y, int count, uint8_t* drawn) const {
  for (int i = 0; i < count; ++i) {
    drawn[i] = drawn_[Offset(x + i, y)];
  }
}

}  // namespace desk16
