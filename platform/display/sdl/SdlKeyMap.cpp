/*
 * Turns an SDL key event into a KeyEvent in two steps. The scancode is looked up in a fixed table
 * that gives a key name, and KeyTable turns that name into the scan code, the extended flag and a
 * default virtual key. The virtual key may then be replaced, by a cursor key for the keypad when
 * Num Lock is off or by the letter or digit the layout gives. No state is kept between calls;
 * SdlInputTranslator uses both entry points and fills in the text itself.
 */
#include "platform/display/sdl/SdlKeyMap.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/api/keys.h"
#include "platform/display/KeyTable.h"

namespace desk16 {
namespace {

struct PhysicalKey {
  SDL_Scancode scancode;
  // The spelling must be the one KeyTable::FindByName knows, since the name is the only link
  // between the two tables.
  std::string_view keyName;  // in KeyTable
};

// Searched from the front, so a scancode listed twice would find its first row. A key without a
// row, such as Print Screen, makes Translate answer nothing, and the event then counts as no
// input.
constexpr std::array kPhysicalKeys = {
    PhysicalKey{SDL_SCANCODE_A, "a"},
    PhysicalKey{SDL_SCANCODE_B, "b"},
    PhysicalKey{SDL_SCANCODE_C, "c"},
    PhysicalKey{SDL_SCANCODE_D, "d"},
    PhysicalKey{SDL_SCANCODE_E, "e"},
    PhysicalKey{SDL_SCANCODE_F, "f"},
    PhysicalKey{SDL_SCANCODE_G, "g"},
    PhysicalKey{SDL_SCANCODE_H, "h"},
    PhysicalKey{SDL_SCANCODE_I, "i"},
    PhysicalKey{SDL_SCANCODE_J, "j"},
    PhysicalKey{SDL_SCANCODE_K, "k"},
    PhysicalKey{SDL_SCANCODE_L, "l"},
    PhysicalKey{SDL_SCANCODE_M, "m"},
    PhysicalKey{SDL_SCANCODE_N, "n"},
    PhysicalKey{SDL_SCANCODE_O, "o"},
    PhysicalKey{SDL_SCANCODE_P, "p"},
    PhysicalKey{SDL_SCANCODE_Q, "q"},
    PhysicalKey{SDL_SCANCODE_R, "r"},
    PhysicalKey{SDL_SCANCODE_S, "s"},
    PhysicalKey{SDL_SCANCODE_T, "t"},
    PhysicalKey{SDL_SCANCODE_U, "u"},
    PhysicalKey{SDL_SCANCODE_V, "v"},
    PhysicalKey{SDL_SCANCODE_W, "w"},
    PhysicalKey{SDL_SCANCODE_X, "x"},
    PhysicalKey{SDL_SCANCODE_Y, "y"},
    PhysicalKey{SDL_SCANCODE_Z, "z"},
    PhysicalKey{SDL_SCANCODE_1, "1"},
    PhysicalKey{SDL_SCANCODE_2, "2"},
    PhysicalKey{SDL_SCANCODE_3, "3"},
    PhysicalKey{SDL_SCANCODE_4, "4"},
    PhysicalKey{SDL_SCANCODE_5, "5"},
    PhysicalKey{SDL_SCANCODE_6, "6"},
    PhysicalKey{SDL_SCANCODE_7, "7"},
    PhysicalKey{SDL_SCANCODE_8, "8"},
    PhysicalKey{SDL_SCANCODE_9, "9"},
    PhysicalKey{SDL_SCANCODE_0, "0"},
    PhysicalKey{SDL_SCANCODE_RETURN, "enter"},
    PhysicalKey{SDL_SCANCODE_ESCAPE, "esc"},
    PhysicalKey{SDL_SCANCODE_BACKSPACE, "backspace"},
    PhysicalKey{SDL_SCANCODE_TAB, "tab"},
    PhysicalKey{SDL_SCANCODE_SPACE, "space"},
    PhysicalKey{SDL_SCANCODE_MINUS, "minus"},
    PhysicalKey{SDL_SCANCODE_EQUALS, "equals"},
    PhysicalKey{SDL_SCANCODE_LEFTBRACKET, "leftbracket"},
    PhysicalKey{SDL_SCANCODE_RIGHTBRACKET, "rightbracket"},
    PhysicalKey{SDL_SCANCODE_BACKSLASH, "backslash"},
    PhysicalKey{SDL_SCANCODE_SEMICOLON, "semicolon"},
    PhysicalKey{SDL_SCANCODE_APOSTROPHE, "quote"},
    PhysicalKey{SDL_SCANCODE_GRAVE, "backquote"},
    PhysicalKey{SDL_SCANCODE_COMMA, "comma"},
    PhysicalKey{SDL_SCANCODE_PERIOD, "period"},
    PhysicalKey{SDL_SCANCODE_SLASH, "slash"},
    PhysicalKey{SDL_SCANCODE_NONUSBACKSLASH, "oem102"},
    PhysicalKey{SDL_SCANCODE_CAPSLOCK, "capslock"},
    PhysicalKey{SDL_SCANCODE_F1, "f1"},
    PhysicalKey{SDL_SCANCODE_F2, "f2"},
    PhysicalKey{SDL_SCANCODE_F3, "f3"},
    PhysicalKey{SDL_SCANCODE_F4, "f4"},
    PhysicalKey{SDL_SCANCODE_F5, "f5"},
    PhysicalKey{SDL_SCANCODE_F6, "f6"},
    PhysicalKey{SDL_SCANCODE_F7, "f7"},
    PhysicalKey{SDL_SCANCODE_F8, "f8"},
    PhysicalKey{SDL_SCANCODE_F9, "f9"},
    PhysicalKey{SDL_SCANCODE_F10, "f10"},
    PhysicalKey{SDL_SCANCODE_F11, "f11"},
    PhysicalKey{SDL_SCANCODE_F12, "f12"},
    PhysicalKey{SDL_SCANCODE_SCROLLLOCK, "scrolllock"},
    PhysicalKey{SDL_SCANCODE_INSERT, "insert"},
    PhysicalKey{SDL_SCANCODE_HOME, "home"},
    PhysicalKey{SDL_SCANCODE_PAGEUP, "pageup"},
    PhysicalKey{SDL_SCANCODE_DELETE, "delete"},
    PhysicalKey{SDL_SCANCODE_END, "end"},
    PhysicalKey{SDL_SCANCODE_PAGEDOWN, "pagedown"},
    PhysicalKey{SDL_SCANCODE_RIGHT, "right"},
    PhysicalKey{SDL_SCANCODE_LEFT, "left"},
    PhysicalKey{SDL_SCANCODE_DOWN, "down"},
    PhysicalKey{SDL_SCANCODE_UP, "up"},
    PhysicalKey{SDL_SCANCODE_NUMLOCKCLEAR, "numlock"},
    PhysicalKey{SDL_SCANCODE_KP_DIVIDE, "numpaddivide"},
    PhysicalKey{SDL_SCANCODE_KP_MULTIPLY, "numpadmultiply"},
    PhysicalKey{SDL_SCANCODE_KP_MINUS, "numpadsubtract"},
    PhysicalKey{SDL_SCANCODE_KP_PLUS, "numpadadd"},
    PhysicalKey{SDL_SCANCODE_KP_ENTER, "numpadenter"},
    PhysicalKey{SDL_SCANCODE_KP_1, "numpad1"},
    PhysicalKey{SDL_SCANCODE_KP_2, "numpad2"},
    PhysicalKey{SDL_SCANCODE_KP_3, "numpad3"},
    PhysicalKey{SDL_SCANCODE_KP_4, "numpad4"},
    PhysicalKey{SDL_SCANCODE_KP_5, "numpad5"},
    PhysicalKey{SDL_SCANCODE_KP_6, "numpad6"},
    PhysicalKey{SDL_SCANCODE_KP_7, "numpad7"},
    PhysicalKey{SDL_SCANCODE_KP_8, "numpad8"},
    PhysicalKey{SDL_SCANCODE_KP_9, "numpad9"},
    PhysicalKey{SDL_SCANCODE_KP_0, "numpad0"},
    PhysicalKey{SDL_SCANCODE_KP_PERIOD, "numpaddecimal"},
    PhysicalKey{SDL_SCANCODE_LCTRL, "ctrl"},
    PhysicalKey{SDL_SCANCODE_LSHIFT, "shift"},
    PhysicalKey{SDL_SCANCODE_LALT, "alt"},
    PhysicalKey{SDL_SCANCODE_RCTRL, "rctrl"},
    PhysicalKey{SDL_SCANCODE_RSHIFT, "rshift"},
    PhysicalKey{SDL_SCANCODE_RALT, "ralt"},
};

// Letters and digits take their virtual key from the layout, so that the key labelled A is
// VK 'A' whatever its place on the keyboard.
UINT LayoutVirtualKey(SDL_Keycode symbol, UINT physicalVirtualKey) {
  // SDL gives a letter key's symbol in lower case whatever Shift is doing, so one range is enough.
  // On a French layout the key at SDL_SCANCODE_Q has the symbol SDLK_a and becomes 'A' + 0 = 0x41.
  if (symbol >= SDLK_a && symbol <= SDLK_z) {
    return static_cast<UINT>('A' + (symbol - SDLK_a));
  }
  // SDLK_7 becomes '0' + 7 = 0x37. A layout whose digit row gives punctuation without Shift misses
  // this range and keeps the physical key's virtual key.
  if (symbol >= SDLK_0 && symbol <= SDLK_9) {
    return static_cast<UINT>('0' + (symbol - SDLK_0));
  }
  // Keypad digits also end here when Num Lock is on: their symbols are SDLK_KP_ values, outside
  // both ranges above.
  return physicalVirtualKey;
}

// One keypad key and the virtual key it reports in place of its own while Num Lock is off.
struct KeypadMove {
  SDL_Scancode scancode;
  UINT virtualKey;
};

// With Num Lock off the keypad moves the caret: its keys report the virtual keys of the
// cursor block, with their own scan codes and without the extended flag.
constexpr std::array kKeypadMoves = {
    KeypadMove{SDL_SCANCODE_KP_7, VK_HOME},        KeypadMove{SDL_SCANCODE_KP_8, VK_UP},
    KeypadMove{SDL_SCANCODE_KP_9, VK_PRIOR},       KeypadMove{SDL_SCANCODE_KP_4, VK_LEFT},
    KeypadMove{SDL_SCANCODE_KP_5, VK_CLEAR},       KeypadMove{SDL_SCANCODE_KP_6, VK_RIGHT},
    KeypadMove{SDL_SCANCODE_KP_1, VK_END},         KeypadMove{SDL_SCANCODE_KP_2, VK_DOWN},
    KeypadMove{SDL_SCANCODE_KP_3, VK_NEXT},        KeypadMove{SDL_SCANCODE_KP_0, VK_INSERT},
    KeypadMove{SDL_SCANCODE_KP_PERIOD, VK_DELETE},
};

// Chooses between the keypad's cursor meaning and the layout. SDL_SCANCODE_KP_7 gives VK_HOME with
// Num Lock off and numpad7's own virtual key with it on.
UINT VirtualKeyFor(const SDL_Keysym& symbol, UINT physicalVirtualKey) {
  if ((symbol.mod & KMOD_NUM) == 0) {
    auto move = std::ranges::find(kKeypadMoves, symbol.scancode, &KeypadMove::scancode);
    // The keypad's operators and Enter are not in kKeypadMoves, so they go on to the layout step
    // whatever Num Lock says.
    if (move != kKeypadMoves.end()) {
      return move->virtualKey;
    }
  }
  return LayoutVirtualKey(symbol.sym, physicalVirtualKey);
}

}  // namespace

// Matches by position on the keyboard, not by symbol, so the layout has no influence here. Callers
// must test for null before reading the key.
const KeyInfo* SdlKeyMap::FindPhysicalKey(SDL_Scancode scancode) {
  auto found = std::ranges::find(kPhysicalKeys, scancode, &PhysicalKey::scancode);
  return found == kPhysicalKeys.end() ? nullptr : KeyTable::FindByName(found->keyName);
}

std::optional<KeyEvent> SdlKeyMap::Translate(const SDL_KeyboardEvent& key) {
  const KeyInfo* physical = FindPhysicalKey(key.keysym.scancode);
  if (physical == nullptr) {
    return std::nullopt;
  }
  KeyEvent event;
  // Only the virtual key depends on layout and Num Lock; the scan code and the extended flag below
  // stay those of the physical key, so the keypad's VK_HOME can still be told from the cursor
  // block's.
  event.virtualKey = VirtualKeyFor(key.keysym, physical->virtualKey);
  event.scanCode = physical->scanCode;
  event.extended = physical->extended;
  event.action = key.state == SDL_PRESSED ? KeyAction::Press : KeyAction::Release;
  // SDL sets this on the key-down events it makes while a key is held. The text is left for
  // FeedKey, which adds it to presses only.
  event.repeat = key.repeat != 0;
  return event;
}

}  // namespace desk16
