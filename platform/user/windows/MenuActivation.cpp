#include "platform/user/windows/MenuActivation.h"

#include "platform/user/windows/MessageQueue.h"
#include "platform/user/windows/SystemKeyCommands.h"

namespace desk16 {

MenuActivation::Tracker MenuActivation::SetTracker(Tracker tracker) {
  Tracker previous = std::move(tracker_);
  tracker_ = std::move(tracker);
  return previous;
}

void MenuActivation::SystemKeyDown(WPARAM key, LPARAM lParam) {
  bool repeat = (PackedValue(lParam) & (1u << 30)) != 0;
  uint32_t presses = queue_.PressesTaken();
  if (key == VK_MENU || key == VK_F10) {
    // An auto-repeat is taken as a press too; it keeps the key alone if it was alone before.
    bool stillAlone = menuKey_ && menuKey_->key == key && menuKey_->presses + 1 == presses;
    if (!repeat || stillAlone) {
      menuKey_ = MenuKeyPress{key, presses};
    }
    return;
  }
  menuKey_.reset();
}

void MenuActivation::SystemKeyUp(HWND window, WPARAM key) {
  bool wanted = menuKey_ && menuKey_->key == key && menuKey_->presses == queue_.PressesTaken();
  menuKey_.reset();
  if (wanted) {
    SystemKeyCommands::SendToTopLevel(window, SC_KEYMENU);
  }
}

void MenuActivation::SystemCharacter(HWND window, WPARAM character, LPARAM lParam) {
  // The character keeps its key's lParam, whose bit 29 says whether Alt was held. Alt+Esc and
  // Alt+Tab switch windows; the characters their keys make open no menu.
  bool altHeld = (PackedValue(lParam) & (1u << 29)) != 0;
  if (altHeld && !SystemKeyCommands::IsSwitchCharacter(character)) {
    SystemKeyCommands::SendToTopLevel(window, SC_KEYMENU, static_cast<LPARAM>(character));
  }
}

void MenuActivation::Run(HWND window, WPARAM command, LPARAM lParam) {
  if (tracker_) {
    tracker_(window, command, lParam);
    return;
  }
  // With no menu to take it, a menu key is a mistake the user hears.
  if ((command & SC_COMMAND_MASK) == SC_KEYMENU && lParam != 0) {
    MessageBeep(MB_OK);
  }
}

}  // namespace desk16
