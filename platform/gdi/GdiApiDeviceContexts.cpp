// CreateDC, CreateCompatibleDC, DeleteDC, SaveDC/RestoreDC and the colour and mode settings.
#include <strings.h>

#include <utility>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/gdi/DeviceContextTable.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/gdi/RectMath.h"

using desk16::DeviceContext;
using desk16::DeviceContextState;
using desk16::FindDeviceContext;
using desk16::ObjectTable;

namespace {

// Sets one field of a context's state and answers its previous value, or failure for a
// handle that names no context.
template <typename Value>
Value Exchange(HDC hdc, Value DeviceContextState::*field, Value value, Value failure) {
  // The field comes as a pointer to member, so one body serves settings of different types. The
  // caller picks a failure value that cannot be mistaken for a real previous setting.
  DeviceContext* context = FindDeviceContext(hdc);
  return context != nullptr ? std::exchange(context->State().*field, value) : failure;
}

template <typename Value>
Value Read(HDC hdc, Value DeviceContextState::*field, Value failure) {
  DeviceContext* context = FindDeviceContext(hdc);
  return context != nullptr ? context->State().*field : failure;
}

}  // namespace

HDC CreateDC(LPCSTR driver, LPCSTR, LPCSTR, const void*) {
  // Only the driver name decides, compared without regard to case; the other arguments are
  // ignored.
  if (driver == nullptr || strcasecmp(driver, "DISPLAY") != 0) {
    return HDC();
  }
  return desk16::CreateScreenDC();
}

// The context passed in is ignored. The new one starts on the shared 1x1 monochrome bitmap, so
// CreateCompatibleBitmap called on it yields a monochrome bitmap until a colour one is selected.
HDC CreateCompatibleDC(HDC) {
  ObjectTable& objects = ObjectTable::Current();
  HBITMAP bitmap = objects.DefaultBitmap();
  desk16::Bitmap* pixels = objects.FindBitmap(bitmap);
  if (pixels == nullptr) {
    return HDC();
  }
  auto context = std::make_unique<DeviceContext>(desk16::DeviceKind::Memory, pixels->Pixels(),
                                                 desk16::DefaultDeviceContextState());
  // The constructor is given only the surface; this call also records the handle, which a later
  // SelectObject answers as the previous bitmap.
  context->SelectBitmap(bitmap, pixels->Pixels());
  return desk16::DeviceContextTable::Current().Add(std::move(context));
}

BOOL DeleteDC(HDC hdc) {
  // Removing the context first takes it out of the table while this function still owns it, so its
  // list of held bitmaps can be read before it is destroyed on return.
  std::unique_ptr<DeviceContext> context = desk16::DeviceContextTable::Current().Remove(hdc);
  if (context == nullptr) {
    return FALSE;
  }
  desk16::ReleaseBitmaps(hdc, nullptr, context->HeldBitmaps());
  return TRUE;
}

INT SaveDC(HDC hdc) {
  DeviceContext* context = FindDeviceContext(hdc);
  return context != nullptr ? static_cast<INT>(context->Save()) : 0;
}

BOOL RestoreDC(HDC hdc, INT savedLevel) {
  DeviceContext* context = FindDeviceContext(hdc);
  if (context == nullptr) {
    return FALSE;
  }
  // The list has to be taken before Restore, which may drop the only states naming some of these
  // bitmaps. ReleaseBitmaps then gets the old list together with the context as it stands
  // afterwards.
  std::vector<HBITMAP> held = context->HeldBitmaps();
  if (!context->Restore(savedLevel)) {
    return FALSE;
  }
  desk16::ReleaseBitmaps(hdc, context, held);
  return TRUE;
}

DWORD SetBrushOrg(HDC hdc, INT x, INT y) {
  DeviceContext* context = FindDeviceContext(hdc);
  if (context == nullptr) {
    return 0;
  }
  POINT previous = context->State().brushOrigin;
  // SelectObject hands this origin to a brush at the moment of selection, so set it before
  // selecting the brush that should use it.
  context->State().brushOrigin = POINT{x, y};
  return desk16::PackPoint(previous);
}

DWORD GetBrushOrg(HDC hdc) {
  DeviceContext* context = FindDeviceContext(hdc);
  return context != nullptr ? desk16::PackPoint(context->State().brushOrigin) : 0;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  // The mask keeps the three colour bytes and drops the top one: 0x02FF0000 is stored as
  // 0x00FF0000. A stored colour therefore never equals CLR_INVALID, which is left to mean a bad
  // handle.
  return Exchange(hdc, &DeviceContextState::textColor, color & 0x00FFFFFF, CLR_INVALID);
}

COLORREF GetTextColor(HDC hdc) {
  return Read(hdc, &DeviceContextState::textColor, CLR_INVALID);
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  return Exchange(hdc, &DeviceContextState::backgroundColor, color & 0x00FFFFFF, CLR_INVALID);
}

COLORREF GetBkColor(HDC hdc) {
  return Read(hdc, &DeviceContextState::backgroundColor, CLR_INVALID);
}

INT SetBkMode(HDC hdc, INT mode) {
  // Other modes are refused without touching the state, which keeps 0 free as the failure answer.
  if (mode != TRANSPARENT && mode != OPAQUE) {
    return 0;
  }
  return Exchange(hdc, &DeviceContextState::backgroundMode, mode, INT{0});
}

INT GetBkMode(HDC hdc) {
  return Read(hdc, &DeviceContextState::backgroundMode, INT{0});
}
