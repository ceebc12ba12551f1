// Draws the platform's window frames: border, dialog frame or sizing frame, the caption with
// its title in the active or inactive colours, the system-menu box, the minimize and maximize
// buttons and the menu bar's background; and a minimized window as an icon with its title.
#pragma once

#include "platform/api/user.h"
#include "platform/user/windows/NonClientFrame.h"

namespace desk16 {

class FramePainter {
 public:
  static void Paint(HWND window);
  // Paints the system-menu box alone, lit while menu tracking has the system menu selected.
  static void RepaintSystemBox(HWND window);

 private:
  static void PaintFrameBands(HDC dc, const Window& window, const FrameLayout& layout);
  static void PaintCornerMarks(HDC dc, int width, int height, int thickness);
  static void PaintCaption(HDC dc, const Window& window, const FrameLayout& layout);
  static void PaintSystemBox(HDC dc, const Window& window, const RECT& box);
  enum class ArrowGlyph { Up, Down, UpAndDown };
  static void PaintArrowBox(HDC dc, const RECT& box, ArrowGlyph glyph);
  static void PaintMenuBar(HDC dc, const Window& window, const FrameLayout& layout);
  static void PaintIcon(HDC dc, const Window& window);
  static void Fill(HDC dc, int left, int top, int right, int bottom, INT colorIndex);
};

}  // namespace desk16
