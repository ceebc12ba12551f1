#include "app/ChordSwallow.h"

#include "platform/api/messages.h"
#include "platform/api/user.h"

void ChordSwallow::NoteClosed() {
  swallowing_ = AnyKeyDown();
}

bool ChordSwallow::Swallows(UINT message, WPARAM key, LPARAM flags) {
  if (!swallowing_) {
    return false;
  }
  if (FreshPressAlone(message, key, flags)) {
    swallowing_ = false;
    return false;
  }
  if ((message == WM_KEYUP || message == WM_SYSKEYUP) && !AnyKeyDown()) {
    swallowing_ = false;
  }
  return true;
}

// A press that is not a repeat (bit 30: the key was up before) of a key that is the only one
// down.
bool ChordSwallow::FreshPressAlone(UINT message, WPARAM key, LPARAM flags) {
  bool press = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
  return press && (flags & (1L << 30)) == 0 && !AnyKeyDown(key);
}

// The keys as of the message being handled, but besides; the mouse buttons are not keys.
bool ChordSwallow::AnyKeyDown(WPARAM besides) {
  for (INT key = VK_BACK; key <= 0xFE; ++key) {
    if (static_cast<WPARAM>(key) != besides && GetKeyState(key) < 0) {
      return true;
    }
  }
  return false;
}
