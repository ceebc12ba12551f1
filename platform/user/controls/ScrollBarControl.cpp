/*
 * Draws a scroll bar and turns mouse, timer and key input into scroll messages for its parent.
 * Handle dispatches each message; input goes through PartAt, which finds the part under a point,
 * to Report, which sends the code. The bar's own position_ changes through its range and position
 * messages and not through input, so a parent that ignores the reports sees the thumb fall back
 * after a drag. Measure is the shared source of geometry for painting and hit testing. Report runs
 * the parent's code, which may destroy the bar, so members may be touched afterwards only if it
 * answered true.
 */
#include "platform/user/controls/ScrollBarControl.h"

#include <algorithm>
#include <cstring>

#include "platform/api/dialog.h"
#include "platform/api/gdi.h"
#include "platform/user/controls/ControlInstances.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/WindowReference.h"

namespace desk16 {
namespace {

UINT CodeFor(ScrollPart part) {
  switch (part) {
    case ScrollPart::LineUp:
      return SB_LINEUP;
    case ScrollPart::LineDown:
      return SB_LINEDOWN;
    case ScrollPart::PageUp:
      return SB_PAGEUP;
    default:
      return SB_PAGEDOWN;
  }
}

INT Signed(WORD value) {
  return static_cast<INT>(value);
}

}  // namespace

void ScrollBarControl::Register(WindowClassRegistry& registry) {
  ControlInstances<ScrollBarControl>::Register(registry);
}

HWND ScrollBarControl::BarOf(HWND window, INT bar) {
  HWND found;
  if (bar == SB_CTL) {
    found = window;
  } else if (bar == SB_VERT || bar == SB_HORZ) {
    found = GetDlgItem(window, bar == SB_VERT ? kVerticalBarId : kHorizontalBarId);
  }
  // The class check keeps the bar messages, which are plain WM_USER numbers, from reaching a
  // window of another class that gives those numbers its own meaning. A longer class name cut to
  // the 16-byte buffer still differs from the nine letters of kClassName.
  char className[16] = {};
  if (!found || GetClassName(found, className, sizeof className) == 0 ||
      std::strcmp(className, kClassName) != 0) {
    return HWND();
  }
  return found;
}

LRESULT ScrollBarControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      Create(PointerFromParameter<const CREATESTRUCT>(lParam));
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    // The second press of a fast pair arrives as a double click instead of a button-down; without
    // this case every other quick click on an arrow would be lost.
    case WM_LBUTTONDBLCLK:
      ButtonDown(PointFromParameter(lParam));
      return 0;
    case WM_MOUSEMOVE:
      MouseMoved(PointFromParameter(lParam));
      return 0;
    case WM_LBUTTONUP:
      ButtonUp();
      return 0;
    case WM_TIMER:
      if (wParam == kRepeatTimer) {
        Repeat();
      }
      return 0;
    case WM_KEYDOWN:
      KeyDown(wParam);
      return 0;
    case WM_SIZE:
      // All parts are measured from the client area at paint time, so a new size moves them all
      // and the whole bar has to be redrawn.
      InvalidateRect(window_, nullptr, TRUE);
      return 0;
    default:
      return HandleRangeMessage(message, wParam, lParam);
  }
}

LRESULT ScrollBarControl::HandleRangeMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kSetRange:
      minimum_ = Signed(LOWORD(PackedValue(lParam)));
      // The maximum is raised to the minimum if it is below it, because std::clamp needs ordered
      // bounds. A range of 10 to 5 becomes 10 to 10, the position becomes 10, and Measure then
      // gives no thumb.
      maximum_ = std::max<int>(minimum_, Signed(HIWORD(PackedValue(lParam))));
      position_ = std::clamp(position_, minimum_, maximum_);
      if (wParam != 0) {
        InvalidateRect(window_, nullptr, TRUE);
      }
      return 0;
    case kGetRange:
      return MAKELRESULT(static_cast<WORD>(minimum_), static_cast<WORD>(maximum_));
    // Answers the position held before the call. The new one is clamped, so 150 in a range of 0 to
    // 100 is stored as 100, and a redraw is skipped when the stored value did not change.
    case kSetPosition: {
      int previous = position_;
      position_ = std::clamp<int>(Signed(wParam), minimum_, maximum_);
      if (lParam != 0 && position_ != previous) {
        InvalidateRect(window_, nullptr, TRUE);
      }
      return previous;
    }
    case kGetPosition:
      return position_;
    default:
      return DefWindowProc(window_, message, wParam, lParam);
  }
}

