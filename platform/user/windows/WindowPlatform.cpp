#include "platform/user/windows/WindowPlatform.h"

#include "platform/api/gdi.h"
#include "platform/gdi/DeviceContextTable.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

// 1. The bases have built the kernel's and the graphics layer's state, so the system font can
//    be measured on the screen.
// 2. The display may lend the screen its own pixels before anything is drawn.
// 3. The window system comes last: the desktop it makes asks this layer for the metrics.
WindowPlatform::WindowPlatform(PlatformSettings settings)
    : GdiPlatform(settings.screen), systemFontHeight_(MeasureSystemFont()) {
  Reached(PlatformLayer::User);
  if (settings.display != nullptr) {
    settings.display->AttachScreen(Screen());
  }
  windows_ = std::make_unique<WindowSystem>(settings.display);
  if (settings.display != nullptr) {
    windows_->StartPainting();
  }
}

// The windows go while the menus, objects and contexts they refer to are all still there; the
// display then forgets the screen, which it may outlive.
WindowPlatform::~WindowPlatform() {
  DisplayBackend* display = windows_->display;
  windows_.reset();
  if (display != nullptr) {
    display->DetachScreen();
  }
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
