// How the keyboard and the mouse ask for a window's menus, as DefWindowProc sees it: Alt pressed
// and released with nothing between, or F10, sends SC_KEYMENU; Alt with a character sends
// SC_KEYMENU with that character; a press on the menu bar or the system-menu box sends
// SC_MOUSEMENU. Whoever tracks menus installs itself here to answer those commands, with the
// hooks through which the frame shows the menus.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/api/user.h"
#include "platform/user/windows/MenuHooks.h"

namespace desk16 {

class MessageQueue;

class MenuActivation {
 public:
  // Reads the presses taken from queue, to tell a menu key pressed alone.
  explicit MenuActivation(const MessageQueue& queue) : queue_(queue) {}

  // Called with the top-level window, the command (SC_KEYMENU or SC_MOUSEMENU) and its lParam.
  using Tracker = std::function<void(HWND window, WPARAM command, LPARAM lParam)>;
  Tracker SetTracker(Tracker tracker);
  // Null until the menus install theirs.
  MenuHooks* Hooks() const { return hooks_; }
  void SetHooks(MenuHooks* hooks) { hooks_ = hooks; }

  void SystemKeyDown(WPARAM key, LPARAM lParam);
  void SystemKeyUp(HWND window, WPARAM key);
  void KeyDown() { menuKey_.reset(); }
  void SystemCharacter(HWND window, WPARAM character, LPARAM lParam);
  // DefWindowProc's answer to SC_KEYMENU and SC_MOUSEMENU.
  void Run(HWND window, WPARAM command, LPARAM lParam);

 private:
  Tracker tracker_;
  const MessageQueue& queue_;
  MenuHooks* hooks_ = nullptr;
  // Alt or F10 as this handling saw it go down, with the queue's press count then: its release
  // opens the bar only when nothing was pressed since, and only when the press came this way at
  // all (a window that takes WM_SYSKEYDOWN itself keeps the menu shut).
  struct MenuKeyPress {
    WPARAM key = 0;
    uint32_t presses = 0;
  };
  std::optional<MenuKeyPress> menuKey_;
};

}  // namespace desk16
