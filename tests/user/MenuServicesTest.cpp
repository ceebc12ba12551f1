/*
 * Calls the menu functions directly, with no window, and checks what they return and how the menu
 * tree looks afterwards. Each test starts from a fresh bar holding one File drop-down, and many
 * compare a text dump of the tree taken before and after a call to show that a refused call left
 * it alone. Items are addressed either by position in one menu or by command identifier, which is
 * also searched for in nested drop-downs.
 */
#include <gtest/gtest.h>

#include "platform/api/menu.h"
#include "platform/user/Platform.h"
#include "platform/user/menus/MenuDump.h"

namespace {

// A bar with one drop-down: "&File" holding New, Open, a separator and Exit.
class MenuServices : public testing::Test {
 protected:
  void SetUp() override {
    bar = CreateMenu();
    file = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(file, MF_STRING, 101, "&New"));
    ASSERT_TRUE(AppendMenu(file, MF_STRING, 102, "&Open..."));
    ASSERT_TRUE(AppendMenu(file, MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(AppendMenu(file, MF_STRING, 108, "E&xit"));
    ASSERT_TRUE(AppendMenu(bar, MF_POPUP, PopupMenuId(file), "&File"));
  }
  // Destroying the bar also destroys File and whatever hangs below it, so a test need only destroy
  // the menus it leaves unattached.
  void TearDown() override { DestroyMenu(bar); }

  // As a member it is built before SetUp and destroyed after TearDown, so it is alive for every
  // menu call made here.
  desk16::Platform platform;
  HMENU bar;
  HMENU file;
};

TEST_F(MenuServices, DumpShowsTheTreeWithStatesAndSeparators) {
  EnableMenuItem(file, 101, MF_BYCOMMAND | MF_GRAYED);
  CheckMenuItem(file, 102, MF_BYCOMMAND | MF_CHECKED);
  EnableMenuItem(file, 108, MF_BYCOMMAND | MF_GRAYED);
  CheckMenuItem(file, 108, MF_BYCOMMAND | MF_CHECKED);
  EXPECT_EQ(desk16::DumpMenu(bar),
            "popup &File\n"
            "  101 (grayed) &New\n"
            "  102 (checked) &Open...\n"
            "  ---\n"
            "  108 (grayed,checked) E&xit\n");
  EXPECT_EQ(desk16::DumpMenu(nullptr), "no menu\n");
}

TEST_F(MenuServices, DumpEscapesBackslashesAndControlBytesAndKeepsDoubledAmpersands) {
  // The text holds one backslash, a tab, the byte 0x7F and a two-byte character. The dump doubles
  // the backslash, writes the tab as \x09 and the other as \x7F, and passes the two-byte character
  // and the doubled ampersand through.
  ASSERT_TRUE(ModifyMenu(file, 101, MF_BYCOMMAND, 101, "c:\\a&&b\tz\x7f\xc3\xa9"));
  std::string dump = desk16::DumpMenu(file);
  // File is dumped on its own, so its items are not indented, and only the first line is compared.
  EXPECT_EQ(dump.substr(0, dump.find('\n')), "101 c:\\\\a&&b\\x09z\\x7F\xc3\xa9");
}

TEST_F(MenuServices, InsertByPositionPutsTheItemThereAndAtOrPastTheEndAppends) {
  struct Case {
    UINT position;
    INT expectedIndex;
  };
  // The menu has four items, so 4 is just past the end and 99 far beyond it; both must put the new
  // item at index 4.
  for (Case c : {Case{0, 0}, Case{2, 2}, Case{4, 4}, Case{99, 4}}) {
    HMENU menu = CreatePopupMenu();
    for (UINT id = 1; id <= 4; ++id) {
      AppendMenu(menu, MF_STRING, id, "x");
    }
    ASSERT_TRUE(InsertMenu(menu, c.position, MF_BYPOSITION, 50, "new"));
    EXPECT_EQ(GetMenuItemCount(menu), 5);
    EXPECT_EQ(GetMenuItemID(menu, c.expectedIndex), 50u) << "position " << c.position;
    DestroyMenu(menu);
  }
}

TEST_F(MenuServices, ByCommandOperationsReachIntoNestedDropDowns) {
  // The bar has no item 108 of its own. The search finds Exit at index 3 of File and inserts
  // there, which moves Exit to 4.
  ASSERT_TRUE(InsertMenu(bar, 108, MF_BYCOMMAND, 107, "P&rinter setup..."));
  EXPECT_EQ(GetMenuItemID(file, 3), 107u);
  ASSERT_TRUE(ModifyMenu(bar, 107, MF_BYCOMMAND, 109, "&Print"));
  EXPECT_EQ(GetMenuItemID(file, 3), 109u);
  char text[16];
  EXPECT_EQ(GetMenuString(bar, 109, text, sizeof text, MF_BYCOMMAND), 6);
  EXPECT_STREQ(text, "&Print");
  ASSERT_TRUE(DeleteMenu(bar, 109, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuItemCount(file), 4);
  // MF_ENABLED is 0, so this also shows that Exit was found: an unknown identifier would answer
  // 0xFFFF.
  EXPECT_EQ(GetMenuState(bar, 108, MF_BYCOMMAND), MF_ENABLED);
}

TEST_F(MenuServices, InvalidHandlePositionOrIdFailsAndChangesNothing) {
  std::string before = desk16::DumpMenu(bar);
  HMENU stale = CreatePopupMenu();
  DestroyMenu(stale);
  EXPECT_FALSE(AppendMenu(stale, MF_STRING, 1, "x"));
  EXPECT_FALSE(InsertMenu(file, 999, MF_BYCOMMAND, 1, "x"));
  // File has positions 0 to 3, so 4 is the first one that must fail.
  EXPECT_FALSE(ModifyMenu(file, 4, MF_BYPOSITION, 1, "x"));
  EXPECT_FALSE(ModifyMenu(file, 999, MF_BYCOMMAND, 1, "x"));
  EXPECT_FALSE(DeleteMenu(file, 4, MF_BYPOSITION));
  EXPECT_FALSE(RemoveMenu(file, 999, MF_BYCOMMAND));
  EXPECT_FALSE(AppendMenu(file, MF_POPUP, PopupMenuId(stale), "Dead"));
  // The failure values differ by function: -1 here, all 32 bits set from CheckMenuItem, and 0xFFFF
  // from GetMenuState and GetMenuItemID. A caller cannot test them all alike.
  EXPECT_EQ(EnableMenuItem(file, 999, MF_BYCOMMAND | MF_GRAYED), -1);
  EXPECT_EQ(CheckMenuItem(file, 4, MF_BYPOSITION | MF_CHECKED), 0xFFFFFFFFu);
  EXPECT_EQ(GetMenuState(file, 999, MF_BYCOMMAND), 0xFFFFu);
  EXPECT_EQ(GetMenuItemCount(stale), -1);
  EXPECT_EQ(GetMenuItemID(file, -1), 0xFFFFu);
  // Position 0 exists, but New opens no drop-down, so the answer is null just as for a missing
  // position.
  EXPECT_EQ(GetSubMenu(file, 0), nullptr);
  EXPECT_EQ(GetSubMenu(bar, 1), nullptr);
  char text[8] = "keep";
  EXPECT_EQ(GetMenuString(file, 999, text, sizeof text, MF_BYCOMMAND), 0);
  EXPECT_FALSE(DestroyMenu(stale));
  EXPECT_EQ(desk16::DumpMenu(bar), before);
}

TEST_F(MenuServices, SeparatorsCountAsItemsWithIdZero) {
  EXPECT_EQ(GetMenuItemCount(file), 4);
  EXPECT_EQ(GetMenuItemID(file, 2), 0u);
  EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION), MF_SEPARATOR);
  ASSERT_TRUE(DeleteMenu(file, 2, MF_BYPOSITION));
  EXPECT_EQ(GetMenuItemID(file, 2), 108u);
}

TEST_F(MenuServices, DeleteDestroysTheDropDownItRemovesButRemoveKeepsIt) {
  HMENU recent = CreatePopupMenu();
  AppendMenu(recent, MF_STRING, 1, "one");
  AppendMenu(file, MF_POPUP, PopupMenuId(recent), "&Recent");
  // For a popup item the low byte holds the flags and the next byte the number of items in its
  // drop-down: one item gives 0x100 | 0x10 = 0x110.
  EXPECT_EQ(GetMenuState(file, 4, MF_BYPOSITION), (1u << 8) | MF_POPUP);
  EXPECT_EQ(GetMenuItemID(file, 4), 0xFFFFu);
  // Removing only detaches, so the handle still works and can be attached again below. After
  // DeleteMenu the count of -1 shows that the handle is dead.
  ASSERT_TRUE(RemoveMenu(file, 4, MF_BYPOSITION));
  EXPECT_EQ(GetMenuItemCount(recent), 1);
  AppendMenu(file, MF_POPUP, PopupMenuId(recent), "&Recent");
  ASSERT_TRUE(DeleteMenu(file, 4, MF_BYPOSITION));
  EXPECT_EQ(GetMenuItemCount(recent), -1);
  // Destroying the bar destroys its drop-downs.
  DestroyMenu(bar);
  EXPECT_EQ(GetMenuItemCount(file), -1);
  // TearDown destroys bar again, so it must not be left holding the dead handle.
  bar = nullptr;
}

TEST_F(MenuServices, ADropDownIsNeverPutIntoItselfOrItsOwnDropDowns) {
  HMENU inner = CreatePopupMenu();
  AppendMenu(inner, MF_STRING, 201, "&Inner");
  ASSERT_TRUE(AppendMenu(file, MF_POPUP, PopupMenuId(inner), "&More"));
  std::string before = desk16::DumpMenu(bar);
  // The refused cases go from direct to hidden: File into itself, File into a drop-down it holds,
  // and the bar into one two levels down. The last two name item 201 from the bar, so the menu
  // that would change is inner, found only by the search.
  EXPECT_FALSE(AppendMenu(file, MF_POPUP, PopupMenuId(file), "&Loop"));
  EXPECT_FALSE(AppendMenu(inner, MF_POPUP, PopupMenuId(file), "&Loop"));
  EXPECT_FALSE(InsertMenu(inner, 0, MF_BYPOSITION | MF_POPUP, PopupMenuId(bar), "&Loop"));
  EXPECT_FALSE(InsertMenu(bar, 201, MF_BYCOMMAND | MF_POPUP, PopupMenuId(file), "&Loop"));
  EXPECT_FALSE(ModifyMenu(bar, 201, MF_BYCOMMAND | MF_POPUP, PopupMenuId(inner), "&Loop"));
  EXPECT_EQ(desk16::DumpMenu(bar), before);
  // The same drop-down may still open from two places that do not hold it.
  HMENU shared = CreatePopupMenu();
  EXPECT_TRUE(AppendMenu(file, MF_POPUP, PopupMenuId(shared), "&One"));
  EXPECT_TRUE(AppendMenu(inner, MF_POPUP, PopupMenuId(shared), "&Two"));
}

TEST_F(MenuServices, AMenuHoldsNoMoreItemsThanItsSixteenBitCountCanTell) {
  HMENU menu = CreatePopupMenu();
  // 0x7FFF (32767) is the largest signed 16-bit number. Every item has identifier 1, so an item
  // with 2 would reveal an insert that should have been refused.
  for (int item = 0; item < 0x7FFF; ++item) {
    ASSERT_TRUE(AppendMenu(menu, MF_STRING, 1, "x"));
  }
  EXPECT_FALSE(AppendMenu(menu, MF_STRING, 2, "y"));
  EXPECT_FALSE(InsertMenu(menu, 0, MF_BYPOSITION, 2, "y"));
  ASSERT_TRUE(AppendMenu(file, MF_POPUP, PopupMenuId(menu), "&Full"));
  // The limit also holds when the full menu is reached through a search: identifier 1 exists only
  // in it, two levels below the bar.
  EXPECT_FALSE(InsertMenu(bar, 1, MF_BYCOMMAND, 2, "y"));
  EXPECT_EQ(GetMenuItemCount(menu), 0x7FFF);
  EXPECT_EQ(GetMenuItemID(menu, 0), 1u);
}

TEST_F(MenuServices, StateChangesAnswerThePreviousState) {
  // Each call returns the state from before it, so the second answers MF_GRAYED, set by the first,
  // although it enables the item.
  EXPECT_EQ(EnableMenuItem(file, 0, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
  EXPECT_EQ(EnableMenuItem(file, 0, MF_BYPOSITION | MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(CheckMenuItem(file, 102, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(CheckMenuItem(file, 102, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(GetMenuState(file, 102, MF_BYCOMMAND), MF_ENABLED);
}

TEST_F(MenuServices, GetMenuStringCutsToTheBuffer) {
  char text[4];
  // One of the four bytes goes to the terminator, and the returned length does not count it.
  EXPECT_EQ(GetMenuString(file, 102, text, sizeof text, MF_BYCOMMAND), 3);
  EXPECT_STREQ(text, "&Op");
  // A cut never splits a character: what is left is still valid text.
  ASSERT_TRUE(ModifyMenu(file, 102, MF_BYCOMMAND, 102, "&Caf\xc3\xa9"));
  char cut[6];
  // Six bytes leave room for five of text, but the fifth is only the first half of a two-byte
  // character, so the cut falls back to four.
  EXPECT_EQ(GetMenuString(file, 102, cut, sizeof cut, MF_BYCOMMAND), 4);
  EXPECT_STREQ(cut, "&Caf");
}

}  // namespace
