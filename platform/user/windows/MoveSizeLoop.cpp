/*
 * Turns mouse and key input into an offset from a window's original rectangle, shows the result as
 * an inverted outline, and applies it with one SetWindowPos. Run sets up the capture, the grab
 * point and the first outline, Loop feeds messages to OnMouse and OnKey, and End applies or drops
 * the result. The handlers change the grabbed edge and the offsets, and Follow works out the
 * rectangle afresh from the original, so size limits never add up from one step to the next. The
 * outline is erased by drawing it again, so outline_ must match what is on the screen.
 */
#include "platform/user/windows/MoveSizeLoop.h"

#include <cstdlib>

#include "platform/user/windows/InvertedFrame.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

// The low bits of SC_SIZE name the edge grabbed, in the order of the HTLEFT.. codes.
enum SizeEdge { kLeft = 1, kRight, kTop, kTopLeft, kTopRight, kBottom, kBottomLeft, kBottomRight };

// Callers pass a side and its two corners, so a corner answers for both its sides: kTopLeft passes
// the left test and the top test in Follow, and both sides move.
bool Moves(int edge, int a, int b, int c) {
  return edge == a || edge == b || edge == c;
}

// What an arrow grabs while sizing: the first picks the side it points to, one across a picked
// side takes the corner between them; any other keeps what was grabbed, and moves it.
int GrabbedEdge(int edge, int stepX, int stepY) {
  // Both steps zero would end in kBottom, so callers must pass at least one that is not zero;
  // OnKey and OnMouse return earlier otherwise.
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
  // Getting the same code back tells OnKey to count the arrow as a step instead of grabbing anew.
  return edge;
}

