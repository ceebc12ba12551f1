// Applies raster operations to the pixels of a device context's surface, clipped to what the
// context may touch, and records the damage.
#pragma once

#include <cstdint>

#include "platform/api/types.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/BrushPattern.h"
#include "platform/gdi/DeviceContext.h"

namespace desk16 {

class Rasterizer {
 public:
  explicit Rasterizer(DeviceContext& context) : context_(context) {}

  // The context's colours as pixels of its surface.
  DrawingColors Colors() const;
  // The brush made ready for this context; null draws nothing where the pattern matters.
  BrushPattern Realize(const Brush& brush) const;

  // A raster operation that uses no source, over a logical rectangle.
  void FillPattern(const RECT& logical, const Brush* brush, uint8_t ropIndex);
  // A raster operation with a source, from sourceLogical in the source context.
  void Blit(const RECT& logical, const DeviceContext& source, POINT sourceLogical,
            const Brush* brush, uint8_t ropIndex);
  // Sets every pixel of a rectangle in surface coordinates to one pixel value; the caller has
  // clipped it already.
  void FillSurfaceRect(const RECT& onSurface, uint32_t pixel);

 private:
  void FillClippedRect(const RECT& onSurface, const BrushPattern* pattern, uint8_t ropIndex);
  // from holds the source context's pixels: its surface, or a copy of it.
  void BlitClippedRect(const RECT& onSurface, const DeviceContext& source, const Surface& from,
                       int dx, int dy, const BrushPattern* pattern, uint8_t ropIndex);
  void ConvertSourceRow(const uint32_t* pixels, int count, const DeviceContext& source,
                        uint32_t* converted) const;

  DeviceContext& context_;
};

}  // namespace desk16
