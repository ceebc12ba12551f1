/*
 * Hands the focus, the active role and the capture from window to window. SetFocus activates the
 * target's top-level window first if it is not active yet, Activate takes the focus from a window
 * outside the new active one, and WindowLeaving uses both to pass the roles on. Sent messages run
 * window procedures that may destroy windows or move the roles again, so the methods hold
 * WindowReferences and check again after sending. The capture changes without a message.
 */
#include "platform/user/windows/FocusManager.h"

#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSystem.h"
#include "platform/user/windows/WindowTree.h"

namespace desk16 {

HWND FocusManager::SetFocus(WindowTree& tree, HWND window) {
  HWND previous = focus_;
  Window* target = tree.Find(window);
  // A null window passes and clears the focus. The desktop, a window being destroyed or a handle
  // that names no window is refused with a null answer, and the roles stay as they are.
  if (window && (target == nullptr || window == tree.Desktop() ||
                 target->State() == WindowState::Destroying)) {
    return HWND();
  }
  WindowReference gaining(window);
  if (window) {
    Window* topLevel = tree.TopLevelOf(window);
    if (topLevel != nullptr && topLevel->Handle() != active_) {
      Activate(tree, topLevel->Handle(), WA_ACTIVE);
      // Activation gave the focus to the top-level window; moving it on is the caller's wish.
      previous = focus_;
      if (!gaining.Alive()) {
        return previous;  // activating destroyed it
      }
    }
  }
  if (window == focus_) {
    return previous;
  }
  // Set before the messages go out, so that a handler asking for the focus sees the new holder and
  // a nested SetFocus starts from it.
  focus_ = window;
  WindowReference(previous).Send(WM_KILLFOCUS, window.Value(), 0);
  // The old window may have moved the focus on while it was told; then that move stands.
  if (focus_ == window) {
    gaining.Send(WM_SETFOCUS, previous.Value(), 0);
  }
  return previous;
}

HWND FocusManager::Activate(WindowTree& tree, HWND window, WPARAM how) {
  HWND previous = active_;
  Window* target = tree.Find(window);
  if (target != nullptr && target->State() == WindowState::Destroying) {
    return HWND();
  }
  // Activating the active window again only raises it, without activation messages. A null window
  // goes on from here: the old one is told, and no window is active afterwards.
  if (window == previous || (window && target == nullptr)) {
    if (target != nullptr) {
      Raise(tree, *target);
    }
    return previous;
  }
  WindowReference gaining(window);
  active_ = window;
  WindowReference losing(previous);
  if (losing.Send(WM_NCACTIVATE, FALSE, 0).window != nullptr) {
    losing.Send(WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(window.Value(), 0));
  }
  // A focus outside the new active window is dropped before that window is told anything. The
  // field is cleared first, so the handler of WM_KILLFOCUS finds no focus.
  if (focus_ && !tree.IsAncestor(window, focus_) && focus_ != window) {
    HWND leaving = focus_;
    focus_ = HWND();
    WindowReference(leaving).Send(WM_KILLFOCUS, 0, 0);
  }
  target = gaining.Get();
  // The messages above may have destroyed the new window or activated another; the later
  // activation then stands, and this one neither raises nor retitles.
  if (target == nullptr || active_ != window) {
    return previous;
  }
  Raise(tree, *target);
  // Raising paints frames, and a WM_NCPAINT may destroy the window.
  target = gaining.Get();
  if (target == nullptr) {
    return previous;
  }
  if (system_.display != nullptr) {
    system_.display->SetTitle(target->Text());
  }
  if (Window* activated = gaining.Send(WM_NCACTIVATE, TRUE, 0).window) {
    // The high word tells a window that it is minimized while it becomes active.
    bool minimized = activated->Placement() == Placement::Minimized;
    gaining.Send(WM_ACTIVATE, how, MAKELPARAM(previous.Value(), minimized ? 1 : 0));
  }
  return previous;
}

void FocusManager::Raise(WindowTree& tree, Window& window) {
  std::vector<HWND> order = tree.TopLevelWindows();
  std::vector<HWND> owned;
  // Walked from back to front, because each window raised later lands above the earlier ones. With
  // D1, D2, W from the front and W owning both, the raises run W, D2, D1 and end in D1, D2, W
  // again.
  for (auto candidate = order.rbegin(); candidate != order.rend(); ++candidate) {
    Window* other = tree.Find(*candidate);
    if (other != nullptr && other->Owner() == window.Handle()) {
      owned.push_back(*candidate);
    }
  }
  std::vector<WindowReference> raised = {WindowReference(window)};
  for (HWND handle : owned) {
    raised.emplace_back(handle);
  }
  // Each one raised paints its frame, and its WM_NCPAINT may destroy any of them.
  for (const WindowReference& reference : raised) {
    HWND handle = reference.Handle();
    Window* each = reference.Get();
    bool alreadyFront = !tree.TopLevelWindows().empty() && tree.TopLevelWindows().front() == handle;
    if (each == nullptr || alreadyFront) {
      continue;
    }
    tree.Restack(*each, ZPosition::Front);
    system_.painting->WindowShown(*each);
  }
}

HWND FocusManager::SetCapture(HWND window) {
  HWND previous = capture_;
  capture_ = window;
  return previous;
}

bool FocusManager::Activatable(const Window& window) {
  return window.IsVisibleStyle() && !window.IsDisabledStyle() &&
         window.State() == WindowState::Alive;
}

HWND FocusManager::NextActivatable(WindowTree& tree, HWND leaving) const {
  for (HWND candidate : tree.TopLevelWindows()) {
    Window* window = tree.Find(candidate);
    // The leaving window is passed over even if it still counts as activatable.
    if (candidate != leaving && window != nullptr && Activatable(*window)) {
      return candidate;
    }
  }
  return HWND();
}

HWND FocusManager::NearestLastingParent(WindowTree& tree, HWND window) {
  Window* current = tree.Find(window);
  // Climbs until an ancestor is not being destroyed, the top-level window included: if a child's
  // parent is going but its grandparent stays, the grandparent is the answer. A top-level window
  // has nowhere to climb and gives null.
  while (current != nullptr && current->IsChild()) {
    current = tree.Find(current->Parent());
    if (current != nullptr && current->State() != WindowState::Destroying) {
      return current->Handle();
    }
  }
  return HWND();
}

void FocusManager::Forget(HWND window) {
  for (HWND* role : {&focus_, &active_, &capture_}) {
    if (*role == window) {
      *role = HWND();
    }
  }
}

void FocusManager::WindowMinimizing(WindowTree& tree, HWND window) {
  if (active_ == window && NextActivatable(tree, window)) {
    // This is the full handover: a capture or focus inside the window goes too, not just the
    // active role.
    WindowLeaving(tree, window);
  }
}

void FocusManager::WindowLeaving(WindowTree& tree, HWND window) {
  if (capture_ && (capture_ == window || tree.IsAncestor(window, capture_))) {
    capture_ = HWND();
  }
  if (focus_ && (focus_ == window || tree.IsAncestor(window, focus_))) {
    SetFocus(tree, NearestLastingParent(tree, window));
  }
  // Tested after SetFocus, whose messages may already have made another window active.
  if (active_ == window) {
    HWND next = NextActivatable(tree, window);
    if (next) {
      Activate(tree, next, WA_ACTIVE);
    } else {
      WindowReference losing(window);
      if (losing.Send(WM_NCACTIVATE, FALSE, 0).window != nullptr) {
        losing.Send(WM_ACTIVATE, WA_INACTIVE, 0);
      }
      active_ = HWND();
      focus_ = HWND();
    }
  }
}

}  // namespace desk16
