// The window classes of the window system itself (drop-down menus, controls, dialogs): each part
// built on the core describes its own class where the class is defined, and registers it here
// when the platform starts.
#pragma once

#include "platform/api/user.h"

namespace desk16 {

class WindowClassRegistry;

struct SystemClass {
  // Controls paint all of themselves, so they have no background to erase first.
  static constexpr INT kNoBackground = -1;

  const char* name;
  WNDPROC procedure;
  UINT style = 0;
  INT background = kNoBackground;  // a system colour index, or kNoBackground
  INT windowExtraBytes = 0;
};

class SystemClasses {
 public:
  static void Register(WindowClassRegistry& registry, const SystemClass& entry);
};

}  // namespace desk16
