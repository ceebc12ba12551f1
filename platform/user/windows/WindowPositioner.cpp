/*
 * Shows, hides, places and restacks windows, and sends the messages and asks for the repainting
 * that go with each change. Show and SetPosition serve finished windows, ShowAfterCreation one
 * that is being created. Minimizing, maximizing and restoring set the placement and end in Place,
 * which works out the client area, repaints and reports the change. A window procedure may destroy
 * the window during a send, so a WindowReference is held across sends and the window is looked up
 * again before it is used. Nothing is kept here between calls: the state lives in the windows and
 * in the current window system's tree, focus and painting.
 */
#include "platform/user/windows/WindowPositioner.h"

#include <algorithm>
#include <vector>

#include "platform/user/windows/NonClientFrame.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"
#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

WindowTree& Tree() {
  return *WindowSystem::Current().tree;
}

}  // namespace

// Without an old client area, as at creation, both messages go out; a kind other than
// SIZE_RESTORED forces WM_SIZE even at an unchanged size. Example: a client area going from
// (10,10)-(110,60) to (20,10)-(120,60) with SIZE_RESTORED stays 100 by 50, so only WM_MOVE is
// sent, carrying 20 and 10.
void WindowPositioner::SendSizeAndMove(HWND handle, WPARAM sizeKind,
                                       std::optional<RECT> oldClient) {
  WindowReference self(handle);
  Window* window = self.Get();
  if (window == nullptr) {
    return;
  }
  bool resized = !oldClient || Width(*oldClient) != Width(window->Client()) ||
                 Height(*oldClient) != Height(window->Client()) || sizeKind != SIZE_RESTORED;
  // Decided before WM_SIZE goes out, as the procedure may move the window while handling it;
  // WM_MOVE then carries the position as it is after that.
  bool moved = !oldClient || oldClient->left != window->Client().left ||
               oldClient->top != window->Client().top;
  if (resized) {
    window = self.Send(WM_SIZE, sizeKind,
                       MAKELPARAM(static_cast<WORD>(Width(window->Client())),
                                  static_cast<WORD>(Height(window->Client()))))
                 .window;
  }
  if (window == nullptr || !moved) {
    return;
  }
  self.Send(WM_MOVE, 0,
            MAKELPARAM(static_cast<WORD>(window->Client().left),
                       static_cast<WORD>(window->Client().top)));
}

void WindowPositioner::ShowAfterCreation(const WindowReference& self, DWORD requestedStyle) {
  if ((requestedStyle & WS_VISIBLE) != 0) {
    Window* window = self.Send(WM_SHOWWINDOW, TRUE, 0).window;
    if (window == nullptr) {
      return;
    }
    MakeVisible(*window);
  }
  // This first WM_SIZE says SIZE_RESTORED even for a window asked for maximized or minimized; the
  // change of placement below sends its own. WS_MAXIMIZE wins when both styles are given.
  SendSizeAndMove(self.Handle(), SIZE_RESTORED, std::nullopt);
  if (!self.Alive()) {
    return;
  }
  if ((requestedStyle & WS_MAXIMIZE) != 0) {
    Maximize(self.Handle());
  } else if ((requestedStyle & WS_MINIMIZE) != 0) {
    Minimize(self.Handle());
  }
  Window* window = self.Get();
  if (window != nullptr && (requestedStyle & WS_VISIBLE) != 0 &&
      ActivatesOnShow(*window, SW_SHOW)) {
    WindowSystem::Current().focus.Activate(Tree(), self.Handle(), WA_ACTIVE);
  }
}

// SW_MINIMIZE is not ruled out here, so ActivateShown has to test for it itself.
bool WindowPositioner::ActivatesOnShow(const Window& window, INT command) {
  if (!Tree().IsTopLevel(window) || window.IsDisabledStyle()) {
    return false;
  }
  return command != SW_SHOWNA && command != SW_SHOWNOACTIVATE && command != SW_SHOWMINNOACTIVE &&
         command != SW_HIDE;
}

void WindowPositioner::MakeVisible(Window& window) {
  window.SetStyle(window.Style() | WS_VISIBLE);
  WindowSystem::Current().painting->WindowShown(window);
}

void WindowPositioner::MakeHidden(Window& window) {
  // Both are read before WS_VISIBLE goes, while the tree still sees the window as it was. A window
  // that has the style but was not shown uncovers nothing.
  RECT uncovered = Tree().ScreenRect(window);
  bool wasShown = Tree().IsShown(window);
  window.SetStyle(window.Style() & ~WS_VISIBLE);
  if (wasShown) {
    WindowSystem::Current().painting->AreaUncovered(uncovered);
  }
}

