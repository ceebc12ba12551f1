// The STATIC class: text (left, centred or right, wrapped, with "&" mnemonics unless
// SS_NOPREFIX), a simple line of text, rectangles and frames in the system colours, and icons.
#pragma once

#include "platform/api/dialog.h"

namespace desk16 {

class WindowClassRegistry;

class StaticControl {
 public:
  static constexpr const char* kClassName = "STATIC";

  static LRESULT Procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
  // Registers the class with the window system when the platform starts.
  static void Register(WindowClassRegistry& registry);
  // The system colour a rectangle or frame style is drawn in.
  static INT ShapeColor(DWORD kind);

 private:
  static void Paint(HWND control);
  static void PaintText(HDC dc, HWND control, DWORD style, const RECT& client);
  static void PaintIcon(HDC dc, HWND control);
};

}  // namespace desk16
