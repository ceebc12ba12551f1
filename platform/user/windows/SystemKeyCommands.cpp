/*
 * Reads Alt from the key's lParam and Shift and Ctrl from the key state, then finds the top-level
 * window over the one that got the key and acts on that. A chord whose window has no top-level
 * window does nothing.
 */
#include "platform/user/windows/SystemKeyCommands.h"

#include "platform/user/windows/WindowSwitcher.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

bool IsHeld(UINT virtualKey) {
  // GetKeyState sets the top bit while the key is down, which makes the signed result negative.
  return GetKeyState(virtualKey) < 0;
}

}  // namespace

HWND SystemKeyCommands::TopLevelOf(HWND window) {
  Window* topLevel = WindowSystem::Current().tree->TopLevelOf(window);
  return topLevel != nullptr ? topLevel->Handle() : HWND();
}

void SystemKeyCommands::SendToTopLevel(HWND window, WPARAM command, LPARAM lParam) {
  if (HWND topLevel = TopLevelOf(window)) {
    SendMessage(topLevel, WM_SYSCOMMAND, command, lParam);
  }
}

void SystemKeyCommands::KeyDown(HWND window, WPARAM key, LPARAM lParam) {
  // Bit 29 of a key's lParam says that Alt was held (and Ctrl was not).
  bool altChord = (PackedValue(lParam) & (1u << 29)) != 0;
  if (altChord && key == VK_F4) {
    SendToTopLevel(window, SC_CLOSE);
  } else if (altChord && key == VK_ESCAPE) {
    // The lParam tells nothing of Shift, so it is looked up separately.
    SendToTopLevel(window, IsHeld(VK_SHIFT) ? SC_PREVWINDOW : SC_NEXTWINDOW);
  } else if (altChord && key == VK_TAB) {
    if (HWND topLevel = TopLevelOf(window)) {
      WindowSwitcher::NextProgram(topLevel);
    }
  } else if (!altChord && key == VK_ESCAPE && IsHeld(VK_CONTROL)) {
    SendToTopLevel(window, SC_TASKLIST);
  }
}

bool SystemKeyCommands::IsSwitchCharacter(WPARAM character) {
  // Of the Alt chords in KeyDown, F4 is left out because it makes no character.
  return character == '\x1B' || character == '\t';
}

}  // namespace desk16
