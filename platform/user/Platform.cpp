/*
 * Plugs menus, then control classes, then dialogs into the window core, which the base class
 * constructor has set up by then.
 */
#include "platform/user/Platform.h"

#include "platform/user/controls/ControlClasses.h"
#include "platform/user/dialogs/DialogSystem.h"
#include "platform/user/menus/MenuSystem.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

Platform::Platform(PlatformSettings settings) : WindowPlatform(settings) {
  MenuSystem::Install(*this);
  ControlClasses::Register(Windows().classes);
  DialogSystem::Install(*this);
}

}  // namespace desk16