void ScrollBarControl::Create(const CREATESTRUCT* create) {
  // The direction is fixed here for the bar's lifetime; without the vertical style, or without
  // creation data, the bar lies horizontally.
  vertical_ = create != nullptr && (static_cast<DWORD>(create->style) & SBS_VERT) != 0;
}

void ScrollBarControl::ButtonDown(POINT point) {
  ScrollPart part = PartAt(point);
  if (part == ScrollPart::None) {
    return;
  }
  // The pressed part and the capture are set before anything is reported, so the button's release
  // reaches ButtonUp even when the pointer has left the bar by then.
  pressed_ = part;
  SetCapture(window_);
  if (part == ScrollPart::Thumb) {
    // Remembering where the thumb was gripped keeps it from jumping under the pointer: a press 5
    // pixels into the thumb keeps those 5 pixels between its start and the pointer during the
    // drag.
    grabOffset_ = Along(point) - Measure(position_).thumbStart;
    trackPosition_ = position_;
    return;
  }
  InvalidateRect(window_, nullptr, TRUE);
  SetTimer(window_, kRepeatTimer, kFirstRepeatMilliseconds, nullptr);
  // This comes last because the parent may destroy the bar while handling it. The timer is already
  // running by then, so a held button repeats after the first, longer delay.
  Report(CodeFor(part), position_);
}

void ScrollBarControl::MouseMoved(POINT point) {
  if (pressed_ != ScrollPart::Thumb) {
    return;
  }
  int position = PositionForThumbAt(Along(point) - grabOffset_);
  // Several pixels can map to one position; the parent hears of a drag step only when the position
  // differs from the last one tracked.
  if (position == trackPosition_) {
    return;
  }
  trackPosition_ = position;
  InvalidateRect(window_, nullptr, TRUE);
  Report(SB_THUMBTRACK, position);
}

void ScrollBarControl::ButtonUp() {
  ScrollPart part = pressed_;
  if (part == ScrollPart::None) {
    return;
  }
  // The state is cleared before the parent is told, so a message that reaches the bar during the
  // report finds no part pressed and a repaint shows position_ again.
  pressed_ = ScrollPart::None;
  KillTimer(window_, kRepeatTimer);
  ReleaseCapture();
  InvalidateRect(window_, nullptr, TRUE);
  // A drag ends with two reports, the final position and then the end of scrolling. If the bar did
  // not survive the first, position_ must not be read for the second.
  if (part == ScrollPart::Thumb && !Report(SB_THUMBPOSITION, trackPosition_)) {
    return;
  }
  Report(SB_ENDSCROLL, position_);
}

void ScrollBarControl::Repeat() {
  if (pressed_ == ScrollPart::None || pressed_ == ScrollPart::Thumb) {
    KillTimer(window_, kRepeatTimer);
    return;
  }
  // Setting the same timer id again replaces the first long delay with the short repeat interval.
  // It is done before Report, after which the window may no longer exist.
  SetTimer(window_, kRepeatTimer, kRepeatMilliseconds, nullptr);
  // A page keeps turning only while the pointer stays on its side of the thumb.
  POINT cursor;
  GetCursorPos(&cursor);
  ScreenToClient(window_, &cursor);
  if (PartAt(cursor) == pressed_) {
    Report(CodeFor(pressed_), position_);
  }
}

void ScrollBarControl::KeyDown(WPARAM virtualKey) {
  UINT code = SB_ENDSCROLL;
  switch (virtualKey) {
    case VK_UP:
    case VK_LEFT:
      code = SB_LINEUP;
      break;
    case VK_DOWN:
    case VK_RIGHT:
      code = SB_LINEDOWN;
      break;
    case VK_PRIOR:
      code = SB_PAGEUP;
      break;
    case VK_NEXT:
      code = SB_PAGEDOWN;
      break;
    case VK_HOME:
      code = SB_TOP;
      break;
    case VK_END:
      code = SB_BOTTOM;
      break;
    default:
      return;
  }
  // A key press is a complete scroll action, so the end follows at once, provided that the bar
  // still exists. Keys outside the switch return earlier and report nothing.
  if (Report(code, position_)) {
    Report(SB_ENDSCROLL, position_);
  }
}

