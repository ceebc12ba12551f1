/*
 * Copies the tree of windows once, in Take, into a flat vector, and answers later questions by
 * index into it. Add stores a parent before its children, so inherited flags can be read from the
 * parent at once. Sibling lists keep the front-to-back order of the window functions, and both the
 * pairing of labels with controls and the reckoning of what covers what depend on it. Nothing
 * refreshes a catalog: after windows move, open or close, a new one must be taken.
 */
#include "platform/display/named/WindowCatalog.h"

#include <algorithm>

#include "platform/api/dialog.h"
#include "platform/display/named/ShownText.h"
#include "platform/gdi/RectMath.h"
#include "platform/kernel/Diagnostic.h"

namespace desk16 {
namespace {

// The buffer has room for the terminating null. The length asked for beforehand may be larger than
// the text, so the final size is the count GetWindowText reports as copied.
std::string TextOf(HWND window) {
  std::string text(static_cast<size_t>(GetWindowTextLength(window)) + 1, '\0');
  text.resize(
      static_cast<size_t>(GetWindowText(window, text.data(), static_cast<INT>(text.size()))));
  return text;
}

std::string ClassOf(HWND window) {
  // A class name longer than 63 characters is cut; the zeroed buffer reads as an empty name if the
  // call fails.
  char name[64] = {};
  GetClassName(window, name, sizeof name);
  return name;
}

// What the user reads as the window's name: a caption as it is, a control's label without its
// mnemonic marks; an edit's or a list's text is content, not a name.
std::string NameOf(const CatalogWindow& window, const std::string& text) {
  if (window.className == "EDIT" || window.className == "LISTBOX" ||
      window.className == "SCROLLBAR") {
    return "";
  }
  // In a top-level caption "&" is plain text, so "R&D" stays as it is, while a button's "&Open"
  // becomes "Open". SS_NOPREFIX makes a static control literal too.
  bool literal =
      window.parent < 0 || (window.className == "STATIC" && (window.style & SS_NOPREFIX) != 0);
  return literal ? text : ShownText::Of(text);
}

// GetClientRect puts the origin at 0, 0, so the size comes from it and the place from converting
// that corner to the screen.
RECT ClientOnScreen(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  return Offset(client, origin.x, origin.y);
}

}  // namespace

// GetTopWindow starts at the front and GW_HWNDNEXT steps backward, which gives the front-to-back
// order. A null parent yields the top-level windows. Hidden windows are included.
std::vector<HWND> WindowCatalog::ChildrenOf(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetTopWindow(parent); child; child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

WindowCatalog WindowCatalog::Take() {
  WindowCatalog catalog;
  for (HWND window : ChildrenOf(HWND())) {
    // Add puts the window at the current end of the vector, so its index is known before the call.
    catalog.topLevel_.push_back(static_cast<int>(catalog.windows_.size()));
    catalog.Add(window, -1);
  }
  return catalog;
}

void WindowCatalog::Add(HWND handle, int parent) {
  int index = static_cast<int>(windows_.size());
  CatalogWindow window;
  window.handle = handle;
  window.parent = parent;
  window.className = ClassOf(handle);
  window.style = static_cast<DWORD>(GetWindowLong(handle, GWL_STYLE));
  window.id = parent < 0 ? 0 : static_cast<UINT>(GetDlgCtrlID(handle));
  // NameOf reads the class, style and parent, so these must be filled in before it.
  window.name = NameOf(window, TextOf(handle));
  GetWindowRect(handle, &window.rect);
  window.client = ClientOnScreen(handle);
  // The parent's own flag already includes its ancestors, so one look upward is enough: a visible
  // button in a hidden dialog is not shown.
  window.shown = (window.style & WS_VISIBLE) != 0 && (parent < 0 || At(parent).shown);
  window.enabled = (window.style & WS_DISABLED) == 0 && (parent < 0 || At(parent).enabled);
  windows_.push_back(std::move(window));
  for (HWND child : ChildrenOf(handle)) {
    // The window is reached by index again on each turn, because the recursive Add may grow the
    // vector and move its elements, which would break a reference. The child's index is noted
    // before Add, while it is still the size.
    windows_[static_cast<size_t>(index)].children.push_back(static_cast<int>(windows_.size()));
    Add(child, index);
  }
}

int WindowCatalog::IndexOf(HWND window) const {
  for (size_t index = 0; index < windows_.size(); ++index) {
    if (windows_[index].handle == window) {
      return static_cast<int>(index);
    }
  }
  return -1;
}

bool WindowCatalog::IsInside(int index, int container) const {
  // The walk starts at the parent, so a window is not inside itself.
  for (int at = At(index).parent; at >= 0; at = At(at).parent) {
    if (at == container) {
      return true;
    }
  }
  return false;
}

int WindowCatalog::Named(int index) const {
  const CatalogWindow& label = At(index);
  if (label.className != "STATIC" || label.parent < 0) {
    return index;
  }
  // Children run front to back; the dialog's order, in which a label precedes its control, is
  // back to front.
  const std::vector<int>& siblings = At(label.parent).children;
  auto at = std::find(siblings.begin(), siblings.end(), index);
  // The frontmost child has no control after it in the dialog's order, and stepping back from
  // begin would leave the list.
  if (at == siblings.begin()) {
    return index;
  }
  // With children {4, 5}, where 5 is a label and 4 an edit, Named(5) is 4. Before a button, say,
  // the label stands for itself.
  const std::string& next = At(*(at - 1)).className;
  return next == "EDIT" || next == "LISTBOX" ? *(at - 1) : index;
}

std::string WindowCatalog::LabelOf(int index) const {
  const CatalogWindow& control = At(index);
  if (control.parent < 0) {
    return "";
  }
  const std::vector<int>& siblings = At(control.parent).children;
  auto at = std::find(siblings.begin(), siblings.end(), index);
  // The reverse of Named: the sibling just behind is the candidate, and it counts only if Named
  // leads from it back to index. With children {4, 5} as an edit and its label, LabelOf(4) asks
  // about 5.
  if (at == siblings.end() || at + 1 == siblings.end() || Named(*(at + 1)) != index) {
    return "";
  }
  return At(*(at + 1)).name;
}

std::vector<int> WindowCatalog::InFront(int index) const {
  std::vector<int> front;
  auto addShown = [&](int window) {
    if (At(window).shown) {
      front.push_back(window);
    }
  };
  // Direct children are enough, as deeper ones are drawn within them.
  for (int child : At(index).children) {
    addShown(child);
  }
  // At each level the siblings listed before the window, or before its ancestor, are in front; the
  // break stops at the window itself.
  for (int at = index; at >= 0; at = At(at).parent) {
    const std::vector<int>& siblings = At(at).parent < 0 ? topLevel_ : At(At(at).parent).children;
    for (int sibling : siblings) {
      if (sibling == at) {
        break;
      }
      addShown(sibling);
    }
  }
  return front;
}

Region WindowCatalog::Uncovered(int index, const RECT& area) const {
  RECT screen;
  GetWindowRect(GetDesktopWindow(), &screen);
  Region uncovered(Intersection(area, screen));
  // A child is drawn only within the client areas of its ancestors, so each one clips it. An area
  // from x 0 to 100 in a client area ending at 80, with a window in front from 50 on, keeps 0 to
  // 50.
  for (int at = At(index).parent; at >= 0; at = At(at).parent) {
    uncovered.Intersect(At(at).client);
  }
  for (int window : InFront(index)) {
    // The whole rectangle is taken away, frame included, not just the client area.
    uncovered.Subtract(At(window).rect);
  }
  return uncovered;
}

int WindowCatalog::Covering(int index, const RECT& area) const {
  int covering = -1;
  int most = 0;
  for (int window : InFront(index)) {
    RECT common = Intersection(area, At(window).rect);
    int covered = IsEmpty(common) ? 0 : Width(common) * Height(common);
    // Each window is measured alone, not together with others: overlaps of 300 and 500 pixels name
    // the second. On a tie the earlier one in InFront's order stays.
    if (covered > most) {
      most = covered;
      covering = window;
    }
  }
  return covering;
}

std::string WindowCatalog::Kind(int index) const {
  const CatalogWindow& window = At(index);
  if (window.parent < 0) {
    return "window";
  }
  if (window.className == "BUTTON") {
    // The low four bits hold the button's type; the other style bits are flags and must not affect
    // the switch. TargetNamer compares the strings returned here, so rewording them changes which
    // buttons get a name.
    switch (window.style & 0x0F) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE:
        return "check box";
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        return "radio button";
      case BS_GROUPBOX:
        return "group box";
      default:
        return "button";
    }
  }
  if (window.className == "STATIC") {
    return "label";
  }
  if (window.className == "EDIT") {
    return "edit";
  }
  if (window.className == "LISTBOX") {
    return "list";
  }
  return window.className == "SCROLLBAR" ? "scroll bar" : "control";
}

std::string WindowCatalog::Describe(int index) const {
  const CatalogWindow& window = At(index);
  std::string text = Kind(index);
  // An edit or a list has no name of its own and borrows its label's; failing that, a child's id
  // is shown unless it is 0 or 0xFFFF.
  std::string name = window.name.empty() ? LabelOf(index) : window.name;
  if (!name.empty()) {
    text += " " + Diagnostic::Quoted(name);
  } else if (window.parent >= 0 && window.id != 0 && window.id != 0xFFFF) {
    text += " #" + std::to_string(window.id);
  }
  int topLevel = index;
  while (At(topLevel).parent >= 0) {
    topLevel = At(topLevel).parent;
  }
  // A top-level window is not said to be in itself, and an untitled one adds nothing.
  if (topLevel != index && !At(topLevel).name.empty()) {
    text += " in " + Diagnostic::Quoted(At(topLevel).name);
  }
  return text;
}

std::string WindowCatalog::ShownNames(size_t most) const {
  std::string names;
  size_t count = 0;
  for (size_t index = 0; index < windows_.size(); ++index) {
    if (!windows_[index].shown || windows_[index].name.empty()) {
      continue;
    }
    // Counting goes on past the limit so that the rest can be told: with most at 16 and 20 named
    // windows, 16 are described and 4 are summed up.
    if (count++ < most) {
      names += (names.empty() ? "" : ", ") + Describe(static_cast<int>(index));
    }
  }
  if (count > most) {
    names += " and " + std::to_string(count - most) + " more";
  }
  return names.empty() ? "nothing with a name" : names;
}

}  // namespace desk16
