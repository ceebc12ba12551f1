// The table of drawing objects behind every HGDIOBJ, HBRUSH, HPEN, HFONT and HBITMAP, with the
// stock objects the system owns.
#pragma once

#include <array>
#include <memory>

#include "platform/api/types.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Pen.h"
#include "platform/kernel/HandleTable.h"

namespace desk16 {

class ObjectTable {
 public:
  static constexpr int kStockCount = 17;
  static constexpr int kSystemColorCount = 21;
  // Object handles start above the values a class background uses for a system colour index
  // plus one, so a real brush is never taken for a system colour.
  static constexpr uint16_t kFirstHandle = 0x20;

  ObjectTable() = default;
  ObjectTable(const ObjectTable&) = delete;
  ObjectTable& operator=(const ObjectTable&) = delete;

  // The running platform's table.
  static ObjectTable& Current();

  // Answers the new handle, or a null one when every value is in use.
  HGDIOBJ Add(std::unique_ptr<GdiObject> object);
  std::unique_ptr<GdiObject> Remove(HGDIOBJ object);

  GdiObject* Find(HGDIOBJ object) const;
  // Null unless the handle names a live object of that kind.
  Brush* FindBrush(HBRUSH brush) const;
  Pen* FindPen(HPEN pen) const;
  Font* FindFont(HFONT font) const;
  Bitmap* FindBitmap(HBITMAP bitmap) const;

  // The stock object of a GetStockObject index (created on first use); null for others.
  HGDIOBJ Stock(int index);
  // The 1x1 monochrome bitmap a new memory context draws on; null while every handle value is
  // in use and it was never made.
  HBITMAP DefaultBitmap();
  // One stock solid brush per system colour; its colour follows SetSysColors. Null under the
  // same condition.
  HBRUSH SystemColorBrush(int index, COLORREF color);

 private:
  HGDIOBJ AddStock(std::unique_ptr<GdiObject> object);
  std::unique_ptr<GdiObject> MakeStock(int index) const;

  HandleTable<GdiObject> table_{kFirstHandle};
  std::array<HGDIOBJ, kStockCount> stock_{};
  std::array<HBRUSH, kSystemColorCount> systemColorBrushes_{};
  HBITMAP defaultBitmap_;
};

}  // namespace desk16
