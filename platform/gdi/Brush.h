// A brush: solid, hatched, an 8x8 pattern, or the null brush that paints nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/api/types.h"
#include "platform/gdi/BrushPattern.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Surface.h"

namespace desk16 {

enum class BrushStyle { Solid, Hatch, Pattern, Null };

// The colours of a device context that a brush may take, as pixels of the destination.
struct DrawingColors {
  uint32_t text = Surface::kBlack;
  uint32_t background = Surface::kWhite;
  bool opaque = true;
};

class Brush : public GdiObject {
 public:
  static std::unique_ptr<Brush> Solid(COLORREF color);
  static std::unique_ptr<Brush> Hatch(int hatchStyle, COLORREF color);
  // Copies the top-left 8x8 pixels of bitmap (repeated when it is smaller).
  static std::unique_ptr<Brush> Pattern(const Surface& bitmap);
  static std::unique_ptr<Brush> Null();

  BrushStyle Style() const { return style_; }
  COLORREF Color() const { return color_; }
  void SetColor(COLORREF color) { color_ = color; }

  // The platform fixes a brush's alignment when it is selected, until UnrealizeObject.
  void TakeOriginOnce(POINT origin);
  void Unrealize() { origin_.reset(); }

  // The pattern for one drawing call; colours is in the destination's format already.
  BrushPattern Realize(const DrawingColors& colors, PixelFormat destination,
                       POINT fallbackOrigin) const;

 private:
  explicit Brush(BrushStyle style) : GdiObject(ObjectKind::Brush), style_(style) {}
  BrushPattern RealizeHatch(const DrawingColors& colors, PixelFormat destination) const;
  BrushPattern RealizePattern(const DrawingColors& colors, PixelFormat destination) const;

  BrushStyle style_;
  COLORREF color_ = 0;
  int hatchStyle_ = 0;
  // Pattern brushes: the pixels, and whether they are monochrome bits (0 or 1 each).
  std::array<uint32_t, BrushPattern::kSize * BrushPattern::kSize> pattern_{};
  bool monochromePattern_ = false;
  std::optional<POINT> origin_;
};

}  // namespace desk16
