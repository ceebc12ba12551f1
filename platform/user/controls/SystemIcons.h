// The window system's own 32x32 icons, drawn as shapes: the stop sign, the exclamation, the
// question and the information mark that message boxes show.
#pragma once

#include <array>
#include <string_view>

#include "platform/api/gdi.h"
#include "platform/api/user.h"

namespace desk16 {

class SystemIcons {
 public:
  static constexpr int kSize = 32;

  // Draws icon with its top-left corner at (x, y); answers false for an icon it does not know.
  static bool Draw(HDC dc, int x, int y, HICON icon);
  // The icon of a message box's MB_ICON flag; a null handle for none.
  static HICON ForMessageBox(UINT flags);

 private:
  static void Disc(HDC dc, int x, int y, int radius, COLORREF color);
  template <size_t Rows>
  static void Mark(HDC dc, int x, int top, const std::array<std::string_view, Rows>& rows,
                   COLORREF color);
  static void Triangle(HDC dc, int x, int y, int inset, COLORREF color);
  static void Fill(HDC dc, int left, int top, int right, int bottom, HBRUSH brush);
  static void Bar(HDC dc, int left, int top, int right, int bottom, COLORREF color);
};

}  // namespace desk16
