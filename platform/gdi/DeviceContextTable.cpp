#include "platform/gdi/DeviceContextTable.h"

#include "platform/api/gdi.h"
#include "platform/gdi/GdiPlatform.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/gdi/Screen.h"

namespace desk16 {

DeviceContextTable& DeviceContextTable::Instance() {
  return GdiPlatform::Current().Contexts();
}

HDC DeviceContextTable::Add(std::unique_ptr<DeviceContext> context) {
  return HDC(table_.Add(std::move(context)));
}

DeviceContextState DefaultDeviceContextState() {
  ObjectTable& objects = ObjectTable::Instance();
  DeviceContextState state;
  state.brush = ToBrush(objects.Stock(WHITE_BRUSH));
  state.pen = ToPen(objects.Stock(BLACK_PEN));
  state.font = ToFont(objects.Stock(SYSTEM_FONT));
  return state;
}

HDC CreateScreenDC() {
  return DeviceContextTable::Instance().Add(
      std::make_unique<DeviceContext>(DeviceKind::Screen, Screen(), DefaultDeviceContextState()));
}

DeviceContext* FindDeviceContext(HDC hdc) {
  return DeviceContextTable::Instance().Find(hdc);
}

void ReleaseBitmaps(HDC hdc, const DeviceContext* context, const std::vector<HBITMAP>& bitmaps) {
  for (HBITMAP bitmap : bitmaps) {
    Bitmap* object = ObjectTable::Instance().FindBitmap(bitmap);
    bool held = context != nullptr && context->HoldsBitmap(bitmap);
    if (object != nullptr && object->SelectedInto() == hdc && !held) {
      object->SetSelectedInto(HDC());
    }
  }
}

}  // namespace desk16
