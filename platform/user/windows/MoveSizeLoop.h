// The system's own loop that moves or sizes a window while the user drags its caption or frame,
// or, started from the system menu, with the arrow keys: it takes the capture, follows the
// pointer and the keys, and ends at the button's release, a click or Enter; Esc puts the
// window back where it was.
#pragma once

#include <cstdint>

#include "platform/api/user.h"
#include "platform/user/windows/WindowReference.h"

namespace desk16 {

class MoveSizeLoop {
 public:
  // command is SC_MOVE or SC_SIZE; its low bits hold the hit-test code of the part grabbed with
  // the mouse, or 0 when the keyboard started the loop (the first arrow key then picks the edge
  // to size). start is the pointer's position on the screen.
  static void Run(HWND window, WPARAM command, POINT start);

  // How far one arrow key moves the window or its edge.
  static constexpr int kKeyStep = 8;

 private:
  enum class Outcome { GoOn, Done, Cancelled };

  MoveSizeLoop(WindowReference window, WPARAM command, POINT start, RECT original)
      : window_(window), command_(command), start_(start), original_(original) {}

  void Loop();
  Outcome OnMouse(const MSG& message);
  Outcome OnKey(WPARAM key);
  void Apply();
  static RECT Follow(const RECT& original, WPARAM command, int dx, int dy);

  WindowReference window_;
  WPARAM command_;
  POINT start_;
  RECT original_;
  int dx_ = 0;
  int dy_ = 0;
};

}  // namespace desk16