// Unlike Hide, this sends no WM_SHOWWINDOW. The focus manager is told even when the window was
// hidden already. The handle must name a live window.
void WindowPositioner::HideForDestruction(HWND handle) {
  Window* window = Tree().Find(handle);
  if (window->IsVisibleStyle()) {
    MakeHidden(*window);
  }
  WindowSystem::Current().focus.WindowLeaving(Tree(), handle);
}

bool WindowPositioner::Show(HWND handle, INT command) {
  WindowReference self(handle);
  Window* window = self.Get();
  if (window == nullptr || handle == Tree().Desktop()) {
    return false;
  }
  // Both are noted before anything is sent or changed: the first is the answer even if the window
  // is destroyed on the way, the second tells whether an icon was opened.
  bool wasVisible = window->IsVisibleStyle();
  bool wasMinimized = window->Placement() == Placement::Minimized;
  if (command == SW_HIDE) {
    if (wasVisible) {
      Hide(self);
    }
    return wasVisible;
  }
  if (!wasVisible) {
    window = self.Send(WM_SHOWWINDOW, TRUE, 0).window;
    if (window == nullptr) {
      return wasVisible;
    }
    // Showing paints the frame at once, and WM_NCPAINT may destroy the window.
    MakeVisible(*window);
    if (!self.Alive()) {
      return wasVisible;
    }
  }
  // Runs after the window was made visible, so that Place finds it shown and repaints it in its
  // new place.
  ApplyShowCommand(handle, command);
  ActivateShown(self, command);
  if (wasMinimized && self.Alive()) {
    RefocusRestored(handle);
  }
  return wasVisible;
}

// The window hears of it while it is still visible; if it destroys itself in answer, there is
// nothing left to hide.
void WindowPositioner::Hide(const WindowReference& self) {
  if (Window* window = self.Send(WM_SHOWWINDOW, FALSE, 0).window) {
    MakeHidden(*window);
    WindowSystem::Current().focus.WindowLeaving(Tree(), self.Handle());
  }
}

void WindowPositioner::ApplyShowCommand(HWND handle, INT command) {
  switch (command) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      Minimize(handle);
      break;
    case SW_SHOWMAXIMIZED:
      Maximize(handle);
      break;
    case SW_SHOWNORMAL:
    case SW_SHOWNOACTIVATE:  // the most recent size and place, as SW_SHOWNORMAL, unactivated
      Restore(handle);
      break;
    case SW_RESTORE:
      RestoreIcon(handle);
      break;
    // SW_SHOW and SW_SHOWNA, among others, leave the placement alone: an icon shown with them
    // stays an icon.
    default:
      break;
  }
}

// The three ways to minimize part here: SW_SHOWMINIMIZED activates the icon, SW_MINIMIZE leaves
// the activation to WindowMinimizing, and SW_SHOWMINNOACTIVE does neither.
void WindowPositioner::ActivateShown(const WindowReference& self, INT command) {
  Window* window = self.Get();
  FocusManager& focus = WindowSystem::Current().focus;
  if (command != SW_MINIMIZE && window != nullptr && ActivatesOnShow(*window, command)) {
    focus.Activate(Tree(), self.Handle(), WA_ACTIVE);
  } else if (command == SW_MINIMIZE) {
    focus.WindowMinimizing(Tree(), self.Handle());
  }
}

// An icon that was active keeps no focus; once it opens again as the active window, the
// keyboard comes back to it.
void WindowPositioner::RefocusRestored(HWND handle) {
  Window* window = WindowReference::Find(handle);
  FocusManager& focus = WindowSystem::Current().focus;
  // The focus is set only when no window has it, so a choice the procedure made while being
  // activated stands.
  if (window->Placement() != Placement::Minimized && focus.Active() == handle && !GetFocus()) {
    SetFocus(handle);
  }
}

// Slots run from the bottom left corner to the right, then up a row. Say the screen is 640 by 480
// and the spacing 80 by 80: a row holds 8, and slot 9 has left 80 and bottom 400, giving
// (80,320)-(160,400).
RECT WindowPositioner::IconSlot(const Window& window) {
  int width = SystemMetrics::kIconSpacingX;
  int height = SystemMetrics::kIconSpacingY;
  // At least one, as the slot number is divided by it even when the screen is narrower than a
  // slot.
  int perRow = std::max(1, SystemMetrics::ScreenWidth() / width);
  std::vector<HWND> topLevel = Tree().DesktopWindow().Children();
  // The first slot no other icon holds: an icon restored from the middle of the row leaves a
  // gap that the next one fills.
  for (size_t slot = 0;; ++slot) {
    int left = static_cast<int>(slot % perRow) * width;
    int bottom = SystemMetrics::ScreenHeight() - static_cast<int>(slot / perRow) * height;
    RECT candidate = MakeRect(left, bottom - height, left + width, bottom);
    bool taken = std::any_of(topLevel.begin(), topLevel.end(), [&](HWND other) {
      Window* icon = Tree().Find(other);
      return icon != nullptr && icon != &window && icon->Placement() == Placement::Minimized &&
             SameRect(icon->Rect(), candidate);
    });
    // Each icon fills at most one slot, so among one more slot than there are top-level windows
    // one is free; the second test bounds the search.
    if (!taken || slot >= topLevel.size()) {
      return candidate;
    }
  }
}

