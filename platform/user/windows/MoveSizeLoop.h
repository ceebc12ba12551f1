// The system's own loop that moves or sizes a window while the user drags its caption or frame,
// or, started from the system menu, with the arrow keys and then the mouse too. It takes the
// capture and shows where the window will go as an outline of inverted dots; the window moves
// or takes its size once, at the button's release, a click or Enter. Esc takes the outline away
// and leaves the window where it was.
//
// The pointer moves the outline by how far it goes from the grab point, never to where it is:
// a drag grabs where it was pressed; from the menu the pointer is put on the caption (Move) or
// on the picked border (Size), and a display that cannot put it there takes the pointer's first
// position as the grab point. Arrow steps made before the mouse takes over are kept.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/api/user.h"
#include "platform/user/windows/WindowReference.h"

namespace desk16 {

class MoveSizeLoop {
 public:
  // command is SC_MOVE or SC_SIZE; its low bits hold the hit-test code of the part grabbed with
  // the mouse, or 0 when the keyboard or the menu started the loop (the first arrow key, or the
  // first motion of the mouse, then picks the edge to size). start is the pointer's position on
  // the screen when the mouse grabbed.
  static void Run(HWND window, WPARAM command, POINT start);

  // How far one arrow key moves the window or its edge.
  static constexpr int kKeyStep = 8;

 private:
  enum class Outcome { GoOn, Done, Cancelled };

  MoveSizeLoop(WindowReference window, WPARAM command, RECT original)
      : window_(window), command_(command), original_(original) {}

  void Loop();
  Outcome OnMouse(const MSG& message);
  Outcome OnKey(WPARAM key);
  bool Moving() const { return (command_ & SC_COMMAND_MASK) == SC_MOVE; }
  int Edge() const { return EdgeOf(command_); }
  // The part grabbed, from the command's low bits; 0 when none was.
  static int EdgeOf(WPARAM command) { return static_cast<int>(command & 0x000F); }
  // Where the window goes: the original rectangle after the steps and the pointer's way.
  RECT Tracked() const;
  static RECT Follow(const RECT& original, WPARAM command, int dx, int dy);

  // Puts the pointer where the operation holds the window (the caption's middle, the picked
  // border's middle, or the window's centre before a border is picked) and grabs there; with a
  // display that cannot, the next pointer position grabs.
  void PlacePointer();
  // Counts the pointer's way so far as steps made, and measures on from point.
  void GrabAt(POINT point);
  void ShowCursor() const;
  void ShowOutline();
  void HideOutline();
  void End(Outcome outcome);

  WindowReference window_;
  WPARAM command_;
  RECT original_;
  // The steps made (by the keys, and the pointer's way before the last grab), and the pointer's
  // way from the grab point.
  int stepsX_ = 0;
  int stepsY_ = 0;
  int pointerX_ = 0;
  int pointerY_ = 0;
  std::optional<POINT> grab_;
  // The outline as drawn, on the screen.
  std::optional<RECT> outline_;
  // From the parent's client coordinates, which the window's rectangle is in, to the screen's.
  POINT screenOffset_;
  bool hasCaption_ = false;
};

}  // namespace desk16
