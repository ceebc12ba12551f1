/*
 * Draws frames through a whole-window DC, with the window's own top-left corner as the origin.
 * Paint sends a minimized window to PaintIcon; for others NonClientFrame::MeasureOwn gives the
 * layout, in which an empty rectangle stands for a part the window lacks. Bands, caption and menu
 * bar follow in that order, and RepaintSystemBox redraws a single part from the same layout. These
 * two entry points get the DC and release it; the helpers only draw on it.
 */
#include "platform/user/windows/FramePainter.h"

#include <vector>

#include "platform/api/gdi.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

// Right and bottom lie outside the filled area, so x to x + 1 is a line one pixel wide. An empty
// rectangle draws nothing, which lets callers pass computed edges unchecked.
void FramePainter::Fill(HDC dc, int left, int top, int right, int bottom, INT colorIndex) {
  RECT rect = MakeRect(left, top, right, bottom);
  if (!IsEmpty(rect)) {
    FillRect(dc, &rect, GetSysColorBrush(colorIndex));
  }
}

void FramePainter::PaintFrameBands(HDC dc, const Window& window, const FrameLayout& layout) {
  int width = Width(window.Rect());
  int height = Height(window.Rect());
  RECT outer = MakeRect(0, 0, width, height);
  HBRUSH line = GetSysColorBrush(COLOR_WINDOWFRAME);
  FrameRect(dc, &outer, line);
  // The outer line takes one pixel of the thickness. At thickness 4 a dialog frame has a band of
  // 3, pixels 1 to 3; a sizing frame has a band of 2, pixels 1 and 2, with its inner line on pixel
  // 3.
  int band = layout.thickness - 1;
  if (layout.kind == FrameKind::Border || band <= 0) {
    return;
  }
  INT bandColor = COLOR_ACTIVECAPTION;
  if (layout.kind == FrameKind::Thick) {
    band -= 1;  // a sizing frame has an inner line as well
    bandColor = window.CaptionActive() ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER;
    RECT inner = Inset(outer, layout.thickness - 1, layout.thickness - 1);
    FrameRect(dc, &inner, line);
  } else if (!window.CaptionActive()) {
    bandColor = COLOR_INACTIVECAPTION;
  }
  Fill(dc, 1, 1, width - 1, 1 + band, bandColor);
  Fill(dc, 1, height - 1 - band, width - 1, height - 1, bandColor);
  // The side strips run between the top and bottom strips, which already cover the corners.
  Fill(dc, 1, 1 + band, 1 + band, height - 1 - band, bandColor);
  Fill(dc, width - 1 - band, 1 + band, width - 1, height - 1 - band, bandColor);
  if (layout.kind == FrameKind::Thick && window.Placement() != Placement::Maximized) {
    PaintCornerMarks(dc, width, height, layout.thickness);
  }
}

// A line across the sizing band where each corner's sizing zone ends, as far from the corner as
// the hit test reaches: two on each side.
void FramePainter::PaintCornerMarks(HDC dc, int width, int height, int thickness) {
  int corner = SystemMetrics::kCaptionButton;
  // The marks stay between the outer and the inner line: at thickness 4 they cover pixels 1 and 2.
  int band = thickness - 1;
  // The extra 1 mirrors a pixel index: if corner were 18, a window 100 wide would have its marks
  // at 18 and 81.
  for (int x : {corner, width - corner - 1}) {
    Fill(dc, x, 1, x + 1, band, COLOR_WINDOWFRAME);
    Fill(dc, x, height - band, x + 1, height - 1, COLOR_WINDOWFRAME);
  }
  for (int y : {corner, height - corner - 1}) {
    Fill(dc, 1, y, band, y + 1, COLOR_WINDOWFRAME);
    Fill(dc, width - band, y, width - 1, y + 1, COLOR_WINDOWFRAME);
  }
}

