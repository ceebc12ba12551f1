// The control classes the window system brings with it, registered when it starts.
#pragma once

#include "platform/user/WindowClassRegistry.h"

namespace desk16 {

class ControlClasses {
 public:
  static void Register(WindowClassRegistry& registry);
};

}  // namespace desk16
