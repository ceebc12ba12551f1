// The virtual keys beyond those user.h declares: the numeric keypad, the punctuation keys and
// the rarer keys of the PC keyboard.
#pragma once

#include "platform/api/types.h"
#include "platform/api/user.h"

inline constexpr UINT VK_CLEAR = 0x0C;
inline constexpr UINT VK_SELECT = 0x29;
inline constexpr UINT VK_PRINT = 0x2A;
inline constexpr UINT VK_EXECUTE = 0x2B;
inline constexpr UINT VK_SNAPSHOT = 0x2C;
inline constexpr UINT VK_HELP = 0x2F;
inline constexpr UINT VK_NUMPAD0 = 0x60;
inline constexpr UINT VK_NUMPAD1 = 0x61;
inline constexpr UINT VK_NUMPAD2 = 0x62;
inline constexpr UINT VK_NUMPAD3 = 0x63;
inline constexpr UINT VK_NUMPAD4 = 0x64;
inline constexpr UINT VK_NUMPAD5 = 0x65;
inline constexpr UINT VK_NUMPAD6 = 0x66;
inline constexpr UINT VK_NUMPAD7 = 0x67;
inline constexpr UINT VK_NUMPAD8 = 0x68;
inline constexpr UINT VK_NUMPAD9 = 0x69;
inline constexpr UINT VK_MULTIPLY = 0x6A;
inline constexpr UINT VK_ADD = 0x6B;
inline constexpr UINT VK_SEPARATOR = 0x6C;
inline constexpr UINT VK_SUBTRACT = 0x6D;
inline constexpr UINT VK_DECIMAL = 0x6E;
inline constexpr UINT VK_DIVIDE = 0x6F;
inline constexpr UINT VK_NUMLOCK = 0x90;
inline constexpr UINT VK_SCROLL = 0x91;
// The punctuation keys of a US keyboard, named after their unshifted character.
inline constexpr UINT VK_OEM_1 = 0xBA;       // ; :
inline constexpr UINT VK_OEM_PLUS = 0xBB;    // = +
inline constexpr UINT VK_OEM_COMMA = 0xBC;   // , <
inline constexpr UINT VK_OEM_PERIOD = 0xBE;  // . >
inline constexpr UINT VK_OEM_2 = 0xBF;       // / ?
inline constexpr UINT VK_OEM_3 = 0xC0;       // ` ~
inline constexpr UINT VK_OEM_4 = 0xDB;       // [ {
inline constexpr UINT VK_OEM_5 = 0xDC;       // \ |
inline constexpr UINT VK_OEM_6 = 0xDD;       // ] }
inline constexpr UINT VK_OEM_7 = 0xDE;       // ' "
// The extra key of European keyboards, between the left Shift and Z.
inline constexpr UINT VK_OEM_102 = 0xE2;
