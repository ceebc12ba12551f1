/*
 * Holds the one window system in a function-local static and builds its parts in order: the screen
 * size, the tree with its desktop procedure, painting on that tree, then the classes and the menu
 * tracker. Get makes a system without a display on demand, while Restart throws away whatever is
 * there. StartWindowSystem sizes the screen, restarts, measures the system font and only then has
 * the desktop painted.
 */
#include "platform/user/WindowSystem.h"

#include "platform/api/gdi.h"
#include "platform/gdi/DeviceContextTable.h"
#include "platform/gdi/Screen.h"

#include "platform/user/DesktopWindow.h"
#include "platform/user/MenuTracker.h"
#include "platform/user/SystemClasses.h"
#include "platform/user/SystemMetrics.h"

namespace desk16 {
namespace {

std::unique_ptr<WindowSystem>& Current() {
  static std::unique_ptr<WindowSystem> current;
  return current;
}

}  // namespace

WindowSystem::WindowSystem(DisplayBackend* display, int width, int height) : display(display) {
  SystemMetrics::SetScreenSize(width, height);
  tree = std::make_unique<WindowTree>();
  tree->DesktopWindow().procedure = DesktopWindow::Procedure;
  painting = std::make_unique<PaintManager>(*tree);
  SystemClasses::Register(classes);
  menus.SetTracker(MenuTracker::Track);
}

WindowSystem::~WindowSystem() = default;

WindowSystem& WindowSystem::Get() {
  if (Current() == nullptr) {
    Current() = std::make_unique<WindowSystem>(nullptr, 640, 480);
  }
  return *Current();
}

WindowSystem& WindowSystem::Restart(DisplayBackend* display, int width, int height) {
  // The old system goes first: its windows' memory must not outlive the objects they borrow.
  Current().reset();
  // make_unique runs before the assignment, so without the reset above the new system would be
  // built while the old one still existed.
  Current() = std::make_unique<WindowSystem>(display, width, height);
  return *Current();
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

WindowSystem& StartWindowSystem(DisplayBackend& display, int width, int height) {
  ResizeScreen(width, height);
  WindowSystem& system = WindowSystem::Restart(&display, width, height);
  TEXTMETRIC metrics;
  // Nothing is selected into this fresh DC, so the height measured is that of the font it starts
  // with.
  HDC dc = CreateScreenDC();
  GetTextMetrics(dc, &metrics);
  DeleteDC(dc);
  SystemMetrics::SetSystemFontHeight(metrics.tmHeight);
  // The desktop paints first of all, before any window is shown on it.
  system.painting->WindowShown(system.tree->DesktopWindow());
  return system;
}

}  // namespace desk16
