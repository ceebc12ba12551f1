// The pop-up window a drop-down menu shows in: a class of the window system, never activated and
// never given the focus; menu tracking makes, places and destroys it and says what it shows.
#pragma once

#include "platform/api/user.h"

namespace desk16 {

class WindowClassRegistry;

class DropDownWindow {
 public:
  static constexpr const char* kClassName = "Desk16Menu";

  static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Registers the class with the window system when the platform starts.
  static void Register(WindowClassRegistry& registry);
  // A hidden drop-down window owned by owner, with the given screen rectangle.
  static HWND Create(HWND owner, const RECT& screen);
  static void Show(HWND window);
};

}  // namespace desk16
