// The functions a script's catalog of the screen reads: the z-order walked with GetWindow, a
// menu bar's titles with GetMenuItemRect, a list's rows with LB_GETITEMRECT.

#include "UserTestSupport.h"

namespace desk16 {
namespace {

using WindowRelationsTest = WindowTest;

// Windows are made in a known order, so the expected z-order follows from it: each new one goes to
// the front, giving owned, front, back. Siblings, children and owners are separate relations, and
// a null answer marks the end of each.
TEST_F(WindowRelationsTest, GetWindowWalksSiblingsFrontToBackAndFindsChildrenAndOwners) {
  HWND back = MakeTopLevel("Back");
  HWND front = MakeTopLevel("Front");
  HWND first = MakeChild(front, 1, RECT{0, 0, 10, 10});
  HWND second = MakeChild(front, 2, RECT{10, 0, 20, 10});
  HWND owned = CreateWindow("Recorder", "Owned", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, front,
                            HMENU(), HINSTANCE(), nullptr);
  // A null parent stands for the desktop, so this is the frontmost top-level window. The owned
  // popup counts among the top-level windows, not among its owner's children.
  EXPECT_EQ(GetTopWindow(HWND()), owned);
  EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), front);
  EXPECT_EQ(GetWindow(front, GW_HWNDNEXT), back);
  EXPECT_EQ(GetWindow(back, GW_HWNDNEXT), HWND());
  EXPECT_EQ(GetWindow(back, GW_HWNDPREV), front);
  EXPECT_EQ(GetWindow(front, GW_HWNDFIRST), owned);
  EXPECT_EQ(GetWindow(front, GW_HWNDLAST), back);
  EXPECT_EQ(GetWindow(owned, GW_OWNER), front);
  // Children are made at the front of their siblings.
  EXPECT_EQ(GetWindow(front, GW_CHILD), second);
  EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), first);
  EXPECT_EQ(GetWindow(first, GW_CHILD), HWND());
  // The desktop is the root of the tree and has no siblings to walk to.
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_HWNDNEXT), HWND());
  DestroyWindow(second);
  EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), HWND()) << "a destroyed window has no siblings";
  EXPECT_EQ(GetTopWindow(front), first);
}

TEST_F(WindowRelationsTest, GetMenuItemRectFindsBarTitlesButNoClosedDropDown) {
  HMENU file = CreatePopupMenu();
  AppendMenu(file, MF_STRING, 101, "&Open");
  HMENU bar = CreateMenu();
  AppendMenu(bar, MF_POPUP, PopupMenuId(file), "&File");
  AppendMenu(bar, MF_STRING, 102, "&Help");
  HWND window =
      MakeTopLevel("Menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{10, 10, 310, 210}, bar);
  RECT windowRect, client, first, second, unused;
  GetWindowRect(window, &windowRect);
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  ASSERT_TRUE(GetMenuItemRect(window, bar, 0, &first));
  ASSERT_TRUE(GetMenuItemRect(window, bar, 1, &second));
  EXPECT_GT(first.left, windowRect.left);
  EXPECT_EQ(second.left, first.right) << "the titles stand side by side";
  // The bottom edge may equal the top of the client area, since a rectangle's bottom lies just
  // outside it; adding 1 turns the strict comparison into "at most".
  EXPECT_LT(first.bottom, origin.y + 1) << "the bar lies above the client area";
  // The bar has two items, at positions 0 and 1, so position 2 is the first one past the end.
  EXPECT_FALSE(GetMenuItemRect(window, bar, 2, &unused));
  EXPECT_FALSE(GetMenuItemRect(window, file, 0, &unused)) << "the drop-down is not open";
}

TEST_F(WindowRelationsTest, ListRowsAreWhereTheListShowsThemScrolledOrNot) {
  HWND window = MakeTopLevel();
  HWND list = CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 60, window,
                           ChildIdMenu(5), HINSTANCE(), nullptr);
  for (const char* row : {"a", "b", "c", "d", "e"}) {
    SendMessage(list, LB_ADDSTRING, 0, PointerParameter(const_cast<char*>(row)));
  }
  RECT zero, one;
  ASSERT_EQ(SendMessage(list, LB_GETITEMRECT, 0, PointerParameter(&zero)), LB_OKAY);
  ASSERT_EQ(SendMessage(list, LB_GETITEMRECT, 1, PointerParameter(&one)), LB_OKAY);
  EXPECT_EQ(zero.top, 0);
  EXPECT_EQ(one.top, zero.bottom);
  // Scrolling by one row puts row 1 at the top. Row 0 is still answered, with its bottom edge at 0
  // and the rest of it at negative coordinates.
  SendMessage(list, LB_SETTOPINDEX, 1, 0);
  ASSERT_EQ(SendMessage(list, LB_GETITEMRECT, 1, PointerParameter(&one)), LB_OKAY);
  SendMessage(list, LB_GETITEMRECT, 0, PointerParameter(&zero));
  EXPECT_EQ(one.top, 0);
  EXPECT_EQ(zero.bottom, 0) << "a row scrolled out lies above the list";
  // Five rows have the indexes 0 to 4, so 5 is refused, unlike a row that is merely scrolled out
  // of view.
  EXPECT_EQ(SendMessage(list, LB_GETITEMRECT, 5, PointerParameter(&one)), LB_ERR);
}

}  // namespace
}  // namespace desk16
