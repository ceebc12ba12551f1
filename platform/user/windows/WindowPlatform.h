// The window core's part of the one platform object: the kernel's and the graphics layer's state
// (from its bases), the window system, and the state the parts built on the core keep for the
// platform's life. The whole platform (platform/user/Platform.h) derives from it and plugs the
// menus, controls and dialogs in.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/gdi/GdiPlatform.h"

namespace desk16 {

class DisplayBackend;
class WindowSystem;

struct PlatformSettings {
  // Null for a platform without a display, as tests use: time stands still, nothing is shown.
  DisplayBackend* display = nullptr;
  ScreenSize screen;
};

class WindowPlatform : public GdiPlatform {
 public:
  explicit WindowPlatform(PlatformSettings settings = PlatformSettings());
  ~WindowPlatform() override;

  // The running platform; fails loudly when none runs or it was built without windows.
  static WindowPlatform& Current() {
    return static_cast<WindowPlatform&>(CurrentAt(PlatformLayer::User, "window system"));
  }

  WindowSystem& Windows() { return *windows_; }
  // The line height of the system font, which the menu bar's height follows.
  int SystemFontHeight() const { return systemFontHeight_; }

  // State a part of the system keeps for the life of this platform, where the platform cannot
  // name its type (a part above: the menus; a control class's windows; the framework's objects
  // by window).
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

  // Declared so that the windows go before the extensions that keep state about them (the
  // menus they hold among it).
  std::vector<std::shared_ptr<void>> extensions_;
  int systemFontHeight_;
  std::unique_ptr<WindowSystem> windows_;
};

}  // namespace desk16
