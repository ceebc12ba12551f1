// Menu services: menu bars and drop-downs, their items and states.
#pragma once

#include "platform/api/types.h"

inline constexpr UINT MF_INSERT = 0x0000;
inline constexpr UINT MF_CHANGE = 0x0080;
inline constexpr UINT MF_APPEND = 0x0100;
inline constexpr UINT MF_DELETE = 0x0200;
inline constexpr UINT MF_REMOVE = 0x1000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_USECHECKBITMAPS = 0x0200;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_BITMAP = 0x0004;
inline constexpr UINT MF_OWNERDRAW = 0x0100;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_MENUBARBREAK = 0x0020;
inline constexpr UINT MF_MENUBREAK = 0x0040;
inline constexpr UINT MF_UNHILITE = 0x0000;
inline constexpr UINT MF_HILITE = 0x0080;
inline constexpr UINT MF_SYSMENU = 0x2000;
inline constexpr UINT MF_HELP = 0x4000;
inline constexpr UINT MF_MOUSESELECT = 0x8000;

// The item id argument of AppendMenu, InsertMenu and ModifyMenu carries the drop-down's
// handle when the flags hold MF_POPUP. (GetMenuItemID answers 0xFFFF for a drop-down item.)
constexpr UINT PopupMenuId(HMENU popup) {
  return popup.Value();
}
constexpr HMENU PopupMenuFromId(UINT id) {
  return HMENU(id);
}

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL AppendMenu(HMENU menu, UINT flags, UINT idNewItem, LPCSTR newItem);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT idNewItem, LPCSTR newItem);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT idNewItem, LPCSTR newItem);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
HMENU GetSubMenu(HMENU menu, INT position);
INT GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, INT position);
INT GetMenuString(HMENU menu, UINT idItem, LPSTR buffer, INT maxCount, UINT flags);
UINT GetMenuState(HMENU menu, UINT idItem, UINT flags);
BOOL EnableMenuItem(HMENU menu, UINT idItem, UINT enable);
DWORD CheckMenuItem(HMENU menu, UINT idItem, UINT check);
HMENU GetMenu(HWND window);
BOOL SetMenu(HWND window, HMENU menu);
void DrawMenuBar(HWND window);
// Where item position of menu lies on the screen: a title of window's menu bar, or an item of a
// drop-down open now. FALSE when the item is not on the screen.
BOOL GetMenuItemRect(HWND window, HMENU menu, UINT position, RECT* rect);
// The system's own menus: the copy a window may change, or (revert TRUE) the default put back.
HMENU GetSystemMenu(HWND window, BOOL revert);
// Width of the check mark in the low word, height in the high word.
DWORD GetMenuCheckMarkDimensions();
