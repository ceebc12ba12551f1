/*
 * Runs a nested message loop that moves or sizes a window until the button is released, Esc is
 * pressed, a quit message arrives or the window is gone. Run turns each pointer position into a
 * distance from the start, Follow turns that distance into a rectangle, and SetWindowPos applies
 * it. Mouse and keyboard input stays in the loop, while other messages are dispatched so that the
 * program keeps working.
 */
#include "platform/user/MoveSizeLoop.h"

#include "platform/user/RectMath.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowSystem.h"

namespace desk16 {
namespace {

// The low bits of SC_SIZE name the edge grabbed, in the order of the HTLEFT.. codes.
enum SizeEdge { kLeft = 1, kRight, kTop, kTopLeft, kTopRight, kBottom, kBottomLeft, kBottomRight };

bool Moves(int edge, int a, int b, int c) {
  return edge == a || edge == b || edge == c;
}

// The loop swallows the rest of the input while it runs; everything else is delivered.
bool IsInput(UINT message) {
  return (message >= WM_KEYDOWN && message <= WM_SYSDEADCHAR) ||
         (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

}  // namespace

// Works from the original rectangle each time, so a pointer that overshoots the minimum size and
// comes back picks the edge up at the same spot.
RECT MoveSizeLoop::Follow(const RECT& original, WPARAM command, int dx, int dy) {
  if ((command & SC_COMMAND_MASK) == SC_MOVE) {
    return Offset(original, dx, dy);
  }
  int edge = command & 0x000F;
  RECT rect = original;
  int minimumWidth = SystemMetrics::Value(SM_CXMINTRACK);
  int minimumHeight = SystemMetrics::Value(SM_CYMINTRACK);
  if (Moves(edge, kLeft, kTopLeft, kBottomLeft)) {
    // The opposite edge stays put. With left 100, right 300, a minimum width of 100 and dx 150,
    // left stops at 200 and not at 250.
    rect.left = static_cast<int16_t>(std::min(original.left + dx, original.right - minimumWidth));
  }
  if (Moves(edge, kRight, kTopRight, kBottomRight)) {
    rect.right = static_cast<int16_t>(std::max(original.right + dx, original.left + minimumWidth));
  }
  if (Moves(edge, kTop, kTopLeft, kTopRight)) {
    rect.top = static_cast<int16_t>(std::min(original.top + dy, original.bottom - minimumHeight));
  }
  if (Moves(edge, kBottom, kBottomLeft, kBottomRight)) {
    rect.bottom =
        static_cast<int16_t>(std::max(original.bottom + dy, original.top + minimumHeight));
  }
  return rect;
}

void MoveSizeLoop::Run(HWND handle, WPARAM command, POINT start) {
  WindowSystem& system = WindowSystem::Get();
  Window* window = system.tree->Find(handle);
  if (window == nullptr || window->placement == Placement::Maximized) {
    return;
  }
  // A handle can be given out again, so the serial tells whether this is still the same window.
  uint64_t serial = window->serial;
  RECT original = window->rect;
  HWND previousCapture = SetCapture(handle);
  MSG message;
  while (system.tree->IsSame(handle, serial)) {
    if (!GetMessage(&message, HWND(), 0, 0)) {
      // The quit message was taken from the queue here, so it is posted again for the loop
      // outside.
      PostQuitMessage(static_cast<INT>(message.wParam));
      break;
    }
    if (message.message == WM_MOUSEMOVE || message.message == WM_LBUTTONUP) {
      // Only the difference from start is used, so start must be in screen coordinates like
      // message.pt.
      POINT now = message.pt;
      RECT rect = Follow(original, command, now.x - start.x, now.y - start.y);
      SetWindowPos(handle, HWND(), rect.left, rect.top, Width(rect), Height(rect),
                   SWP_NOZORDER | SWP_NOACTIVATE);
      if (message.message == WM_LBUTTONUP) {
        break;
      }
    } else if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
      SetWindowPos(handle, HWND(), original.left, original.top, Width(original), Height(original),
                   SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    } else if (!IsInput(message.message)) {
      DispatchMessage(&message);
    }
  }
  // A dispatched message may have moved the capture elsewhere, and then it is not ours to release.
  if (GetCapture() == handle) {
    ReleaseCapture();
  }
  if (previousCapture && IsWindow(previousCapture)) {
    SetCapture(previousCapture);
  }
}

}  // namespace desk16
