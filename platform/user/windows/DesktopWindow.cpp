/*
 * Fills the whole screen rectangle with the desktop colour when asked to erase, on the DC that
 * arrives in wParam, and leaves the other messages to DefWindowProc.
 */
#include "platform/user/windows/DesktopWindow.h"

#include "platform/api/gdi.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"

namespace desk16 {

LRESULT DesktopWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    RECT screen = MakeRect(0, 0, SystemMetrics::ScreenWidth(), SystemMetrics::ScreenHeight());
    FillRect(HDC(wParam), &screen, GetSysColorBrush(COLOR_BACKGROUND));
    // Nonzero tells the sender that the background is already erased.
    return 1;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace desk16