// The loop swallows the rest of the input while it runs; everything else is delivered.
bool IsInput(UINT message) {
  // Loop drops what falls in these ranges and has no handler, such as WM_KEYUP and WM_CHAR, so the
  // window never sees half of a key press.
  return (message >= WM_KEYDOWN && message <= WM_SYSDEADCHAR) ||
         (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

}  // namespace

RECT MoveSizeLoop::Follow(const RECT& original, WPARAM command, int dx, int dy) {
  if ((command & SC_COMMAND_MASK) == SC_MOVE) {
    return Offset(original, dx, dy);
  }
  int edge = EdgeOf(command);
  int left = original.left;
  int top = original.top;
  int right = original.right;
  int bottom = original.bottom;
  int minimumWidth = SystemMetrics::Value(SM_CXMINTRACK);
  int minimumHeight = SystemMetrics::Value(SM_CYMINTRACK);
  if (Moves(edge, kLeft, kTopLeft, kBottomLeft)) {
    // The opposite side stays put and limits the moving one. With a minimum width of 100, a window
    // from 50 to 300 dragged by dx 200 gets min(250, 200), so its left side stops at 200.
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

RECT MoveSizeLoop::Tracked() const {
  return Follow(original_, command_, stepsX_ + pointerX_, stepsY_ + pointerY_);
}

// Folding the way into the steps keeps Tracked unchanged: steps of 16 and a way of 5 become 21 and
// 0. Moving the grab point alone would make the outline jump back.
void MoveSizeLoop::GrabAt(POINT point) {
  stepsX_ += pointerX_;
  stepsY_ += pointerY_;
  pointerX_ = 0;
  pointerY_ = 0;
  grab_ = point;
}

void MoveSizeLoop::PlacePointer() {
  RECT rect = Offset(Tracked(), screenOffset_.x, screenOffset_.y);
  int edge = Edge();
  // The centre also serves the axis that no border fixes: a left border keeps the vertical middle.
  POINT point = MakePoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  if (Moving() && hasCaption_) {
    point.y = static_cast<int16_t>(rect.top + SystemMetrics::kThickFrame +
                                   SystemMetrics::kCaptionBar / 2);
  } else if (!Moving()) {
    if (Moves(edge, kLeft, kTopLeft, kBottomLeft)) {
      point.x = rect.left;
    } else if (Moves(edge, kRight, kTopRight, kBottomRight)) {
      // The right and bottom of a rectangle lie just outside it, so the last pixel is one less.
      point.x = static_cast<int16_t>(rect.right - 1);
    }
    if (Moves(edge, kTop, kTopLeft, kTopRight)) {
      point.y = rect.top;
    } else if (Moves(edge, kBottom, kBottomLeft, kBottomRight)) {
      point.y = static_cast<int16_t>(rect.bottom - 1);
    }
  }
  // On failure grab_ stays as it was; if it is still empty, OnMouse fills it from the next mouse
  // message.
  if (WindowSystem::Current().input.MovePointer(point)) {
    GrabAt(point);
  }
}

void MoveSizeLoop::ShowCursor() const {
  int edge = Edge();
  CursorShape shape = CursorShape::SizeAll;
  if (!Moving() && edge != 0) {
    // The edge codes count from 1 in the hit-test order, so kLeft gives HTLEFT itself and
    // kBottomRight gives HTLEFT + 7.
    shape = InputRouter::CursorForHit(static_cast<INT>(HTLEFT + edge - 1));
  } else if (Moving() && edge == HTCAPTION) {
    shape = CursorShape::Arrow;
  }
  WindowSystem::Current().input.ShowCursor(shape);
}

void MoveSizeLoop::ShowOutline() {
  RECT rect = Offset(Tracked(), screenOffset_.x, screenOffset_.y);
  if (outline_ && SameRect(*outline_, rect)) {
    return;
  }
  HideOutline();
  HDC screen = GetDC(HWND());
  InvertedFrame::Draw(screen, rect, SystemMetrics::kThickFrame);
  ReleaseDC(HWND(), screen);
  outline_ = rect;
}

// Inverting the same pixels twice restores them, so this draws the stored rectangle, not Tracked,
// which may have moved on since.
void MoveSizeLoop::HideOutline() {
  if (!outline_) {
    return;
  }
  HDC screen = GetDC(HWND());
  InvertedFrame::Draw(screen, *outline_, SystemMetrics::kThickFrame);
  ReleaseDC(HWND(), screen);
  outline_.reset();
}

MoveSizeLoop::Outcome MoveSizeLoop::OnMouse(const MSG& message) {
  // The position of the click is not measured; the outline counts as it stood.
  if (message.message == WM_LBUTTONDOWN) {
    return Outcome::Done;
  }
  // A release is still measured below, so its own position counts before the loop ends.
  Outcome going = message.message == WM_LBUTTONUP ? Outcome::Done : Outcome::GoOn;
  if (!grab_) {
    GrabAt(message.pt);
    return going;
  }
  // The way is measured whole from the grab point and replaces the last one, so moves merged in
  // the queue lose nothing.
  int wayX = message.pt.x - grab_->x;
  int wayY = message.pt.y - grab_->y;
  if (!Moving() && Edge() == 0) {
    if (wayX == 0 && wayY == 0) {
      return going;
    }
    // The first motion picks the border it heads for, along its longer way.
    bool across = std::abs(wayX) >= std::abs(wayY);
    // A way of (5, -12) is longer upwards, so it picks kTop.
    command_ = static_cast<WPARAM>(SC_SIZE | GrabbedEdge(0, across ? wayX : 0, across ? 0 : wayY));
    // Grabbing here keeps the motion that picked the border from sizing the window, even if
    // PlacePointer cannot move the pointer.
    GrabAt(message.pt);
    PlacePointer();
    ShowCursor();
    return going;
  }
  pointerX_ = wayX;
  pointerY_ = wayY;
  ShowOutline();
  return going;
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
  if (!Moving()) {
    // An arrow that changes the grab makes no step: after Size from the menu, the first Right
    // picks the right border and the second widens the window by 8.
    int grabbed = GrabbedEdge(Edge(), stepX, stepY);
    if (grabbed != Edge()) {
      command_ = static_cast<WPARAM>(SC_SIZE | grabbed);
      PlacePointer();
      ShowCursor();
      return Outcome::GoOn;
    }
  }
  stepsX_ += stepX;
  stepsY_ += stepY;
  ShowOutline();
  return Outcome::GoOn;
}

void MoveSizeLoop::Loop() {
  MSG message;
  Outcome outcome = Outcome::GoOn;
  while (outcome == Outcome::GoOn && window_.Alive()) {
    // A quit message ends the loop without moving the window, and is posted again so that the
    // outer message loop sees it too.
    if (!GetMessage(&message, HWND(), 0, 0)) {
      HideOutline();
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
  End(outcome);
}

// The window moves or takes its size once, where the outline last stood.
void MoveSizeLoop::End(Outcome outcome) {
  // The outline must go before the window moves: repainting beneath it would change the pixels,
  // and inverting them later would leave marks.
  HideOutline();
  RECT rect = Tracked();
  if (outcome != Outcome::Done || !window_.Alive() || SameRect(rect, original_)) {
    return;
  }
  SetWindowPos(window_.Handle(), HWND(), rect.left, rect.top, Width(rect), Height(rect),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void MoveSizeLoop::Run(HWND handle, WPARAM command, POINT start) {
  WindowSystem& system = WindowSystem::Current();
  Window* window = system.tree->Find(handle);
  if (window == nullptr || window->Placement() == Placement::Maximized) {
    return;
  }
  WindowReference previousCapture(SetCapture(handle));
  MoveSizeLoop loop(WindowReference(*window), command, window->Rect());
  loop.hasCaption_ =
      (window->Style() & WS_CAPTION) == WS_CAPTION && window->Placement() != Placement::Minimized;
  if (window->IsChild()) {
    loop.screenOffset_ = system.tree->ClientOrigin(*system.tree->Find(window->Parent()));
  }
  if (EdgeOf(command) != 0) {
    loop.GrabAt(start);
  } else {
    loop.PlacePointer();
  }
  loop.ShowCursor();
  loop.ShowOutline();
  loop.Loop();
  // A message dispatched in the loop may have given the capture to another window, which then
  // keeps it until the earlier holder, if still alive, gets it back.
  if (GetCapture() == handle) {
    ReleaseCapture();
  }
  if (previousCapture.Alive()) {
    SetCapture(previousCapture.Handle());
  }
}

}  // namespace desk16
