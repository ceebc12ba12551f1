// The keys DefWindowProc answers with the window manager's own commands, sent to the top-level
// window as WM_SYSCOMMAND: Alt+F4 closes it (SC_CLOSE), Alt+Esc goes on to the next window
// (SC_NEXTWINDOW) and Shift+Alt+Esc back to the previous one (SC_PREVWINDOW), Ctrl+Esc asks for
// the task list (SC_TASKLIST). Alt+Tab, which has no system command, goes straight on to the
// next program's window.
#pragma once

#include "platform/api/user.h"

namespace desk16 {

class SystemKeyCommands {
 public:
  // A key going down, as WM_KEYDOWN or WM_SYSKEYDOWN brings it to DefWindowProc.
  static void KeyDown(HWND window, WPARAM key, LPARAM lParam);
  // Whether a character an Alt chord made belongs to one of these keys, and so names no menu.
  static bool IsSwitchCharacter(WPARAM character);
  static void SendToTopLevel(HWND window, WPARAM command, LPARAM lParam = 0);

 private:
  static HWND TopLevelOf(HWND window);
};

}  // namespace desk16
