// The SCROLLBAR class: two arrows, the shaft between them and a square thumb that shows the
// position within the range. The bar only reports what the user does (WM_VSCROLL or WM_HSCROLL
// to its parent); the parent moves the position with SetScrollPos.
#pragma once

#include "platform/api/controls.h"

namespace desk16 {

class WindowClassRegistry;

enum class ScrollPart { None, LineUp, LineDown, PageUp, PageDown, Thumb };

class ScrollBarControl {
 public:
  static constexpr const char* kClassName = "SCROLLBAR";
  // The bar's own messages, behind SetScrollRange and its companions.
  static constexpr UINT kSetRange = WM_USER + 0x100;     // wParam redraw, lParam minimum, maximum
  static constexpr UINT kGetRange = WM_USER + 0x101;     // answers minimum, maximum
  static constexpr UINT kSetPosition = WM_USER + 0x102;  // wParam position, lParam redraw
  static constexpr UINT kGetPosition = WM_USER + 0x103;
  // A window's own bars (SB_VERT, SB_HORZ) are child bars with these ids.
  static constexpr UINT kVerticalBarId = 0xFFF0;
  static constexpr UINT kHorizontalBarId = 0xFFF1;
  static constexpr UINT kRepeatTimer = 1;
  static constexpr UINT kFirstRepeatMilliseconds = 400;
  static constexpr UINT kRepeatMilliseconds = 100;

  // Registers the class with the window system when the platform starts.
  static void Register(WindowClassRegistry& registry);
  // The bar SetScrollPos and its companions mean for window and bar; none when it has none.
  static HWND BarOf(HWND window, INT bar);

  explicit ScrollBarControl(HWND window) : window_(window) {}
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  // Lengths along the bar and across it, whichever way it lies.
  struct Geometry {
    int length = 0;
    int thickness = 0;
    int arrow = 0;
    int thumbStart = 0;  // 0 when there is no room or no range for a thumb
    int thumbSize = 0;
  };

  LRESULT HandleRangeMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Create(const CREATESTRUCT* create);
  void ButtonDown(POINT point);
  void MouseMoved(POINT point);
  void ButtonUp();
  void Repeat();
  void KeyDown(WPARAM virtualKey);
  // Tells the parent; the bar may be gone when this returns.
  // Tells the parent; answers whether the bar outlived it.
  bool Report(UINT code, int position);

  Geometry Measure(int position) const;
  ScrollPart PartAt(POINT point) const;
  int Along(POINT point) const;
  RECT Span(int from, int to) const;
  int PositionForThumbAt(int thumbStart) const;
  void Paint();
  void PaintArrow(HDC dc, const RECT& box, bool towardsStart, bool pressed);
  enum class Face { Raised, Pressed };
  static void PaintRaised(HDC dc, const RECT& box, Face face);

  HWND window_;
  bool vertical_ = false;
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
  ScrollPart pressed_ = ScrollPart::None;
  int grabOffset_ = 0;     // where in the thumb it was taken hold of
  int trackPosition_ = 0;  // the position the dragged thumb shows
};

}  // namespace desk16
