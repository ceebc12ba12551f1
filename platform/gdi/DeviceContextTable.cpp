/*
 * Keeps a handle table and, beside it, a list of the handles in use, which ForEach walks. Add and
 * Remove change both together, so a visit finds a context for each listed handle. ReleaseBitmaps
 * reads the context's states, so it has to run after they have changed.
 */
#include "platform/gdi/DeviceContextTable.h"

#include <algorithm>

#include "platform/api/gdi.h"
#include "platform/gdi/GdiPlatform.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/gdi/Screen.h"

namespace desk16 {

DeviceContextTable& DeviceContextTable::Current() {
  return GdiPlatform::Current().Contexts();
}

HDC DeviceContextTable::Add(std::unique_ptr<DeviceContext> context) {
  HDC hdc(table_.Add(std::move(context)));
  // A null handle stays off the list, since ForEach dereferences what the table finds.
  if (hdc) {
    live_.push_back(hdc);
  }
  return hdc;
}

std::unique_ptr<DeviceContext> DeviceContextTable::Remove(HDC hdc) {
  std::unique_ptr<DeviceContext> removed = table_.Remove(hdc.Value());
  if (removed != nullptr) {
    // The last handle fills the gap: removing B from A, B, C leaves A, C.
    auto found = std::find(live_.begin(), live_.end(), hdc);
    *found = live_.back();
    live_.pop_back();
  }
  return removed;
}

DeviceContextState DefaultDeviceContextState() {
  ObjectTable& objects = ObjectTable::Current();
  DeviceContextState state;
  state.brush = ToBrush(objects.Stock(WHITE_BRUSH));
  state.pen = ToPen(objects.Stock(BLACK_PEN));
  state.font = ToFont(objects.Stock(SYSTEM_FONT));
  return state;
}

HDC CreateScreenDC() {
  return DeviceContextTable::Current().Add(
      std::make_unique<DeviceContext>(DeviceKind::Screen, Screen(), DefaultDeviceContextState()));
}

DeviceContext* FindDeviceContext(HDC hdc) {
  return DeviceContextTable::Current().Find(hdc);
}

void ReleaseBitmaps(HDC hdc, const DeviceContext* context, const std::vector<HBITMAP>& bitmaps) {
  for (HBITMAP bitmap : bitmaps) {
    Bitmap* object = ObjectTable::Current().FindBitmap(bitmap);
    bool held = context != nullptr && context->HoldsBitmap(bitmap);
    // A bitmap since selected into another context, or still held by a saved state, keeps its
    // mark.
    if (object != nullptr && object->SelectedInto() == hdc && !held) {
      object->SetSelectedInto(HDC());
    }
  }
}

}  // namespace desk16
