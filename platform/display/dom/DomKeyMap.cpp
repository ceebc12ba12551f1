#include "platform/display/dom/DomKeyMap.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/api/keys.h"
#include "platform/kernel/Utf8Text.h"

namespace desk16 {
namespace {

struct CodeName {
  std::string_view code;     // the DOM's
  std::string_view keyName;  // the key table's
};

// The physical keys whose DOM code is not made from the key table's name (see FindPhysicalKey).
constexpr std::array kCodeNames = {
    CodeName{"Enter", "enter"},
    CodeName{"Escape", "esc"},
    CodeName{"Backspace", "backspace"},
    CodeName{"Tab", "tab"},
    CodeName{"Space", "space"},
    CodeName{"Minus", "minus"},
    CodeName{"Equal", "equals"},
    CodeName{"BracketLeft", "leftbracket"},
    CodeName{"BracketRight", "rightbracket"},
    CodeName{"Backslash", "backslash"},
    CodeName{"Semicolon", "semicolon"},
    CodeName{"Quote", "quote"},
    CodeName{"Backquote", "backquote"},
    CodeName{"Comma", "comma"},
    CodeName{"Period", "period"},
    CodeName{"Slash", "slash"},
    CodeName{"IntlBackslash", "oem102"},
    CodeName{"CapsLock", "capslock"},
    CodeName{"ScrollLock", "scrolllock"},
    CodeName{"NumLock", "numlock"},
    CodeName{"Insert", "insert"},
    CodeName{"Delete", "delete"},
    CodeName{"Home", "home"},
    CodeName{"End", "end"},
    CodeName{"PageUp", "pageup"},
    CodeName{"PageDown", "pagedown"},
    CodeName{"ArrowLeft", "left"},
    CodeName{"ArrowRight", "right"},
    CodeName{"ArrowUp", "up"},
    CodeName{"ArrowDown", "down"},
    CodeName{"NumpadDivide", "numpaddivide"},
    CodeName{"NumpadMultiply", "numpadmultiply"},
    CodeName{"NumpadSubtract", "numpadsubtract"},
    CodeName{"NumpadAdd", "numpadadd"},
    CodeName{"NumpadEnter", "numpadenter"},
    CodeName{"NumpadDecimal", "numpaddecimal"},
    CodeName{"ShiftLeft", "shift"},
    CodeName{"ShiftRight", "rshift"},
    CodeName{"ControlLeft", "ctrl"},
    CodeName{"ControlRight", "rctrl"},
    CodeName{"AltLeft", "alt"},
    CodeName{"AltRight", "ralt"},
};

struct KeypadMove {
  std::string_view key;  // the DOM key value a keypad key reports with Num Lock off
  UINT virtualKey;
};

// With Num Lock off the keypad moves the caret: its keys report the virtual keys of the cursor
// block, with their own scan codes and without the extended flag.
constexpr std::array kKeypadMoves = {
    KeypadMove{"Home", VK_HOME},     KeypadMove{"ArrowUp", VK_UP},
    KeypadMove{"PageUp", VK_PRIOR},  KeypadMove{"ArrowLeft", VK_LEFT},
    KeypadMove{"Clear", VK_CLEAR},   KeypadMove{"ArrowRight", VK_RIGHT},
    KeypadMove{"End", VK_END},       KeypadMove{"ArrowDown", VK_DOWN},
    KeypadMove{"PageDown", VK_NEXT}, KeypadMove{"Insert", VK_INSERT},
    KeypadMove{"Delete", VK_DELETE},
};

// "KeyA" is "A", "Digit1" "1", "Numpad7" and "F10" themselves (the key table matches names
// without regard to case); the rest come from the table.
std::string_view KeyNameFor(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key")) {
    return code.substr(3);
  }
  if (code.size() == 6 && code.starts_with("Digit")) {
    return code.substr(5);
  }
  if ((code.size() == 7 && code.starts_with("Numpad")) ||
      (code.size() >= 2 && code.size() <= 3 && code[0] == 'F')) {
    return code;
  }
  auto found = std::find_if(kCodeNames.begin(), kCodeNames.end(),
                            [code](const CodeName& each) { return each.code == code; });
  return found == kCodeNames.end() ? std::string_view() : found->keyName;
}

bool IsDigitKeypadKey(std::string_view code) {
  return code.size() == 7 && code.starts_with("Numpad") && code[6] >= '0' && code[6] <= '9';
}

// Letters and digits take their virtual key from the layout, so that the key labelled A is
// VK 'A' wherever it sits; a keypad digit with Num Lock off moves instead.
UINT VirtualKeyFor(const DomKey& key, const KeyInfo& physical) {
  if (IsDigitKeypadKey(key.code) || key.code == "NumpadDecimal") {
    auto move = std::find_if(kKeypadMoves.begin(), kKeypadMoves.end(),
                             [&key](const KeypadMove& each) { return each.key == key.key; });
    return move == kKeypadMoves.end() ? physical.virtualKey : move->virtualKey;
  }
  if (key.key.size() == 1 && !key.code.starts_with("Numpad")) {
    char typed = key.key[0];
    if (typed >= 'a' && typed <= 'z') {
      return static_cast<UINT>(typed - 'a' + 'A');
    }
    if ((typed >= 'A' && typed <= 'Z') || (typed >= '0' && typed <= '9')) {
      return static_cast<UINT>(typed);
    }
  }
  return physical.virtualKey;
}

// The DOM's key value is the character typed when it is one character long; Ctrl and Alt
// chords, and Enter, Esc, Tab and Backspace, whose key values are names, type what the key
// table gives them, as the platform's TranslateMessage makes them.
std::string CharacterFor(const DomKey& key, const KeyInfo& physical) {
  bool chord = key.modifiers.control || key.modifiers.alt;
  bool oneCharacter = !key.key.empty() && Utf8Text::SequenceLength(key.key, 0) == key.key.size();
  if (!chord && oneCharacter) {
    return std::string(key.key);
  }
  unsigned char plain = static_cast<unsigned char>(physical.plain);
  if (!chord && plain >= 0x20) {
    return "";  // a keypad key with Num Lock off
  }
  return KeyTable::CharacterFor(physical, key.modifiers);
}

}  // namespace

const KeyInfo* DomKeyMap::FindPhysicalKey(std::string_view code) {
  std::string_view name = KeyNameFor(code);
  return name.empty() ? nullptr : KeyTable::FindByName(name);
}

std::optional<KeyEvent> DomKeyMap::Translate(const DomKey& key) {
  const KeyInfo* physical = FindPhysicalKey(key.code);
  if (physical == nullptr) {
    return std::nullopt;
  }
  KeyEvent event;
  event.virtualKey = VirtualKeyFor(key, *physical);
  event.scanCode = physical->scanCode;
  event.extended = physical->extended;
  event.action = key.action;
  event.repeat = key.repeat;
  if (key.action == KeyAction::Press) {
    event.text = CharacterFor(key, *physical);
  }
  return event;
}

}  // namespace desk16