void WindowPositioner::Minimize(HWND handle) {
  Window* window = Tree().Find(handle);
  if (window->Placement() == Placement::Minimized) {
    return;
  }
  // The restore rectangle is left as it is, so that Restore can bring the window back to its
  // earlier place.
  RECT slot = IconSlot(*window);
  window->SetPlacement(Placement::Minimized);
  WindowReference self(*window);
  Place(handle, slot, SIZE_MINIMIZED);
  // An icon takes no keyboard focus, even while it stays active: its keys come as system keys.
  FocusManager& focus = WindowSystem::Current().focus;
  bool focusInside = focus.Focus() == handle || Tree().IsAncestor(handle, focus.Focus());
  if (self.Alive() && focusInside) {
    focus.SetFocus(Tree(), HWND());
  }
}

MINMAXINFO WindowPositioner::AskMinMax(HWND handle) {
  Window* window = Tree().Find(handle);
  // The frame of a maximized window lies just off the screen (or the parent's client area).
  Window* parent = Tree().Find(window->Parent());
  // Say the frame is 4 and the parent's client area 640 by 480: the maximized size is 648 by 488
  // at (-4,-4), which puts the frame just outside on every side.
  int frame =
      NonClientFrame::KindOf(window->Style()) == FrameKind::Thick ? SystemMetrics::kThickFrame : 0;
  MINMAXINFO info;
  info.ptMaxSize =
      MakePoint(Width(parent->Client()) + 2 * frame, Height(parent->Client()) + 2 * frame);
  info.ptMaxPosition = MakePoint(-frame, -frame);
  info.ptMinTrackSize =
      MakePoint(SystemMetrics::Value(SM_CXMINTRACK), SystemMetrics::Value(SM_CYMINTRACK));
  info.ptMaxTrackSize = info.ptMaxSize;
  // A child window is not asked and keeps the values above. The send may destroy the window, so
  // callers must look it up again before using it.
  if (!window->IsChild()) {
    WindowReference(*window).Send(WM_GETMINMAXINFO, 0, PointerParameter(&info));
  }
  return info;
}

void WindowPositioner::Maximize(HWND handle) {
  Window* window = Tree().Find(handle);
  if (window->Placement() == Placement::Maximized) {
    return;
  }
  WindowReference self(*window);
  MINMAXINFO info = AskMinMax(handle);
  window = self.Get();
  if (window == nullptr) {
    return;
  }
  // Set before Place, so that a procedure handling WM_NCCALCSIZE or WM_SIZE already meets the new
  // placement.
  window->SetPlacement(Placement::Maximized);
  POINT at = info.ptMaxPosition;
  Place(handle, MakeRect(at.x, at.y, at.x + info.ptMaxSize.x, at.y + info.ptMaxSize.y),
        SIZE_MAXIMIZED);
}

void WindowPositioner::Restore(HWND handle) {
  Window* window = Tree().Find(handle);
  if (window->Placement() == Placement::Normal) {
    return;
  }
  window->SetPlacement(Placement::Normal);
  Place(handle, window->RestoreRect(), SIZE_RESTORED);
}

// SW_RESTORE opens an icon as it was before it was minimized: maximized, when it was.
void WindowPositioner::RestoreIcon(HWND handle) {
  Window* window = Tree().Find(handle);
  if (window->Placement() == Placement::Minimized && window->RestoresMaximized()) {
    Maximize(handle);
  } else {
    Restore(handle);
  }
}

void WindowPositioner::Place(HWND handle, RECT rect, WPARAM sizeKind) {
  Window* window = Tree().Find(handle);
  WindowReference self(*window);
  // The old area, client and shown state are taken first, because CalculateClient overwrites the
  // rectangles they come from.
  RECT oldScreen = Tree().ScreenRect(*window);
  RECT oldClient = window->Client();
  bool shown = Tree().IsShown(*window);
  if (!CalculateClient(self, rect)) {
    return;
  }
  window = self.Get();
  if (shown) {
    WindowSystem::Current().painting->AreaUncovered(oldScreen);
    WindowSystem::Current().painting->WindowShown(*window);
  }
  SendSizeAndMove(handle, sizeKind, oldClient);
}

