/*
 * Puts the window system's parts together, gives the desktop its procedure, and stamps new
 * messages with the pointer's position and the time, taken from the display or, without one, from
 * its own clock.
 */
#include "platform/user/windows/WindowSystem.h"

#include "platform/user/windows/DesktopWindow.h"
#include "platform/user/windows/WindowPlatform.h"

namespace desk16 {

// Members are built in the order the header declares them, so the tree and the queue exist before
// painting and the menus are handed them.
WindowSystem::WindowSystem(DisplayBackend* display)
    : display(display),
      tree(std::make_unique<WindowTree>()),
      focus(*this),
      input(*this),
      menus(queue),
      painting(std::make_unique<PaintManager>(*tree, display)) {
  tree->DesktopWindow().SetProcedure(DesktopWindow::Procedure);
}

WindowSystem::~WindowSystem() = default;

WindowSystem& WindowSystem::Current() {
  return WindowPlatform::Current().Windows();
}

void WindowSystem::StartPainting() {
  painting->WindowShown(tree->DesktopWindow());
}

uint32_t WindowSystem::Now() const {
  return display != nullptr ? display->Milliseconds() : ownClock_;
}

MSG WindowSystem::NewMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const {
  MSG made;
  made.hwnd = window;
  made.message = message;
  made.wParam = wParam;
  made.lParam = lParam;
  made.time = Now();
  made.pt = input.CursorPosition();
  return made;
}

}  // namespace desk16
