// How the keyboard and the mouse ask for a window's menus, as DefWindowProc sees it: Alt pressed
// and released with nothing between, or F10, sends SC_KEYMENU; Alt with a character sends
// SC_KEYMENU with that character; a press on the menu bar or the system-menu box sends
// SC_MOUSEMENU. Whoever tracks menus installs itself here to answer those commands.
#pragma once

#include <functional>

#include "platform/api/user.h"

namespace desk16 {

class MenuActivation {
 public:
  // Called with the top-level window, the command (SC_KEYMENU or SC_MOUSEMENU) and its lParam.
  using Tracker = std::function<void(HWND window, WPARAM command, LPARAM lParam)>;
  Tracker SetTracker(Tracker tracker);

  void SystemKeyDown(HWND window, WPARAM key, LPARAM lParam);
  void SystemKeyUp(HWND window, WPARAM key);
  void KeyDown() { altAlone_ = false; }
  void SystemCharacter(HWND window, WPARAM character, LPARAM lParam);
  // DefWindowProc's answer to SC_KEYMENU and SC_MOUSEMENU.
  void Run(HWND window, WPARAM command, LPARAM lParam);

 private:
  static void SendToTopLevel(HWND window, WPARAM command, LPARAM lParam);

  Tracker tracker_;
  bool altAlone_ = false;
};

}  // namespace desk16
