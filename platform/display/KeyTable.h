// The keyboard desk16 presents to programs: a US PC keyboard. One table ties each key's script
// name to its virtual-key code, its scan code, whether it is an extended key, and the characters
// it types, so the script driver and the SDL back-end describe keys the same way.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/api/types.h"

namespace desk16 {

struct KeyInfo {
  std::string_view name;  // as a script names it in a chord; empty when scripts cannot
  UINT virtualKey = 0;
  BYTE scanCode = 0;
  bool extended = false;  // the separate cursor and edit block, right Ctrl and Alt
  char plain = 0;         // the character typed without Shift, 0 when none
  char shifted = 0;       // with Shift, 0 when none
};

// The modifier keys held while a key goes down, which decide the character it types.
struct ModifierState {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// A character of text and the key that types it.
struct KeyForCharacter {
  const KeyInfo* key = nullptr;
  bool needsShift = false;
};

class KeyTable {
 public:
  static std::span<const KeyInfo> Keys();
  // Names are matched without regard to case.
  static const KeyInfo* FindByName(std::string_view name);
  static std::optional<KeyForCharacter> FindForCharacter(char character);

  // The character the key types with these modifiers held, as TranslateMessage would make it:
  // Shift picks the shifted character, Ctrl gives the control codes (Ctrl+A is 0x01, Ctrl+Enter
  // a line feed), Alt keeps the plain character for WM_SYSCHAR. Empty when the key types none.
  static std::string CharacterFor(const KeyInfo& key, ModifierState modifiers);
};

}  // namespace desk16
