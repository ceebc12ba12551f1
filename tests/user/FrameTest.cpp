/*
 * Checks the frame the window system puts around a window: how much room its parts take, which
 * part a point hits, and how minimizing, maximizing, closing and activation change its place,
 * focus and colours. The tests make real windows on a memory display 640 by 480 pixels in size,
 * then send messages or call the window functions and read back rectangles, pixels and the
 * recorded messages. Expected places are mostly computed from the system metrics, so they follow a
 * change in those. Several tests install an answer to a message first, to stand for a window that
 * handles it itself.
 */
#include "UserTestSupport.h"

#include "platform/gdi/Screen.h"
#include "platform/user/menus/MenuBarLayout.h"
#include "platform/user/windows/SystemMetrics.h"

namespace desk16 {
namespace {

using FrameTest = WindowTest;

struct FrameCase {
  const char* name;
  DWORD style;
  bool menu;
  int left, top, right, bottom;  // the frame's width on each side
};

TEST_F(FrameTest, ClientAreasLeaveRoomForEachPartOfTheFrame) {
  int frame = GetSystemMetrics(SM_CXFRAME);
  int caption = SystemMetrics::kCaption;
  int bar = SystemMetrics::MenuBar();
  // WS_OVERLAPPED is zero, so a window made without style bits counts as overlapped and still gets
  // a border and caption. WS_POPUP alone gets neither.
  const FrameCase cases[] = {
      {"sizing frame, caption and menu", WS_OVERLAPPEDWINDOW, true, frame, frame + caption + bar,
       frame, frame},
      {"sizing frame and caption", WS_OVERLAPPEDWINDOW, false, frame, frame + caption, frame,
       frame},
      {"caption and border", WS_POPUP | WS_CAPTION, false, 1, 1 + caption, 1, 1},
      {"dialog frame", WS_POPUP | WS_DLGFRAME, false, SystemMetrics::kDialogFrame,
       SystemMetrics::kDialogFrame, SystemMetrics::kDialogFrame, SystemMetrics::kDialogFrame},
      {"border", WS_POPUP | WS_BORDER, false, 1, 1, 1, 1},
      {"bare pop-up", WS_POPUP, false, 0, 0, 0, 0},
      {"bare overlapped gets a caption", WS_OVERLAPPED, false, 1, 1 + caption, 1, 1},
  };
  for (const FrameCase& frameCase : cases) {
    SCOPED_TRACE(frameCase.name);
    // No menu is created under this handle. The case needs just a menu on the window, so that the
    // bar's row is taken from the client area.
    HMENU menu = frameCase.menu ? HMENU(uint16_t{0x99}) : HMENU();
    HWND window = MakeTopLevel("Frame", frameCase.style, RECT{20, 30, 320, 230}, menu);
    RECT client;
    GetClientRect(window, &client);
    // The client's corner in screen coordinates, less the window's corner at 20,30, gives the left
    // and top widths. With a plain border the origin is 21,31 and the client 298 wide, so the
    // right side is 320 - (21 + 298) = 1.
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    EXPECT_EQ(origin.x - 20, frameCase.left);
    EXPECT_EQ(origin.y - 30, frameCase.top);
    EXPECT_EQ(320 - (origin.x + client.right), frameCase.right);
    EXPECT_EQ(230 - (origin.y + client.bottom), frameCase.bottom);
    DestroyWindow(window);
  }
}

TEST_F(FrameTest, HitTestingNamesEachPart) {
  HWND window = MakeTopLevel("Hits", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 300, 200},
                             HMENU(uint16_t{0x99}));
  int frame = GetSystemMetrics(SM_CXFRAME);
  int captionMiddle = frame + SystemMetrics::kCaptionBar / 2;
  // The window's corner is at 0,0, so screen and window coordinates agree. The maximize button is
  // outermost on the right, and the minimize button is one button width to its left. Points such
  // as 298 lie one pixel inside the last column, 299, and 400 lies outside the window.
  const std::pair<POINT, INT> cases[] = {
      {{150, 150}, HTCLIENT},
      {{150, static_cast<int16_t>(captionMiddle)}, HTCAPTION},
      {{static_cast<int16_t>(frame + 3), static_cast<int16_t>(captionMiddle)}, HTSYSMENU},
      {{static_cast<int16_t>(300 - frame - 3), static_cast<int16_t>(captionMiddle)}, HTMAXBUTTON},
      {{static_cast<int16_t>(300 - frame - 3 - SystemMetrics::kCaptionButton),
        static_cast<int16_t>(captionMiddle)},
       HTMINBUTTON},
      {{150, static_cast<int16_t>(frame + SystemMetrics::kCaption + 3)}, HTMENU},
      {{1, 100}, HTLEFT},
      {{298, 100}, HTRIGHT},
      {{150, 1}, HTTOP},
      {{150, 198}, HTBOTTOM},
      {{1, 1}, HTTOPLEFT},
      {{298, 198}, HTBOTTOMRIGHT},
      {{400, 100}, HTNOWHERE},
  };
  for (const auto& [point, expected] : cases) {
    EXPECT_EQ(SendMessage(window, WM_NCHITTEST, 0, PointParameter(point)), expected)
        << point.x << "," << point.y;
  }
}

TEST_F(FrameTest, MinimizeMaximizeAndRestore) {
  HWND window = MakeTopLevel("Sizes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{40, 40, 240, 190});
  log.Clear();
  SendMessage(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_TRUE(IsZoomed(window));
  RECT rect;
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, -GetSystemMetrics(SM_CXFRAME)) << "the sizing frame lies off the screen";
  EXPECT_EQ(rect.right, 640 + GetSystemMetrics(SM_CXFRAME));
  // This one is an assertion because back() on an empty list is undefined.
  ASSERT_FALSE(log.Matching(window, WM_SIZE).empty());
  EXPECT_EQ(log.Matching(window, WM_SIZE).back().wParam, SIZE_MAXIMIZED);
  SendMessage(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(window));
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.bottom, 480) << "icons sit at the bottom of the desktop";
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 0);
  EXPECT_EQ(GetActiveWindow(), window) << "the only window stays active as an icon";
  // Restoring goes one step at a time: the icon opens maximized, as it was before, and the second
  // restore returns it to its normal rectangle. That rectangle has to survive both changes.
  ShowWindow(window, SW_RESTORE);
  EXPECT_FALSE(IsIconic(window));
  EXPECT_TRUE(IsZoomed(window)) << "an icon made from a maximized window opens maximized";
  EXPECT_EQ(GetFocus(), window);
  ShowWindow(window, SW_RESTORE);
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 40);
  EXPECT_EQ(rect.bottom, 190);
  EXPECT_FALSE(IsZoomed(window));
  // Minimized from its normal size, it comes back at that size.
  ShowWindow(window, SW_MINIMIZE);
  ShowWindow(window, SW_RESTORE);
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 40);
  EXPECT_EQ(rect.bottom, 190);
  EXPECT_FALSE(IsIconic(window));
  EXPECT_FALSE(IsZoomed(window));
}

