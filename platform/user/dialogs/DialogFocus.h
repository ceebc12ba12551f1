// Where the focus goes inside a dialog, and the default push button's heavy border, which
// follows the focus: a focused push button is the default while it has the focus; otherwise the
// dialog's own default button is.
#pragma once

#include "platform/api/dialog.h"

namespace desk16 {

class DialogFocus {
 public:
  // Moves the focus to control as the keyboard does: an edit's whole text is selected.
  static void MoveTo(HWND dialog, HWND control);
  // The control that gets the focus when the dialog becomes active: the one it had when it was
  // last deactivated, else the first Tab stop.
  static void Restore(HWND dialog);
  // Gives each push button the look the focus asks for, when the focus moved since last time.
  static void FollowFocus(HWND dialog);
  static void FollowFocusNow(HWND dialog);

  static bool IsPushButton(HWND control);
};

}  // namespace desk16