void FramePainter::PaintSystemBox(HDC dc, const Window& window, const RECT& box) {
  Fill(dc, box.left, box.top, box.right, box.bottom, COLOR_BTNFACE);
  // The last column is the line between the box and the title.
  Fill(dc, box.right - 1, box.top, box.right, box.bottom, COLOR_WINDOWFRAME);
  // The box shows a bar like a space bar: Alt+Space opens it.
  int middle = (box.top + box.bottom) / 2;
  // The shadow goes first, one pixel right of and below the bar, so that the bar drawn over it
  // leaves only its right and bottom edges showing.
  Fill(dc, box.left + 4, middle, box.right - 4, middle + 3, COLOR_BTNSHADOW);
  Fill(dc, box.left + 3, middle - 1, box.right - 5, middle + 2, COLOR_BTNHIGHLIGHT);
  RECT bar = MakeRect(box.left + 3, middle - 1, box.right - 5, middle + 2);
  FrameRect(dc, &bar, GetSysColorBrush(COLOR_WINDOWFRAME));
  MenuHooks* menus = WindowSystem::Current().menus.Hooks();
  if (menus != nullptr && menus->SystemBoxHighlighted(window.Handle())) {
    // Inverting comes last, since it flips the pixels already drawn; the separating line on the
    // right is left out.
    RECT lit = MakeRect(box.left, box.top, box.right - 1, box.bottom);
    InvertRect(dc, &lit);
  }
}

void FramePainter::RepaintSystemBox(HWND handle) {
  WindowSystem& system = WindowSystem::Current();
  Window* window = system.tree->Find(handle);
  if (window == nullptr || !system.tree->IsShown(*window)) {
    return;
  }
  FrameLayout layout = NonClientFrame::MeasureOwn(*window);
  if (IsEmpty(layout.systemBox)) {
    return;
  }
  HDC dc = system.painting->GetDC(*window, RegionPart::WholeWindow);
  // The box is drawn anew from its face up rather than inverted in place, so repeated calls with
  // the same menu state give the same picture.
  PaintSystemBox(dc, *window, layout.systemBox);
  system.painting->ReleaseDC(dc);
}

void FramePainter::PaintArrowBox(HDC dc, const RECT& box, ArrowGlyph glyph) {
  Fill(dc, box.left, box.top, box.right, box.bottom, COLOR_BTNFACE);
  Fill(dc, box.left, box.top, box.left + 1, box.bottom, COLOR_WINDOWFRAME);
  Fill(dc, box.left + 1, box.top, box.right, box.top + 1, COLOR_BTNHIGHLIGHT);
  Fill(dc, box.left + 1, box.top, box.left + 2, box.bottom, COLOR_BTNHIGHLIGHT);
  // Shadow after highlight: the two overlap at the top right and bottom left corners, and the
  // shadow wins there.
  Fill(dc, box.left + 1, box.bottom - 1, box.right, box.bottom, COLOR_BTNSHADOW);
  Fill(dc, box.right - 1, box.top, box.right, box.bottom, COLOR_BTNSHADOW);
  // Restore shows both arrows, one above the other.
  constexpr int kSize = 4;
  std::vector<bool> arrowsPointUp;
  switch (glyph) {
    case ArrowGlyph::Up:
      arrowsPointUp = {true};
      break;
    case ArrowGlyph::Down:
      arrowsPointUp = {false};
      break;
    case ArrowGlyph::UpAndDown:
      arrowsPointUp = {true, false};
      break;
  }
  int centre = (box.left + box.right) / 2;
  // Centres the glyph on the box. Two arrows of 4 rows with a gap of 2 are 10 rows high and start
  // 5 above the middle; a single one starts 2 above it.
  int top = (box.top + box.bottom) / 2 - (arrowsPointUp.size() == 2 ? kSize + 1 : kSize / 2);
  for (bool up : arrowsPointUp) {
    for (int row = 0; row < kSize; ++row) {
      // The half width grows downwards for an up arrow, giving rows of 1, 3, 5 and 7 pixels; a
      // down arrow has them in reverse.
      int half = up ? row : kSize - 1 - row;
      Fill(dc, centre - half, top + row, centre + half + 1, top + row + 1, COLOR_BTNTEXT);
    }
    top += kSize + 2;
  }
}

