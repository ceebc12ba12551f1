// SDL's keys as the platform's: the physical key decides the scan code and the extended flag,
// the keyboard layout decides the virtual key of letters and digits, as on the platform.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/user/windows/InputSink.h"

namespace desk16 {

class SdlKeyMap {
 public:
  // The key without its character, which the back-end adds; nothing for keys the platform's
  // keyboard does not have.
  static std::optional<KeyEvent> Translate(const SDL_KeyboardEvent& key);
  static const struct KeyInfo* FindPhysicalKey(SDL_Scancode scancode);
};

}  // namespace desk16
