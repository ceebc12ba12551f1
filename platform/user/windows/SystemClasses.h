// The window classes of the window system itself, registered whenever it starts: one list, so
// every subsystem that needs a class of its own (drop-down menus, dialogs, controls) adds a row.
#pragma once

namespace desk16 {

class WindowClassRegistry;

class SystemClasses {
 public:
  static void Register(WindowClassRegistry& registry);
};

}  // namespace desk16