void FramePainter::PaintCaption(HDC dc, const Window& window, const FrameLayout& layout) {
  const RECT& caption = layout.caption;
  Fill(dc, caption.left, caption.top, caption.right, caption.bottom,
       window.CaptionActive() ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  // This line lies just below the caption rectangle, not inside it.
  Fill(dc, caption.left, caption.bottom, caption.right, caption.bottom + SystemMetrics::kBorder,
       COLOR_WINDOWFRAME);
  // The title starts with the whole caption and loses the room of each box that is present.
  RECT title = caption;
  if (!IsEmpty(layout.systemBox)) {
    PaintSystemBox(dc, window, layout.systemBox);
    title.left = layout.systemBox.right;
  }
  if (!IsEmpty(layout.maximizeBox)) {
    bool maximized = window.Placement() == Placement::Maximized;
    PaintArrowBox(dc, layout.maximizeBox, maximized ? ArrowGlyph::UpAndDown : ArrowGlyph::Up);
    title.right = layout.maximizeBox.left;
  }
  if (!IsEmpty(layout.minimizeBox)) {
    PaintArrowBox(dc, layout.minimizeBox, ArrowGlyph::Down);
    // Set after the maximize box on purpose: with both boxes present, the title ends at the
    // minimize box.
    title.right = layout.minimizeBox.left;
  }
  SetTextColor(dc,
               GetSysColor(window.CaptionActive() ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  SetBkMode(dc, TRANSPARENT);
  // DT_NOPREFIX shows an ampersand in the title as it is instead of underlining the next letter.
  DrawText(dc, window.Text().c_str(), -1, &title,
           DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void FramePainter::PaintMenuBar(HDC dc, const Window& window, const FrameLayout& layout) {
  const RECT& bar = layout.menuBar;
  // Without menu hooks the bar's area is left unpainted here, and only the line below it is drawn.
  if (MenuHooks* menus = WindowSystem::Current().menus.Hooks()) {
    menus->PaintBar(window, dc, bar);
  }
  Fill(dc, bar.left, bar.bottom, bar.right, bar.bottom + SystemMetrics::kBorder, COLOR_WINDOWFRAME);
}

// A minimized window is the default application icon, our own drawing: a small window with a
// caption, with the window's title below it.
void FramePainter::PaintIcon(HDC dc, const Window& window) {
  int width = Width(window.Rect());
  int icon = SystemMetrics::kIcon;
  int left = (width - icon) / 2;
  Fill(dc, 0, 0, width, Height(window.Rect()), COLOR_BACKGROUND);
  RECT outline = MakeRect(left, 2, left + icon, 2 + icon);
  Fill(dc, outline.left, outline.top, outline.right, outline.bottom, COLOR_WINDOW);
  Fill(dc, outline.left, outline.top, outline.right, outline.top + 8, COLOR_ACTIVECAPTION);
  FrameRect(dc, &outline, GetSysColorBrush(COLOR_WINDOWFRAME));
  RECT title = MakeRect(0, outline.bottom + 2, width, Height(window.Rect()));
  SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
  SetBkColor(dc, GetSysColor(window.CaptionActive() ? COLOR_ACTIVECAPTION : COLOR_BACKGROUND));
  // An active icon's title gets a caption-coloured box behind its text; otherwise the background
  // filled above shows through.
  SetBkMode(dc, window.CaptionActive() ? OPAQUE : TRANSPARENT);
  DrawText(dc, window.Text().c_str(), -1, &title, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void FramePainter::Paint(HWND handle) {
  WindowSystem& system = WindowSystem::Current();
  Window* window = system.tree->Find(handle);
  if (window == nullptr || !system.tree->IsShown(*window)) {
    return;
  }
  // The frame lies outside the client area, so the DC has to cover the whole window.
  HDC dc = system.painting->GetDC(*window, RegionPart::WholeWindow);
  if (window->Placement() == Placement::Minimized) {
    PaintIcon(dc, *window);
  } else {
    FrameLayout layout = NonClientFrame::MeasureOwn(*window);
    if (layout.kind != FrameKind::None) {
      PaintFrameBands(dc, *window, layout);
    }
    if (!IsEmpty(layout.caption)) {
      PaintCaption(dc, *window, layout);
    }
    if (!IsEmpty(layout.menuBar)) {
      PaintMenuBar(dc, *window, layout);
    }
  }
  system.painting->ReleaseDC(dc);
}

}  // namespace desk16
