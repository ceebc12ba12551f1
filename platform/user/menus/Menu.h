// A menu bar or drop-down menu: an ordered list of items, reached through its HMENU.
#pragma once

#include <optional>
#include <vector>

#include "platform/user/menus/MenuItem.h"

namespace desk16 {

enum class MenuKind { Bar, Popup };

class Menu {
 public:
  explicit Menu(MenuKind kind) : kind_(kind) {}

  static HMENU Create(MenuKind kind);
  static Menu* FromHandle(HMENU menu);
  // Destroys the menu and every drop-down it holds; false for a handle that is not a menu.
  static bool Destroy(HMENU menu);
  // Whether target is from itself or one of the drop-downs it holds, at any depth.
  static bool Reaches(HMENU from, const Menu* target);

  // Where a by-command search found an item: the menu holding it (perhaps a nested drop-down)
  // and its position there.
  struct Location {
    Menu* menu;
    size_t position;
  };
  // Finds the item by position (in this menu) or by command (here or in nested drop-downs,
  // depth first), as flags say.
  std::optional<Location> Find(UINT position, UINT flags);

  MenuKind Kind() const { return kind_; }
  size_t Count() const { return items_.size(); }
  const MenuItem& At(size_t position) const { return items_[position]; }
  MenuItem& At(size_t position) { return items_[position]; }
  // Menus form a tree (a drop-down is never put into itself), but a drop-down may be shared;
  // whatever walks the tree goes no deeper than this.
  static constexpr int kMaxDepth = 16;
  // The most items a menu holds: what GetMenuItemCount's 16-bit answer can count.
  static constexpr size_t kMaxItems = 0x7FFF;

  // A position at or past the end appends. False, and nothing changed, when the menu is full.
  bool Insert(size_t position, MenuItem item);
  MenuItem Take(size_t position);

 private:
  std::optional<Location> FindCommand(UINT id, int depth);

  MenuKind kind_;
  std::vector<MenuItem> items_;
};

}  // namespace desk16
