// The system (control) menu every window with WS_SYSMENU has: Restore, Move, Size, Minimize,
// Maximize, Close and Switch To, each a system command, greyed by the window's state; a dialog's
// holds Move and Close only.
#pragma once

#include "platform/api/user.h"

namespace desk16 {

class Window;

class SystemMenu {
 public:
  // The window's own system menu, made from the default on first use; null without WS_SYSMENU.
  static HMENU Of(Window& window);
  // GetSystemMenu: the window's menu, or with Revert::Yes the default put back (answering null).
  enum class Revert { No, Yes };
  static HMENU Get(HWND window, Revert revert);
  // Greys what the window's state rules out, enables the rest.
  static void UpdateStates(const Window& window, HMENU menu);
  static void Release(Window& window);

 private:
  static HMENU CreateDefault();
  static HMENU CreateForDialog();
};

}  // namespace desk16
