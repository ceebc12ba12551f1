// Resources: menus and dialog templates compiled into a program from its resource script, found
// by name (or by number) in the program's module.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api/types.h"

// A resource named by number travels where a name is expected, as the platform's did: a value
// below 0x10000 in place of the pointer. (Inline, not constexpr: a cast between pointer and
// number is never a constant expression, which clang refuses to compile.)
inline LPCSTR MAKEINTRESOURCE(UINT number) {
  return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(number));
}
inline bool IS_INTRESOURCE(LPCSTR name) {
  return (reinterpret_cast<uintptr_t>(name) >> 16) == 0;
}

// The binary formats, little-endian and packed, as the platform's 16-bit formats:
//
// Menu template: a header of two WORDs (version 0, header size 0), then the items of the bar in
// order. Each item: WORD flags (MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_MENUBARBREAK,
// MF_MENUBREAK, MF_SEPARATOR as in menu.h, plus MF_END on the last item of its level); for an
// item without MF_POPUP a WORD command id follows; then the NUL-terminated text ("" for a
// separator, which also has flags MF_SEPARATOR and id 0). The items of a drop-down follow its
// MF_POPUP item directly, up to and including the item carrying MF_END.
inline constexpr UINT MF_END = 0x0080;
//
// Dialog template: DWORD style; BYTE item count; WORD x, y, cx, cy (dialog units); then three
// NUL-terminated strings: menu name, class name (both "" for none), caption; when the style has
// DS_SETFONT a WORD point size and a NUL-terminated face name follow. Then each item: WORD x,
// y, cx, cy; WORD id; DWORD style; the class, either one byte of 0x80 or more naming a class of
// the system (the DIALOG_CLASS_ values below) or a NUL-terminated class name; the
// NUL-terminated text; one BYTE count of extra bytes that follow (0 here).
inline constexpr BYTE DIALOG_CLASS_BUTTON = 0x80;
inline constexpr BYTE DIALOG_CLASS_EDIT = 0x81;
inline constexpr BYTE DIALOG_CLASS_STATIC = 0x82;
inline constexpr BYTE DIALOG_CLASS_LISTBOX = 0x83;
inline constexpr BYTE DIALOG_CLASS_SCROLLBAR = 0x84;
inline constexpr BYTE DIALOG_CLASS_COMBOBOX = 0x85;

// A template in memory, as LoadMenuIndirect and the ...Indirect dialog functions take it.
struct ResourceBytes {
  const BYTE* data = nullptr;
  size_t size = 0;
};

// Loads a menu from the module's menu resource name (or MAKEINTRESOURCE number); a null handle
// when there is none or the template is malformed.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
// Builds a menu from a template in memory; a null handle when the template is malformed.
HMENU LoadMenuIndirect(const void* menuTemplate, size_t size);
