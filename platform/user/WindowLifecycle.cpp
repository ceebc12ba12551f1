/*
 * Takes a window from the creation request to the release of its handle. Create adds it to the
 * tree, sends the creation messages, marks it alive and shows it. Destroy hides it, destroys the
 * windows it owns and its children, and passes it to Release. Messages run program code that may
 * destroy any window, this one included, so the steps carry the handle with its serial and look
 * the Window up again after sending.
 */
#include "platform/user/WindowLifecycle.h"

#include <algorithm>
#include <cstdio>

#include "platform/api/menu.h"
#include "platform/user/CreationFailure.h"
#include "platform/user/NonClientFrame.h"
#include "platform/user/RectMath.h"
#include "platform/user/SystemMenu.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPositioner.h"
#include "platform/user/WindowSystem.h"

namespace desk16 {
namespace {

// WS_OVERLAPPED has no bit of its own, so a window is overlapped when it is neither a child nor a
// pop-up.
bool IsOverlapped(DWORD style) {
  return (style & (WS_CHILD | WS_POPUP)) == 0;
}

// An overlapped window always has a caption and never draws over its siblings.
DWORD EffectiveStyle(DWORD style) {
  if (IsOverlapped(style)) {
    style |= WS_CAPTION | WS_CLIPSIBLINGS;
  }
  return style;
}

bool Alive(HWND window, uint64_t serial) {
  return WindowSystem::Get().tree->IsSame(window, serial);
}

}  // namespace

RECT WindowLifecycle::InitialRect(const CREATESTRUCT& create, bool overlapped) {
  int x = create.x;
  int y = create.y;
  int width = create.cx;
  int height = create.cy;
  if (overlapped && x == CW_USEDEFAULT) {
    WindowSystem& system = WindowSystem::Get();
    // The cascade starts over after eight windows: index 7 is seven steps in, index 8 is back at
    // the start. The index moves on only when x is left to the system.
    int step = SystemMetrics::kCascadeStep * (system.cascadeIndex++ % 8);
    x = SystemMetrics::kCascadeStart + step;
    y = create.y == CW_USEDEFAULT ? SystemMetrics::kCascadeStart + step : create.y;
  } else if (x == CW_USEDEFAULT) {
    x = 0;
    y = 0;
  }
  // A default width replaces the height too, whatever cy holds. Other negative sizes become 0
  // below.
  if (width == CW_USEDEFAULT) {
    // The default size of an overlapped window is three quarters of the screen; children and
    // pop-ups get the smallest size.
    width = overlapped ? SystemMetrics::ScreenWidth() * 3 / 4 : 0;
    height = overlapped ? SystemMetrics::ScreenHeight() * 3 / 4 : 0;
  }
  return MakeRect(x, y, x + std::max(width, 0), y + std::max(height, 0));
}

HWND WindowLifecycle::AddWindow(const CREATESTRUCT& create) {
  WindowSystem& system = WindowSystem::Get();
  WindowClass* windowClass =
      system.classes.Find(create.lpszClass != nullptr ? create.lpszClass : "");
  if (windowClass == nullptr) {
    std::fprintf(stderr, "desk16: CreateWindow: no window class \"%s\"\n",
                 create.lpszClass != nullptr ? create.lpszClass : "");
    return HWND();
  }
  if (CreationFailure::Take(windowClass->name)) {
    return HWND();
  }
  bool child = (create.style & WS_CHILD) != 0;
  Window* parent = system.tree->Find(create.hwndParent);
  if (child && (parent == nullptr || create.hwndParent == system.tree->Desktop())) {
    std::fprintf(stderr, "desk16: CreateWindow: a child window needs a parent window\n");
    return HWND();
  }
  auto window = std::make_unique<Window>();
  window->windowClass = windowClass;
  window->procedure = windowClass->procedure;
  // The window stays hidden while it is being created; Create hands the requested style to
  // ShowCreated afterwards.
  window->style = EffectiveStyle(static_cast<DWORD>(create.style)) & ~WS_VISIBLE;
  window->exStyle = create.dwExStyle;
  window->text = create.lpszName != nullptr ? create.lpszName : "";
  window->instance = create.hInstance;
  window->rect = InitialRect(create, IsOverlapped(create.style));
  // The client area equals the whole window until WM_NCCALCSIZE sets the real one.
  window->client = window->rect;
  window->restoreRect = window->rect;
  window->extraBytes.assign(static_cast<size_t>(windowClass->windowExtraBytes), 0);
  // The hMenu field has two meanings: the id of a child, or the menu of any other window.
  if (child) {
    window->childId = ChildIdFromMenu(create.hMenu);
  } else {
    window->menu = create.hMenu;
    // A pop-up created with a child window as its parent is owned by the top-level window around
    // that child.
    Window* owner = parent != nullptr ? system.tree->TopLevelOf(parent->handle) : nullptr;
    window->owner = owner != nullptr ? owner->handle : HWND();
  }
  HWND parentHandle = child ? create.hwndParent : system.tree->Desktop();
  HWND handle = system.tree->Add(std::move(window), parentHandle);
  if (!handle) {
    std::fprintf(stderr, "desk16: CreateWindow: no window handle is left\n");
    return HWND();
  }
  // Counted only once the window is in the tree; Release takes it off again.
  ++windowClass->windowCount;
  return handle;
}

void WindowLifecycle::ApplyMinMax(HWND handle) {
  MINMAXINFO info = WindowPositioner::AskMinMax(handle);
  Window* window = WindowSystem::Get().tree->Find(handle);
  if (window == nullptr) {
    return;
  }
  // std::clamp needs an upper bound no lower than the lower one. With a minimum of 100 and a
  // maximum of 80 the bound is raised to 100, so the minimum wins.
  int width = std::clamp<int>(Width(window->rect), info.ptMinTrackSize.x,
                              std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
  int height = std::clamp<int>(Height(window->rect), info.ptMinTrackSize.y,
                               std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
  window->rect.right = static_cast<int16_t>(window->rect.left + width);
  window->rect.bottom = static_cast<int16_t>(window->rect.top + height);
  window->restoreRect = window->rect;
}

// True means the window got through every message and still exists. The create parameter is a
// copy, so the handlers can be given the actual position and size in place of CW_USEDEFAULT.
bool WindowLifecycle::SendCreationMessages(HWND handle, uint64_t serial, CREATESTRUCT create) {
  WindowSystem& system = WindowSystem::Get();
  if (IsOverlapped(create.style)) {
    ApplyMinMax(handle);
  }
  if (!Alive(handle, serial)) {
    return false;
  }
  Window* window = system.tree->Find(handle);
  create.x = window->rect.left;
  create.y = window->rect.top;
  create.cx = static_cast<INT>(Width(window->rect));
  create.cy = static_cast<INT>(Height(window->rect));
  // A window that refuses WM_NCCREATE has not seen WM_CREATE, so it gets WM_NCDESTROY alone and no
  // WM_DESTROY. One that answers WM_CREATE with -1 goes through the whole of Destroy.
  if (SendMessage(handle, WM_NCCREATE, 0, PointerParameter(&create)) == 0) {
    if (Alive(handle, serial)) {
      SendMessage(handle, WM_NCDESTROY, 0, 0);
      Release(handle);
    }
    return false;
  }
  if (!Alive(handle, serial)) {
    return false;
  }
  RECT proposed = system.tree->Find(handle)->rect;
  // The handler shrinks the rectangle in place, from the whole window to its client area.
  SendMessage(handle, WM_NCCALCSIZE, FALSE, PointerParameter(&proposed));
  if (!Alive(handle, serial)) {
    return false;
  }
  system.tree->Find(handle)->client = proposed;
  if (SendMessage(handle, WM_CREATE, 0, PointerParameter(&create)) == -1) {
    Destroy(handle);
    return false;
  }
  return Alive(handle, serial);
}

void WindowLifecycle::ShowCreated(HWND handle, uint64_t serial, DWORD requestedStyle) {
  WindowSystem& system = WindowSystem::Get();
  Window* window = system.tree->Find(handle);
  if (window->IsChild() && (window->exStyle & WS_EX_NOPARENTNOTIFY) == 0) {
    SendMessage(window->parent, WM_PARENTNOTIFY, WM_CREATE,
                MAKELPARAM(handle.Value(), static_cast<WORD>(window->childId)));
  }
  if (!Alive(handle, serial)) {
    return;
  }
  WindowPositioner::ShowAfterCreation(handle, serial, requestedStyle);
}

HWND WindowLifecycle::Create(const CREATESTRUCT& create) {
  HWND handle = AddWindow(create);
  if (!handle) {
    return HWND();
  }
  uint64_t serial = WindowSystem::Get().tree->Serial(handle);
  if (!SendCreationMessages(handle, serial, create)) {
    return HWND();
  }
  // The lookup cannot fail here, as SendCreationMessages returns true only for a window that is
  // still in the tree.
  WindowSystem::Get().tree->Find(handle)->state = WindowState::Alive;
  ShowCreated(handle, serial, static_cast<DWORD>(create.style));
  return Alive(handle, serial) ? handle : HWND();
}

void WindowLifecycle::DestroyOwnedWindows(HWND owner) {
  WindowTree& tree = *WindowSystem::Get().tree;
  for (HWND candidate : tree.TopLevelWindows()) {
    Window* window = tree.Find(candidate);
    // Destroying one owned window may take others on the list with it, which is why each is looked
    // up first.
    if (window != nullptr && window->owner == owner) {
      Destroy(candidate);
    }
  }
}

void WindowLifecycle::DestroyChildren(HWND handle) {
  WindowTree& tree = *WindowSystem::Get().tree;
  // Front to back, one at a time, until none is left: a child made while its siblings are
  // destroyed goes as well. One already being destroyed further up the stack finishes there.
  for (;;) {
    Window* window = tree.Find(handle);
    if (window == nullptr) {
      return;
    }
    // Skipping children that are being destroyed is what ends the loop: Destroy returns at once
    // for them, and the search would keep finding the same one.
    auto next = std::find_if(window->children.begin(), window->children.end(), [&](HWND child) {
      Window* found = tree.Find(child);
      return found != nullptr && found->state != WindowState::Destroying;
    });
    if (next == window->children.end()) {
      return;
    }
    Destroy(*next);
  }
}

void WindowLifecycle::Release(HWND handle) {
  WindowSystem& system = WindowSystem::Get();
  system.timers.KillAllOf(handle);
  system.focus.Forget(handle);
  // The window leaves the tree here but lives on in the local pointer, so its class count, menu
  // bar and system menu can still be dealt with.
  std::unique_ptr<Window> window = system.tree->Remove(handle);
  if (window == nullptr) {
    return;
  }
  if (window->windowClass != nullptr) {
    --window->windowClass->windowCount;
  }
  // A menu bar goes with its window; a program that wants to keep it takes it away first.
  if (window->HasMenuBar()) {
    DestroyMenu(window->menu);
  }
  SystemMenu::Release(*window);
}

bool WindowLifecycle::Destroy(HWND handle) {
  WindowSystem& system = WindowSystem::Get();
  Window* window = system.tree->Find(handle);
  if (window == nullptr || handle == system.tree->Desktop()) {
    return false;
  }
  if (window->state == WindowState::Destroying) {
    return true;
  }
  // Set before any message goes out, so a handler that destroys the same window again returns
  // early instead of starting over.
  window->state = WindowState::Destroying;
  uint64_t serial = window->serial;
  WindowPositioner::HideForDestruction(handle);
  DestroyOwnedWindows(handle);
  window = system.tree->Find(handle);
  if (window != nullptr && window->IsChild() && (window->exStyle & WS_EX_NOPARENTNOTIFY) == 0) {
    SendMessage(window->parent, WM_PARENTNOTIFY, WM_DESTROY,
                MAKELPARAM(handle.Value(), static_cast<WORD>(window->childId)));
  }
  // The window hears WM_DESTROY while its children still exist, and WM_NCDESTROY once they have
  // been dealt with.
  SendMessage(handle, WM_DESTROY, 0, 0);
  DestroyChildren(handle);
  // A handler may have removed the window already, and its handle may belong to another by now;
  // the serial keeps that one from being released.
  if (Alive(handle, serial)) {
    SendMessage(handle, WM_NCDESTROY, 0, 0);
    Release(handle);
  }
  return true;
}

}  // namespace desk16
