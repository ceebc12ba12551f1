/*
 * Builds a window's system menu when it is first asked for, keeps it in the window, and greys its
 * commands to suit the window's state. Of picks the dialog or the full set and stores the handle,
 * so later calls return the same menu. Get with Revert::Yes drops that handle, and the next call
 * to Of makes a fresh default. UpdateStates is a separate step, since building the menu greys
 * nothing but the task list.
 */
#include "platform/user/menus/SystemMenu.h"

#include "platform/api/menu.h"
#include "platform/user/menus/MenuSystem.h"
#include "platform/user/windows/Window.h"
#include "platform/user/windows/WindowClassRegistry.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

HMENU SystemMenu::CreateDefault() {
  HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_STRING, SC_RESTORE, "&Restore");
  AppendMenu(menu, MF_STRING, SC_MOVE, "&Move");
  AppendMenu(menu, MF_STRING, SC_SIZE, "&Size");
  AppendMenu(menu, MF_STRING, SC_MINIMIZE, "Mi&nimize");
  AppendMenu(menu, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  // There is no task list to switch with.
  AppendMenu(menu, MF_STRING | MF_GRAYED, SC_TASKLIST, "S&witch To...\tCtrl+Esc");
  return menu;
}

// A dialog is neither sized, minimized nor maximized, and there is no task to switch to from
// it: it can only be moved and closed.
HMENU SystemMenu::CreateForDialog() {
  HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_STRING, SC_MOVE, "&Move");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
  return menu;
}

HMENU SystemMenu::Of(Window& window) {
  if ((window.Style() & WS_SYSMENU) == 0) {
    return HMENU();
  }
  if (!window.SystemMenu()) {
    bool dialog = MenuSystem::Current().IsDialog(window.Handle());
    window.SetSystemMenu(dialog ? CreateForDialog() : CreateDefault());
  }
  return window.SystemMenu();
}

// The desktop is treated like an unknown handle and gets a null menu.
HMENU SystemMenu::Get(HWND handle, Revert revert) {
  WindowSystem& system = WindowSystem::Current();
  Window* window = handle == system.tree->Desktop() ? nullptr : system.tree->Find(handle);
  if (window == nullptr) {
    return HMENU();
  }
  if (revert == Revert::Yes) {
    Release(*window);
    return HMENU();
  }
  return Of(*window);
}

void SystemMenu::UpdateStates(const Window& window, HMENU menu) {
  bool minimized = window.Placement() == Placement::Minimized;
  bool maximized = window.Placement() == Placement::Maximized;
  bool noClose = (window.Class() != nullptr && (window.Class()->style & CS_NOCLOSE) != 0) ||
                 MenuSystem::Current().CannotClose(window.Handle());
  struct Rule {
    WPARAM command;
    bool grayed;
  };
  // A maximized window with a thick frame and both boxes gets Move, Size and Maximize greyed,
  // while Restore and Minimize stay enabled. Each rule sets its item either way, so a grey left
  // from an earlier state is cleared.
  const Rule rules[] = {
      {SC_RESTORE, window.Placement() == Placement::Normal},
      {SC_MOVE, maximized},
      {SC_SIZE, minimized || maximized || (window.Style() & WS_THICKFRAME) == 0},
      {SC_MINIMIZE, minimized || (window.Style() & WS_MINIMIZEBOX) == 0},
      {SC_MAXIMIZE, maximized || (window.Style() & WS_MAXIMIZEBOX) == 0},
      {SC_CLOSE, noClose},
  };
  for (const Rule& rule : rules) {
    EnableMenuItem(menu, rule.command, MF_BYCOMMAND | (rule.grayed ? MF_GRAYED : MF_ENABLED));
  }
}

void SystemMenu::Release(Window& window) {
  if (window.SystemMenu()) {
    DestroyMenu(window.SystemMenu());
    // The handle must be cleared along with the menu: Of builds a new one only when none is
    // stored, and would otherwise hand out the destroyed menu.
    window.SetSystemMenu(HMENU());
  }
}

}  // namespace desk16
