/*
 * Resolves a path of menu labels, bar title first, to an item and to the point where a click
 * reaches it. Walk does the descent: Owner picks the window by the first label, then Position
 * finds each label in the menu reached so far. Find walks through closed drop-downs too, whereas
 * Step and PointOf need those on the way open and end in PointOn. OpenPathTo works the other way,
 * from a label to its path through open drop-downs. Menus are read anew on each call, so positions
 * follow the menu as it is now.
 */
#include "platform/display/named/MenuFinder.h"

#include <algorithm>

#include "platform/display/named/ShownText.h"
#include "platform/display/named/TargetFinder.h"
#include "platform/gdi/RectMath.h"
#include "platform/kernel/Diagnostic.h"

namespace desk16 {
namespace {

std::string Listed(const std::vector<std::string>& labels) {
  std::string listed;
  for (const std::string& label : labels) {
    listed += (listed.empty() ? "" : ", ") + Diagnostic::Quoted(label);
  }
  return listed.empty() ? "none" : listed;
}

// Only a window without a parent is asked: for a child window GetMenu's result is undefined in
// Win32 and must not be taken for a menu bar.
HMENU BarOf(const CatalogWindow& window) {
  return window.parent < 0 ? GetMenu(window.handle) : HMENU();
}

}  // namespace

std::string MenuFinder::LabelAt(HMENU menu, UINT position) {
  // The zeroed buffer leaves an empty label when no text is read; a text over 255 characters is
  // cut, and matching sees only the cut form.
  char label[256] = {};
  GetMenuString(menu, position, label, sizeof label, MF_BYPOSITION);
  return ShownText::Of(label);
}

// A drop-down's state holds its item count in the high byte, over the separator's bit.
bool MenuFinder::IsSeparator(HMENU menu, UINT position) {
  // A drop-down of 8 items has 8 in the high byte, 0x800, which is exactly MF_SEPARATOR; the
  // MF_POPUP test keeps it from passing for a separator.
  UINT state = GetMenuState(menu, position, MF_BYPOSITION);
  return (state & MF_POPUP) == 0 && (state & MF_SEPARATOR) != 0;
}

std::vector<std::string> MenuFinder::Labels(HMENU menu) {
  std::vector<std::string> labels;
  INT count = GetMenuItemCount(menu);
  // GetMenuItemCount gives -1 on failure, which the cast would turn into a huge count; testing
  // count > 0 first prevents that.
  for (UINT position = 0; count > 0 && position < static_cast<UINT>(count); ++position) {
    if (!IsSeparator(menu, position)) {
      labels.push_back(LabelAt(menu, position));
    }
  }
  return labels;
}

// Takes the first match in catalog order. Bar titles only begin the path and are not themselves
// compared with the label.
std::optional<std::vector<std::string>> MenuFinder::OpenPathTo(const std::string& label) const {
  for (const CatalogWindow& window : catalog_.Windows()) {
    HMENU bar = BarOf(window);
    INT count = window.shown && bar ? GetMenuItemCount(bar) : 0;
    for (UINT position = 0; count > 0 && position < static_cast<UINT>(count); ++position) {
      HMENU dropDown = GetSubMenu(bar, static_cast<INT>(position));
      if (dropDown && IsOpen(window.handle, dropDown)) {
        if (auto path = PathIn(window.handle, dropDown, {LabelAt(bar, position)}, label)) {
          return path;
        }
      }
    }
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> MenuFinder::PathIn(HWND owner, HMENU menu,
                                                           std::vector<std::string> path,
                                                           const std::string& label) {
  INT count = GetMenuItemCount(menu);
  for (UINT position = 0; count > 0 && position < static_cast<UINT>(count); ++position) {
    // Each item extends its own copy, so siblings start from the same prefix. An item is compared
    // before its nested drop-down is searched.
    std::vector<std::string> item = path;
    item.push_back(LabelAt(menu, position));
    if (!IsSeparator(menu, position) && ShownText::Matches(item.back(), label)) {
      return item;
    }
    HMENU nested = GetSubMenu(menu, static_cast<INT>(position));
    if (nested && IsOpen(owner, nested)) {
      if (auto deeper = PathIn(owner, nested, item, label)) {
        return deeper;
      }
    }
  }
  return std::nullopt;
}

// A drop-down counts as open when its first item has a rectangle, so one without items counts as
// closed.
bool MenuFinder::IsOpen(HWND owner, HMENU dropDown) {
  RECT first;
  return GetMenuItemRect(owner, dropDown, 0, &first) != FALSE;
}

// Picks the window whose bar has the title. The active window wins at once, even after other
// matches; otherwise exactly one window must match, and two inactive ones make the title
// ambiguous. The bars text is gathered only for the error message.
int MenuFinder::Owner(const std::string& title) const {
  std::vector<int> holding;
  std::string bars;
  for (int index = 0; index < static_cast<int>(catalog_.Windows().size()); ++index) {
    const CatalogWindow& window = catalog_.At(index);
    HMENU bar = BarOf(window);
    if (!window.shown || !bar) {
      continue;
    }
    std::vector<std::string> labels = Labels(bar);
    bars += (bars.empty() ? "" : "; ") + catalog_.Describe(index) + ": " + Listed(labels);
    if (std::none_of(labels.begin(), labels.end(),
                     [&](const std::string& label) { return ShownText::Matches(label, title); })) {
      continue;
    }
    if (window.handle == GetActiveWindow()) {
      return index;
    }
    holding.push_back(index);
  }
  if (holding.empty()) {
    throw TargetError("no menu bar has the title " + Diagnostic::Quoted(title) +
                      "; titles: " + (bars.empty() ? "no window shows a menu bar" : bars));
  }
  if (holding.size() > 1) {
    throw TargetError("the title " + Diagnostic::Quoted(title) +
                      " is ambiguous: it is on the menu bars of " + catalog_.Describe(holding[0]) +
                      " and " + catalog_.Describe(holding[1]));
  }
  return holding.front();
}

// Separators are skipped but still counted, as by-position menu calls expect: in Open, separator,
// Exit the answer for Exit is 2. The search goes on after a match so that a label occurring twice
// is refused.
UINT MenuFinder::Position(HMENU menu, const std::string& label, const std::string& where) const {
  std::vector<UINT> found;
  INT count = GetMenuItemCount(menu);
  for (UINT position = 0; count > 0 && position < static_cast<UINT>(count); ++position) {
    if (!IsSeparator(menu, position) && ShownText::Matches(LabelAt(menu, position), label)) {
      found.push_back(position);
    }
  }
  if (found.empty()) {
    throw TargetError(where + " has no item " + Diagnostic::Quoted(label) +
                      "; its items: " + Listed(Labels(menu)));
  }
  if (found.size() > 1) {
    throw TargetError(Diagnostic::Quoted(label) + " is ambiguous: " + where + " has " +
                      std::to_string(found.size()) + " items that read so");
  }
  return found.front();
}

// The path must not be empty, and last must be an index into it. At the top of each round
// item.menu is the menu that should hold path[step]. With needsOpen, only the drop-downs passed
// through must be open; the one the last item may have is not looked at.
FoundMenuItem MenuFinder::Walk(const std::vector<std::string>& path, size_t last,
                               bool needsOpen) const {
  FoundMenuItem item;
  item.owner = Owner(path.front());
  HWND owner = catalog_.At(item.owner).handle;
  item.menu = GetMenu(owner);
  std::string where = "the menu bar of " + catalog_.Describe(item.owner);
  for (size_t step = 0;; ++step) {
    item.position = Position(item.menu, path[step], where);
    item.state = GetMenuState(item.menu, item.position, MF_BYPOSITION);
    item.description = (step == 0 ? "the title " : "the item ") + Diagnostic::Quoted(path[step]) +
                       (step == 0 ? " of " + catalog_.Describe(item.owner) : " in " + where);
    if (step == last) {
      return item;
    }
    HMENU dropDown = GetSubMenu(item.menu, static_cast<INT>(item.position));
    if (!dropDown) {
      throw TargetError(item.description + " opens no drop-down, so it holds no " +
                        Diagnostic::Quoted(path[step + 1]));
    }
    if (needsOpen && !IsOpen(owner, dropDown)) {
      throw TargetError("the drop-down of " + item.description + " is not open");
    }
    item.menu = dropDown;
    where = "the drop-down " + Diagnostic::Quoted(path[step]);
  }
}

FoundMenuItem MenuFinder::Find(const std::vector<std::string>& path) const {
  return Walk(path, path.size() - 1, false);
}

// Gives the click for one label, or nothing when that label's drop-down is already open. Steps go
// in order, each click taking effect before the next: for a path of three labels, step 2 throws
// unless the drop-downs of steps 0 and 1 are open.
std::optional<POINT> MenuFinder::Step(const std::vector<std::string>& path, size_t step) const {
  if (step == 0) {
    // The whole path is there before its first click: a wrong label clicks nothing.
    Find(path);
  }
  FoundMenuItem item = Walk(path, step, true);
  HWND owner = catalog_.At(item.owner).handle;
  HMENU dropDown = GetSubMenu(item.menu, static_cast<INT>(item.position));
  if (dropDown && IsOpen(owner, dropDown)) {
    return std::nullopt;
  }
  return PointOn(item, step == 0, true);
}

POINT MenuFinder::PointOf(const std::vector<std::string>& path, bool needsEnabled) const {
  return PointOn(Walk(path, path.size() - 1, true), path.size() == 1, needsEnabled);
}

POINT MenuFinder::PointOn(const FoundMenuItem& item, bool onBar, bool needsEnabled) const {
  RECT area;
  if (!GetMenuItemRect(catalog_.At(item.owner).handle, item.menu, item.position, &area)) {
    throw TargetError(item.description + " is not on the screen");
  }
  if (needsEnabled && (item.state & (MF_GRAYED | MF_DISABLED)) != 0) {
    throw TargetError(item.description + " is grayed");
  }
  // A bar title belongs to its owner's window, but a drop-down is a window of its own, found by
  // what lies at the item's centre. A window the catalog does not list gives a negative index.
  int window = onBar ? item.owner : catalog_.IndexOf(WindowFromPoint(TargetFinder::Centre(area)));
  if (window < 0) {
    throw TargetError(item.description + " is not on the screen");
  }
  return TargetFinder(catalog_).PointOn(FoundTarget{window, area, item.description}, needsEnabled);
}

}  // namespace desk16
