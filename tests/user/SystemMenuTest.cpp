/*
 * Drives the system menu with scripted keys and mouse moves, and checks which items are greyed,
 * what a chosen command does and how the menu is reset. Most tests queue their whole script first,
 * and Run then plays it, so results are read only after Run returns. The last test needs no input
 * and edits the menu directly through GetSystemMenu.
 */
#include "MenuFixture.h"

#include "platform/api/menu.h"
#include "platform/user/menus/MenuDump.h"
#include "platform/user/windows/MoveSizeLoop.h"

namespace desk16 {
namespace {

struct StateRow {
  const char* name;
  DWORD style;
  INT show;
  // Compared as a sequence, so the entries must follow the order of the commands array in the
  // test.
  std::vector<WPARAM> grayed;  // of Restore, Move, Size, Minimize, Maximize, Close
};

TEST_F(MenuTest, SystemMenuItemsAreGreyedByTheWindowsState) {
  // Has no sizing frame and no minimize or maximize box, which is why Size, Minimize and Maximize
  // are greyed in its row while Move is not.
  constexpr DWORD kFixed = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  const StateRow rows[] = {
      {"normal", WS_OVERLAPPEDWINDOW, SW_SHOWNORMAL, {SC_RESTORE}},
      {"maximized", WS_OVERLAPPEDWINDOW, SW_SHOWMAXIMIZED, {SC_MOVE, SC_SIZE, SC_MAXIMIZE}},
      {"minimized", WS_OVERLAPPEDWINDOW, SW_SHOWMINIMIZED, {SC_SIZE, SC_MINIMIZE}},
      {"without a sizing frame or boxes",
       kFixed,
       SW_SHOWNORMAL,
       {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}},
  };
  const WPARAM commands[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE};
  for (const StateRow& row : rows) {
    SCOPED_TRACE(row.name);
    HWND window = MakeTopLevel("State", row.style, RECT{20, 20, 320, 220});
    ShowWindow(window, row.show);
    Pump();
    std::vector<WPARAM> grayed;
    FeedKeys({{VK_MENU, VK_SPACE}});
    // Queued between Alt+Space and Esc so that the states are read while the menu is open. The
    // action holds grayed by reference, so Run must finish within this pass of the loop.
    FeedAction([&] {
      HMENU system = GetSystemMenu(window, FALSE);
      for (WPARAM command : commands) {
        if ((GetMenuState(system, command, MF_BYCOMMAND) & MF_GRAYED) != 0) {
          grayed.push_back(command);
        }
      }
    });
    // The first Esc closes the menu and the second leaves the bar. For the minimized window the
    // first is already enough.
    FeedKeys({{VK_ESCAPE}, {VK_ESCAPE}});
    Run();
    EXPECT_EQ(grayed, row.grayed);
    DestroyWindow(window);
  }
}

// An icon has no bar to stay lit: one Esc leaves its system menu, and the next Alt+Space opens
// it again. Its Move moves the icon, by the keys and then the mouse.
TEST_F(MenuTest, AnIconsSystemMenuLeavesWithOneEscAndItsMoveMovesTheIcon) {
  HWND window = MakeMenuWindow();
  ShowWindow(window, SW_SHOWMINIMIZED);
  Pump();
  RECT icon;
  GetWindowRect(window, &icon);
  FeedKeys({{VK_MENU, VK_SPACE}, {VK_ESCAPE}, {VK_MENU, VK_SPACE}});
  FeedLook(window);
  FeedKeys({{'M'}, {VK_RIGHT}});
  // The first mouse position only sets the point to measure from. The second lies 3 right and 2
  // down from it, and that difference moves the icon.
  FeedMove([] { return POINT{100, 100}; });
  FeedMove([] { return POINT{103, 102}; });
  FeedKeys({{VK_RETURN}});
  Run();
  // Stops the test before looks[0] is read if no look was taken.
  ASSERT_EQ(looks.size(), 1u);
  EXPECT_TRUE(looks[0].starts_with("lit system\nopen system\n")) << looks[0];
  RECT moved;
  GetWindowRect(window, &moved);
  // One press of Right adds kKeyStep and the mouse adds 3. Vertically only the mouse counts, with
  // 2.
  EXPECT_EQ(moved.left, icon.left + MoveSizeLoop::kKeyStep + 3);
  EXPECT_EQ(moved.top, icon.top + 2);
  EXPECT_TRUE(IsIconic(window));
}

TEST_F(MenuTest, CloseOnTheSystemMenuEndsInWmClose) {
  HWND window = MakeMenuWindow();
  log.Clear();
  // The first Up wraps to the last item, the greyed Switch To, which can still be highlighted. The
  // second passes the separator and reaches Close.
  FeedKeys({{VK_MENU, VK_SPACE}, {VK_UP}, {VK_UP}, {VK_RETURN}});
  Run();
  // WM_COMMAND is watched to show that it does not arrive: a system menu choice comes as
  // WM_SYSCOMMAND.
  EXPECT_EQ(log.For(window, {WM_COMMAND, WM_CLOSE, WM_DESTROY}),
            (std::vector<UINT>{WM_CLOSE, WM_DESTROY}));
  EXPECT_EQ(Commands(window), (std::vector<ChosenCommand>{{WM_SYSCOMMAND, SC_CLOSE}}));
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(MenuTest, GetSystemMenuGivesTheWindowsOwnMenuAndPutsTheDefaultBack) {
  HWND window = MakeMenuWindow();
  HMENU system = GetSystemMenu(window, FALSE);
  // The dump writes ids in decimal, so SC_CLOSE, 0xF060, appears as 61536, and it shows a tab as
  // \x09.
  EXPECT_EQ(DumpMenu(system),
            "61728 &Restore\n61456 &Move\n61440 &Size\n61472 Mi&nimize\n61488 Ma&ximize\n---\n"
            "61536 &Close\\x09Alt+F4\n---\n61744 (grayed) S&witch To...\\x09Ctrl+Esc\n");
  EXPECT_EQ(GetSystemMenu(window, FALSE), system) << "the same menu every time";
  DeleteMenu(system, SC_CLOSE, MF_BYCOMMAND);
  EXPECT_EQ(GetSystemMenu(window, TRUE), HMENU());
  // Zero means present, enabled and unchecked. The menu is fetched again because the reset may
  // have made the earlier handle stale.
  EXPECT_EQ(GetMenuState(GetSystemMenu(window, FALSE), SC_CLOSE, MF_BYCOMMAND), 0)
      << "Close is back";
  HWND child = MakeChild(window, 3, RECT{0, 0, 20, 20});
  EXPECT_EQ(GetSystemMenu(child, FALSE), HMENU()) << "no WS_SYSMENU, no system menu";
}

}  // namespace
}  // namespace desk16
