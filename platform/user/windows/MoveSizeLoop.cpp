#include "platform/user/windows/MoveSizeLoop.h"

#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

// The low bits of SC_SIZE name the edge grabbed, in the order of the HTLEFT.. codes.
enum SizeEdge { kLeft = 1, kRight, kTop, kTopLeft, kTopRight, kBottom, kBottomLeft, kBottomRight };

bool Moves(int edge, int a, int b, int c) {
  return edge == a || edge == b || edge == c;
}

// What an arrow grabs while sizing: the first picks the side it points to, one across a picked
// side takes the corner between them; any other keeps what was grabbed, and moves it.
int GrabbedEdge(int edge, int stepX, int stepY) {
  if (edge == 0) {
    return stepX < 0 ? kLeft : stepX > 0 ? kRight : stepY < 0 ? kTop : kBottom;
  }
  if ((edge == kLeft || edge == kRight) && stepY != 0) {
    bool left = edge == kLeft;
    return stepY < 0 ? (left ? kTopLeft : kTopRight) : (left ? kBottomLeft : kBottomRight);
  }
  if ((edge == kTop || edge == kBottom) && stepX != 0) {
    bool top = edge == kTop;
    return stepX < 0 ? (top ? kTopLeft : kBottomLeft) : (top ? kTopRight : kBottomRight);
  }
  return edge;
}

// The loop swallows the rest of the input while it runs; everything else is delivered.
bool IsInput(UINT message) {
  return (message >= WM_KEYDOWN && message <= WM_SYSDEADCHAR) ||
         (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

}  // namespace

RECT MoveSizeLoop::Follow(const RECT& original, WPARAM command, int dx, int dy) {
  if ((command & SC_COMMAND_MASK) == SC_MOVE) {
    return Offset(original, dx, dy);
  }
  int edge = command & 0x000F;
  int left = original.left;
  int top = original.top;
  int right = original.right;
  int bottom = original.bottom;
  int minimumWidth = SystemMetrics::Value(SM_CXMINTRACK);
  int minimumHeight = SystemMetrics::Value(SM_CYMINTRACK);
  if (Moves(edge, kLeft, kTopLeft, kBottomLeft)) {
    left = std::min(original.left + dx, original.right - minimumWidth);
  }
  if (Moves(edge, kRight, kTopRight, kBottomRight)) {
    right = std::max(original.right + dx, original.left + minimumWidth);
  }
  if (Moves(edge, kTop, kTopLeft, kTopRight)) {
    top = std::min(original.top + dy, original.bottom - minimumHeight);
  }
  if (Moves(edge, kBottom, kBottomLeft, kBottomRight)) {
    bottom = std::max(original.bottom + dy, original.top + minimumHeight);
  }
  return MakeRect(left, top, right, bottom);
}

void MoveSizeLoop::Apply() {
  if (!window_.Alive()) {
    return;
  }
  RECT rect = Follow(original_, command_, dx_, dy_);
  SetWindowPos(window_.Handle(), HWND(), rect.left, rect.top, Width(rect), Height(rect),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

MoveSizeLoop::Outcome MoveSizeLoop::OnMouse(const MSG& message) {
  if (message.message == WM_LBUTTONDOWN) {
    return Outcome::Done;
  }
  dx_ = message.pt.x - start_.x;
  dy_ = message.pt.y - start_.y;
  Apply();
  return message.message == WM_LBUTTONUP ? Outcome::Done : Outcome::GoOn;
}

MoveSizeLoop::Outcome MoveSizeLoop::OnKey(WPARAM key) {
  if (key == VK_ESCAPE) {
    return Outcome::Cancelled;
  }
  if (key == VK_RETURN) {
    return Outcome::Done;
  }
  int stepX = key == VK_LEFT ? -kKeyStep : key == VK_RIGHT ? kKeyStep : 0;
  int stepY = key == VK_UP ? -kKeyStep : key == VK_DOWN ? kKeyStep : 0;
  if (stepX == 0 && stepY == 0) {
    return Outcome::GoOn;
  }
  if ((command_ & SC_COMMAND_MASK) == SC_SIZE) {
    int edge = static_cast<int>(command_ & 0x000F);
    int grabbed = GrabbedEdge(edge, stepX, stepY);
    if (grabbed != edge) {
      command_ = static_cast<WPARAM>(SC_SIZE | grabbed);
      return Outcome::GoOn;
    }
  }
  dx_ += stepX;
  dy_ += stepY;
  Apply();
  return Outcome::GoOn;
}

void MoveSizeLoop::Loop() {
  MSG message;
  Outcome outcome = Outcome::GoOn;
  while (outcome == Outcome::GoOn && window_.Alive()) {
    if (!GetMessage(&message, HWND(), 0, 0)) {
      PostQuitMessage(static_cast<INT>(message.wParam));
      return;
    }
    UINT kind = message.message;
    // A release that waited from before the loop took the mouse came to the frame.
    if (kind == WM_NCLBUTTONUP) {
      message.message = kind = WM_LBUTTONUP;
    }
    if (kind == WM_MOUSEMOVE || kind == WM_LBUTTONUP || kind == WM_LBUTTONDOWN) {
      outcome = OnMouse(message);
    } else if (kind == WM_KEYDOWN || kind == WM_SYSKEYDOWN) {
      outcome = OnKey(message.wParam);
    } else if (!IsInput(kind)) {
      DispatchMessage(&message);
    }
  }
  if (outcome == Outcome::Cancelled && window_.Alive()) {
    dx_ = 0;
    dy_ = 0;
    SetWindowPos(window_.Handle(), HWND(), original_.left, original_.top, Width(original_),
                 Height(original_), SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void MoveSizeLoop::Run(HWND handle, WPARAM command, POINT start) {
  WindowSystem& system = WindowSystem::Current();
  Window* window = system.tree->Find(handle);
  if (window == nullptr || window->Placement() == Placement::Maximized) {
    return;
  }
  WindowReference previousCapture(SetCapture(handle));
  MoveSizeLoop loop(WindowReference(*window), command, start, window->Rect());
  loop.Loop();
  if (GetCapture() == handle) {
    ReleaseCapture();
  }
  if (previousCapture.Alive()) {
    SetCapture(previousCapture.Handle());
  }
}

}  // namespace desk16
