// Where the parts of a window's frame lie: the border or frame, the caption with its boxes, and
// the menu bar. Everything the default frame code measures comes from here.
#pragma once

#include "platform/api/user.h"
#include "platform/user/windows/Window.h"

namespace desk16 {

enum class FrameKind { None, Border, Dialog, Thick };

// The parts of a window, relative to its top-left corner. Absent parts are empty rectangles.
struct FrameLayout {
  FrameKind kind = FrameKind::None;
  int thickness = 0;
  RECT caption;  // the title bar, without the line below it
  RECT systemBox;
  RECT minimizeBox;
  RECT maximizeBox;
  RECT menuBar;  // without the line below it
  RECT client;
};

class NonClientFrame {
 public:
  // A modal dialog frame (WS_EX_DLGMODALFRAME) goes round a caption too.
  static FrameKind KindOf(DWORD style, DWORD exStyle = 0);
  static bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

  // Lays out a window of the given style and rectangle (any coordinates); the client rectangle
  // comes out in the same coordinates. This is what DefWindowProc's WM_NCCALCSIZE does.
  static FrameLayout Measure(const Window& window, const RECT& windowRect);
  // The layout relative to the window's own top-left corner.
  static FrameLayout MeasureOwn(const Window& window);

  // The WM_NCHITTEST answer for a point relative to the window's top-left corner.
  static INT HitTest(const Window& window, POINT point);

 private:
  static void PlaceCaptionBoxes(const Window& window, FrameLayout& layout);
  static INT HitTestFrame(const Window& window, const FrameLayout& layout, POINT point);
};

}  // namespace desk16
