/*
 * Takes windows through creation and destruction, sending the messages a program expects at each
 * stage. Create adds the window to the tree hidden, sends the creation messages, marks it alive
 * and then shows it; Destroy hides it, takes down owned windows and children, and releases it
 * last. Any message can run program code that destroys the window, so the code looks it up again
 * through a WindowReference after sending instead of trusting an old pointer.
 */
#include "platform/user/windows/WindowLifecycle.h"

#include <algorithm>

#include "platform/api/menu.h"
#include "platform/kernel/Diagnostic.h"
#include "platform/user/windows/CreationFailure.h"
#include "platform/user/windows/NonClientFrame.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"
#include "platform/user/windows/WindowPositioner.h"
#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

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

}  // namespace

RECT WindowLifecycle::InitialRect(const CREATESTRUCT& create, bool overlapped) {
  int x = create.x;
  int y = create.y;
  int width = create.cx;
  int height = create.cy;
  if (overlapped && x == CW_USEDEFAULT) {
    WindowSystem& system = WindowSystem::Current();
    // The cascade moves one step per window and starts over after eight: index 7 gives seven
    // steps, index 8 gives none. Only a defaulted x advances it.
    int step = SystemMetrics::kCascadeStep * (system.cascadeIndex_++ % 8);
    x = SystemMetrics::kCascadeStart + step;
    y = create.y == CW_USEDEFAULT ? SystemMetrics::kCascadeStart + step : create.y;
  } else if (x == CW_USEDEFAULT) {
    // For children and pop-ups a defaulted x also discards the y that was given.
    x = 0;
    y = 0;
  }
  if (width == CW_USEDEFAULT) {
    // The default size of an overlapped window is three quarters of the screen; children and
    // pop-ups get the smallest size.
    width = overlapped ? SystemMetrics::ScreenWidth() * 3 / 4 : 0;
    // A defaulted width decides the height too, whatever height was passed.
    height = overlapped ? SystemMetrics::ScreenHeight() * 3 / 4 : 0;
  }
  return MakeRect(x, y, x + std::max(width, 0), y + std::max(height, 0));
}

HWND WindowLifecycle::AddWindow(const CREATESTRUCT& create) {
  WindowSystem& system = WindowSystem::Current();
  WindowClass* windowClass =
      system.classes.Find(create.lpszClass != nullptr ? create.lpszClass : "");
  if (windowClass == nullptr) {
    Diagnostic::Report("CreateWindow: no window class " +
                       Diagnostic::Quoted(create.lpszClass != nullptr ? create.lpszClass : ""));
    return HWND();
  }
  // Asked before anything is built, so there is nothing to undo.
  if (CreationFailure::Take(windowClass->name)) {
    return HWND();
  }
  bool child = (create.style & WS_CHILD) != 0;
  Window* parent = system.tree->Find(create.hwndParent);
  if (child && (parent == nullptr || create.hwndParent == system.tree->Desktop())) {
    Diagnostic::Report("CreateWindow: a child window needs a parent window");
    return HWND();
  }
  auto window = std::make_unique<Window>();
  window->SetProcedure(windowClass->procedure);
  // WS_VISIBLE is held back so that the window is not taken for visible during its creation
  // messages; ShowCreated later gets the style as requested.
  window->SetStyle(EffectiveStyle(static_cast<DWORD>(create.style)) & ~WS_VISIBLE);
  window->SetExStyle(create.dwExStyle);
  window->SetText(create.lpszName != nullptr ? create.lpszName : "");
  WindowPositioner::PlaceUnshown(*window, InitialRect(create, IsOverlapped(create.style)));
  window->ClearExtraBytes(static_cast<size_t>(windowClass->windowExtraBytes));
  HWND ownerHandle;
  if (child) {
    // The same argument means an id for a child and a menu bar for any other window.
    window->SetChildId(ChildIdFromMenu(create.hMenu));
  } else {
    window->SetMenu(create.hMenu);
    // Ownership goes to the top-level window above the one given, so a pop-up created with a
    // button as its parent belongs to the window that contains the button.
    Window* owner = parent != nullptr ? system.tree->TopLevelOf(parent->Handle()) : nullptr;
    ownerHandle = owner != nullptr ? owner->Handle() : HWND();
  }
  window->SetOrigin(windowClass, create.hInstance, ownerHandle);
  HWND parentHandle = child ? create.hwndParent : system.tree->Desktop();
  // The tree takes ownership and window is empty from here on, so everything creation sets must be
  // set before this.
  HWND handle = system.tree->Add(std::move(window), parentHandle);
  if (!handle) {
    Diagnostic::Report("CreateWindow: no window handle is left");
    return HWND();
  }
  // Counted only once the tree has accepted the window, to match the single decrement in Release.
  ++windowClass->windowCount;
  return handle;
}

