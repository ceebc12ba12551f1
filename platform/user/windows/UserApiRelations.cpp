// The platform's functions that walk the window tree: a window's siblings in the z-order, its
// owner and its front child, so that a caller can visit every window without the tree itself.
#include <algorithm>

#include "platform/api/user.h"
#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSystem.h"

using desk16::Window;
using desk16::WindowSystem;

namespace {

// The window behind a handle, the desktop included; a null handle stands for the desktop.
Window* Parent(HWND window) {
  return desk16::WindowReference::Find(window ? window : WindowSystem::Current().tree->Desktop());
}

HWND Sibling(const Window& window, UINT relation) {
  const Window* parent = desk16::WindowReference::Find(window.Parent());
  if (parent == nullptr || parent->Children().empty()) {
    return HWND();
  }
  const std::vector<HWND>& siblings = parent->Children();
  auto at = std::find(siblings.begin(), siblings.end(), window.Handle());
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings.front();
    case GW_HWNDLAST:
      return siblings.back();
    case GW_HWNDNEXT:
      return at == siblings.end() || at + 1 == siblings.end() ? HWND() : *(at + 1);
    case GW_HWNDPREV:
      return at == siblings.end() || at == siblings.begin() ? HWND() : *(at - 1);
    default:
      return HWND();
  }
}

}  // namespace

HWND GetTopWindow(HWND parent) {
  Window* found = Parent(parent);
  return found == nullptr || found->Children().empty() ? HWND() : found->Children().front();
}

HWND GetWindow(HWND window, UINT relation) {
  WindowSystem& system = WindowSystem::Current();
  Window* found = desk16::WindowReference::Find(window);
  if (found == nullptr || window == system.tree->Desktop()) {
    return HWND();
  }
  if (relation == GW_CHILD) {
    return GetTopWindow(window);
  }
  if (relation == GW_OWNER) {
    return found->Owner();
  }
  return Sibling(*found, relation);
}
