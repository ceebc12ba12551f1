/*
 * Divides a window's rectangle into frame, caption, caption boxes, menu bar and client area, and
 * tells which part a point falls on. Measure works from the outside in, each part taking its strip
 * from what the last one left, and PlaceCaptionBoxes then fills the caption. HitTest asks first
 * for the client area the window really has, then for the measured parts, and leaves the rest to
 * HitTestFrame. The class keeps no state, so a layout is worked out anew at each call.
 */
#include "platform/user/windows/NonClientFrame.h"

#include "platform/user/windows/FrameWidening.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"

namespace desk16 {

FrameKind NonClientFrame::KindOf(DWORD style, DWORD exStyle) {
  if ((style & WS_THICKFRAME) != 0) {
    return FrameKind::Thick;
  }
  // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so this comparison holds only for
  // WS_DLGFRAME alone; a full caption without a thick or modal frame goes on to Border.
  if ((style & WS_CAPTION) == WS_DLGFRAME || (exStyle & WS_EX_DLGMODALFRAME) != 0) {
    return FrameKind::Dialog;
  }
  if ((style & WS_BORDER) != 0) {
    return FrameKind::Border;
  }
  return FrameKind::None;
}

FrameLayout NonClientFrame::Measure(const Window& window, const RECT& windowRect) {
  FrameLayout layout;
  // A minimized window gets an empty client area at its corner, and its other parts stay empty.
  if (window.Placement() == Placement::Minimized) {
    layout.client = MakeRect(windowRect.left, windowRect.top, windowRect.left, windowRect.top);
    return layout;
  }
  layout.kind = KindOf(window.Style(), window.ExStyle());
  switch (layout.kind) {
    case FrameKind::Thick:
      layout.thickness = SystemMetrics::kThickFrame;
      break;
    case FrameKind::Dialog:
      layout.thickness = SystemMetrics::kDialogFrame;
      break;
    case FrameKind::Border:
      layout.thickness = SystemMetrics::kBorder;
      break;
    case FrameKind::None:
      break;
  }
  if (layout.kind != FrameKind::None) {
    // Only a window that has a frame is widened; one without keeps a thickness of 0.
    layout.thickness += FrameWidening::Pixels();
  }
  RECT inner = Inset(windowRect, layout.thickness, layout.thickness);
  int top = inner.top;
  if (HasCaption(window.Style())) {
    layout.caption = MakeRect(inner.left, top, inner.right, top + SystemMetrics::kCaptionBar);
    top += SystemMetrics::kCaption;
  }
  if (window.HasMenuBar()) {
    int bar = SystemMetrics::MenuBar();
    layout.menuBar = MakeRect(inner.left, top, inner.right, top + bar - SystemMetrics::kBorder);
    top += bar;
  }
  // A window too short for its caption and menu gets a client area of no height instead of a
  // negative one: top 40 and inner bottom 30 give 40 to 40.
  layout.client = MakeRect(inner.left, top, inner.right, std::max<int>(top, inner.bottom));
  if (layout.client.right < layout.client.left) {
    layout.client.right = layout.client.left;
  }
  PlaceCaptionBoxes(window, layout);
  return layout;
}

FrameLayout NonClientFrame::MeasureOwn(const Window& window) {
  return Measure(window, MakeRect(0, 0, Width(window.Rect()), Height(window.Rect())));
}

void NonClientFrame::PlaceCaptionBoxes(const Window& window, FrameLayout& layout) {
  if (IsEmpty(layout.caption)) {
    return;
  }
  const RECT& caption = layout.caption;
  int size = SystemMetrics::kCaptionButton;
  if ((window.Style() & WS_SYSMENU) != 0) {
    layout.systemBox = MakeRect(caption.left, caption.top, caption.left + size, caption.bottom);
  }
  // Boxes are placed from the right end inwards, and right moves only past a box that exists. With
  // a caption ending at 200 and a size of 20, minimize takes 160 to 180 beside maximize, or 180 to
  // 200 without it.
  int right = caption.right;
  if ((window.Style() & WS_MAXIMIZEBOX) != 0 && !window.IsChild()) {
    layout.maximizeBox = MakeRect(right - size, caption.top, right, caption.bottom);
    right -= size;
  }
  if ((window.Style() & WS_MINIMIZEBOX) != 0 && !window.IsChild()) {
    layout.minimizeBox = MakeRect(right - size, caption.top, right, caption.bottom);
  }
}

INT NonClientFrame::HitTest(const Window& window, POINT point) {
  RECT own = MakeRect(0, 0, Width(window.Rect()), Height(window.Rect()));
  if (!Contains(own, point)) {
    return HTNOWHERE;
  }
  if (window.Placement() == Placement::Minimized) {
    return HTCAPTION;
  }
  // The client area is the one WM_NCCALCSIZE gave, which a window may have chosen itself.
  RECT client = Offset(window.Client(), -window.Rect().left, -window.Rect().top);
  if (Contains(client, point)) {
    return HTCLIENT;
  }
  FrameLayout layout = MeasureOwn(window);
  // The boxes lie inside the caption, so they must be tested before it or it would answer for
  // them.
  if (Contains(layout.systemBox, point)) {
    return HTSYSMENU;
  }
  if (Contains(layout.minimizeBox, point)) {
    return HTMINBUTTON;
  }
  if (Contains(layout.maximizeBox, point)) {
    return HTMAXBUTTON;
  }
  if (Contains(layout.caption, point)) {
    return HTCAPTION;
  }
  if (Contains(layout.menuBar, point)) {
    return HTMENU;
  }
  return HitTestFrame(window, layout, point);
}

INT NonClientFrame::HitTestFrame(const Window& window, const FrameLayout& layout, POINT point) {
  // Only a thick frame can be sized, and not while maximized, so other frames never name an edge.
  if (layout.kind != FrameKind::Thick || window.Placement() == Placement::Maximized) {
    return HTBORDER;
  }
  int width = Width(window.Rect());
  int height = Height(window.Rect());
  int corner = SystemMetrics::kCaptionButton;
  bool left = point.x < corner;
  bool right = point.x >= width - corner;
  bool top = point.y < corner;
  bool bottom = point.y >= height - corner;
  bool onLeftEdge = point.x < layout.thickness;
  bool onRightEdge = point.x >= width - layout.thickness;
  bool onTopEdge = point.y < layout.thickness;
  bool onBottomEdge = point.y >= height - layout.thickness;
  // Corners come before sides because their points lie on an edge too. With a thickness of 4 and a
  // corner of 20, (2, 15) answers HTTOPLEFT, while (2, 50) in a tall window answers HTLEFT.
  if ((onTopEdge && left) || (onLeftEdge && top)) {
    return HTTOPLEFT;
  }
  if ((onTopEdge && right) || (onRightEdge && top)) {
    return HTTOPRIGHT;
  }
  if ((onBottomEdge && left) || (onLeftEdge && bottom)) {
    return HTBOTTOMLEFT;
  }
  if ((onBottomEdge && right) || (onRightEdge && bottom)) {
    return HTBOTTOMRIGHT;
  }
  if (onLeftEdge) {
    return HTLEFT;
  }
  if (onRightEdge) {
    return HTRIGHT;
  }
  if (onTopEdge) {
    return HTTOP;
  }
  if (onBottomEdge) {
    return HTBOTTOM;
  }
  // Points inside the frame that belong to no part end here, such as the line below the caption.
  return HTBORDER;
}

}  // namespace desk16
