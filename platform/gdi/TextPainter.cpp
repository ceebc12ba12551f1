/*
 * Turns a laid-out line into pixel writes on the context's target surface. DrawLine moves it from
 * logical to surface coordinates, then sends ink through DrawGlyph and solid areas through
 * FillClipped, and both cut their work against each clip rectangle. Colours and the opaque flag
 * are read from the context's state once, at construction, so a later change there does not reach
 * an existing painter. The clip is held by reference and must outlive the painter.
 */
#include "platform/gdi/TextPainter.h"

#include <algorithm>

#include "platform/api/gdi.h"
#include "platform/gdi/PixelColor.h"
#include "platform/gdi/RectMath.h"

namespace desk16 {
namespace {

uint32_t ForSurface(COLORREF color, const Surface& surface) {
  uint32_t pixel = PixelFromColor(color);
  return surface.IsMonochrome() ? NearestMonochrome(pixel) : pixel;
}

}  // namespace

TextPainter::TextPainter(DeviceContext& context, FontFace& face, const Region& clip)
    : context_(context),
      face_(face),
      clip_(clip),
      textPixel_(ForSurface(context.State().textColor, context.Target())),
      backgroundPixel_(ForSurface(context.State().backgroundColor, context.Target())),
      opaque_(context.State().backgroundMode != TRANSPARENT) {}

void TextPainter::DrawLine(const TextLine& line, int x, int y) {
  int surfaceX = x + context_.Origin().x;
  int surfaceY = y + context_.Origin().y;
  RECT cell = MakeRect(surfaceX, surfaceY, surfaceX + line.width, surfaceY + face_.Height());
  // The fill must come before the glyphs, or it would cover their ink.
  if (opaque_) {
    FillClipped(cell, backgroundPixel_);
  }
  // Leaves one row between the ascent and the underline, but stays inside the cell: ascent 12 and
  // height 16 give row 13, while ascent 13 and height 14 are held to row 13 instead of 14.
  int underlineRow = std::min(face_.Ascent() + 1, face_.Height() - 1);
  for (const PlacedGlyph& placed : line.glyphs) {
    if (placed.drawn) {
      DrawGlyph(face_.GlyphFor(placed.codePoint), surfaceX + placed.x, surfaceY);
    }
    // Tested apart from drawn, so a glyph without ink can still be underlined across its advance.
    if (placed.underlined) {
      int left = surfaceX + placed.x;
      FillClipped(MakeRect(left, surfaceY + underlineRow, left + placed.advance,
                           surfaceY + underlineRow + 1),
                  textPixel_);
    }
  }
  for (const RECT& rect : clip_.Rects()) {
    context_.Target().RecordDamage(Intersection(rect, cell));
  }
}

void TextPainter::DrawGlyph(const Glyph& glyph, int surfaceX, int surfaceY) {
  int inkX = surfaceX + glyph.inkLeft;
  int inkY = surfaceY + glyph.inkTop;
  RECT ink = MakeRect(inkX, inkY, inkX + glyph.inkWidth, inkY + glyph.inkHeight);
  Surface& surface = context_.Target();
  for (const RECT& rect : clip_.Rects()) {
    RECT visible = Intersection(rect, ink);
    for (int y = visible.top; y < visible.bottom; ++y) {
      uint32_t* row = surface.Row(y);
      for (int x = visible.left; x < visible.right; ++x) {
        // Subtracting the ink origin turns a surface pixel into a glyph column and row: with inkX
        // 10, x 12 tests column 2, even when the clip hides columns 0 and 1.
        if (glyph.IsSet(x - inkX, y - inkY)) {
          row[x] = textPixel_;
        }
      }
    }
  }
}

void TextPainter::FillClipped(const RECT& onSurface, uint32_t pixel) {
  Surface& surface = context_.Target();
  for (const RECT& rect : clip_.Rects()) {
    RECT visible = Intersection(rect, onSurface);
    for (int y = visible.top; y < visible.bottom; ++y) {
      std::fill(surface.Row(y) + visible.left, surface.Row(y) + visible.right, pixel);
    }
  }
}

}  // namespace desk16
