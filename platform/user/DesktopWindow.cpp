/*
 * Paints the desktop by filling a rectangle the size of the screen with the background system
 * colour, and leaves every other message to DefWindowProc.
 */
#include "platform/user/DesktopWindow.h"

#include "platform/api/gdi.h"
#include "platform/user/RectMath.h"
#include "platform/user/SystemMetrics.h"

namespace desk16 {

LRESULT DesktopWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    RECT screen = MakeRect(0, 0, SystemMetrics::ScreenWidth(), SystemMetrics::ScreenHeight());
    FillRect(HDC(wParam), &screen, GetSysColorBrush(COLOR_BACKGROUND));
    // A nonzero answer says the background is already erased.
    return 1;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace desk16
