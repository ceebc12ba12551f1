// The system's own loop that moves or sizes a window with the mouse while the button is held:
// it takes the capture, follows the pointer and ends at the release (Esc puts the window back).
#pragma once

#include "platform/api/user.h"

namespace desk16 {

class MoveSizeLoop {
 public:
  // command is SC_MOVE or SC_SIZE with the hit-test code of the grabbed part in its low bits.
  static void Run(HWND window, WPARAM command, POINT start);

 private:
  static RECT Follow(const RECT& original, WPARAM command, int dx, int dy);
};

}  // namespace desk16
