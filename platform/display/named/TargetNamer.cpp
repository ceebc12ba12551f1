/*
 * Turns a point into a name by trying menus first, then the window under the point. Each candidate
 * is looked up again through MenuFinder or TargetFinder, and is given out only if that leads back
 * to the same window. The lookups share the one catalog held by reference, so it must match the
 * screen at the time of the click. Menu and row rectangles are read live as the search goes.
 */
#include "platform/display/named/TargetNamer.h"

#include <algorithm>

#include "platform/api/controls.h"
#include "platform/api/dialog.h"
#include "platform/api/menu.h"
#include "platform/display/named/MenuFinder.h"
#include "platform/display/named/TargetFinder.h"
#include "platform/gdi/RectMath.h"

namespace desk16 {
namespace {

// A script line holds neither line breaks nor other control bytes.
bool Writable(const std::string& text) {
  // The cast matters where char is signed: a byte such as 0xE9 would be negative there and pass
  // for a control byte.
  return !text.empty() && std::none_of(text.begin(), text.end(), [](char character) {
    return static_cast<unsigned char>(character) < 0x20;
  });
}

std::optional<RECT> ItemRect(HWND owner, HMENU menu, UINT position) {
  RECT rect;
  if (!GetMenuItemRect(owner, menu, position, &rect)) {
    return std::nullopt;
  }
  return rect;
}

}  // namespace

// A menu hit wins over the window at the same point. Finding none there, even over a grayed item,
// still leaves ControlAt to be asked.
std::optional<PointName> TargetNamer::NameAt(POINT point) const {
  if (std::optional<MenuPath> item = MenuItemAt(point)) {
    return *item;
  }
  if (std::optional<TargetName> control = ControlAt(point)) {
    return *control;
  }
  return std::nullopt;
}

// A title whose drop-down is closed (a click opens it), or an item of an open drop-down.
std::optional<MenuPath> TargetNamer::MenuItemAt(POINT point) const {
  for (const CatalogWindow& window : catalog_.Windows()) {
    // Only shown top-level windows are asked, because what GetMenu returns for a child window is
    // not a menu to rely on.
    HMENU bar = window.parent < 0 && window.shown ? GetMenu(window.handle) : HMENU();
    INT count = bar ? GetMenuItemCount(bar) : 0;
    // GetMenuItemCount answers -1 on failure; testing the sign before the cast keeps that from
    // becoming a huge unsigned bound.
    for (UINT position = 0; count > 0 && position < static_cast<UINT>(count); ++position) {
      HMENU dropDown = GetSubMenu(bar, static_cast<INT>(position));
      MenuPath title{{MenuFinder::LabelAt(bar, position)}};
      bool open = dropDown && MenuFinder::IsOpen(window.handle, dropDown);
      std::optional<RECT> rect = ItemRect(window.handle, bar, position);
      std::optional<MenuPath> found;
      if (rect && Contains(*rect, point.x, point.y)) {
        // Over a title that is already open there is no name to give; its items are searched only
        // when the point is off the title.
        found = open ? std::nullopt : std::optional<MenuPath>(title);
      } else if (open) {
        found = ItemIn(window.handle, dropDown, title, point);
      }
      // A candidate that cannot be found again does not end the search; the remaining titles and
      // windows are still tried.
      if (found && FindsAgain(*found, window.handle)) {
        return found;
      }
    }
  }
  return std::nullopt;
}

// Works down through the open drop-downs, taking path by value so that each level extends its own
// copy: {"File"} becomes {"File", "Recent"} for an item, and that is what the drop-down below it
// starts from.
std::optional<MenuPath> TargetNamer::ItemIn(HWND owner, HMENU menu, MenuPath path,
                                            POINT point) const {
  INT count = GetMenuItemCount(menu);
  for (UINT position = 0; count > 0 && position < static_cast<UINT>(count); ++position) {
    UINT state = GetMenuState(menu, position, MF_BYPOSITION);
    HMENU nested = GetSubMenu(menu, static_cast<INT>(position));
    MenuPath item = path;
    item.labels.push_back(MenuFinder::LabelAt(menu, position));
    std::optional<RECT> rect = ItemRect(owner, menu, position);
    if (rect && Contains(*rect, point.x, point.y)) {
      // The first item whose rectangle holds the point decides. A separator or a grayed item gives
      // nothing, as a choice of it could not be played back.
      bool grayed = (state & (MF_GRAYED | MF_DISABLED)) != 0;
      return MenuFinder::IsSeparator(menu, position) || grayed ? std::nullopt
                                                               : std::optional<MenuPath>(item);
    }
    // Closed drop-downs are skipped, so only items that can be on the screen are compared with the
    // point.
    if (nested && MenuFinder::IsOpen(owner, nested)) {
      if (std::optional<MenuPath> deeper = ItemIn(owner, nested, item, point)) {
        return deeper;
      }
    }
  }
  return std::nullopt;
}

std::optional<TargetName> TargetNamer::ControlAt(POINT point) const {
  int window = catalog_.IndexOf(WindowFromPoint(point));
  // There is no window at the point, or one the catalog does not hold.
  if (window < 0) {
    return std::nullopt;
  }
  if (catalog_.At(window).className == "LISTBOX") {
    return RowAt(window, point);
  }
  std::string kind = catalog_.Kind(window);
  const std::string& name = catalog_.At(window).name;
  // Of the kinds the catalog tells apart, these three are named by their own text; group boxes,
  // labels and edits are left to the point.
  bool button = kind == "button" || kind == "check box" || kind == "radio button";
  if (!button || !Writable(name)) {
    return std::nullopt;
  }
  // The short name is tried first. With two shown "OK" buttons it is ambiguous, so the title of
  // the window around it is added, giving "OK" in "Open". An untitled top-level window matches no
  // name, and then nothing is returned.
  TargetName alone{ShownName{name, std::nullopt}};
  if (FindsAgain(alone, window, point)) {
    return alone;
  }
  int topLevel = window;
  while (catalog_.At(topLevel).parent >= 0) {
    topLevel = catalog_.At(topLevel).parent;
  }
  TargetName inside{ShownName{name, std::nullopt}, ShownName{catalog_.At(topLevel).name, {}}};
  return FindsAgain(inside, window, point) ? std::optional<TargetName>(inside) : std::nullopt;
}

std::optional<TargetName> TargetNamer::RowAt(int list, POINT point) const {
  const CatalogWindow& window = catalog_.At(list);
  std::string label = catalog_.LabelOf(list);
  // The list is named by its label if that can be written, else by its id. Ids 0 and 0xFFFF are
  // not used as names, just as Describe leaves them out.
  ShownName container = Writable(label) ? ShownName{label, std::nullopt} : ShownName{{}, window.id};
  if (!Writable(label) && (window.id == 0 || window.id == 0xFFFF)) {
    return std::nullopt;
  }
  LRESULT count = SendMessage(window.handle, LB_GETCOUNT, 0, 0);
  // A count of LB_ERR is negative, so the loop does not run.
  for (LRESULT row = 0; row < count; ++row) {
    RECT rect;
    SendMessage(window.handle, LB_GETITEMRECT, static_cast<WPARAM>(row), PointerParameter(&rect));
    rect = Offset(rect, window.client.left, window.client.top);
    if (!Contains(rect, point.x, point.y)) {
      continue;
    }
    std::string text = TargetFinder::RowText(window.handle, static_cast<size_t>(row));
    TargetName target{ShownName{text, std::nullopt}, container};
    // When two rows read alike the lookup throws, and the click stays unnamed. A "*" in the row's
    // text acts as a wildcard there, so such a row is named only if the pattern fits no other.
    return Writable(text) && FindsAgain(target, list, point) ? std::optional<TargetName>(target)
                                                             : std::nullopt;
  }
  return std::nullopt;
}

bool TargetNamer::FindsAgain(const TargetName& target, int window, POINT point) const {
  try {
    TargetFinder finder(catalog_);
    FoundTarget found = finder.Find(target);
    // Called for its exceptions alone: a covered or disabled target must not be named. The point
    // it returns is not compared, since playback may land elsewhere on the same target.
    finder.PointOn(found, true);
    // For a row the window is the list, so only the area test tells the right row from its
    // neighbours.
    return found.window == window && Contains(found.area, point.x, point.y);
  } catch (const TargetError&) {
    return false;
  }
}

bool TargetNamer::FindsAgain(const MenuPath& path, HWND owner) const {
  if (!std::all_of(path.labels.begin(), path.labels.end(), Writable)) {
    return false;
  }
  try {
    FoundMenuItem item = MenuFinder(catalog_).Find(path.labels);
    // Another window's bar may hold the same labels, so finding the path is not enough; it must
    // start from the window that was clicked.
    return catalog_.At(item.owner).handle == owner;
  } catch (const TargetError&) {
    return false;
  }
}

}  // namespace desk16