bool ScrollBarControl::Report(UINT code, int position) {
  // Taken before the send so that the result can tell whether the bar's window survived the
  // parent's handler. With no parent nothing is sent and the bar counts as alive.
  WindowReference self(window_);
  HWND parent = GetParent(window_);
  if (!parent) {
    return true;
  }
  return self.SendTo(parent, vertical_ ? WM_VSCROLL : WM_HSCROLL, static_cast<WPARAM>(code),
                     MAKELPARAM(static_cast<WORD>(position), window_.Value()))
             .window != nullptr;
}

// Works out the parts for a given position, so a drag can be drawn at a position not yet accepted.
// A vertical bar 16 wide and 200 high with range 0 to 100 has arrows of 16, a shaft of 168 and a
// thumb travel of 152; position 50 puts the thumb at 16 + 76 = 92.
ScrollBarControl::Geometry ScrollBarControl::Measure(int position) const {
  RECT client;
  GetClientRect(window_, &client);
  Geometry geometry;
  int width = client.right - client.left;
  int height = client.bottom - client.top;
  geometry.length = vertical_ ? height : width;
  geometry.thickness = vertical_ ? width : height;
  // On a short bar the arrows shrink to half the length each, so they never overlap: 16 wide and
  // 20 long gives two arrows of 10 and no shaft.
  geometry.arrow = std::min(geometry.thickness, geometry.length / 2);
  int shaft = geometry.length - 2 * geometry.arrow;
  // The test also guards the division below against an empty range. Otherwise thumbSize stays 0,
  // which the other methods take as the sign that there is no thumb.
  if (maximum_ > minimum_ && shaft >= geometry.thickness) {
    geometry.thumbSize = geometry.thickness;
    int travel = shaft - geometry.thumbSize;
    geometry.thumbStart = geometry.arrow + static_cast<int>(static_cast<long>(position - minimum_) *
                                                            travel / (maximum_ - minimum_));
  }
  return geometry;
}

// Looks at the coordinate along the bar and ignores the one across it, so a pointer that strays
// sideways while held still counts as on the part. Without a thumb the shaft belongs to no part.
ScrollPart ScrollBarControl::PartAt(POINT point) const {
  Geometry geometry = Measure(position_);
  int along = Along(point);
  if (along < 0 || along >= geometry.length) {
    return ScrollPart::None;
  }
  if (along < geometry.arrow) {
    return ScrollPart::LineUp;
  }
  if (along >= geometry.length - geometry.arrow) {
    return ScrollPart::LineDown;
  }
  if (geometry.thumbSize == 0) {
    return ScrollPart::None;
  }
  if (along < geometry.thumbStart) {
    return ScrollPart::PageUp;
  }
  return along < geometry.thumbStart + geometry.thumbSize ? ScrollPart::Thumb
                                                          : ScrollPart::PageDown;
}

int ScrollBarControl::Along(POINT point) const {
  return vertical_ ? point.y : point.x;
}

RECT ScrollBarControl::Span(int from, int to) const {
  RECT client;
  GetClientRect(window_, &client);
  if (vertical_) {
    client.top = ClampCoordinate(from);
    client.bottom = ClampCoordinate(to);
  } else {
    client.left = ClampCoordinate(from);
    client.right = ClampCoordinate(to);
  }
  return client;
}

// The inverse of Measure, with the drag held inside the shaft. Adding half the travel rounds to
// the nearest position and undoes Measure's rounding down: with travel 152 and range 0 to 100,
// position 33 lies at offset 50, and 5076 / 152 gives 33 again where 5000 / 152 would give 32.
int ScrollBarControl::PositionForThumbAt(int thumbStart) const {
  Geometry geometry = Measure(position_);
  int travel = geometry.length - 2 * geometry.arrow - geometry.thumbSize;
  if (geometry.thumbSize == 0 || travel <= 0) {
    return position_;
  }
  int offset = std::clamp(thumbStart - geometry.arrow, 0, travel);
  long range = maximum_ - minimum_;
  return minimum_ + static_cast<int>((offset * range + travel / 2) / travel);
}

