// Names what lies under a point the way a script names it, for the recorder: a menu title or an
// open drop-down's item by its path of labels, a list's row, or a button by its text. A name is
// given only when a script that uses it finds the very same thing again, so that playing the
// recording does what the click did.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/named/NamedTarget.h"
#include "platform/display/named/WindowCatalog.h"

namespace desk16 {

// The path of labels a choice clicks through.
struct MenuPath {
  std::vector<std::string> labels;
};

using PointName = std::variant<TargetName, MenuPath>;

class TargetNamer {
 public:
  explicit TargetNamer(const WindowCatalog& catalog) : catalog_(catalog) {}

  // What a left click at point acts on, by name; nothing where only the point says it.
  std::optional<PointName> NameAt(POINT point) const;

 private:
  std::optional<MenuPath> MenuItemAt(POINT point) const;
  std::optional<MenuPath> ItemIn(HWND owner, HMENU menu, MenuPath path, POINT point) const;
  std::optional<TargetName> ControlAt(POINT point) const;
  std::optional<TargetName> RowAt(int list, POINT point) const;
  // Whether a script naming target finds window (and, for a row, the row under point).
  bool FindsAgain(const TargetName& target, int window, POINT point) const;
  bool FindsAgain(const MenuPath& path, HWND owner) const;

  const WindowCatalog& catalog_;
};

}  // namespace desk16
