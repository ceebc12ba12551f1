/*
 * Paints static controls by their style: filled rectangles, frames, icons or text. The class keeps
 * no state of its own; Procedure receives the messages, and Paint reads style, text and enabled
 * state from the window each time. A change to the text or the enabled state therefore just
 * invalidates the control, and the next WM_PAINT picks up the new values.
 */
#include "platform/user/controls/StaticControl.h"

#include <cstdlib>
#include <string>

#include "platform/api/gdi.h"
#include "platform/user/controls/ControlColors.h"
#include "platform/user/controls/SystemIcons.h"
#include "platform/user/windows/SystemClasses.h"

namespace desk16 {
namespace {

std::string TextOf(HWND control) {
  // The extra character is room for the terminating zero that GetWindowText writes; the resize
  // then cuts the string to the count actually copied, which is 0 for an empty text.
  std::string text(static_cast<size_t>(GetWindowTextLength(control)) + 1, '\0');
  text.resize(
      static_cast<size_t>(GetWindowText(control, text.data(), static_cast<INT>(text.size()))));
  return text;
}

}  // namespace

// Black is the window-frame colour, grey the desktop's and white the window background's.
INT StaticControl::ShapeColor(DWORD kind) {
  switch (kind) {
    case SS_BLACKRECT:
    case SS_BLACKFRAME:
      return COLOR_WINDOWFRAME;
    case SS_GRAYRECT:
    case SS_GRAYFRAME:
      return COLOR_BACKGROUND;
    default:
      return COLOR_WINDOW;
  }
}

void StaticControl::PaintText(HDC dc, HWND control, DWORD style, const RECT& client) {
  // The type bits hold one number, not separate flags, so they are masked out and compared as a
  // whole.
  DWORD kind = style & SS_TYPEMASK;
  UINT format = DT_EXPANDTABS;
  switch (kind) {
    case SS_CENTER:
      format |= DT_CENTER | DT_WORDBREAK;
      break;
    case SS_RIGHT:
      format |= DT_RIGHT | DT_WORDBREAK;
      break;
    case SS_SIMPLE:
      // Assigns instead of adding, which drops tab expansion for this style. SS_NOPREFIX is
      // applied after the switch and so still takes effect here.
      format = DT_SINGLELINE;
      break;
    case SS_LEFTNOWORDWRAP:
      break;
    default:
      format |= DT_WORDBREAK;
      break;
  }
  if ((style & SS_NOPREFIX) != 0) {
    format |= DT_NOPREFIX;
  }
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(
      dc, ControlColors::Text(IsWindowEnabled(control) != FALSE, COLOR_WINDOWTEXT, COLOR_WINDOW));
  std::string text = TextOf(control);
  // DrawText takes a rectangle it may modify, so it gets a copy of the constant client area.
  RECT area = client;
  DrawText(dc, text.c_str(), -1, &area, format);
}

// The text names the icon by number, as "#32513" or "32513".
void StaticControl::PaintIcon(HDC dc, HWND control) {
  std::string text = TextOf(control);
  const char* digits = text.c_str() + (text.starts_with('#') ? 1 : 0);
  long number = std::strtol(digits, nullptr, 10);
  // strtol answers 0 for text without a leading number, so such a control stays without an icon.
  // The upper bound protects the 16-bit cast: 65537 would otherwise turn into icon 1.
  if (number > 0 && number <= 0xFFFF) {
    SystemIcons::Draw(dc, 0, 0, HICON(static_cast<uint16_t>(number)));
  }
}

void StaticControl::Paint(HWND control) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(control, &paint);
  RECT client;
  GetClientRect(control, &client);
  DWORD style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
  DWORD kind = style & SS_TYPEMASK;
  switch (kind) {
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT:
      FillRect(dc, &client, GetSysColorBrush(ShapeColor(kind)));
      break;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
      FrameRect(dc, &client, GetSysColorBrush(ShapeColor(kind)));
      break;
    case SS_ICON:
      PaintIcon(dc, control);
      break;
    default:
      PaintText(dc, control, style, client);
      break;
  }
  EndPaint(control, &paint);
}

void StaticControl::Register(WindowClassRegistry& registry) {
  SystemClasses::Register(registry, {.name = kClassName, .procedure = Procedure});
}

LRESULT StaticControl::Procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_PAINT:
      Paint(control);
      return 0;
    case WM_ENABLE:
      // The text colour depends on the enabled state, so the control must be redrawn when that
      // changes.
      InvalidateRect(control, nullptr, TRUE);
      return 0;
    case WM_SETTEXT: {
      // The default procedure stores the text first; the repaint asked for afterwards reads it
      // back from the window.
      LRESULT result = DefWindowProc(control, message, wParam, lParam);
      InvalidateRect(control, nullptr, TRUE);
      return result;
    }
    default:
      return DefWindowProc(control, message, wParam, lParam);
  }
}

}  // namespace desk16
