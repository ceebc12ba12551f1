// What controls tell the window they sit in.
#pragma once

#include "platform/api/user.h"

namespace desk16 {

class ControlParent {
 public:
  // WM_COMMAND with the control's id, handle and code, as dialogs expect it.
  static void Notify(HWND control, UINT code);
};

}  // namespace desk16
