// Which keys are down and which toggles are on, as GetKeyState reports them, and the packed
// lParam of key messages.
#pragma once

#include <array>
#include <cstdint>

#include "platform/api/user.h"

namespace desk16 {

enum class Transition { Press, Release };

class KeyboardState {
 public:
  // Records the change; answers whether the key was down before.
  bool Change(UINT virtualKey, Transition transition);
  bool IsDown(UINT virtualKey) const;
  // High bit set while down, low bit the toggle (Caps Lock and the like), as GetKeyState does.
  INT State(UINT virtualKey) const;
  void Clear();

  // Bits 0-15 repeat count, 16-23 scan code, 24 extended key, 29 Alt held, 30 previous state,
  // 31 transition.
  static DWORD KeyParameter(BYTE scanCode, bool extended, bool altHeld, bool wasDown,
                            Transition transition);

 private:
  static UINT Generic(UINT virtualKey);
  std::array<uint8_t, 256> keys_{};
};

}  // namespace desk16
