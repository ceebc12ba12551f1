// The one platform object: the kernel's and the graphics layer's state (from its bases), the
// menus and the window system. The launcher builds one before the program starts and each test
// fixture builds its own, so nothing one run leaves behind reaches the next.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/gdi/GdiPlatform.h"
#include "platform/kernel/HandleTable.h"
#include "platform/user/menus/Menu.h"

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

  // State a part of the system keeps for the life of this platform, where the platform cannot
  // name its type (a layer above: the framework's objects by window; a control class's windows).
  // Made on first use, torn down with the platform after its windows.
  template <typename State>
  State& Extension() {
    // Each State type's place in the list is fixed for the process; what is kept there is not.
    static const size_t slot = NextExtensionSlot();
    if (slot >= extensions_.size()) {
      extensions_.resize(slot + 1);
    }
    std::shared_ptr<void>& held = extensions_[slot];
    if (held == nullptr) {
      held = std::make_shared<State>();
    }
    return *static_cast<State*>(held.get());
  }

 private:
  static int MeasureSystemFont();
  static size_t NextExtensionSlot();

  // Declared so that the windows go before the menus they hold and the extensions that keep
  // state about them.
  std::vector<std::shared_ptr<void>> extensions_;
  HandleTable<Menu> menus_;
  int systemFontHeight_;
  std::unique_ptr<WindowSystem> windows_;
};

}  // namespace desk16
