// The one platform object the launcher builds before the program starts (and each test fixture
// builds for itself, so nothing one run leaves behind reaches the next): the window core with
// its menus, controls and dialogs plugged in, in the order they build on each other.
#pragma once

#include "platform/user/windows/WindowPlatform.h"

namespace desk16 {

class Platform : public WindowPlatform {
 public:
  explicit Platform(PlatformSettings settings = PlatformSettings());
};

}  // namespace desk16
