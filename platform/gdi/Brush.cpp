/*
 * Creates brushes and turns them into the 8x8 pattern for a drawing call. The factories keep the
 * colour or pixels as given, because the destination format and the context's colours are known
 * only when Realize is called. Realize then anchors the pattern at the origin fixed by
 * TakeOriginOnce, or at the caller's fallback if there is none.
 */
#include "platform/gdi/Brush.h"

#include "platform/api/gdi.h"
#include "platform/gdi/PixelColor.h"

namespace desk16 {
namespace {

constexpr int kSize = BrushPattern::kSize;

// Straight lines lie in the last row or column of the cell, so repeated cells show one line every
// eight pixels. A style not listed is drawn as crossed diagonals.
bool HatchBitSet(int hatchStyle, int x, int y) {
  switch (hatchStyle) {
    case HS_HORIZONTAL:
      return y == kSize - 1;
    case HS_VERTICAL:
      return x == kSize - 1;
    case HS_FDIAGONAL:
      return x == y;
    case HS_BDIAGONAL:
      return x + y == kSize - 1;
    case HS_CROSS:
      return x == kSize - 1 || y == kSize - 1;
    default:
      return x == y || x + y == kSize - 1;
  }
}

uint32_t ForDestination(uint32_t pixel, PixelFormat destination) {
  return destination == PixelFormat::Monochrome ? NearestMonochrome(pixel) : pixel;
}

}  // namespace

std::unique_ptr<Brush> Brush::Solid(COLORREF color) {
  std::unique_ptr<Brush> brush(new Brush(BrushStyle::Solid));
  brush->color_ = color;
  return brush;
}

std::unique_ptr<Brush> Brush::Hatch(int hatchStyle, COLORREF color) {
  std::unique_ptr<Brush> brush(new Brush(BrushStyle::Hatch));
  brush->color_ = color;
  brush->hatchStyle_ = hatchStyle;
  return brush;
}

std::unique_ptr<Brush> Brush::Pattern(const Surface& bitmap) {
  std::unique_ptr<Brush> brush(new Brush(BrushStyle::Pattern));
  brush->monochromePattern_ = bitmap.IsMonochrome();
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The remainder repeats a small bitmap: at width 3, column 7 reads column 1. Neither
      // dimension may be zero.
      uint32_t pixel = bitmap.Pixel(x % bitmap.Width(), y % bitmap.Height());
      // Monochrome pixels are reduced to 0 or 1, so RealizePattern can swap in the context's
      // colours later.
      brush->pattern_[y * kSize + x] = brush->monochromePattern_ ? (pixel != 0) : pixel;
    }
  }
  return brush;
}

std::unique_ptr<Brush> Brush::Null() {
  return std::unique_ptr<Brush>(new Brush(BrushStyle::Null));
}

void Brush::TakeOriginOnce(POINT origin) {
  // The first origin wins; later calls change nothing until Unrealize clears it.
  if (!origin_) {
    origin_ = origin;
  }
}

BrushPattern Brush::Realize(const DrawingColors& colors, PixelFormat destination,
                            POINT fallbackOrigin) const {
  BrushPattern pattern;
  switch (style_) {
    case BrushStyle::Hatch:
      pattern = RealizeHatch(colors, destination);
      break;
    case BrushStyle::Pattern:
      pattern = RealizePattern(colors, destination);
      break;
    default:
      // The null style also arrives here and gets a solid pattern of color_, so a caller has to
      // check Style() to paint nothing.
      pattern = BrushPattern::Solid(ForDestination(PixelFromColor(color_), destination));
      break;
  }
  POINT origin = origin_.value_or(fallbackOrigin);
  pattern.SetOrigin(origin.x, origin.y);
  return pattern;
}

BrushPattern Brush::RealizeHatch(const DrawingColors& colors, PixelFormat destination) const {
  BrushPattern pattern;
  uint32_t line = ForDestination(PixelFromColor(color_), destination);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (HatchBitSet(hatchStyle_, x, y)) {
        pattern.SetPixel(x, y, line);
      } else if (colors.opaque) {
        // The background is already a destination pixel, while the line colour had to be converted
        // above.
        pattern.SetPixel(x, y, colors.background);
      } else {
        pattern.LeaveOut(x, y);
      }
    }
  }
  return pattern;
}

BrushPattern Brush::RealizePattern(const DrawingColors& colors, PixelFormat destination) const {
  BrushPattern pattern;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      uint32_t stored = pattern_[y * kSize + x];
      // Monochrome patterns take the context's colours: 0 bits text, 1 bits background.
      uint32_t pixel = monochromePattern_ ? (stored ? colors.background : colors.text)
                                          : ForDestination(stored, destination);
      pattern.SetPixel(x, y, pixel);
    }
  }
  return pattern;
}

}  // namespace desk16
