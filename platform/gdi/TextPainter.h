// Draws laid-out lines of text into a device context: the background cell when the context is
// opaque, then each glyph's ink and mnemonic underline in the text colour, clipped.
#pragma once

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/FontFace.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/TextLayout.h"

namespace desk16 {

class TextPainter {
 public:
  // clip is in surface coordinates and already inside what the context may touch.
  TextPainter(DeviceContext& context, FontFace& face, const Region& clip);

  // The line's cell starts at logical (x, y), its top-left corner.
  void DrawLine(const TextLine& line, int x, int y);

 private:
  void DrawGlyph(const Glyph& glyph, int surfaceX, int surfaceY);
  void FillClipped(const RECT& onSurface, uint32_t pixel);

  DeviceContext& context_;
  FontFace& face_;
  const Region& clip_;
  uint32_t textPixel_;
  uint32_t backgroundPixel_;
  bool opaque_;
};

}  // namespace desk16
