// Creating, selecting and deleting drawing objects.
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/api/gdi.h"
#include "platform/gdi/BitmapBits.h"
#include "platform/gdi/DeviceContextTable.h"
#include "platform/gdi/ObjectTable.h"

using desk16::Bitmap;
using desk16::BitmapBits;
using desk16::Brush;
using desk16::DeviceContext;
using desk16::FindDeviceContext;
using desk16::ObjectTable;
using desk16::PixelFormat;

namespace {

// Whether any context holds the object, in its current state or a saved one.
bool IsSelectedAnywhere(HGDIOBJ object) {
  // The result gathers over all contexts and their saved states. Bitmaps are not looked for here,
  // because a bitmap records the context that holds it and DeleteObject checks that separately.
  bool selected = false;
  desk16::DeviceContextTable::Current().ForEach([&](HDC, const DeviceContext& context) {
    context.ForEachState([&](const desk16::DeviceContextState& state) {
      selected = selected || ToObject(state.brush) == object || ToObject(state.pen) == object ||
                 ToObject(state.font) == object;
    });
  });
  return selected;
}

// Far beyond any screen of the era; a larger request is refused rather than allowed to
// exhaust memory.
constexpr long long kMaxBitmapPixels = 4096LL * 4096;

HBITMAP AddBitmap(int width, int height, PixelFormat format) {
  // The product is taken in 64 bits: 65536 by 65536 would not fit an int and could slip past the
  // limit. A 4096 by 4096 bitmap is the largest square that passes.
  if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxBitmapPixels) {
    return HBITMAP();
  }
  return ToBitmap(ObjectTable::Current().Add(std::make_unique<Bitmap>(width, height, format)));
}

}  // namespace

HGDIOBJ GetStockObject(INT object) {
  return ObjectTable::Current().Stock(object);
}

HBRUSH CreateSolidBrush(COLORREF color) {
  return ToBrush(ObjectTable::Current().Add(Brush::Solid(color & 0x00FFFFFF)));
}

HBRUSH CreateHatchBrush(INT hatchStyle, COLORREF color) {
  // The hatch styles are consecutive values, so a range test is enough to refuse unknown ones.
  if (hatchStyle < HS_HORIZONTAL || hatchStyle > HS_DIAGCROSS) {
    return HBRUSH();
  }
  return ToBrush(ObjectTable::Current().Add(Brush::Hatch(hatchStyle, color & 0x00FFFFFF)));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  Bitmap* source = ObjectTable::Current().FindBitmap(bitmap);
  if (source == nullptr) {
    return HBRUSH();
  }
  return ToBrush(ObjectTable::Current().Add(Brush::Pattern(source->Pixels())));
}

HPEN CreatePen(INT style, INT width, COLORREF color) {
  if (style < PS_SOLID || style > PS_INSIDEFRAME) {
    return HPEN();
  }
  auto pen = std::make_unique<desk16::Pen>(style, width, color & 0x00FFFFFF);
  return ToPen(ObjectTable::Current().Add(std::move(pen)));
}

HBITMAP CreateBitmap(INT width, INT height, UINT planes, UINT bitsPerPixel, const void* bits) {
  bool monochrome = planes == 1 && bitsPerPixel == 1;
  // Both colour depths give the same surface format; the depth matters again only when the
  // caller's bits are read below.
  bool colour = planes == 1 && (bitsPerPixel == 24 || bitsPerPixel == 32);
  if (!monochrome && !colour) {
    return HBITMAP();
  }
  HBITMAP bitmap =
      AddBitmap(width, height, monochrome ? PixelFormat::Monochrome : PixelFormat::Colour);
  // A refused size leaves a null handle, for which the lookup finds nothing, so the bits are not
  // touched and the null handle is answered.
  Bitmap* created = ObjectTable::Current().FindBitmap(bitmap);
  if (created != nullptr && bits != nullptr) {
    desk16::Surface& surface = created->Pixels();
    // The caller passes no length, so it is worked out from the row size and the height; the
    // buffer must hold at least that much. Height is known to be positive here, since AddBitmap
    // succeeded.
    size_t size = BitmapBits::RowBytes(width, bitsPerPixel) * static_cast<size_t>(height);
    BitmapBits::Load(surface, static_cast<const uint8_t*>(bits), size, bitsPerPixel);
  }
  return bitmap;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, INT width, INT height) {
  DeviceContext* context = FindDeviceContext(hdc);
  if (context == nullptr) {
    return HBITMAP();
  }
  // The format follows the surface the context draws on now, so for a memory context it depends on
  // the bitmap selected at the time.
  return AddBitmap(width, height, context->Target().Format());
}

HBRUSH SelectObject(HDC hdc, HBRUSH brush) {
  DeviceContext* context = FindDeviceContext(hdc);
  Brush* object = ObjectTable::Current().FindBrush(brush);
  if (context == nullptr || object == nullptr) {
    return HBRUSH();
  }
  // The brush is offered the origin in force at this moment, which is why SetBrushOrg has to come
  // before the selection. Unlike a bitmap, a brush may be selected into several contexts at once.
  object->TakeOriginOnce(context->State().brushOrigin);
  return std::exchange(context->State().brush, brush);
}

HPEN SelectObject(HDC hdc, HPEN pen) {
  DeviceContext* context = FindDeviceContext(hdc);
  if (context == nullptr || ObjectTable::Current().FindPen(pen) == nullptr) {
    return HPEN();
  }
  return std::exchange(context->State().pen, pen);
}

