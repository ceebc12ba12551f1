// PatBlt, BitBlt and the shapes built on them: rectangles, frames, lines and single pixels.
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/api/gdi.h"
#include "platform/gdi/DeviceContextTable.h"
#include "platform/gdi/LineDrawer.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/gdi/PixelColor.h"
#include "platform/gdi/RasterOperation.h"
#include "platform/gdi/Rasterizer.h"
#include "platform/gdi/RectMath.h"

using desk16::Brush;
using desk16::DeviceContext;
using desk16::FindDeviceContext;
using desk16::ObjectTable;
using desk16::Rasterizer;

namespace {

// A rectangle from a corner and a size that may be negative, as PatBlt and BitBlt take them.
RECT FromCornerAndSize(int x, int y, int width, int height) {
  // A negative size extends left or up from the corner: x = 10 with width -4 gives left 6 and
  // right 10.
  return desk16::MakeRect(std::min(x, x + width), std::min(y, y + height), std::max(x, x + width),
                          std::max(y, y + height));
}

Brush* SelectedBrush(const DeviceContext& context) {
  return ObjectTable::Current().FindBrush(context.State().brush);
}

void FillWith(DeviceContext& context, const RECT& rect, const Brush* brush) {
  Rasterizer(context).FillPattern(rect, brush, desk16::RopIndex(PATCOPY));
}

// The four one-brush-wide bands on the inner edge of rect.
void FrameWith(DeviceContext& context, const RECT& rect, const Brush* brush, int thickness) {
  if (desk16::IsEmpty(rect)) {
    return;
  }
  // The top and bottom bands span the full width and the side bands fill only the rows between
  // them, so corners are not painted twice. For rows 0 to 10 and thickness 1, inner is 1 and
  // innerBottom is 9.
  int inner = std::min<int>(rect.bottom, rect.top + thickness);
  // The max keeps the bottom band from climbing into the top one: with rows 0 to 3 and thickness
  // 2, inner is 2 and innerBottom is 2 instead of 1.
  int innerBottom = std::max(inner, rect.bottom - thickness);
  FillWith(context, desk16::MakeRect(rect.left, rect.top, rect.right, inner), brush);
  FillWith(context, desk16::MakeRect(rect.left, innerBottom, rect.right, rect.bottom), brush);
  FillWith(context, desk16::MakeRect(rect.left, inner, rect.left + thickness, innerBottom), brush);
  FillWith(context, desk16::MakeRect(rect.right - thickness, inner, rect.right, innerBottom),
           brush);
}

// The surface pixel behind a logical point, when the context may touch it.
std::optional<RECT> ClippedPixel(const DeviceContext* context, int x, int y) {
  if (context == nullptr) {
    return std::nullopt;
  }
  // Clip turns the logical pixel into surface coordinates and cuts it to the context's clip. The
  // input is one pixel, so a result that is not empty has a single rectangle holding that pixel.
  desk16::Region clip = context->Clip(desk16::MakeRect(x, y, x + 1, y + 1));
  if (clip.IsEmpty()) {
    return std::nullopt;
  }
  return clip.Rects()[0];
}

}  // namespace

BOOL PatBlt(HDC hdc, INT x, INT y, INT width, INT height, DWORD rop) {
  DeviceContext* context = FindDeviceContext(hdc);
  uint8_t index = desk16::RopIndex(rop);
  // An operation that reads a source is refused, because PatBlt has only the brush and the
  // destination to combine.
  if (context == nullptr || desk16::UsesSource(index)) {
    return FALSE;
  }
  Rasterizer(*context).FillPattern(FromCornerAndSize(x, y, width, height), SelectedBrush(*context),
                                   index);
  return TRUE;
}

BOOL BitBlt(HDC destination, INT x, INT y, INT width, INT height, HDC source, INT sourceX,
            INT sourceY, DWORD rop) {
  DeviceContext* target = FindDeviceContext(destination);
  uint8_t index = desk16::RopIndex(rop);
  if (target == nullptr) {
    return FALSE;
  }
  // Without a source in the operation the source handle is never looked up and may be null. This
  // path also accepts negative sizes, which the source path below refuses.
  if (!desk16::UsesSource(index)) {
    return PatBlt(destination, x, y, width, height, rop);
  }
  DeviceContext* from = FindDeviceContext(source);
  if (from == nullptr || width < 0 || height < 0) {
    return FALSE;
  }
  // The brush comes from the destination context, for operations that mix a pattern with the
  // source.
  Rasterizer(*target).Blit(FromCornerAndSize(x, y, width, height), *from, POINT{sourceX, sourceY},
                           SelectedBrush(*target), index);
  return TRUE;
}

INT FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DeviceContext* context = FindDeviceContext(hdc);
  // The brush is the one passed in; the context's selected brush is neither used nor changed.
  Brush* object = ObjectTable::Current().FindBrush(brush);
  if (context == nullptr || rect == nullptr || object == nullptr) {
    return 0;
  }
  FillWith(*context, *rect, object);
  return 1;
}

INT FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DeviceContext* context = FindDeviceContext(hdc);
  Brush* object = ObjectTable::Current().FindBrush(brush);
  if (context == nullptr || rect == nullptr || object == nullptr) {
    return 0;
  }
  FrameWith(*context, *rect, object, 1);
  return 1;
}

