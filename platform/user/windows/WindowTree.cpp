/*
 * Windows live in one handle table, while the hierarchy is held as handles: a window names its
 * parent, and the parent lists its children with index 0 at the front. Upward walks, such as those
 * for visibility and offsets, follow parent handles through Find; hit testing and painting go down
 * the child lists instead. Handles are resolved afresh at each step, so a link to a window that is
 * gone ends a walk or is skipped.
 */
#include "platform/user/windows/WindowTree.h"

#include <algorithm>

#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"
#include "platform/user/windows/WindowPositioner.h"

namespace desk16 {

WindowTree::WindowTree() {
  auto desktop = std::make_unique<Window>();
  desktop->SetStyle(WS_VISIBLE | WS_CLIPCHILDREN);
  desktop->SetState(WindowState::Alive);
  WindowPositioner::PlaceUnshown(
      *desktop, MakeRect(0, 0, SystemMetrics::ScreenWidth(), SystemMetrics::ScreenHeight()));
  desktop_ = HWND(windows_.Add(std::move(desktop)));
  // The desktop's null parent is what ends every upward walk that does not stop earlier.
  DesktopWindow().Identify(desktop_, windows_.Serial(desktop_.Value()), HWND());
}

HWND WindowTree::Add(std::unique_ptr<Window> window, HWND parent) {
  uint16_t value = windows_.Add(std::move(window));
  if (value == 0) {
    return HWND();
  }
  Window& added = *windows_.Find(value);
  added.Identify(HWND(value), windows_.Serial(value), parent);
  // The parent must be live here, as the lookup is not checked.
  Find(parent)->PlaceChild(added.Handle(), 0);
  return added.Handle();
}

std::unique_ptr<Window> WindowTree::Remove(HWND window) {
  Window* found = Find(window);
  if (found == nullptr || window == desktop_) {
    return nullptr;
  }
  // Unlinking needs the window's parent handle, so it comes before the table gives the window up.
  // The window's own children are not removed here.
  Unlink(*found);
  return windows_.Remove(window.Value());
}

Window* WindowTree::Find(HWND window) const {
  return windows_.Find(window.Value());
}

bool WindowTree::IsSame(HWND window, uint64_t serial) const {
  return serial != 0 && windows_.Serial(window.Value()) == serial;
}

void WindowTree::Unlink(Window& window) {
  Window* parent = Find(window.Parent());
  if (parent == nullptr) {
    return;
  }
  parent->RemoveChild(window.Handle());
}

void WindowTree::Restack(Window& window, ZPosition position) {
  Window* parent = Find(window.Parent());
  if (parent == nullptr) {
    return;
  }
  // The count includes the window itself if already listed: the back of three children is 3,
  // though only two others remain, and PlaceChild must take that as the end.
  size_t where = position == ZPosition::Front ? 0 : parent->Children().size();
  parent->PlaceChild(window.Handle(), where);
}

void WindowTree::RestackAfter(Window& window, HWND sibling) {
  Window* parent = Find(window.Parent());
  if (parent == nullptr || sibling == window.Handle()) {
    return;
  }
  const std::vector<HWND>& children = parent->Children();
  // Checked before anything moves, so an unknown sibling leaves the order as it was.
  if (std::find(children.begin(), children.end(), sibling) == children.end()) {
    return;
  }
  // Taken out first, so that the sibling's index is counted without it: moving A behind C in A, B,
  // C leaves B, C, finds C at 1 and inserts at 2.
  parent->RemoveChild(window.Handle());
  auto found = std::find(children.begin(), children.end(), sibling);
  parent->PlaceChild(window.Handle(), static_cast<size_t>(found - children.begin()) + 1);
}

Window* WindowTree::TopLevelOf(HWND window) const {
  Window* current = Find(window);
  while (current != nullptr && current->Parent() != desktop_) {
    current = Find(current->Parent());
  }
  return current;
}

bool WindowTree::IsAncestor(HWND ancestor, HWND window) const {
  for (Window* current = Find(window); current != nullptr; current = Find(current->Parent())) {
    // Only parents are compared, so a window is not its own ancestor.
    if (current->Parent() == ancestor) {
      return true;
    }
  }
  return false;
}

bool WindowTree::IsShown(const Window& window) const {
  for (const Window* current = &window; current != nullptr; current = Find(current->Parent())) {
    if (!current->IsVisibleStyle()) {
      return false;
    }
  }
  return true;
}

bool WindowTree::IsEnabledForInput(const Window& window) const {
  for (const Window* current = &window; current != nullptr; current = Find(current->Parent())) {
    if (current->IsDisabledStyle()) {
      return false;
    }
    // Stops at the top-level window, so the desktop's style has no say.
    if (current->Parent() == desktop_) {
      break;
    }
  }
  return true;
}

Point WindowTree::ClientOffset(const Window& window) const {
  Point origin;
  for (const Window* current = &window; current != nullptr; current = Find(current->Parent())) {
    origin.x += current->Client().left;
    origin.y += current->Client().top;
    if (current->Handle() == desktop_) {
      break;
    }
  }
  return origin;
}

POINT WindowTree::ClientOrigin(const Window& window) const {
  Point origin = ClientOffset(window);
  return MakePoint(origin.x, origin.y);
}

// The parent's origin is added in 32 bits and the sum clamped once: a child may lie back within
// reach though its parent's client area begins beyond it.
RECT WindowTree::ToScreen(const Window& window, const RECT& inParent) const {
  Window* parent = Find(window.Parent());
  if (parent == nullptr) {
    return inParent;
  }
  // Both rectangles of a window are relative to its parent's client area, hence the parent's
  // offset and not its own.
  Point origin = ClientOffset(*parent);
  return Offset(inParent, origin.x, origin.y);
}

RECT WindowTree::ScreenRect(const Window& window) const {
  return ToScreen(window, window.Rect());
}

RECT WindowTree::ScreenClient(const Window& window) const {
  return ToScreen(window, window.Client());
}

HWND WindowTree::ChildAt(const Window& parent, POINT screen) const {
  for (HWND childHandle : parent.Children()) {
    const Window* child = Find(childHandle);
    if (child == nullptr || !child->IsVisibleStyle() || !Contains(ScreenRect(*child), screen)) {
      continue;
    }
    // A disabled window that is not a child is still hit.
    if (child->IsChild() && child->IsDisabledStyle()) {
      continue;
    }
    // A point on the frame belongs to the child itself, so its descendants are searched only
    // inside the client area.
    if (Contains(ScreenClient(*child), screen)) {
      HWND deeper = ChildAt(*child, screen);
      if (deeper) {
        return deeper;
      }
    }
    return childHandle;
  }
  return HWND();
}

HWND WindowTree::WindowAt(POINT screen) const {
  HWND found = ChildAt(DesktopWindow(), screen);
  return found ? found : desktop_;
}

void WindowTree::VisitPaintOrder(HWND root, const std::function<void(Window&)>& visit) const {
  Window* window = Find(root);
  if (window == nullptr) {
    return;
  }
  visit(*window);
  // Copied because visit may change the list during the walk; visit must leave its own window
  // alive, since the children are read afterwards.
  std::vector<HWND> children = window->Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    VisitPaintOrder(*child, visit);
  }
}

}  // namespace desk16
