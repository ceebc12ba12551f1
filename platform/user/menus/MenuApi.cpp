// The menu functions of the platform API: menus on top of Menu, a window's menu bar and its
// system menu.
#include <algorithm>
#include <optional>

#include "platform/api/menu.h"
#include "platform/kernel/OutputBuffer.h"
#include "platform/user/menus/Menu.h"
#include "platform/user/menus/SystemMenu.h"
#include "platform/user/windows/SystemMetrics.h"
#include "platform/user/windows/Window.h"
#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

// A window of the program (never the desktop), whose menu slot holds its bar.
Window* MenuBarOwner(HWND window) {
  // The desktop is turned away before the lookup, so the menu bar functions treat it like a window
  // that was not found.
  return window == WindowSystem::Current().tree->Desktop() ? nullptr
                                                           : WindowReference::Find(window);
}

// Answer of the state and identifier functions when there is no such item.
constexpr UINT kNotFound = 0xFFFF;

// The item a call describes, or nothing when its flags ask for something we do not keep:
// bitmap and owner-drawn items have no drawing here.
std::optional<MenuItem> DescribeItem(UINT flags, UINT idNewItem, LPCSTR newItem) {
  if ((flags & (MF_BITMAP | MF_OWNERDRAW)) != 0) {
    return std::nullopt;
  }
  MenuItem item;
  // Only the bits a menu item keeps are stored; those that merely steer the call, such as how to
  // find an item, must not end up in its state.
  item.flags = flags & MenuItem::kKeptFlags;
  if (item.IsSeparator()) {
    // A separator opens nothing, so MF_POPUP goes; otherwise later code would take it for a
    // drop-down item and follow its handle.
    item.flags &= ~MF_POPUP;
    return item;
  }
  if (item.IsPopup()) {
    // With MF_POPUP the identifier argument carries a menu handle instead of a command, and the
    // item is refused unless that handle names a live menu.
    item.popup = PopupMenuFromId(idNewItem);
    if (Menu::FromHandle(item.popup) == nullptr) {
      return std::nullopt;
    }
  } else {
    item.id = idNewItem;
  }
  item.text = newItem != nullptr ? newItem : "";
  return item;
}

// A drop-down never goes into itself or into one of its own drop-downs: menus stay a tree.
bool WouldNestInItself(const MenuItem& item, const Menu& into) {
  // Reaches starts with the drop-down itself, so this covers putting a menu directly into itself
  // as well as into something nested in it.
  return item.IsPopup() && Menu::Reaches(item.popup, &into);
}

std::optional<Menu::Location> Locate(HMENU menu, UINT position, UINT flags) {
  Menu* target = Menu::FromHandle(menu);
  if (target == nullptr) {
    return std::nullopt;
  }
  return target->Find(position, flags);
}

// Replaces the state bits in mask of the located item; answers the bits it had.
UINT ChangeState(HMENU menu, UINT idItem, UINT flags, UINT mask) {
  // The same flags say how to find the item and which state bits to set, so MF_BYPOSITION and the
  // new state arrive together.
  std::optional<Menu::Location> found = Locate(menu, idItem, flags);
  if (!found) {
    return kNotFound;
  }
  MenuItem& item = found->menu->At(found->position);
  UINT previous = item.flags & mask;
  // Bits outside the mask survive. With the gray and disabled mask, an item that is checked and
  // grayed (8 + 1) and flags of 0 answers 1 and keeps 8.
  item.flags = (item.flags & ~mask) | (flags & mask);
  return previous;
}

// What becomes of a drop-down whose item is taken out.
enum class DropDownFate { Destroyed, Kept };

// The item may come out of a nested drop-down when it is found by command, not necessarily out of
// the menu passed in.
BOOL RemoveItem(HMENU menu, UINT position, UINT flags, DropDownFate fate) {
  std::optional<Menu::Location> found = Locate(menu, position, flags);
  if (!found) {
    return FALSE;
  }
  // The item is taken out first, so the menu no longer refers to the drop-down when that is
  // destroyed.
  MenuItem item = found->menu->Take(found->position);
  if (fate == DropDownFate::Destroyed && item.IsPopup()) {
    Menu::Destroy(item.popup);
  }
  return TRUE;
}

}  // namespace
}  // namespace desk16