void InvertRect(HDC hdc, const RECT* rect) {
  DeviceContext* context = FindDeviceContext(hdc);
  if (context != nullptr && rect != nullptr) {
    // DSTINVERT only flips the destination bits, so no brush is needed, and a second call on the
    // same rectangle restores the pixels.
    Rasterizer(*context).FillPattern(*rect, nullptr, desk16::RopIndex(DSTINVERT));
  }
}

BOOL Rectangle(HDC hdc, INT left, INT top, INT right, INT bottom) {
  DeviceContext* context = FindDeviceContext(hdc);
  if (context == nullptr) {
    return FALSE;
  }
  desk16::Pen* pen = ObjectTable::Current().FindPen(context->State().pen);
  // A missing pen is treated like PS_NULL, so the shape is then filled without an outline.
  bool outlined = pen != nullptr && pen->Style() != PS_NULL;
  // The corners may come in either order. Once sorted, right and bottom are exclusive, and an
  // empty result counts as success with nothing drawn.
  RECT outer = desk16::MakeRect(std::min(left, right), std::min(top, bottom), std::max(left, right),
                                std::max(top, bottom));
  if (desk16::IsEmpty(outer)) {
    return TRUE;
  }
  if (!outlined) {
    // Without an outline the platform leaves the last row and column out, as the pen would.
    FillWith(*context, desk16::MakeRect(outer.left, outer.top, outer.right - 1, outer.bottom - 1),
             SelectedBrush(*context));
    return TRUE;
  }
  int thickness = pen->Width();
  // The interior is inset by the pen width so that fill and outline do not overlap: a 0 to 10
  // square with a pen of width 1 is filled from 1 to 9.
  FillWith(*context,
           desk16::MakeRect(outer.left + thickness, outer.top + thickness, outer.right - thickness,
                            outer.bottom - thickness),
           SelectedBrush(*context));
  // A pen wider than one pixel frames in solid colour whatever its style, and the frame grows
  // inwards from the bounds. Only dashed styles of width 1 or less go on to the line drawer.
  if (pen->Style() == PS_SOLID || pen->Style() == PS_INSIDEFRAME || thickness > 1) {
    // This brush lives only for the call and never enters the object table, so it takes up no
    // handle.
    std::unique_ptr<Brush> penBrush = Brush::Solid(pen->Color());
    FrameWith(*context, outer, penBrush.get(), thickness);
    return TRUE;
  }
  desk16::LineDrawer lines(*context, *pen);
  // Right and bottom are exclusive, so the last pixels lie one inside them: a 0 to 10 square has
  // corners (0,0), (9,0), (9,9) and (0,9).
  POINT corners[] = {POINT{outer.left, outer.top}, desk16::MakePoint(outer.right - 1, outer.top),
                     desk16::MakePoint(outer.right - 1, outer.bottom - 1),
                     desk16::MakePoint(outer.left, outer.bottom - 1)};
  for (int i = 0; i < 4; ++i) {
    // Draw leaves out its end point, so each side leaves its last corner to the next side, which
    // starts there. The remainder by 4 takes the fourth side back to the first corner.
    lines.Draw(corners[i], corners[(i + 1) % 4]);
  }
  return TRUE;
}

DWORD MoveTo(HDC hdc, INT x, INT y) {
  DeviceContext* context = FindDeviceContext(hdc);
  if (context == nullptr) {
    return 0;
  }
  return desk16::PackPoint(std::exchange(context->State().position, POINT{x, y}));
}

BOOL LineTo(HDC hdc, INT x, INT y) {
  DeviceContext* context = FindDeviceContext(hdc);
  if (context == nullptr) {
    return FALSE;
  }
  desk16::Pen* pen = ObjectTable::Current().FindPen(context->State().pen);
  // The position moves even when there is no pen to draw with. Since the end point is not drawn,
  // the next LineTo begins on it and a chain of lines has no gap.
  POINT from = std::exchange(context->State().position, POINT{x, y});
  if (pen != nullptr) {
    desk16::LineDrawer(*context, *pen).Draw(from, POINT{x, y});
  }
  return TRUE;
}

COLORREF SetPixel(HDC hdc, INT x, INT y, COLORREF color) {
  DeviceContext* context = FindDeviceContext(hdc);
  std::optional<RECT> pixel = ClippedPixel(context, x, y);
  // ClippedPixel answers nothing for a null context too, so this one test covers a bad handle and
  // a clipped point, and context can be dereferenced below it.
  if (!pixel) {
    return CLR_INVALID;
  }
  uint32_t value = desk16::PixelFromColor(color);
  // The colour is reduced before it is written, so the answer is the colour the pixel really
  // received, which may differ from the one asked for.
  if (context->Target().IsMonochrome()) {
    value = desk16::NearestMonochrome(value);
  }
  Rasterizer(*context).FillSurfaceRect(*pixel, value);
  return desk16::ColorFromPixel(value);
}

COLORREF GetPixel(HDC hdc, INT x, INT y) {
  DeviceContext* context = FindDeviceContext(hdc);
  std::optional<RECT> pixel = ClippedPixel(context, x, y);
  if (!pixel) {
    return CLR_INVALID;
  }
  // The read uses the surface coordinates from ClippedPixel, not x and y, which are logical.
  return desk16::ColorFromPixel(context->Target().Pixel(pixel->left, pixel->top));
}
