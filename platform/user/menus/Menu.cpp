/*
 * Menus live in the handle table of the current MenuSystem, and items refer to nested drop-downs
 * by handle, not by pointer. Each step down therefore looks the handle up again and skips one that
 * no longer names a menu. Insert and Take only move items in and out; what happens to a nested
 * drop-down is up to the caller.
 */
#include "platform/user/menus/Menu.h"

#include <algorithm>

#include "platform/kernel/HandleTable.h"
#include "platform/user/menus/MenuSystem.h"

namespace desk16 {
namespace {

HandleTable<Menu>& MenuTable() {
  return MenuSystem::Current().Menus();
}

}  // namespace

HMENU Menu::Create(MenuKind kind) {
  return HMENU(MenuTable().Add(std::make_unique<Menu>(kind)));
}

Menu* Menu::FromHandle(HMENU menu) {
  return MenuTable().Find(menu.Value());
}

bool Menu::Destroy(HMENU menu) {
  // The menu leaves the table before its items are visited, so a drop-down shared by two items is
  // destroyed once and the second call just returns false.
  std::unique_ptr<Menu> owned = MenuTable().Remove(menu.Value());
  if (owned == nullptr) {
    return false;
  }
  for (const MenuItem& item : owned->items_) {
    if (item.IsPopup()) {
      Destroy(item.popup);
    }
  }
  return true;
}

bool Menu::Reaches(HMENU from, const Menu* target) {
  std::vector<HMENU> pending = {from};
  // Remembering the visited menus keeps a shared drop-down from being walked twice and guarantees
  // that the search ends.
  std::vector<const Menu*> seen;
  while (!pending.empty()) {
    const Menu* menu = FromHandle(pending.back());
    pending.pop_back();
    if (menu == nullptr || std::find(seen.begin(), seen.end(), menu) != seen.end()) {
      continue;
    }
    if (menu == target) {
      return true;
    }
    seen.push_back(menu);
    for (const MenuItem& item : menu->items_) {
      if (item.IsPopup()) {
        pending.push_back(item.popup);
      }
    }
  }
  return false;
}

std::optional<Menu::Location> Menu::Find(UINT position, UINT flags) {
  if ((flags & MF_BYPOSITION) != 0) {
    if (position >= items_.size()) {
      return std::nullopt;
    }
    return Location{this, position};
  }
  // Without MF_BYPOSITION the number is a command identifier, not a position.
  return FindCommand(position, 0);
}

// The first match in item order wins, with a drop-down searched before the items after it. An item
// that opens a drop-down is never itself a match, nor is a separator.
std::optional<Menu::Location> Menu::FindCommand(UINT id, int depth) {
  for (size_t position = 0; position < items_.size(); ++position) {
    const MenuItem& item = items_[position];
    if (item.IsPopup()) {
      Menu* popup = FromHandle(item.popup);
      if (popup != nullptr && depth < kMaxDepth) {
        if (std::optional<Location> found = popup->FindCommand(id, depth + 1)) {
          return found;
        }
      }
    } else if (!item.IsSeparator() && item.id == id) {
      return Location{this, position};
    }
  }
  return std::nullopt;
}

bool Menu::Insert(size_t position, MenuItem item) {
  if (items_.size() >= kMaxItems) {
    return false;
  }
  position = std::min(position, items_.size());
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(position), std::move(item));
  return true;
}

// The position must be below Count(); nothing checks it here.
MenuItem Menu::Take(size_t position) {
  MenuItem item = std::move(items_[position]);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position));
  return item;
}

}  // namespace desk16
