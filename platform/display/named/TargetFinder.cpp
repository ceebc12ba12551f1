/*
 * Turns a name from a script into one window or list row, and that into the pixel to click. Find
 * settles the window through FindWindow, or the row through FindRow when the container proves to
 * be a list box, and the FoundTarget it returns goes to PointOn, which refuses what is covered or
 * disabled. Windows are indices into the catalog held by reference, so the catalog must outlive
 * the finder. Window rectangles and flags come from that snapshot, while a list's rows are asked
 * of the live window on each call. Failures leave as TargetError, its text made for the tester.
 */
#include "platform/display/named/TargetFinder.h"

#include <algorithm>

#include "platform/api/controls.h"
#include "platform/display/named/ShownText.h"
#include "platform/gdi/RectMath.h"
#include "platform/kernel/Diagnostic.h"

namespace desk16 {
namespace {

// Bounds both the rows and the window names put in one message.
constexpr size_t kMostNamesListed = 16;

std::string RowsListed(HWND list, size_t count) {
  std::string rows;
  for (size_t row = 0; row < count && row < kMostNamesListed; ++row) {
    rows += (row == 0 ? "" : ", ") + Diagnostic::Quoted(TargetFinder::RowText(list, row));
  }
  // With 20 rows, 16 are written out and " and 4 more" follows.
  if (count > kMostNamesListed) {
    rows += " and " + std::to_string(count - kMostNamesListed) + " more";
  }
  return count == 0 ? "it is empty" : "its rows: " + rows;
}

bool Contains(const Region& region, POINT point) {
  return region.Contains(point.x, point.y);
}

}  // namespace

// LB_GETTEXTLEN answers LB_ERR, which is -1, for a row that is not there; clamped to 0 it yields
// an empty text. The extra byte takes the terminating null that LB_GETTEXT writes, and the resize
// drops it again.
std::string TargetFinder::RowText(HWND list, size_t row) {
  LRESULT length = SendMessage(list, LB_GETTEXTLEN, row, 0);
  std::string text(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
  SendMessage(list, LB_GETTEXT, row, PointerParameter(text.data()));
  text.resize(static_cast<size_t>(std::max<LRESULT>(length, 0)));
  return text;
}

// Right and bottom lie just outside the rectangle, hence the -1: from 10 to 20 the middle is 29 /
// 2 = 14, and a rectangle one pixel wide from 5 to 6 gives 5, still inside it.
POINT TargetFinder::Centre(const RECT& rect) {
  return MakePoint((rect.left + rect.right - 1) / 2, (rect.top + rect.bottom - 1) / 2);
}

std::string TargetFinder::Written(const ShownName& name) {
  return name.id ? "#" + std::to_string(*name.id) : Diagnostic::Quoted(name.text);
}

bool TargetFinder::Matches(int index, const ShownName& name) const {
  const CatalogWindow& window = catalog_.At(index);
  // An id counts only for child windows: the catalog stores 0 for a top-level window, which "#0"
  // would otherwise match.
  if (name.id) {
    return window.parent >= 0 && window.id == *name.id;
  }
  // A nameless window is ruled out first, since the name "*" would match its empty text.
  return !window.name.empty() && ShownText::Matches(window.name, name.text);
}

// Hidden matches are collected apart from shown ones, so a hidden twin does not make a shown
// window ambiguous, yet a name that fits only hidden windows is reported as hidden, not as
// missing.
int TargetFinder::FindWindow(const ShownName& name, int container) const {
  std::vector<int> matching, shown;
  for (int index = 0; index < static_cast<int>(catalog_.Windows().size()); ++index) {
    if (Matches(index, name) && (container < 0 || catalog_.IsInside(index, container))) {
      matching.push_back(index);
      if (catalog_.At(index).shown) {
        shown.push_back(index);
      }
    }
  }
  std::string where = container < 0 ? "" : " in " + catalog_.Describe(container);
  if (matching.empty()) {
    throw TargetError("nothing" + where + " is named " + Written(name) +
                      "; shown: " + catalog_.ShownNames(kMostNamesListed));
  }
  if (shown.empty()) {
    throw TargetError(catalog_.Describe(matching.front()) + " is hidden");
  }
  if (shown.size() > 1) {
    std::string candidates;
    for (int index : shown) {
      candidates += (candidates.empty() ? "" : ", ") + catalog_.Describe(index);
    }
    throw TargetError(Written(name) + where + " is ambiguous: it names " + candidates +
                      " (say which with NAME in CONTAINER)");
  }
  // The name may have matched a label; Named then swaps it for the edit or list it labels. This
  // comes last, so messages above speak of the window whose text matched.
  return catalog_.Named(shown.front());
}

FoundTarget TargetFinder::FindRow(const std::string& text, int list) const {
  HWND handle = catalog_.At(list).handle;
  size_t count = static_cast<size_t>(std::max<LRESULT>(SendMessage(handle, LB_GETCOUNT, 0, 0), 0));
  std::vector<size_t> rows;
  for (size_t row = 0; row < count; ++row) {
    if (ShownText::Matches(RowText(handle, row), text)) {
      rows.push_back(row);
    }
  }
  std::string description = "row " + Diagnostic::Quoted(text) + " of " + catalog_.Describe(list);
  if (rows.empty()) {
    throw TargetError(catalog_.Describe(list) + " has no row " + Diagnostic::Quoted(text) + "; " +
                      RowsListed(handle, count));
  }
  // Rows that read alike cannot be told apart by text, and a "*" in the name may fit several, so
  // no row is picked by guesswork.
  if (rows.size() > 1) {
    throw TargetError(description + " is ambiguous: " + std::to_string(rows.size()) +
                      " rows read so");
  }
  RECT row;
  SendMessage(handle, LB_GETITEMRECT, rows.front(), PointerParameter(&row));
  const CatalogWindow& window = catalog_.At(list);
  // The row's rectangle is relative to the client area, so it is moved to the screen and then
  // clipped. With a client area from y 50 to 100, a row at 40 to 56 lands at 90 to 106 and keeps
  // 90 to 100.
  RECT area = Intersection(Offset(row, window.client.left, window.client.top), window.client);
  if (IsEmpty(area)) {
    throw TargetError(description + " is scrolled out of view");
  }
  return FoundTarget{list, area, description, true};
}

FoundTarget TargetFinder::Find(const TargetName& target) const {
  if (!target.container) {
    int window = FindWindow(target.item, -1);
    return FoundTarget{window, catalog_.At(window).rect, catalog_.Describe(window)};
  }
  int container = FindWindow(*target.container, -1);
  // The container may have been given by its label, as FindWindow already followed that to the
  // list. An id never names a row, so it goes on to the search for a window inside the container.
  if (catalog_.At(container).className == "LISTBOX" && !target.item.id) {
    return FindRow(target.item.text, container);
  }
  int window = FindWindow(target.item, container);
  return FoundTarget{window, catalog_.At(window).rect, catalog_.Describe(window)};
}

POINT TargetFinder::PointOn(const FoundTarget& found, bool needsEnabled) const {
  Region visible = catalog_.Uncovered(found.window, found.area);
  if (visible.IsEmpty()) {
    // Covering gives -1 when no window in front overlaps the area, as when a parent's client area
    // or the screen edge cuts it off; the message then says "from view".
    int covering = catalog_.Covering(found.window, found.area);
    throw TargetError(
        found.description + " is covered" +
        (covering >= 0 ? " by " + catalog_.Describe(covering) : std::string(" from view")));
  }
  if (needsEnabled && !catalog_.At(found.window).enabled) {
    int disabled = found.window;
    // The enabled flag is inherited, so the climb looks for the nearest window with WS_DISABLED in
    // its own style, to name a disabled dialog rather than the button in it.
    while (catalog_.At(disabled).parent >= 0 && (catalog_.At(disabled).style & WS_DISABLED) == 0) {
      disabled = catalog_.At(disabled).parent;
    }
    throw TargetError(
        found.description + " is disabled" +
        (disabled == found.window ? "" : " (" + catalog_.Describe(disabled) + " is disabled)"));
  }
  POINT centre = Centre(found.area);
  if (Contains(visible, centre)) {
    return centre;
  }
  std::span<const RECT> pieces = visible.Rects();
  // The centre is hidden, so the biggest rectangle of the visible region is taken: of pieces 10 by
  // 40 and 30 by 20, the second wins with 600 pixels to 400. The region is not empty here, so
  // there is a piece to dereference.
  auto largest = std::max_element(pieces.begin(), pieces.end(), [](const RECT& a, const RECT& b) {
    return Width(a) * Height(a) < Width(b) * Height(b);
  });
  return Centre(*largest);
}

}  // namespace desk16
