/*
 * Keeps one byte per virtual key, holding its down bit and its toggle bit; Change updates that
 * byte, State reads both bits back, and KeyParameter works from its arguments alone.
 */
#include "platform/user/windows/KeyboardState.h"

namespace desk16 {
namespace {

constexpr uint8_t kDown = 0x80;
constexpr uint8_t kToggled = 0x01;

}  // namespace

UINT KeyboardState::Generic(UINT virtualKey) {
  return virtualKey & 0xFF;
}

bool KeyboardState::Change(UINT virtualKey, Transition transition) {
  uint8_t& key = keys_[Generic(virtualKey)];
  bool wasDown = (key & kDown) != 0;
  if (transition == Transition::Press) {
    // Only a press that finds the key up flips the toggle, so the auto-repeats of a held Caps Lock
    // don't switch it back and forth.
    if (!wasDown) {
      key ^= kToggled;
    }
    key |= kDown;
  } else {
    key &= static_cast<uint8_t>(~kDown);
  }
  return wasDown;
}

bool KeyboardState::IsDown(UINT virtualKey) const {
  return (keys_[Generic(virtualKey)] & kDown) != 0;
}

INT KeyboardState::State(UINT virtualKey) const {
  uint8_t key = keys_[Generic(virtualKey)];
  uint16_t state = static_cast<uint16_t>(((key & kDown) != 0 ? 0x8000 : 0) | (key & kToggled));
  return static_cast<INT>(state);
}

void KeyboardState::Clear() {
  keys_.fill(0);
}

DWORD KeyboardState::KeyParameter(BYTE scanCode, bool extended, bool altHeld, bool wasDown,
                                  Transition transition) {
  // The repeat count is always 1. Releasing a held key with scan code 0x1E and no Alt gives
  // 0xC01E0001.
  DWORD value = 1;
  value |= static_cast<DWORD>(scanCode) << 16;
  value |= extended ? 1u << 24 : 0;
  value |= altHeld ? 1u << 29 : 0;
  value |= wasDown ? 1u << 30 : 0;
  value |= transition == Transition::Release ? 1u << 31 : 0;
  return value;
}

}  // namespace desk16
