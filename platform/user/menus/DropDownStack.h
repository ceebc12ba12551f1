// The drop-down menus open during tracking, from the one below the bar down to the deepest
// nested one: their windows, their layouts and the item selected in each.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/api/user.h"
#include "platform/user/menus/DropDownLayout.h"

namespace desk16 {

class Menu;

struct OpenDropDown {
  HMENU menu;
  HWND window;
  uint64_t serial = 0;
  DropDownLayout layout;
  size_t position = 0;  // of the item that opened it, in the bar or the drop-down above
  int selected = -1;
};

// Where a drop-down opens: below a bar title, or beside the item of the drop-down above.
enum class DropDownSide { Below, Beside };

struct DropDownHit {
  int depth = -1;  // -1: over no drop-down
  int item = -1;   // -1: over none of its items
};

class DropDownStack {
 public:
  // Opens menu beside or below anchor (screen coordinates), kept on the screen; false when its
  // window could not be made.
  bool Open(HWND owner, HMENU menu, size_t position, const RECT& anchor, DropDownSide side);
  // Closes the drop-downs from depth down.
  void CloseFrom(size_t depth);

  size_t Depth() const { return open_.size(); }
  bool Empty() const { return open_.empty(); }
  OpenDropDown& At(size_t depth) { return open_[depth]; }
  const OpenDropDown& At(size_t depth) const { return open_[depth]; }
  OpenDropDown& Deepest() { return open_.back(); }
  // The menu the drop-down shows, or null when the program destroyed it meanwhile.
  static Menu* MenuOf(const OpenDropDown& dropDown);

  // Moves the selection at depth, repainting the two items concerned and nothing else.
  void Select(size_t depth, int item);
  DropDownHit HitTest(POINT screen) const;
  RECT ItemOnScreen(size_t depth, int item) const;
  const OpenDropDown* Find(HWND window) const;

 private:
  static RECT Place(const RECT& anchor, DropDownSide side, int width, int height);
  void PaintItem(const OpenDropDown& dropDown, int item);

  std::vector<OpenDropDown> open_;
};

}  // namespace desk16
