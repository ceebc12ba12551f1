#include "platform/display/KeyTable.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/api/keys.h"

namespace desk16 {
namespace {

// Tells apart keys that share a scan code: 0x1D is ctrl or rctrl, 0x1C enter or numpadenter, 0x47
// numpad7 or home. A scan code without this flag does not identify a key.
constexpr bool kExtended = true;
constexpr bool kMain = false;

// Scan codes are those of the PC/AT keyboard (set 1), as the platform reports them in lParam.
constexpr std::array kKeys = {
    KeyInfo{"shift", VK_SHIFT, 0x2A, kMain, 0, 0},
    KeyInfo{"ctrl", VK_CONTROL, 0x1D, kMain, 0, 0},
    KeyInfo{"alt", VK_MENU, 0x38, kMain, 0, 0},
    KeyInfo{"esc", VK_ESCAPE, 0x01, kMain, '\x1b', '\x1b'},
    KeyInfo{"1", '1', 0x02, kMain, '1', '!'},
    KeyInfo{"2", '2', 0x03, kMain, '2', '@'},
    KeyInfo{"3", '3', 0x04, kMain, '3', '#'},
    KeyInfo{"4", '4', 0x05, kMain, '4', '$'},
    KeyInfo{"5", '5', 0x06, kMain, '5', '%'},
    KeyInfo{"6", '6', 0x07, kMain, '6', '^'},
    KeyInfo{"7", '7', 0x08, kMain, '7', '&'},
    KeyInfo{"8", '8', 0x09, kMain, '8', '*'},
    KeyInfo{"9", '9', 0x0A, kMain, '9', '('},
    KeyInfo{"0", '0', 0x0B, kMain, '0', ')'},
    KeyInfo{"minus", VK_OEM_MINUS, 0x0C, kMain, '-', '_'},
    KeyInfo{"equals", VK_OEM_PLUS, 0x0D, kMain, '=', '+'},
    KeyInfo{"backspace", VK_BACK, 0x0E, kMain, '\b', '\b'},
    KeyInfo{"tab", VK_TAB, 0x0F, kMain, '\t', '\t'},
    KeyInfo{"q", 'Q', 0x10, kMain, 'q', 'Q'},
    KeyInfo{"w", 'W', 0x11, kMain, 'w', 'W'},
    KeyInfo{"e", 'E', 0x12, kMain, 'e', 'E'},
    KeyInfo{"r", 'R', 0x13, kMain, 'r', 'R'},
    KeyInfo{"t", 'T', 0x14, kMain, 't', 'T'},
    KeyInfo{"y", 'Y', 0x15, kMain, 'y', 'Y'},
    KeyInfo{"u", 'U', 0x16, kMain, 'u', 'U'},
    KeyInfo{"i", 'I', 0x17, kMain, 'i', 'I'},
    KeyInfo{"o", 'O', 0x18, kMain, 'o', 'O'},
    KeyInfo{"p", 'P', 0x19, kMain, 'p', 'P'},
    KeyInfo{"leftbracket", VK_OEM_4, 0x1A, kMain, '[', '{'},
    KeyInfo{"rightbracket", VK_OEM_6, 0x1B, kMain, ']', '}'},
    KeyInfo{"enter", VK_RETURN, 0x1C, kMain, '\r', '\r'},
    KeyInfo{"a", 'A', 0x1E, kMain, 'a', 'A'},
    KeyInfo{"s", 'S', 0x1F, kMain, 's', 'S'},
    KeyInfo{"d", 'D', 0x20, kMain, 'd', 'D'},
    KeyInfo{"f", 'F', 0x21, kMain, 'f', 'F'},
    KeyInfo{"g", 'G', 0x22, kMain, 'g', 'G'},
    KeyInfo{"h", 'H', 0x23, kMain, 'h', 'H'},
    KeyInfo{"j", 'J', 0x24, kMain, 'j', 'J'},
    KeyInfo{"k", 'K', 0x25, kMain, 'k', 'K'},
    KeyInfo{"l", 'L', 0x26, kMain, 'l', 'L'},
    KeyInfo{"semicolon", VK_OEM_1, 0x27, kMain, ';', ':'},
    KeyInfo{"quote", VK_OEM_7, 0x28, kMain, '\'', '"'},
    KeyInfo{"backquote", VK_OEM_3, 0x29, kMain, '`', '~'},
    KeyInfo{"backslash", VK_OEM_5, 0x2B, kMain, '\\', '|'},
    KeyInfo{"z", 'Z', 0x2C, kMain, 'z', 'Z'},
    KeyInfo{"x", 'X', 0x2D, kMain, 'x', 'X'},
    KeyInfo{"c", 'C', 0x2E, kMain, 'c', 'C'},
    KeyInfo{"v", 'V', 0x2F, kMain, 'v', 'V'},
    KeyInfo{"b", 'B', 0x30, kMain, 'b', 'B'},
    KeyInfo{"n", 'N', 0x31, kMain, 'n', 'N'},
    KeyInfo{"m", 'M', 0x32, kMain, 'm', 'M'},
    KeyInfo{"comma", VK_OEM_COMMA, 0x33, kMain, ',', '<'},
    KeyInfo{"period", VK_OEM_PERIOD, 0x34, kMain, '.', '>'},
    KeyInfo{"slash", VK_OEM_2, 0x35, kMain, '/', '?'},
    KeyInfo{"space", VK_SPACE, 0x39, kMain, ' ', ' '},
    KeyInfo{"capslock", VK_CAPITAL, 0x3A, kMain, 0, 0},
    KeyInfo{"f1", VK_F1, 0x3B, kMain, 0, 0},
    KeyInfo{"f2", VK_F2, 0x3C, kMain, 0, 0},
    KeyInfo{"f3", VK_F3, 0x3D, kMain, 0, 0},
    KeyInfo{"f4", VK_F4, 0x3E, kMain, 0, 0},
    KeyInfo{"f5", VK_F5, 0x3F, kMain, 0, 0},
    KeyInfo{"f6", VK_F6, 0x40, kMain, 0, 0},
    KeyInfo{"f7", VK_F7, 0x41, kMain, 0, 0},
    KeyInfo{"f8", VK_F8, 0x42, kMain, 0, 0},
    KeyInfo{"f9", VK_F9, 0x43, kMain, 0, 0},
    KeyInfo{"f10", VK_F10, 0x44, kMain, 0, 0},
    KeyInfo{"f11", VK_F11, 0x57, kMain, 0, 0},
    KeyInfo{"f12", VK_F12, 0x58, kMain, 0, 0},
    KeyInfo{"numlock", VK_NUMLOCK, 0x45, kMain, 0, 0},
    KeyInfo{"scrolllock", VK_SCROLL, 0x46, kMain, 0, 0},
    KeyInfo{"home", VK_HOME, 0x47, kExtended, 0, 0},
    KeyInfo{"up", VK_UP, 0x48, kExtended, 0, 0},
    KeyInfo{"pageup", VK_PRIOR, 0x49, kExtended, 0, 0},
    KeyInfo{"left", VK_LEFT, 0x4B, kExtended, 0, 0},
    KeyInfo{"right", VK_RIGHT, 0x4D, kExtended, 0, 0},
    KeyInfo{"end", VK_END, 0x4F, kExtended, 0, 0},
    KeyInfo{"down", VK_DOWN, 0x50, kExtended, 0, 0},
    KeyInfo{"pagedown", VK_NEXT, 0x51, kExtended, 0, 0},
    KeyInfo{"insert", VK_INSERT, 0x52, kExtended, 0, 0},
    KeyInfo{"delete", VK_DELETE, 0x53, kExtended, 0, 0},
    // The right-hand modifiers and the numeric keypad, which the SDL back-end reports; text a
    // script types finds the main keys above first.
    KeyInfo{"rshift", VK_SHIFT, 0x36, kMain, 0, 0},
    KeyInfo{"rctrl", VK_CONTROL, 0x1D, kExtended, 0, 0},
    KeyInfo{"ralt", VK_MENU, 0x38, kExtended, 0, 0},
    KeyInfo{"numpadenter", VK_RETURN, 0x1C, kExtended, '\r', '\r'},
    KeyInfo{"numpaddivide", VK_DIVIDE, 0x35, kExtended, '/', '/'},
    KeyInfo{"numpadmultiply", VK_MULTIPLY, 0x37, kMain, '*', '*'},
    KeyInfo{"numpadsubtract", VK_SUBTRACT, 0x4A, kMain, '-', '-'},
    KeyInfo{"numpadadd", VK_ADD, 0x4E, kMain, '+', '+'},
    KeyInfo{"numpad7", VK_NUMPAD7, 0x47, kMain, '7', '7'},
    KeyInfo{"numpad8", VK_NUMPAD8, 0x48, kMain, '8', '8'},
    KeyInfo{"numpad9", VK_NUMPAD9, 0x49, kMain, '9', '9'},
    KeyInfo{"numpad4", VK_NUMPAD4, 0x4B, kMain, '4', '4'},
    KeyInfo{"numpad5", VK_NUMPAD5, 0x4C, kMain, '5', '5'},
    KeyInfo{"numpad6", VK_NUMPAD6, 0x4D, kMain, '6', '6'},
    KeyInfo{"numpad1", VK_NUMPAD1, 0x4F, kMain, '1', '1'},
    KeyInfo{"numpad2", VK_NUMPAD2, 0x50, kMain, '2', '2'},
    KeyInfo{"numpad3", VK_NUMPAD3, 0x51, kMain, '3', '3'},
    KeyInfo{"numpad0", VK_NUMPAD0, 0x52, kMain, '0', '0'},
    KeyInfo{"numpaddecimal", VK_DECIMAL, 0x53, kMain, '.', '.'},
    // A US keyboard lacks it; where it is, the layout gives its characters.
    KeyInfo{"oem102", VK_OEM_102, 0x56, kMain, 0, 0},
};

bool SameName(std::string_view tableName, std::string_view name) {
  return std::equal(tableName.begin(), tableName.end(), name.begin(), name.end(),
                    [](char left, char right) {
                      return left == std::tolower(static_cast<unsigned char>(right));
                    });
}

// Ctrl with a key of the 0x40..0x7F column gives the control code of the same column, as on
// every terminal since the teletype; a few other keys have a control character of their own.
std::string ControlCharacterFor(const KeyInfo& key) {
  // Starts from the unshifted character, so Shift makes no difference together with Ctrl.
  unsigned char plain = static_cast<unsigned char>(key.plain);
  if ((plain >= 'a' && plain <= 'z') || plain == '[' || plain == '\\' || plain == ']') {
    // Keeps the low five bits: 'c' is 0x63 and gives 0x03, '[' is 0x5B and gives 0x1B, the same as
    // Esc.
    return std::string(1, static_cast<char>(plain & 0x1F));
  }
  // Chosen by virtual key, so both Enter keys give a newline here, while the keypad's minus, which
  // has its own virtual key, gives nothing.
  switch (key.virtualKey) {
    case VK_OEM_MINUS:
      // The code of '_' (0x5F & 0x1F), the key's shifted character. Masking its plain '-' (0x2D)
      // would give 0x0D, a carriage return.
      return "\x1f";
    case VK_RETURN:
      return "\n";
    case VK_BACK:
      return "\x7f";
    case VK_SPACE:
      return " ";
    case VK_ESCAPE:
      return "\x1b";
    default:
      // Digits, function keys and Tab, among others, end here: with Ctrl they produce no text.
      return "";
  }
}

}  // namespace

std::span<const KeyInfo> KeyTable::Keys() {
  return kKeys;
}

const KeyInfo* KeyTable::FindByName(std::string_view name) {
  auto found = std::find_if(kKeys.begin(), kKeys.end(), [name](const KeyInfo& key) {
    return !key.name.empty() && SameName(key.name, name);
  });
  return found == kKeys.end() ? nullptr : &*found;
}

std::optional<KeyForCharacter> KeyTable::FindForCharacter(char character) {
  // Zero in the table means that a key has no character. Without this test a zero would match the
  // very first row, shift.
  if (character == 0) {
    return std::nullopt;
  }
  for (const KeyInfo& key : kKeys) {
    // Plain is tried before shifted, so a key with the same character in both, such as space, is
    // reported without Shift. '*' finds the main 8 with Shift, since that row comes before
    // numpadmultiply.
    if (key.plain == character) {
      return KeyForCharacter{&key, false};
    }
    if (key.shifted == character) {
      return KeyForCharacter{&key, true};
    }
  }
  // Also the answer for '\n': the Enter rows carry '\r', so a caller with line feeds has to
  // convert them first.
  return std::nullopt;
}

std::string KeyTable::CharacterFor(const KeyInfo& key, ModifierState modifiers) {
  // Has to come before the test for Ctrl alone, or Ctrl+Alt+C would give 0x03. Alt without Ctrl
  // changes nothing below, so Alt+X still gives "x".
  if (modifiers.control && modifiers.alt) {
    return "";
  }
  if (modifiers.control) {
    return ControlCharacterFor(key);
  }
  // Shift alone chooses here; Caps Lock plays no part.
  char character = modifiers.shift ? key.shifted : key.plain;
  // A zero has to become an empty string, since std::string(1, 0) would be a string of length one
  // holding a NUL.
  return character == 0 ? "" : std::string(1, character);
}

}  // namespace desk16