HFONT SelectObject(HDC hdc, HFONT font) {
  DeviceContext* context = FindDeviceContext(hdc);
  if (context == nullptr || ObjectTable::Current().FindFont(font) == nullptr) {
    return HFONT();
  }
  return std::exchange(context->State().font, font);
}

HBITMAP SelectObject(HDC hdc, HBITMAP bitmap) {
  DeviceContext* context = FindDeviceContext(hdc);
  Bitmap* object = ObjectTable::Current().FindBitmap(bitmap);
  // Bitmaps go only into memory contexts, and an ordinary bitmap into one context at a time;
  // selecting it again into the same one is allowed.
  if (context == nullptr || object == nullptr || context->Kind() != desk16::DeviceKind::Memory ||
      (object->SelectedInto() && object->SelectedInto() != hdc)) {
    return HBITMAP();
  }
  HBITMAP previous = context->SelectedBitmap();
  // A stock bitmap is never claimed, because the default 1x1 bitmap is shared by any number of
  // memory contexts.
  if (!object->IsStock()) {
    object->SetSelectedInto(hdc);
  }
  context->SelectBitmap(bitmap, object->Pixels());
  // This must follow SelectBitmap, so that the context no longer counts the previous bitmap as
  // current. If the same bitmap was selected again, the context already names it by then and it is
  // still held.
  desk16::ReleaseBitmaps(hdc, context, {previous});
  return previous;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  desk16::GdiObject* found = ObjectTable::Current().Find(object);
  if (found == nullptr) {
    return HGDIOBJ();
  }
  // The kind decides which typed overload runs. Each conversion yields another handle type, so
  // these calls do not come back to this function, and the typed overload makes its own checks.
  switch (found->Kind()) {
    case desk16::ObjectKind::Brush:
      return ToObject(SelectObject(hdc, ToBrush(object)));
    case desk16::ObjectKind::Pen:
      return ToObject(SelectObject(hdc, ToPen(object)));
    case desk16::ObjectKind::Font:
      return ToObject(SelectObject(hdc, ToFont(object)));
    case desk16::ObjectKind::Bitmap:
      return ToObject(SelectObject(hdc, ToBitmap(object)));
  }
  return HGDIOBJ();
}

BOOL DeleteObject(HGDIOBJ object) {
  ObjectTable& objects = ObjectTable::Current();
  desk16::GdiObject* found = objects.Find(object);
  // An object in use by any context, even only in a saved state, is not deleted, as a later
  // drawing call or RestoreDC would meet a dead handle.
  if (found == nullptr || found->IsStock() || IsSelectedAnywhere(object)) {
    return FALSE;
  }
  // For a handle of another kind this lookup answers null and the test is skipped.
  Bitmap* bitmap = objects.FindBitmap(ToBitmap(object));
  if (bitmap != nullptr && bitmap->SelectedInto()) {
    return FALSE;
  }
  // Remove hands over ownership and the result is not kept, so the object is destroyed on this
  // line.
  objects.Remove(object);
  return TRUE;
}

BOOL UnrealizeObject(HBRUSH brush) {
  Brush* object = ObjectTable::Current().FindBrush(brush);
  // Stock brushes are shared by the whole program, so they are left as they are.
  if (object == nullptr || object->IsStock()) {
    return FALSE;
  }
  object->Unrealize();
  return TRUE;
}

INT GetObject(HBITMAP bitmap, INT size, void* buffer) {
  Bitmap* object = ObjectTable::Current().FindBitmap(bitmap);
  // The description is written whole or not at all; a buffer smaller than BITMAP gets nothing.
  if (object == nullptr || buffer == nullptr || size < static_cast<INT>(sizeof(BITMAP))) {
    return 0;
  }
  const desk16::Surface& surface = object->Pixels();
  BITMAP description;
  description.bmWidth = static_cast<INT>(surface.Width());
  description.bmHeight = static_cast<INT>(surface.Height());
  // With a single plane, bmBitsPixel alone gives the depth of a pixel.
  description.bmPlanes = 1;
  description.bmBitsPixel = static_cast<BYTE>(BitmapBits::BitsPerPixel(surface));
  description.bmWidthBytes =
      static_cast<INT>(BitmapBits::RowBytes(surface.Width(), description.bmBitsPixel));
  // The structure is filled locally and copied as bytes, so the caller's buffer needs no
  // particular alignment.
  std::memcpy(buffer, &description, sizeof(description));
  return static_cast<INT>(sizeof(description));
}

LONG GetBitmapBits(HBITMAP bitmap, LONG count, void* bits) {
  Bitmap* object = ObjectTable::Current().FindBitmap(bitmap);
  if (object == nullptr || bits == nullptr || count <= 0) {
    return 0;
  }
  // The count is the room in the caller's buffer and goes to Store as its limit.
  return static_cast<LONG>(
      BitmapBits::Store(object->Pixels(), static_cast<uint8_t*>(bits), static_cast<size_t>(count)));
}

LONG SetBitmapBits(HBITMAP bitmap, DWORD count, const void* bits) {
  Bitmap* object = ObjectTable::Current().FindBitmap(bitmap);
  if (object == nullptr || bits == nullptr) {
    return 0;
  }
  desk16::Surface& surface = object->Pixels();
  // The bits are read at the surface's own depth, the one GetObject reports in bmBitsPixel, which
  // need not be the depth passed to CreateBitmap.
  return static_cast<LONG>(BitmapBits::Load(surface, static_cast<const uint8_t*>(bits), count,
                                            BitmapBits::BitsPerPixel(surface)));
}
