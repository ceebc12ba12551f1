// The platform's painting functions: update regions and the device contexts of windows.
#include "platform/api/user.h"
#include "platform/user/windows/PaintManager.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"
#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSystem.h"

using desk16::Erase;
using desk16::RegionPart;
using desk16::Window;
using desk16::WindowReference;
using desk16::WindowSystem;

void InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
  WindowSystem& system = WindowSystem::Current();
  if (!window) {
    // No window: the whole screen is to be painted again.
    system.painting->AreaUncovered(desk16::MakeRect(0, 0, desk16::SystemMetrics::ScreenWidth(),
                                                    desk16::SystemMetrics::ScreenHeight()));
    return;
  }
  Window* found = WindowReference::Find(window);
  // A handle with no window behind it is ignored; unlike null, it does not stand for the screen.
  if (found != nullptr) {
    system.painting->Invalidate(*found, rect, erase != FALSE ? Erase::Yes : Erase::No);
  }
}

void ValidateRect(HWND window, const RECT* rect) {
  Window* found = WindowReference::Find(window);
  if (found != nullptr) {
    WindowSystem::Current().painting->Validate(*found, rect);
  }
}

BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase) {
  Window* found = WindowReference::Find(window);
  if (found == nullptr) {
    return FALSE;
  }
  // Read before any erasing, so the rectangle and the answer both describe the update region as
  // the call found it.
  RECT bounds = WindowSystem::Current().painting->UpdateBounds(*found);
  if (rect != nullptr) {
    *rect = bounds;
  }
  // The background is erased only when the caller asks, there is something to paint and an erase
  // is still pending.
  if (erase != FALSE && !desk16::IsEmpty(bounds) && found->ErasePending()) {
    WindowSystem::Current().painting->EraseUpdate(*found);
  }
  return desk16::IsEmpty(bounds) ? FALSE : TRUE;
}

void UpdateWindow(HWND window) {
  Window* found = WindowReference::Find(window);
  // WM_PAINT is sent, not posted, so the painting is done when this returns. A window that is not
  // shown or has nothing to update gets no message.
  if (found != nullptr && !found->UpdateRegion().IsEmpty() &&
      WindowSystem::Current().tree->IsShown(*found)) {
    SendMessage(window, WM_PAINT, 0, 0);
  }
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  Window* found = WindowReference::Find(window);
  // The caller gets a null device context and paint is not filled in.
  if (found == nullptr || paint == nullptr) {
    return HDC();
  }
  return WindowSystem::Current().painting->BeginPaint(*found, *paint);
}

void EndPaint(HWND, const PAINTSTRUCT* paint) {
  if (paint != nullptr) {
    // The window argument is not used: the PAINTSTRUCT from BeginPaint is all that is passed on,
    // so it must be the same one.
    WindowSystem::Current().painting->EndPaint(*paint);
  }
}

HDC GetDC(HWND window) {
  if (!window) {
    return WindowSystem::Current().painting->GetScreenDC();
  }
  Window* found = WindowReference::Find(window);
  // Covers the client area only; GetWindowDC differs just in asking for the whole window, frame
  // included.
  return found != nullptr ? WindowSystem::Current().painting->GetDC(*found, RegionPart::ClientOnly)
                          : HDC();
}

HDC GetWindowDC(HWND window) {
  if (!window) {
    return WindowSystem::Current().painting->GetScreenDC();
  }
  Window* found = WindowReference::Find(window);
  return found != nullptr ? WindowSystem::Current().painting->GetDC(*found, RegionPart::WholeWindow)
                          : HDC();
}

INT ReleaseDC(HWND, HDC dc) {
  // The device context alone says what to release; the window is ignored.
  return WindowSystem::Current().painting->ReleaseDC(dc) ? 1 : 0;
}
