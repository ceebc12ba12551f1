// Draws pen lines point by point: Bresenham's steps, the pen's dash pattern and width, each
// pixel clipped to what the context may touch.
#pragma once

#include <cstdint>

#include "platform/api/types.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Region.h"

namespace desk16 {

class LineDrawer {
 public:
  LineDrawer(DeviceContext& context, const Pen& pen);

  // From one logical point up to, not including, the other.
  void Draw(POINT from, POINT to);

 private:
  void Plot(int x, int y, int step);
  bool DashIsOn(int step) const;

  DeviceContext& context_;
  const Pen& pen_;
  uint32_t penPixel_;
  uint32_t gapPixel_;
  bool opaqueGaps_;
  Region clip_;
};

}  // namespace desk16
