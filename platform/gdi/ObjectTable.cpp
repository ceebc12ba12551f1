/*
 * Maps handles to drawing objects and makes the system's own objects when they are first asked
 * for. Handles of different types share one table and one range of values, so the typed lookups go
 * through Find and compare the object's kind before casting. Stock objects, the default bitmap and
 * the system colour brushes are marked as stock, placed in that same table, and their handles
 * cached in members, where a null handle means not made yet.
 */
#include "platform/gdi/ObjectTable.h"

#include "platform/api/gdi.h"
#include "platform/gdi/GdiPlatform.h"

namespace desk16 {
namespace {

template <typename Object>
Object* FindOfKind(const ObjectTable& table, uint16_t value, ObjectKind kind) {
  GdiObject* object = table.Find(HGDIOBJ(value));
  // The cast is unchecked, so it relies on each class passing its own kind to GdiObject. A handle
  // of the wrong kind is answered like an unknown one.
  return object != nullptr && object->Kind() == kind ? static_cast<Object*>(object) : nullptr;
}

}  // namespace

ObjectTable& ObjectTable::Current() {
  return GdiPlatform::Current().Objects();
}

HGDIOBJ ObjectTable::Add(std::unique_ptr<GdiObject> object) {
  return HGDIOBJ(table_.Add(std::move(object)));
}

std::unique_ptr<GdiObject> ObjectTable::Remove(HGDIOBJ object) {
  return table_.Remove(object.Value());
}

GdiObject* ObjectTable::Find(HGDIOBJ object) const {
  return table_.Find(object.Value());
}

Brush* ObjectTable::FindBrush(HBRUSH brush) const {
  return FindOfKind<Brush>(*this, brush.Value(), ObjectKind::Brush);
}

Pen* ObjectTable::FindPen(HPEN pen) const {
  return FindOfKind<Pen>(*this, pen.Value(), ObjectKind::Pen);
}

Font* ObjectTable::FindFont(HFONT font) const {
  return FindOfKind<Font>(*this, font.Value(), ObjectKind::Font);
}

Bitmap* ObjectTable::FindBitmap(HBITMAP bitmap) const {
  return FindOfKind<Bitmap>(*this, bitmap.Value(), ObjectKind::Bitmap);
}

HGDIOBJ ObjectTable::AddStock(std::unique_ptr<GdiObject> object) {
  // The mark is set before Add, because the table owns the object afterwards and this pointer is
  // empty.
  object->MarkStock();
  return Add(std::move(object));
}

std::unique_ptr<GdiObject> ObjectTable::MakeStock(int index) const {
  switch (index) {
    case WHITE_BRUSH:
      return Brush::Solid(RGB(255, 255, 255));
    case LTGRAY_BRUSH:
      return Brush::Solid(RGB(192, 192, 192));
    case GRAY_BRUSH:
      return Brush::Solid(RGB(128, 128, 128));
    case DKGRAY_BRUSH:
      return Brush::Solid(RGB(64, 64, 64));
    case BLACK_BRUSH:
      return Brush::Solid(RGB(0, 0, 0));
    case NULL_BRUSH:
      return Brush::Null();
    case WHITE_PEN:
      return std::make_unique<Pen>(PS_SOLID, 1, RGB(255, 255, 255));
    case BLACK_PEN:
      return std::make_unique<Pen>(PS_SOLID, 1, RGB(0, 0, 0));
    case NULL_PEN:
      return std::make_unique<Pen>(PS_NULL, 1, RGB(0, 0, 0));
    case SYSTEM_FONT:
      return std::make_unique<Font>();
    // An index within range can still have no object, and Stock then answers a null handle for it.
    default:
      return nullptr;
  }
}

HGDIOBJ ObjectTable::Stock(int index) {
  if (index < 0 || index >= kStockCount) {
    return HGDIOBJ();
  }
  // A failed attempt leaves the entry null, so the next call tries again; once made, the same
  // handle is answered each time.
  if (!stock_[index]) {
    std::unique_ptr<GdiObject> object = MakeStock(index);
    if (object != nullptr) {
      stock_[index] = AddStock(std::move(object));
    }
  }
  return stock_[index];
}

HBITMAP ObjectTable::DefaultBitmap() {
  if (!defaultBitmap_) {
    defaultBitmap_ = ToBitmap(AddStock(std::make_unique<Bitmap>(1, 1, PixelFormat::Monochrome)));
  }
  return defaultBitmap_;
}

HBRUSH ObjectTable::SystemColorBrush(int index, COLORREF color) {
  if (index < 0 || index >= kSystemColorCount) {
    return HBRUSH();
  }
  // A reference into the array, so that a brush made below is remembered for the next call.
  HBRUSH& brush = systemColorBrushes_[index];
  if (!brush) {
    brush = ToBrush(AddStock(Brush::Solid(color)));
  }
  // A brush from an earlier call may hold an old colour, so it is updated in place and its handle
  // stays the same. If Add found no free handle, the lookup gives null and a null brush is
  // answered.
  if (Brush* object = FindBrush(brush)) {
    object->SetColor(color);
  }
  return brush;
}

}  // namespace desk16
