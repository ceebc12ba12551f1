// What controls tell the window they sit in, and the other moves of theirs that run another
// window's procedure, which may destroy the control.
#pragma once

#include "platform/api/user.h"

namespace desk16 {

class ControlParent {
 public:
  // WM_COMMAND with the control's id, handle and code, as dialogs expect it. The parent may
  // destroy the control while it hears of it: answers whether the control still lives, and a
  // control goes on with its handle only when it does.
  static bool Notify(HWND control, UINT code);
  // SetFocus on the control: the window losing the focus hears first. Answers whether the
  // control still lives.
  static bool TakeFocus(HWND control);
};

}  // namespace desk16