using desk16::Menu;
using desk16::MenuItem;
using desk16::MenuKind;
using desk16::Window;
using desk16::WindowSystem;

HMENU CreateMenu() {
  return Menu::Create(MenuKind::Bar);
}

HMENU CreatePopupMenu() {
  return Menu::Create(MenuKind::Popup);
}

BOOL DestroyMenu(HMENU menu) {
  return Menu::Destroy(menu) ? TRUE : FALSE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT idNewItem, LPCSTR newItem) {
  Menu* target = Menu::FromHandle(menu);
  std::optional<MenuItem> item = desk16::DescribeItem(flags, idNewItem, newItem);
  // The order of the tests matters: the item and the target are dereferenced only after both are
  // known to exist.
  if (target == nullptr || !item || desk16::WouldNestInItself(*item, *target)) {
    return FALSE;
  }
  return target->Insert(target->Count(), std::move(*item)) ? TRUE : FALSE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT idNewItem, LPCSTR newItem) {
  Menu* target = Menu::FromHandle(menu);
  std::optional<MenuItem> item = desk16::DescribeItem(flags, idNewItem, newItem);
  if (target == nullptr || !item) {
    return FALSE;
  }
  // By position, the location is built without Find, which would reject a position past the end.
  // Inserting at 10 in a menu of 3 items thus reaches Menu::Insert, which appends at 3. By
  // command, the item to insert before must exist, perhaps in a nested drop-down.
  std::optional<Menu::Location> found = (flags & MF_BYPOSITION) != 0
                                            ? Menu::Location{target, position}
                                            : target->Find(position, flags);
  // The nesting test uses the menu that was found, since that is where the item goes.
  if (!found || desk16::WouldNestInItself(*item, *found->menu)) {
    return FALSE;
  }
  return found->menu->Insert(found->position, std::move(*item)) ? TRUE : FALSE;
}

// Everything that can fail is checked before the old item is touched, so a FALSE answer leaves the
// menu as it was.
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT idNewItem, LPCSTR newItem) {
  std::optional<Menu::Location> found = desk16::Locate(menu, position, flags);
  std::optional<MenuItem> item = desk16::DescribeItem(flags, idNewItem, newItem);
  if (!found || !item || desk16::WouldNestInItself(*item, *found->menu)) {
    return FALSE;
  }
  MenuItem& old = found->menu->At(found->position);
  // A drop-down the item no longer opens goes with it, as when the item is deleted.
  HMENU dropped;
  // Giving an item the same drop-down again, for example to change its text, must not destroy that
  // drop-down.
  if (old.IsPopup() && !(item->IsPopup() && item->popup == old.popup)) {
    dropped = old.popup;
  }
  // The old handle was copied above because this assignment overwrites it; destroying comes last,
  // when the item no longer refers to that drop-down.
  old = std::move(*item);
  Menu::Destroy(dropped);
  return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
  return desk16::RemoveItem(menu, position, flags, desk16::DropDownFate::Destroyed);
}

// The removed item's drop-down stays alive under its handle, so the caller can put it into another
// menu or has to destroy it.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
  return desk16::RemoveItem(menu, position, flags, desk16::DropDownFate::Kept);
}

// Takes positions only, and answers null alike for a bad menu, a position out of range and an item
// that opens no drop-down.
HMENU GetSubMenu(HMENU menu, INT position) {
  Menu* target = Menu::FromHandle(menu);
  if (target == nullptr || position < 0 || static_cast<size_t>(position) >= target->Count()) {
    return nullptr;
  }
  const MenuItem& item = target->At(static_cast<size_t>(position));
  return item.IsPopup() ? item.popup : nullptr;
}

INT GetMenuItemCount(HMENU menu) {
  Menu* target = Menu::FromHandle(menu);
  // -1 tells a bad handle from an empty menu, which answers 0.
  return target != nullptr ? static_cast<INT>(target->Count()) : -1;
}

