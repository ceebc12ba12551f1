// The keyboard's ways from one top-level window to another. The next window (Alt+Esc) sends the
// active window to the bottom of the stack and activates the one now in front; the previous
// window (Shift+Alt+Esc) brings the one at the bottom to the front. The next program (Alt+Tab)
// activates and brings up the first window below the active one that the active one does not
// own, going round from the front. Only a shown, enabled top-level window is ever activated, so
// the disabled owner of a modal dialog is passed over; with nothing to go to, nothing moves.
#pragma once

#include "platform/api/user.h"

namespace desk16 {

class WindowSwitcher {
 public:
  static void NextWindow(HWND active);
  static void PreviousWindow(HWND active);
  static void NextProgram(HWND active);

 private:
  static bool CanSwitchTo(HWND candidate, HWND active);
  // Whether owner owns window, directly or through the windows between them.
  static bool Owns(HWND owner, HWND window);
};

}  // namespace desk16
