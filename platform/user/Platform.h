// The one platform object: the kernel's and the graphics layer's state (from its bases), the
// menus and the window system. The launcher builds one before the program starts and each test
// fixture builds its own, so nothing one run leaves behind reaches the next.
#pragma once

#include <memory>

#include "platform/gdi/GdiPlatform.h"
#include "platform/kernel/HandleTable.h"
#include "platform/user/Menu.h"

namespace desk16 {

class DisplayBackend;
class WindowSystem;

struct PlatformSettings {
  // Null for a platform without a display, as tests use: time stands still, nothing is shown.
  DisplayBackend* display = nullptr;
  ScreenSize screen;
};

class Platform : public GdiPlatform {
 public:
  explicit Platform(PlatformSettings settings = PlatformSettings());
  ~Platform() override;

  // The running platform; fails loudly when none runs or it was built without windows.
  static Platform& Current() {
    return static_cast<Platform&>(CurrentAt(PlatformLayer::User, "window system"));
  }

  WindowSystem& Windows() { return *windows_; }
  HandleTable<Menu>& Menus() { return menus_; }
  // The line height of the system font, which the menu bar's height follows.
  int SystemFontHeight() const { return systemFontHeight_; }

 private:
  static int MeasureSystemFont();

  // Declared so that the windows go before the menus they hold.
  HandleTable<Menu> menus_;
  int systemFontHeight_;
  std::unique_ptr<WindowSystem> windows_;
};

}  // namespace desk16
