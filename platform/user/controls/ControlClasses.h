// The controls' way onto a platform: the window classes BUTTON, STATIC, EDIT, LISTBOX and
// SCROLLBAR, each described and registered by its own control.
#pragma once

namespace desk16 {

class WindowClassRegistry;

class ControlClasses {
 public:
  static void Register(WindowClassRegistry& registry);
};

}  // namespace desk16
