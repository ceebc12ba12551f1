#include "app/ChordSwallow.h"

#include "platform/api/messages.h"
#include "platform/api/user.h"

void ChordSwallow::NoteClosed() {
  swallowing_ = AnyKeyDown();
}

bool ChordSwallow::Swallows(UINT message) {
  if (!swallowing_) {
    return false;
  }
  if ((message == WM_KEYUP || message == WM_SYSKEYUP) && !AnyKeyDown()) {
    swallowing_ = false;
  }
  return true;
}

// The keys as of the message being handled; the mouse buttons are not keys.
bool ChordSwallow::AnyKeyDown() {
  for (INT key = VK_BACK; key <= 0xFE; ++key) {
    if (GetKeyState(key) < 0) {
      return true;
    }
  }
  return false;
}
