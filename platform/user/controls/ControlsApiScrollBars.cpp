// The platform's scroll-bar functions: they work on a SCROLLBAR control (SB_CTL) or on the bar
// a window keeps as its own (SB_VERT, SB_HORZ).
#include "platform/api/controls.h"
#include "platform/user/controls/ScrollBarControl.h"

using desk16::ScrollBarControl;

INT SetScrollPos(HWND window, INT bar, INT position, BOOL redraw) {
  HWND target = ScrollBarControl::BarOf(window, bar);
  // No bar means nothing is sent, and the answer is 0, which a bar standing at 0 gives too.
  if (!target) {
    return 0;
  }
  return static_cast<INT>(
      SendMessage(target, ScrollBarControl::kSetPosition, static_cast<WPARAM>(position), redraw));
}

INT GetScrollPos(HWND window, INT bar) {
  HWND target = ScrollBarControl::BarOf(window, bar);
  return target ? static_cast<INT>(SendMessage(target, ScrollBarControl::kGetPosition, 0, 0)) : 0;
}

void SetScrollRange(HWND window, INT bar, INT minimum, INT maximum, BOOL redraw) {
  HWND target = ScrollBarControl::BarOf(window, bar);
  if (target) {
    // The redraw flag takes wParam, so both limits share lParam as 16-bit halves, the minimum in
    // the low one: 0 and 100 travel as 0x00640000.
    SendMessage(target, ScrollBarControl::kSetRange, static_cast<WPARAM>(redraw),
                MAKELPARAM(static_cast<WORD>(minimum), static_cast<WORD>(maximum)));
  }
}

void GetScrollRange(HWND window, INT bar, INT* minimum, INT* maximum) {
  HWND target = ScrollBarControl::BarOf(window, bar);
  // Without a bar the range counts as 0, so the caller's variables are still written. Either
  // pointer may be null when only one limit is wanted.
  DWORD range = target ? PackedValue(SendMessage(target, ScrollBarControl::kGetRange, 0, 0)) : 0;
  if (minimum != nullptr) {
    *minimum = static_cast<INT>(LOWORD(range));
  }
  if (maximum != nullptr) {
    *maximum = static_cast<INT>(HIWORD(range));
  }
}