void ScrollBarControl::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  // During a drag the thumb is drawn at the tracked position, since position_ stays put until the
  // parent sets it.
  Geometry geometry = Measure(pressed_ == ScrollPart::Thumb ? trackPosition_ : position_);
  RECT whole = Span(0, geometry.length);
  FillRect(dc, &whole, GetSysColorBrush(COLOR_SCROLLBAR));
  if (geometry.thumbSize != 0) {
    int thumbEnd = geometry.thumbStart + geometry.thumbSize;
    // The page being turned shows inverted while the button is held on it.
    if (pressed_ == ScrollPart::PageUp || pressed_ == ScrollPart::PageDown) {
      RECT page = pressed_ == ScrollPart::PageUp ? Span(geometry.arrow, geometry.thumbStart)
                                                 : Span(thumbEnd, geometry.length - geometry.arrow);
      InvertRect(dc, &page);
    }
    PaintRaised(dc, Span(geometry.thumbStart, thumbEnd), Face::Raised);
  }
  PaintArrow(dc, Span(0, geometry.arrow), true, pressed_ == ScrollPart::LineUp);
  PaintArrow(dc, Span(geometry.length - geometry.arrow, geometry.length), false,
             pressed_ == ScrollPart::LineDown);
  // Drawn last, because the page and the arrows have painted over the bar's outer edge.
  FrameRect(dc, &whole, GetSysColorBrush(COLOR_WINDOWFRAME));
  EndPaint(window_, &paint);
}

// The face of the caption buttons: the outline, then white inside its top and left and dark grey
// inside its bottom and right; pressed, a dark grey line inside its top and left alone.
void ScrollBarControl::PaintRaised(HDC dc, const RECT& box, Face face) {
  FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
  FrameRect(dc, &box, GetSysColorBrush(COLOR_WINDOWFRAME));
  RECT inner = Inset(box, 1, 1);
  // Below two pixels inside the outline there is no room for separate light and dark edges, so the
  // plain outlined face is left.
  if (Width(inner) < 2 || Height(inner) < 2) {
    return;
  }
  HBRUSH light = GetSysColorBrush(face == Face::Raised ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW);
  // The light lines stop a pixel short of the far corners, which belong to the dark lines of the
  // raised face.
  RECT top = MakeRect(inner.left, inner.top, inner.right - 1, inner.top + 1);
  RECT left = MakeRect(inner.left, inner.top, inner.left + 1, inner.bottom - 1);
  FillRect(dc, &top, light);
  FillRect(dc, &left, light);
  if (face == Face::Raised) {
    HBRUSH dark = GetSysColorBrush(COLOR_BTNSHADOW);
    RECT bottom = MakeRect(inner.left, inner.bottom - 1, inner.right, inner.bottom);
    RECT right = MakeRect(inner.right - 1, inner.top, inner.right, inner.bottom);
    FillRect(dc, &bottom, dark);
    FillRect(dc, &right, dark);
  }
}

void ScrollBarControl::PaintArrow(HDC dc, const RECT& box, bool towardsStart, bool pressed) {
  PaintRaised(dc, box, pressed ? Face::Pressed : Face::Raised);
  // A pressed arrow sinks by a pixel, as a pressed button's text does.
  int sunk = pressed ? 1 : 0;
  int centerX = (box.left + box.right) / 2 + sunk;
  int centerY = (box.top + box.bottom) / 2 + sunk;
  int size = std::max(2, std::min(box.right - box.left, box.bottom - box.top) / 4);
  HBRUSH ink = GetSysColorBrush(COLOR_BTNTEXT);
  // A triangle of rows (columns when lying) widening by one pixel each side per step.
  for (int step = 0; step < size; ++step) {
    // Step 0 is the one-pixel tip, placed first or last according to the direction. A 16-pixel box
    // gives size 4 and lines of 1, 3, 5 and 7 pixels.
    int row = towardsStart ? step : size - 1 - step;
    int offset = row - size / 2;
    RECT line =
        vertical_
            ? MakeRect(centerX - step, centerY + offset, centerX + step + 1, centerY + offset + 1)
            : MakeRect(centerX + offset, centerY - step, centerX + offset + 1, centerY + step + 1);
    FillRect(dc, &line, ink);
  }
}

}  // namespace desk16
