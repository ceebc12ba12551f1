/*
 * Gives drop-downs a window class whose procedure leaves painting to MenuTracker and all else to
 * DefWindowProc. Register must run before Create, which makes the window hidden so the caller can
 * record it before calling Show.
 */
#include "platform/user/menus/DropDownWindow.h"

#include "platform/api/gdi.h"
#include "platform/user/menus/MenuTracker.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemClasses.h"

namespace desk16 {

void DropDownWindow::Register(WindowClassRegistry& registry) {
  SystemClasses::Register(
      registry,
      {.name = kClassName, .procedure = Procedure, .style = CS_SAVEBITS, .background = COLOR_MENU});
}

LRESULT DropDownWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    MenuTracker::PaintDropDown(window, dc, paint.rcPaint);
    // BeginPaint and EndPaint must pair up; BeginPaint also validates the update region, without
    // which WM_PAINT would keep coming.
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

HWND DropDownWindow::Create(HWND owner, const RECT& screen) {
  return CreateWindow(kClassName, "", WS_POPUP | WS_BORDER, screen.left, screen.top, Width(screen),
                      Height(screen), owner, HMENU(), HINSTANCE(), nullptr);
}

void DropDownWindow::Show(HWND window) {
  // The zeros are ignored because of SWP_NOMOVE and SWP_NOSIZE; SWP_NOACTIVATE leaves activation
  // as it was.
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

}  // namespace desk16
