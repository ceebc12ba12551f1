// Finds a menu item by its path of labels from a menu bar, as a user reads the menus: the title
// on the bar of the active window (or of the one shown window whose bar has it), then an item
// in each drop-down below. A choice clicks the title and then each item in the drop-down that
// opened; expectations only read the item's state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/api/menu.h"
#include "platform/display/named/WindowCatalog.h"

namespace desk16 {

struct FoundMenuItem {
  int owner = -1;  // the window whose menu bar the path starts from
  HMENU menu;      // the menu holding the item
  UINT position = 0;
  UINT state = 0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP as the item has them
  std::string description;
};

class MenuFinder {
 public:
  explicit MenuFinder(const WindowCatalog& catalog) : catalog_(catalog) {}

  // The item at path, open or not; throws TargetError naming the labels there when a label
  // is missing or ambiguous, or an item before the last opens no drop-down.
  FoundMenuItem Find(const std::vector<std::string>& path) const;
  // The click of step `step` of choosing path (on the title, then on the items); nothing when
  // the drop-down that click would open is open already. Throws TargetError when the drop-down
  // of the step before is not open, or the item is grayed, disabled or covered.
  std::optional<POINT> Step(const std::vector<std::string>& path, size_t step) const;
  // Where a gesture on the item at path lands, each drop-down above it open; throws as Step.
  POINT PointOf(const std::vector<std::string>& path, bool needsEnabled) const;

  // The path to an item labelled label in a drop-down open now, for a hint when a script names
  // a menu item as if it were a window; nothing when no open drop-down has one.
  std::optional<std::vector<std::string>> OpenPathTo(const std::string& label) const;

  // The label of the item at position as shown, without its mnemonic mark or shortcut.
  static std::string LabelAt(HMENU menu, UINT position);
  static bool IsSeparator(HMENU menu, UINT position);
  // The labels of a menu's items as shown, separators left out.
  static std::vector<std::string> Labels(HMENU menu);
  static bool IsOpen(HWND owner, HMENU dropDown);

 private:
  int Owner(const std::string& title) const;
  UINT Position(HMENU menu, const std::string& label, const std::string& where) const;
  FoundMenuItem Walk(const std::vector<std::string>& path, size_t last, bool needsOpen) const;
  POINT PointOn(const FoundMenuItem& item, bool onBar, bool needsEnabled) const;
  static std::optional<std::vector<std::string>> PathIn(HWND owner, HMENU menu,
                                                        std::vector<std::string> path,
                                                        const std::string& label);

  const WindowCatalog& catalog_;
};

}  // namespace desk16
