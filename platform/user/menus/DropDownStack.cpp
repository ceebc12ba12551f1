/*
 * Open measures a menu, places and creates its window and appends an entry; CloseFrom takes
 * entries off the end again, so the index in open_ is the nesting depth. Select, HitTest and
 * ItemOnScreen work from the layout stored in the entry, not from a new measurement. A window or
 * menu can vanish while its entry remains, so the methods that need one look it up by handle each
 * time and cope with null. Methods that take a depth to index with expect it to be below Depth().
 */
#include "platform/user/menus/DropDownStack.h"

#include <algorithm>

#include "platform/api/menu.h"
#include "platform/user/menus/DropDownPainter.h"
#include "platform/user/menus/DropDownWindow.h"
#include "platform/user/menus/Menu.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

Menu* DropDownStack::MenuOf(const OpenDropDown& dropDown) {
  return Menu::FromHandle(dropDown.menu);
}

RECT DropDownStack::Place(const RECT& anchor, DropDownSide side, int width, int height) {
  int screenWidth = SystemMetrics::ScreenWidth();
  int screenHeight = SystemMetrics::ScreenHeight();
  // A drop-down larger than the screen is cut to it, so its border stays in view and its items
  // are cut inside.
  width = std::min(width, screenWidth);
  height = std::min(height, screenHeight);
  int left = anchor.left;
  int top = anchor.bottom;
  if (side == DropDownSide::Beside) {
    left = anchor.right;
    // Moving up by one border makes the new window's first row level with the anchor item, as its
    // rows begin below its own border.
    top = anchor.top - SystemMetrics::kBorder;
    if (left + width > screenWidth) {
      // On a screen 640 wide, an anchor from 400 to 600 and a width of 100 would end at 700, so
      // the window goes to 300 instead.
      left = anchor.left - width;  // the other side of the drop-down above
    }
  } else if (top + height > screenHeight && anchor.top - height >= 0) {
    top = anchor.top - height;  // above the title when there is no room below
  }
  // The size was cut to the screen above, so the upper limit is never negative. The clamp also
  // catches a drop-down that fits on neither side of its anchor, which may then cover part of it.
  left = std::max(0, std::min(left, screenWidth - width));
  top = std::max(0, std::min(top, screenHeight - height));
  return MakeRect(left, top, left + width, top + height);
}

bool DropDownStack::Open(HWND owner, HMENU menu, size_t position, const RECT& anchor,
                         DropDownSide side) {
  Menu* target = Menu::FromHandle(menu);
  if (target == nullptr) {
    return false;
  }
  // No window exists yet to measure with, so a null window's device context serves; it must be
  // released with the same null handle.
  HDC dc = GetDC(HWND());
  DropDownLayout layout = DropDownLayout::Measure(*target, dc);
  ReleaseDC(HWND(), dc);
  HWND window = DropDownWindow::Create(owner, Place(anchor, side, layout.Width(), layout.Height()));
  if (!window) {
    return false;
  }
  // The entry is stored before the window is shown, so Find can already answer for the window when
  // it has to paint.
  open_.push_back(OpenDropDown{menu, window, WindowSystem::Current().tree->Serial(window),
                               std::move(layout), position, -1});
  DropDownWindow::Show(window);
  return true;
}

// Closes the deepest first. Each entry leaves the list before its window is destroyed, so code run
// by DestroyWindow no longer finds it here. A depth at or past the end closes nothing.
void DropDownStack::CloseFrom(size_t depth) {
  while (open_.size() > depth) {
    OpenDropDown closing = std::move(open_.back());
    open_.pop_back();
    // The serial kept from Open tells whether the handle still means the same window; if not,
    // there is nothing of ours to destroy.
    if (WindowSystem::Current().tree->IsSame(closing.window, closing.serial)) {
      DestroyWindow(closing.window);
    }
  }
}

// Does nothing for -1, which lets Select pass it for "no item", or for a position that the menu or
// the measured layout does not have.
void DropDownStack::PaintItem(const OpenDropDown& dropDown, int item) {
  Menu* menu = MenuOf(dropDown);
  if (menu == nullptr || item < 0 || static_cast<size_t>(item) >= menu->Count() ||
      static_cast<size_t>(item) >= dropDown.layout.Count()) {
    return;
  }
  HDC dc = GetDC(dropDown.window);
  DropDownPainter::PaintItem(dc, *menu, dropDown.layout, static_cast<size_t>(item),
                             dropDown.selected);
  ReleaseDC(dropDown.window, dc);
}

void DropDownStack::Select(size_t depth, int item) {
  OpenDropDown& dropDown = open_[depth];
  int previous = dropDown.selected;
  if (previous == item) {
    return;
  }
  // The new selection must be stored before painting: PaintItem reads it, and so draws the
  // previous item plain and the new one highlighted.
  dropDown.selected = item;
  PaintItem(dropDown, previous);
  PaintItem(dropDown, item);
}

DropDownHit DropDownStack::HitTest(POINT screen) const {
  WindowTree& tree = *WindowSystem::Current().tree;
  // Goes from the deepest up, because a nested drop-down can overlap the one that opened it and
  // the later one should get the point.
  for (size_t depth = open_.size(); depth-- > 0;) {
    Window* window = tree.Find(open_[depth].window);
    if (window == nullptr || !Contains(tree.ScreenRect(*window), screen)) {
      continue;
    }
    POINT origin = tree.ClientOrigin(*window);
    POINT client = MakePoint(screen.x - origin.x, screen.y - origin.y);
    // A point on the window's border, or below a short column, still reports the depth, with item
    // -1.
    return DropDownHit{static_cast<int>(depth), open_[depth].layout.ItemAt(client)};
  }
  return DropDownHit{};
}

// Gives an empty rectangle when the window is gone or the item was not measured.
RECT DropDownStack::ItemOnScreen(size_t depth, int item) const {
  WindowTree& tree = *WindowSystem::Current().tree;
  Window* window = tree.Find(open_[depth].window);
  if (window == nullptr || item < 0 || static_cast<size_t>(item) >= open_[depth].layout.Count()) {
    return MakeRect(0, 0, 0, 0);
  }
  POINT origin = tree.ClientOrigin(*window);
  return Offset(open_[depth].layout.Item(static_cast<size_t>(item)), origin.x, origin.y);
}

// The pointer goes into open_, so it holds only until the next Open or CloseFrom.
const OpenDropDown* DropDownStack::Find(HWND window) const {
  for (const OpenDropDown& dropDown : open_) {
    if (dropDown.window == window) {
      return &dropDown;
    }
  }
  return nullptr;
}

}  // namespace desk16