void WindowPositioner::PlaceUnshown(Window& window, RECT rect) {
  window.SetRect(rect);
  window.SetClient(rect);
  window.SetRestoreRect(rect);
}

bool WindowPositioner::CalculateClient(const WindowReference& self, RECT rect) {
  Window* window = self.Get();
  if (window == nullptr) {
    return false;
  }
  window->SetRect(rect);
  // A copy, which the procedure shrinks in place to the client area; with wParam FALSE, lParam
  // points to a plain RECT. Left untouched, it makes the whole window client area.
  RECT proposed = rect;
  window = self.Send(WM_NCCALCSIZE, FALSE, PointerParameter(&proposed)).window;
  if (window == nullptr) {
    return false;
  }
  window->SetClient(proposed);
  return true;
}

void WindowPositioner::LimitToMinMax(const WindowReference& self) {
  MINMAXINFO info = AskMinMax(self.Handle());
  Window* window = self.Get();
  if (window == nullptr) {
    return;
  }
  // The procedure may answer a maximum below the minimum, and std::clamp needs its bounds in
  // order, so the minimum wins: a width of 50 with minimum 100 and maximum 80 is held to 100..100
  // and becomes 100.
  int width = std::clamp<int>(Width(window->Rect()), info.ptMinTrackSize.x,
                              std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
  int height = std::clamp<int>(Height(window->Rect()), info.ptMinTrackSize.y,
                               std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
  RECT limited = MakeRect(window->Rect().left, window->Rect().top, window->Rect().left + width,
                          window->Rect().top + height);
  window->SetRect(limited);
  window->SetRestoreRect(limited);
}

void WindowPositioner::Restack(Window& window, HWND insertAfter) {
  if (insertAfter == HWND_TOP) {
    Tree().Restack(window, ZPosition::Front);
  } else if (insertAfter == HWND_BOTTOM) {
    Tree().Restack(window, ZPosition::Back);
  } else {
    Tree().RestackAfter(window, insertAfter);
  }
}

void WindowPositioner::SetPosition(HWND handle, HWND insertAfter, RECT rect, UINT flags) {
  Window* window = Tree().Find(handle);
  if (window == nullptr || handle == Tree().Desktop()) {
    return;
  }
  WindowReference self(*window);
  // With both flags the rectangle ends as the window's own: for a window at (10,10)-(110,60), an
  // empty one at (0,0) is shifted to (10,10), then widened to 100 by 50, and nothing is placed.
  if ((flags & SWP_NOMOVE) != 0) {
    rect = Offset(rect, window->Rect().left - rect.left, window->Rect().top - rect.top);
  }
  if ((flags & SWP_NOSIZE) != 0) {
    rect = MakeRect(rect.left, rect.top, rect.left + Width(window->Rect()),
                    rect.top + Height(window->Rect()));
  }
  // A negative width or height is an empty window, not one turned inside out.
  rect.right = std::max(rect.right, rect.left);
  rect.bottom = std::max(rect.bottom, rect.top);
  if ((flags & SWP_NOZORDER) == 0) {
    Restack(*window, insertAfter);
    // In its new place in the stack it covers others or they now cover it: whatever lies in
    // its area repaints, in the new order.
    WindowSystem::Current().painting->AreaUncovered(Tree().ScreenRect(*window));
  }
  // SWP_FRAMECHANGED has the client area worked out again even when the rectangle is the same.
  bool moved = !SameRect(rect, window->Rect()) || (flags & SWP_FRAMECHANGED) != 0;
  if (moved) {
    // Moving an icon or a maximized window must not change the place it restores to.
    if (window->Placement() == Placement::Normal) {
      window->SetRestoreRect(rect);
    }
    Place(handle, rect, SIZE_RESTORED);
  }
  window = self.Get();
  if (window == nullptr) {
    return;
  }
  // Showing wins over hiding when both flags are given. Show does its own activation, so the last
  // branch serves calls with neither flag.
  if ((flags & SWP_SHOWWINDOW) != 0) {
    Show(handle, (flags & SWP_NOACTIVATE) != 0 ? SW_SHOWNA : SW_SHOW);
  } else if ((flags & SWP_HIDEWINDOW) != 0) {
    Show(handle, SW_HIDE);
  } else if ((flags & SWP_NOACTIVATE) == 0) {
    if (Tree().IsShown(*window) && ActivatesOnShow(*window, SW_SHOW)) {
      WindowSystem::Current().focus.Activate(Tree(), handle, WA_ACTIVE);
    }
  }
}

}  // namespace desk16
