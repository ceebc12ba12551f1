// A browser's key events as the platform's keys: the DOM's `code` names the physical key (scan
// code, extended flag), its `key` the character typed and, for letters and digits, the virtual
// key the layout gives. Plain C++, so the web back-end's translation is tested natively.
#pragma once

#include <optional>
#include <string_view>

#include "platform/display/KeyTable.h"
#include "platform/user/windows/InputSink.h"

namespace desk16 {

// What a DOM keydown or keyup carries that the platform needs.
struct DomKey {
  std::string_view code;  // "KeyA", "F10", "ArrowLeft"...
  std::string_view key;   // "a", "A", "Enter", "Home"...
  KeyAction action = KeyAction::Press;
  bool repeat = false;
  ModifierState modifiers;
};

class DomKeyMap {
 public:
  // The key the platform's keyboard has at this physical place, or null.
  static const KeyInfo* FindPhysicalKey(std::string_view code);
  // The key event with the character a press types (as TranslateMessage would make it);
  // nothing for keys the platform's keyboard does not have.
  static std::optional<KeyEvent> Translate(const DomKey& key);
};

}  // namespace desk16