UINT GetMenuItemID(HMENU menu, INT position) {
  Menu* target = Menu::FromHandle(menu);
  if (target == nullptr || position < 0 || static_cast<size_t>(position) >= target->Count()) {
    return desk16::kNotFound;
  }
  const MenuItem& item = target->At(static_cast<size_t>(position));
  // A drop-down item has no command, so it answers the same value as a missing item.
  return item.IsPopup() ? desk16::kNotFound : item.id;
}

// The stored text is handed over whole, with its prefix marks and the part after a tab. A missing
// item and an unusable buffer both answer 0, as an empty text may.
INT GetMenuString(HMENU menu, UINT idItem, LPSTR buffer, INT maxCount, UINT flags) {
  std::optional<Menu::Location> found = desk16::Locate(menu, idItem, flags);
  if (!found || buffer == nullptr || maxCount <= 0) {
    return 0;
  }
  const std::string& text = found->menu->At(found->position).text;
  return static_cast<INT>(desk16::OutputBuffer(buffer, static_cast<size_t>(maxCount)).Copy(text));
}

UINT GetMenuState(HMENU menu, UINT idItem, UINT flags) {
  std::optional<Menu::Location> found = desk16::Locate(menu, idItem, flags);
  if (!found) {
    return desk16::kNotFound;
  }
  const MenuItem& item = found->menu->At(found->position);
  if (!item.IsPopup()) {
    // A plain item answers all its kept flags, without the cut to the low byte made for drop-down
    // items.
    return item.flags;
  }
  // A drop-down item answers its own item count in the high byte.
  Menu* popup = Menu::FromHandle(item.popup);
  // The count is capped at 255 to fit the high byte. A checked drop-down item (0x18) with 3 items
  // answers 0x0318; one with 300 items has 0xFF in the high byte.
  UINT count = popup != nullptr ? static_cast<UINT>(std::min<size_t>(popup->Count(), 0xFF)) : 0;
  return static_cast<UINT>((count << 8) | (item.flags & 0xFF));
}

BOOL EnableMenuItem(HMENU menu, UINT idItem, UINT enable) {
  // The answer is the item's earlier gray and disabled bits, not success: 0 means that it was
  // enabled before.
  return static_cast<BOOL>(desk16::ChangeState(menu, idItem, enable, MF_GRAYED | MF_DISABLED));
}

DWORD CheckMenuItem(HMENU menu, UINT idItem, UINT check) {
  UINT previous = desk16::ChangeState(menu, idItem, check, MF_CHECKED);
  // The not-found value is widened to all 32 bits, so a caller can compare the DWORD with -1.
  return previous == desk16::kNotFound ? 0xFFFFFFFF : previous;
}

HMENU GetSystemMenu(HWND window, BOOL revert) {
  using desk16::SystemMenu;
  return SystemMenu::Get(window,
                         revert != FALSE ? SystemMenu::Revert::Yes : SystemMenu::Revert::No);
}

HMENU GetMenu(HWND window) {
  Window* found = desk16::MenuBarOwner(window);
  // A child window answers null: it has no menu bar, and in this API its menu slot serves as the
  // control identifier.
  return found != nullptr && !found->IsChild() ? found->Menu() : HMENU();
}

BOOL SetMenu(HWND window, HMENU menu) {
  Window* found = desk16::MenuBarOwner(window);
  if (found == nullptr || found->IsChild()) {
    return FALSE;
  }
  // The menu is set before SetWindowPos, whose SWP_FRAMECHANGED makes the frame be worked out anew
  // and so must see the new bar.
  found->SetMenu(menu);
  // The bar's appearing or going changes the client area.
  SetWindowPos(window, HWND(), 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return TRUE;
}

void DrawMenuBar(HWND window) {
  Window* found = desk16::MenuBarOwner(window);
  if (found == nullptr || !found->HasMenuBar()) {
    return;
  }
  // The bar is part of the window's frame, outside the client area, so the frame is what has to be
  // invalidated. A program calls this after changing the items of a bar, since the item functions
  // above repaint nothing.
  WindowSystem::Current().painting->InvalidateFrame(*found);
}

DWORD GetMenuCheckMarkDimensions() {
  // The width goes in the low word and the height in the high word.
  return MAKELONG(desk16::SystemMetrics::kMenuCheckMark,
                  static_cast<WORD>(desk16::SystemMetrics::MenuCheckMarkHeight()));
}
