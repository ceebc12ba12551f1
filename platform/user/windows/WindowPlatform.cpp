#include "platform/user/windows/WindowPlatform.h"

#include "platform/api/gdi.h"
#include "platform/gdi/DeviceContextTable.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

// 1. The bases have built the kernel's and the graphics layer's state, so the system font can
//    be measured on the screen.
// 2. The window system comes last: the desktop it makes asks this layer for the metrics.
WindowPlatform::WindowPlatform(PlatformSettings settings)
    : GdiPlatform(settings.screen), systemFontHeight_(MeasureSystemFont()) {
  Reached(PlatformLayer::User);
  windows_ = std::make_unique<WindowSystem>(settings.display);
  if (settings.display != nullptr) {
    windows_->StartPainting();
  }
}

// The windows go while the menus, objects and contexts they refer to are all still there.
WindowPlatform::~WindowPlatform() {
  windows_.reset();
  Reached(PlatformLayer::Gdi);
}

size_t WindowPlatform::NextExtensionSlot() {
  static size_t taken = 0;
  return taken++;
}

int WindowPlatform::MeasureSystemFont() {
  TEXTMETRIC metrics;
  HDC dc = CreateScreenDC();
  GetTextMetrics(dc, &metrics);
  DeleteDC(dc);
  return metrics.tmHeight;
}

}  // namespace desk16