// Takes the CREATESTRUCT by value, so filling in the final position and size leaves the caller's
// copy alone. On false, Create answers a null handle.
bool WindowLifecycle::SendCreationMessages(const WindowReference& self, CREATESTRUCT create) {
  if (IsOverlapped(create.style)) {
    WindowPositioner::LimitToMinMax(self);
  }
  Window* window = self.Get();
  if (window == nullptr) {
    return false;
  }
  create.x = window->Rect().left;
  create.y = window->Rect().top;
  create.cx = static_cast<INT>(Width(window->Rect()));
  create.cy = static_cast<INT>(Height(window->Rect()));
  WindowReference::SendResult created = self.Send(WM_NCCREATE, 0, PointerParameter(&create));
  if (created.answer == 0) {
    // A refused WM_NCCREATE gets WM_NCDESTROY but no WM_DESTROY, as WM_CREATE was never sent. The
    // window is released only if it is still there after that message.
    if (self.Send(WM_NCDESTROY).window != nullptr) {
      Release(self.Handle());
    }
    return false;
  }
  if (created.window == nullptr) {
    return false;
  }
  if (!WindowPositioner::CalculateClient(self, created.window->Rect())) {
    return false;
  }
  // By now the window may have children of its own, so a refusal takes the full path through
  // Destroy.
  if (self.Send(WM_CREATE, 0, PointerParameter(&create)).answer == -1) {
    Destroy(self.Handle());
    return false;
  }
  return self.Alive();
}

void WindowLifecycle::ShowCreated(const WindowReference& self, DWORD requestedStyle) {
  // The window must exist on entry, since the pointer is used unchecked. It is taken anew from the
  // notification's result because the parent may destroy the child while handling it.
  Window* window = self.Get();
  if (window->IsChild() && (window->ExStyle() & WS_EX_NOPARENTNOTIFY) == 0) {
    window = self.SendTo(window->Parent(), WM_PARENTNOTIFY, WM_CREATE,
                         MAKELPARAM(self.Handle().Value(), static_cast<WORD>(window->ChildId())))
                 .window;
  }
  if (window == nullptr) {
    return;
  }
  WindowPositioner::ShowAfterCreation(self, requestedStyle);
}

HWND WindowLifecycle::Create(const CREATESTRUCT& create) {
  HWND handle = AddWindow(create);
  if (!handle) {
    return HWND();
  }
  WindowReference self(handle);
  if (!SendCreationMessages(self, create)) {
    return HWND();
  }
  self.Get()->SetState(WindowState::Alive);
  ShowCreated(self, static_cast<DWORD>(create.style));
  // Showing can run program code too, so the handle is answered only if the window outlived it.
  return self.Alive() ? handle : HWND();
}

void WindowLifecycle::DestroyOwnedWindows(HWND owner) {
  WindowTree& tree = *WindowSystem::Current().tree;
  for (HWND candidate : tree.TopLevelWindows()) {
    // Destroying one owned window may take others with it, so each candidate is looked up before
    // use.
    Window* window = tree.Find(candidate);
    if (window != nullptr && window->Owner() == owner) {
      Destroy(candidate);
    }
  }
}

void WindowLifecycle::DestroyChildren(HWND handle) {
  WindowTree& tree = *WindowSystem::Current().tree;
  // Front to back, one at a time, until none is left: a child made while its siblings are
  // destroyed goes as well. One already being destroyed further up the stack finishes there.
  for (;;) {
    // Looked up afresh on each round, as Destroy runs program code that can remove this window or
    // change its list of children.
    Window* window = tree.Find(handle);
    if (window == nullptr) {
      return;
    }
    auto next = std::find_if(window->Children().begin(), window->Children().end(), [&](HWND child) {
      Window* found = tree.Find(child);
      return found != nullptr && found->State() != WindowState::Destroying;
    });
    if (next == window->Children().end()) {
      return;
    }
    Destroy(*next);
  }
}

void WindowLifecycle::Release(HWND handle) {
  WindowSystem& system = WindowSystem::Current();
  system.timers.KillAllOf(handle);
  system.focus.Forget(handle);
  // The tree hands over the window, which is freed when this function ends. If it was already
  // gone, the return below keeps the class count from dropping twice.
  std::unique_ptr<Window> window = system.tree->Remove(handle);
  if (window == nullptr) {
    return;
  }
  if (window->Class() != nullptr) {
    --window->Class()->windowCount;
  }
  // A menu bar goes with its window; a program that wants to keep it takes it away first.
  if (MenuHooks* menus = system.menus.Hooks()) {
    menus->ReleaseMenus(*window);
  }
}

bool WindowLifecycle::Destroy(HWND handle) {
  WindowSystem& system = WindowSystem::Current();
  Window* window = system.tree->Find(handle);
  if (window == nullptr || handle == system.tree->Desktop()) {
    return false;
  }
  if (window->State() == WindowState::Destroying) {
    return true;
  }
  // Set before any message goes out, so a DestroyWindow call from within a handler returns at the
  // check above instead of starting again.
  window->SetState(WindowState::Destroying);
  WindowReference self(*window);
  WindowPositioner::HideForDestruction(handle);
  DestroyOwnedWindows(handle);
  window = self.Get();
  if (window != nullptr && window->IsChild() && (window->ExStyle() & WS_EX_NOPARENTNOTIFY) == 0) {
    self.SendTo(window->Parent(), WM_PARENTNOTIFY, WM_DESTROY,
                MAKELPARAM(handle.Value(), static_cast<WORD>(window->ChildId())));
  }
  // The parent hears WM_DESTROY while its children still exist, and WM_NCDESTROY after
  // DestroyChildren has run.
  self.Send(WM_DESTROY);
  DestroyChildren(handle);
  if (self.Send(WM_NCDESTROY).window != nullptr) {
    Release(handle);
  }
  return true;
}

}  // namespace desk16