TEST_F(FrameTest, ShowNoActivateRestoresAnIconAndLeavesTheActiveWindowActive) {
  HWND icon = MakeTopLevel("Icon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{40, 40, 240, 190});
  HWND other = MakeTopLevel("Other");
  ShowWindow(icon, SW_MINIMIZE);
  // Makes the other window active before the icon is shown, so that a wrong activation would be
  // visible below.
  SetActiveWindow(other);
  ShowWindow(icon, SW_SHOWNOACTIVATE);
  EXPECT_FALSE(IsIconic(icon)) << "shown in its most recent size and place";
  RECT rect;
  GetWindowRect(icon, &rect);
  EXPECT_EQ(rect.left, 40);
  EXPECT_EQ(GetActiveWindow(), other);
}

TEST_F(FrameTest, AnIconAsksWmQueryOpenBeforeTheUserOpensIt) {
  HWND window = MakeTopLevel("Icon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{40, 40, 240, 190});
  SendMessage(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  // FALSE refuses to open the icon. The question must be asked before any change is made, since
  // the window has to remain an icon afterwards.
  log.OnMessage(WM_QUERYOPEN, [](HWND, WPARAM, LPARAM) -> LRESULT { return FALSE; });
  SendMessage(window, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_EQ(log.For(window, {WM_QUERYOPEN}).size(), 1u);
  EXPECT_TRUE(IsIconic(window)) << "the window refused to open";
  log.OnMessage(WM_QUERYOPEN, [](HWND, WPARAM, LPARAM) -> LRESULT { return TRUE; });
  SendMessage(window, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsIconic(window));
}

TEST_F(FrameTest, AnIconTakesTheFirstFreeSlotAlongTheBottom) {
  HWND first = MakeTopLevel("First");
  HWND second = MakeTopLevel("Second");
  HWND third = MakeTopLevel("Third");
  ShowWindow(first, SW_MINIMIZE);
  ShowWindow(second, SW_MINIMIZE);
  // First held slot 0 and second holds slot 1. Restoring first frees slot 0, and third must take
  // that one rather than go on to slot 2.
  ShowWindow(first, SW_RESTORE);
  ShowWindow(third, SW_MINIMIZE);
  RECT secondIcon;
  RECT thirdIcon;
  GetWindowRect(second, &secondIcon);
  GetWindowRect(third, &thirdIcon);
  EXPECT_EQ(thirdIcon.left, 0) << "the slot the restored window left";
  EXPECT_EQ(secondIcon.left, GetSystemMetrics(SM_CXICONSPACING));
  EXPECT_EQ(thirdIcon.bottom, secondIcon.bottom);
}

TEST_F(FrameTest, AnIconActivatedAndThenRestoredGetsTheKeyboardBack) {
  HWND window = MakeTopLevel("Icon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{40, 40, 240, 190});
  SendMessage(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  // Being active and having the focus are separate here: the icon becomes the active window while
  // the focus stays empty until it is restored.
  SetActiveWindow(window);
  EXPECT_EQ(GetActiveWindow(), window);
  EXPECT_EQ(GetFocus(), HWND()) << "an icon takes no focus";
  SendMessage(window, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_EQ(GetFocus(), window);
}

TEST_F(FrameTest, AWindowMinimizedWhileActiveKeepsNoFocusInsideTheIcon) {
  HWND window = MakeTopLevel("Icon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{40, 40, 240, 190});
  HWND child = MakeChild(window, 1, RECT{0, 0, 20, 20});
  SetFocus(child);
  ShowWindow(window, SW_SHOWMINIMIZED);
  EXPECT_TRUE(IsIconic(window));
  EXPECT_EQ(GetActiveWindow(), window);
  EXPECT_EQ(GetFocus(), HWND()) << "keys go to the icon as system keys";
  ShowWindow(window, SW_RESTORE);
  // The focus comes back to the window itself, not to the child that held it before.
  EXPECT_EQ(GetFocus(), window);
}

TEST_F(FrameTest, WindowsMayLimitTheirSizesThroughGetMinMaxInfo) {
  // Installed before the window is made, because creation already asks for the limits. The handler
  // edits the structure behind lParam in place, and what it leaves there is what counts.
  log.OnMessage(WM_GETMINMAXINFO, [](HWND, WPARAM, LPARAM lParam) -> LRESULT {
    MINMAXINFO* info = PointerFromParameter<MINMAXINFO>(lParam);
    info->ptMaxSize = POINT{320, 240};
    info->ptMaxPosition = POINT{100, 50};
    info->ptMinTrackSize = POINT{200, 120};
    return 0;
  });
  // The requested 50 by 50 is below the tracking minimum, so the window comes out 200 by 120.
  HWND window = MakeTopLevel("Limits", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 50, 50});
  RECT rect;
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.right - rect.left, 200) << "created no smaller than the tracking minimum";
  EXPECT_EQ(rect.bottom - rect.top, 120);
  // The maximized rectangle is the given position plus the given size, not the screen: 100 + 320 =
  // 420 and 50 + 240 = 290.
  ShowWindow(window, SW_SHOWMAXIMIZED);
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 100);
  EXPECT_EQ(rect.top, 50);
  EXPECT_EQ(rect.right, 420);
  EXPECT_EQ(rect.bottom, 290);
}

TEST_F(FrameTest, CloseGoesThroughWmCloseAndAltF4ClosesTheTopLevelWindow) {
  HWND window = MakeTopLevel();
  HWND child = MakeChild(window, 1, RECT{0, 0, 20, 20});
  // Returning 0 keeps the message from the default handling, which would destroy the window.
  log.OnMessage(WM_CLOSE, [](HWND, WPARAM, LPARAM) -> LRESULT { return 0; });
  SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(IsWindow(window)) << "a window that handles WM_CLOSE itself stays";
  EXPECT_EQ(log.For(window, {WM_CLOSE}).size(), 1u);
  // The window can close further down only if Clear drops the WM_CLOSE answer along with the
  // record.
  log.Clear();
  // The keys go to the child, yet Alt+F4 has to close the top-level window above it.
  SetFocus(child);
  WindowSystem::Current().input.KeyChanged(
      KeyEvent{VK_MENU, 0x38, false, KeyAction::Press, false, ""});
  WindowSystem::Current().input.KeyChanged(
      KeyEvent{VK_F4, 0x3E, false, KeyAction::Press, false, ""});
  Pump();
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(FrameTest, MenuBarTitlesLieSideBySideInTheBar) {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  // A pop-up's handle is passed in place of a command id, which is how the bar finds the menu to
  // open.
  AppendMenu(bar, MF_POPUP, PopupMenuId(file), "&File");
  AppendMenu(bar, MF_STRING | MF_GRAYED, 5, "&Edit");
  AppendMenu(bar, MF_STRING, 6, "&Help me");
  HWND window = MakeTopLevel("Bar", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 400, 200}, bar);
  HDC dc = GetWindowDC(window);
  std::vector<MenuBarTitle> titles =
      MenuBarLayout::Titles(*WindowSystem::Current().tree->Find(window), dc);
  ReleaseDC(window, dc);
  // Later lines index up to titles[2], so a wrong count must stop the test here.
  ASSERT_EQ(titles.size(), 3u);
  EXPECT_EQ(titles[0].rect.left, GetSystemMetrics(SM_CXFRAME));
  EXPECT_EQ(titles[0].rect.top, GetSystemMetrics(SM_CYFRAME) + SystemMetrics::kCaption);
  for (size_t index = 1; index < titles.size(); ++index) {
    // Each title starts exactly where the one before ends, leaving no gap or overlap in which a
    // click could be ambiguous.
    EXPECT_EQ(titles[index].rect.left, titles[index - 1].rect.right);
    EXPECT_EQ(titles[index].position, index);
  }
  EXPECT_GT(titles[2].rect.right - titles[2].rect.left, titles[1].rect.right - titles[1].rect.left)
      << "a longer title is wider";
  DestroyWindow(window);
  // A count of -1 means the handle no longer names a menu. Destroying the window destroyed the bar
  // attached to it.
  EXPECT_EQ(GetMenuItemCount(bar), -1) << "the bar went with its window";
}

TEST_F(FrameTest, ActivationRepaintsTheCaptionInItsColours) {
  // The two windows do not overlap, so x = 40 reads the first one's caption and x = 340 the
  // second's. The second is made last and is therefore the active one.
  HWND first = MakeTopLevel("First", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 200, 100});
  MakeTopLevel("Second", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{300, 0, 500, 100});
  Pump();
  auto captionPixel = [](int x) {
    int y = GetSystemMetrics(SM_CYFRAME) + 2;
    return Screen().Pixel(x, y);
  };
  // Turns a COLORREF, with red in the low byte, into the screen's order with red in the high byte:
  // 0x0000FF becomes 0xFF0000.
  auto pixelOf = [](INT colorIndex) {
    COLORREF color = GetSysColor(colorIndex);
    return (static_cast<uint32_t>(GetRValue(color)) << 16) |
           (static_cast<uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
  };
  EXPECT_EQ(captionPixel(40), pixelOf(COLOR_INACTIVECAPTION));
  EXPECT_EQ(captionPixel(340), pixelOf(COLOR_ACTIVECAPTION));
  // Nothing is pumped before the next checks, so both captions must be repainted within this call.
  SetActiveWindow(first);
  EXPECT_EQ(captionPixel(40), pixelOf(COLOR_ACTIVECAPTION));
  EXPECT_EQ(captionPixel(340), pixelOf(COLOR_INACTIVECAPTION));
}

// The sizing border marks where the corners' sizing zones end with a line across it, on the
// first pixel the hit test no longer gives to the corner.
TEST_F(FrameTest, TheSizingBorderMarksTheEndsOfItsCornerZones) {
  HWND window = MakeTopLevel("Marked", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 200, 150});
  Pump();
  auto pixel = [](int x, int y) {
    uint32_t value = Screen().Pixel(x, y);
    return RGB(static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 8),
               static_cast<BYTE>(value));
  };
  int corner = SystemMetrics::kCaptionButton;
  int band = SystemMetrics::kThickFrame / 2;  // inside the band, between its two lines
  COLORREF line = GetSysColor(COLOR_WINDOWFRAME);
  COLORREF border = GetSysColor(COLOR_ACTIVEBORDER);
  // x,y is the mark itself, and besideX,besideY is the next pixel along the border, on the side
  // away from the corner.
  struct Mark {
    int x, y, besideX, besideY;
  };
  // The window is 200 by 150, so its last column is 199 and its last row 149. Marks near the right
  // and bottom are mirrored from those values.
  const Mark marks[] = {
      {corner, band, corner + 1, band},
      {199 - corner, band, 198 - corner, band},
      {corner, 149 - band, corner + 1, 149 - band},
      {band, corner, band, corner + 1},
      {199 - band, 149 - corner, 199 - band, 148 - corner},
  };
  for (const Mark& mark : marks) {
    SCOPED_TRACE(std::to_string(mark.x) + "," + std::to_string(mark.y));
    EXPECT_EQ(pixel(mark.x, mark.y), line);
    EXPECT_EQ(pixel(mark.besideX, mark.besideY), border);
    auto hit = [window](int x, int y) {
      return SendMessage(window, WM_NCHITTEST, 0, PointParameter(MakePoint(x, y)));
    };
    // The pixel on the corner's side of the mark is still the corner's.
    EXPECT_NE(hit(2 * mark.x - mark.besideX, 2 * mark.y - mark.besideY), hit(mark.x, mark.y))
        << "the mark is where the zone changes";
  }
}

}  // namespace
}  // namespace desk16
