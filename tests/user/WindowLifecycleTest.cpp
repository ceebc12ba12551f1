/*
 * Drives the window system through its public calls and checks which messages windows hear, in
 * what order, and what state is left. Most tests make windows of a recording class, act on them,
 * and compare the shared log or the answers of query calls with exact expectations. A handler set
 * on the log answers a message in the procedure's place, which lets a test create or destroy
 * windows in the middle of a send. Clearing the log after the setup keeps creation messages out of
 * a later comparison. Sent messages are handled before the call returns, while posted ones wait
 * for the pump to run.
 */
#include <functional>
#include <string>

#include "UserTestSupport.h"

namespace desk16 {
namespace {

using WindowLifecycleTest = WindowTest;

// This list is a filter, not an expected order. The log drops whatever is not named here, so
// painting or other traffic cannot upset a comparison. A message that is named but not expected,
// such as WM_DESTROY during creation, makes the test fail.
const std::vector<UINT> kLifecycle = {WM_GETMINMAXINFO, WM_NCCREATE,   WM_NCCALCSIZE, WM_CREATE,
                                      WM_PARENTNOTIFY,  WM_SHOWWINDOW, WM_SIZE,       WM_MOVE,
                                      WM_NCACTIVATE,    WM_ACTIVATE,   WM_SETFOCUS,   WM_DESTROY,
                                      WM_NCDESTROY};

TEST_F(WindowLifecycleTest, OverlappedWindowIsCreatedInTheDocumentedOrder) {
  HWND window = MakeTopLevel();
  ASSERT_TRUE(IsWindow(window));
  // The comparison is exact, so it also proves that a top-level window sends no WM_PARENTNOTIFY
  // and that nothing is destroyed on the way. Size and move come after WM_SHOWWINDOW, and
  // activation comes before the focus.
  EXPECT_EQ(
      log.For(window, kLifecycle),
      (std::vector<UINT>{WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SHOWWINDOW,
                         WM_SIZE, WM_MOVE, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS}));
  EXPECT_EQ(GetActiveWindow(), window);
  EXPECT_EQ(GetFocus(), window);
}

TEST_F(WindowLifecycleTest, ChildIsCreatedWithoutMinMaxAndTellsItsParent) {
  HWND parent = MakeTopLevel();
  log.Clear();
  HWND child = MakeChild(parent, 7, RECT{5, 5, 50, 50});
  // Each entry pairs a message with its receiver, because the parent's notice has to fall between
  // the child's WM_CREATE and its WM_SHOWWINDOW. No activation or focus message appears: making a
  // child leaves both where they were.
  EXPECT_EQ(log.All(kLifecycle), (std::vector<std::pair<HWND, UINT>>{{child, WM_NCCREATE},
                                                                     {child, WM_NCCALCSIZE},
                                                                     {child, WM_CREATE},
                                                                     {parent, WM_PARENTNOTIFY},
                                                                     {child, WM_SHOWWINDOW},
                                                                     {child, WM_SIZE},
                                                                     {child, WM_MOVE}}));
  RecordedMessage notify = log.Matching(parent, WM_PARENTNOTIFY).at(0);
  EXPECT_EQ(notify.wParam, WM_CREATE);
  // The notice packs two values: the child's handle in the low word and its id, 7, in the high
  // word.
  EXPECT_EQ(PackedValue(notify.lParam), MAKELONG(child.Value(), 7));
  EXPECT_EQ(GetDlgCtrlID(child), 7);
  EXPECT_EQ(GetDlgItem(parent, 7), child);
  EXPECT_EQ(GetParent(child), parent);
  EXPECT_EQ(GetMenu(child), HMENU()) << "a child's menu argument is its id, not a menu";
}

TEST_F(WindowLifecycleTest, DestroyingAParentTellsItBeforeItsChildrenAndFinishesAfterThem) {
  HWND parent = MakeTopLevel();
  HWND first = MakeChild(parent, 1, RECT{0, 0, 10, 10});
  HWND grandchild = MakeChild(first, 2, RECT{0, 0, 5, 5});
  HWND second = MakeChild(parent, 3, RECT{20, 0, 30, 10});
  log.Clear();
  ASSERT_TRUE(DestroyWindow(parent));
  // WM_DESTROY goes down the tree and WM_NCDESTROY comes back up, so a window's own WM_NCDESTROY
  // follows those of all its descendants. The second child goes before the first because a new
  // child is placed in front of its siblings and the walk starts at the front. The grandchild's
  // pair therefore lies between the two messages of the first child.
  EXPECT_EQ(log.All({WM_DESTROY, WM_NCDESTROY}),
            (std::vector<std::pair<HWND, UINT>>{{parent, WM_DESTROY},
                                                {second, WM_DESTROY},
                                                {second, WM_NCDESTROY},
                                                {first, WM_DESTROY},
                                                {grandchild, WM_DESTROY},
                                                {grandchild, WM_NCDESTROY},
                                                {first, WM_NCDESTROY},
                                                {parent, WM_NCDESTROY}}));
  for (HWND gone : {parent, first, grandchild, second}) {
    EXPECT_FALSE(IsWindow(gone));
  }
  // The handle is stale by now, so a second destroy has to report failure. With no other top-level
  // window left, nothing is active either.
  EXPECT_FALSE(DestroyWindow(parent));
  EXPECT_EQ(GetActiveWindow(), HWND());
}

TEST_F(WindowLifecycleTest, AChildMadeWhileItsSiblingsAreDestroyedGoesWithTheParent) {
  HWND parent = MakeTopLevel();
  HWND child = MakeChild(parent, 1, RECT{0, 0, 10, 10});
  HWND late;
  // The new sibling joins the parent's list while that list is being torn down. A teardown that
  // walked a copy of the list taken beforehand would miss it and leave a window whose parent is
  // gone. The handler runs for each window's WM_DESTROY, hence the test for the one child that
  // triggers the creation.
  log.OnMessage(WM_DESTROY, [&](HWND window, WPARAM, LPARAM) -> LRESULT {
    if (window == child) {
      late = MakeChild(parent, 2, RECT{20, 0, 30, 10});
    }
    return 0;
  });
  ASSERT_TRUE(DestroyWindow(parent));
  // The handle starts out null, so this shows that the handler ran and that creation succeeded
  // inside a parent already being destroyed. Without it the checks below could pass with no late
  // window at all.
  ASSERT_TRUE(late);
  EXPECT_FALSE(IsWindow(late));
  EXPECT_EQ(log.For(late, {WM_DESTROY, WM_NCDESTROY}),
            (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
  EXPECT_EQ(WindowSystem::Current().tree->Count(), 1u) << "only the desktop is left";
}

TEST_F(WindowLifecycleTest, CreationCanBeRefusedOrEndedFromInside) {
  // Three ways to end a creation follow, each later than the last: zero from WM_NCCREATE, -1 from
  // WM_CREATE, and a destroy from inside WM_CREATE. The caller gets a null handle each time.
  log.OnMessage(WM_NCCREATE, [](HWND, WPARAM, LPARAM) -> LRESULT { return 0; });
  EXPECT_EQ(MakeTopLevel(), HWND());
  // WM_NCCREATE has to succeed again from here on, or the next two cases would stop at it and
  // never reach WM_CREATE.
  log.OnMessage(WM_NCCREATE, [](HWND, WPARAM, LPARAM) -> LRESULT { return TRUE; });
  log.OnMessage(WM_CREATE, [](HWND, WPARAM, LPARAM) -> LRESULT { return -1; });
  EXPECT_EQ(MakeTopLevel(), HWND());
  // The procedure returns 0, which accepts the window, yet the window is already gone. Creation
  // therefore has to look at the window again after the send and not rely on the answer alone.
  log.OnMessage(WM_CREATE, [](HWND window, WPARAM, LPARAM) -> LRESULT {
    DestroyWindow(window);
    return 0;
  });
  EXPECT_EQ(MakeTopLevel(), HWND());
  EXPECT_EQ(WindowSystem::Current().tree->Count(), 1u) << "only the desktop is left";
}

TEST_F(WindowLifecycleTest, ParentageFollowsTheChainOfChildWindows) {
  HWND top = MakeTopLevel();
  HWND child = MakeChild(top, 1, RECT{0, 0, 50, 50});
  HWND grandchild = MakeChild(child, 2, RECT{0, 0, 10, 10});
  HWND other = MakeTopLevel("Other");
  EXPECT_TRUE(IsWindow(GetDesktopWindow()));
  EXPECT_TRUE(IsChild(top, child));
  EXPECT_TRUE(IsChild(top, grandchild));
  EXPECT_TRUE(IsChild(child, grandchild));
  // The relation runs only downwards and within one top-level window's tree, so a parent is not
  // its child's child and a second top-level window shares nothing with the first.
  EXPECT_FALSE(IsChild(grandchild, child));
  EXPECT_FALSE(IsChild(other, child));
  EXPECT_FALSE(IsChild(GetDesktopWindow(), child)) << "top-level windows are nobody's children";
  EXPECT_FALSE(IsChild(GetDesktopWindow(), top));
  EXPECT_FALSE(IsChild(top, top));
}

TEST_F(WindowLifecycleTest, RefusesUnknownClassesAndOrphanChildren) {
  // Capturing starts before the first refusal because the reports of all the refused calls are
  // read together at the end.
  testing::internal::CaptureStderr();
  EXPECT_EQ(CreateWindow("NoSuchClass", "", WS_OVERLAPPED, 0, 0, 10, 10, HWND(), HMENU(),
                         HINSTANCE(), nullptr),
            HWND());
  EXPECT_EQ(MakeChild(HWND(), 1, RECT{0, 0, 10, 10}), HWND());
  // The class name is left unset, and registration without one answers 0.
  WNDCLASS nameless;
  nameless.lpfnWndProc = RecordingProcedure;
  EXPECT_EQ(RegisterClass(&nameless), 0);
  WNDCLASS again;
  again.lpfnWndProc = RecordingProcedure;
  again.lpszClassName = "recorder";
  EXPECT_EQ(RegisterClass(&again), 0) << "class names match without regard to case";
  // A name the program gave cannot forge a line of the platform's own.
  EXPECT_EQ(CreateWindow("Forged\ndesk16: \"x", "", WS_OVERLAPPED, 0, 0, 10, 10, HWND(), HMENU(),
                         HINSTANCE(), nullptr),
            HWND());
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("desk16: CreateWindow: no window class \"NoSuchClass\""),
            std::string::npos);
  EXPECT_NE(errors.find("desk16: RegisterClass: class \"recorder\" is already registered"),
            std::string::npos);
  // The line break inside the name is written out as the four characters \x0a and the quote gets a
  // backslash, so the whole name stays on one line. The only real line break is the one that ends
  // the report.
  EXPECT_NE(errors.find("no window class \"Forged\\x0adesk16: \\\"x\"\n"), std::string::npos)
      << errors;
}

TEST_F(WindowLifecycleTest, ANoteDestroyedByItsParentInsideItsOwnSendIsNotTouchedAgain) {
  HWND parent = MakeTopLevel();
  HWND note = MakeChild(parent, 0, RECT{10, 10, 100, 60});
  int notifications = 0;
  // The parent's handler destroys the note while the note's own procedure is still waiting for
  // this send to return. Control then goes back into a procedure whose window no longer exists,
  // and the dispatcher above it must not use that window either.
  log.OnMessage(WM_USER + 1, [&](HWND window, WPARAM, LPARAM) -> LRESULT {
    ++notifications;
    EXPECT_EQ(window, parent);
    DestroyWindow(note);
    return 0;
  });
  log.OnMessage(WM_LBUTTONDOWN, [&](HWND window, WPARAM wParam, LPARAM lParam) -> LRESULT {
    ReleaseCapture();
    SendMessage(GetParent(window), WM_USER + 1, wParam, lParam);
    return 0;
  });
  SetCapture(note);
  PostMessage(note, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4));
  // Both presses are queued before the pump runs. The first one destroys the note, and the second
  // must then be dropped, not delivered, so the count stays at 1.
  PostMessage(note, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4));
  Pump();
  EXPECT_EQ(notifications, 1) << "the second press was queued for a window that is gone";
  EXPECT_FALSE(IsWindow(note));
  EXPECT_TRUE(IsWindow(parent));
  EXPECT_EQ(GetCapture(), HWND());
  // The parent held the focus from its creation and the note never took it, so destroying the note
  // must leave it there.
  EXPECT_EQ(GetFocus(), parent);
}

TEST_F(WindowLifecycleTest, AProcedureMayDestroyItsOwnWindowAndStillCallTheDefault) {
  HWND window = MakeTopLevel();
  HWND child = MakeChild(window, 1, RECT{0, 0, 10, 10});
  // The default procedure is called here with a handle that has just died, so it has to look the
  // window up and cope with finding none.
  log.OnMessage(WM_KEYDOWN, [](HWND self, WPARAM wParam, LPARAM lParam) -> LRESULT {
    DestroyWindow(self);
    return DefWindowProc(self, WM_KEYDOWN, wParam, lParam);
  });
  PostMessage(child, WM_KEYDOWN, 'A', 1);
  // This message is already waiting when the key press destroys the child. The empty log below
  // shows that it is discarded along with its window.
  PostMessage(child, WM_CHAR, 'a', 1);
  Pump();
  EXPECT_FALSE(IsWindow(child));
  EXPECT_TRUE(log.For(child, {WM_CHAR}).empty());
  EXPECT_EQ(GetFocus(), window);
}

// Showing, activating and raising paint the frame at once; a window its own WM_NCPAINT destroys
// is not touched afterwards (the sanitizers watch), whatever the showing was for.
TEST_F(WindowLifecycleTest, AWindowItsFramePaintDestroysIsNotTouchedAgain) {
  UseDisplay();
  const std::vector<std::pair<const char*, std::function<void(HWND)>>> ways = {
      {"shown minimized", [](HWND window) { ShowWindow(window, SW_SHOWMINIMIZED); }},
      {"shown maximized", [](HWND window) { ShowWindow(window, SW_SHOWMAXIMIZED); }},
      {"shown", [](HWND window) { ShowWindow(window, SW_SHOWNORMAL); }},
      {"activated", [](HWND window) { SetActiveWindow(window); }},
      {"raised and moved",
       [](HWND window) { SetWindowPos(window, HWND_TOP, 5, 5, 100, 80, SWP_NOACTIVATE); }},
  };
  for (const auto& [way, action] : ways) {
    SCOPED_TRACE(way);
    HWND other = MakeTopLevel("Other");
    // The name of a row also chooses its setup. Rows beginning with "shown" start with a hidden
    // window, so that the action is what shows it; the others start visible. Renaming a row can
    // therefore change what it tests.
    bool hidden = std::string(way).starts_with("shown");
    HWND window = MakeTopLevel("Doomed", WS_OVERLAPPEDWINDOW | (hidden ? 0 : WS_VISIBLE));
    // Activation moves away from the doomed window first, so that the "activated" row has a real
    // change to make.
    SetActiveWindow(other);
    // Set only once the window exists, since the handler compares against its handle. The handle
    // is captured by value because the handler stays in place after the loop variable has gone out
    // of scope.
    log.OnMessage(WM_NCPAINT, [window](HWND target, WPARAM, LPARAM) -> LRESULT {
      if (target == window) {
        DestroyWindow(target);
      }
      return 0;
    });
    action(window);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(GetActiveWindow(), other);
    log.Clear();
    DestroyWindow(other);
  }
}

TEST_F(WindowLifecycleTest, SetWindowPosMovesSizesAndRestacksAsItsFlagsSay) {
  // A popup without border or caption at 0,0 has its client area at the screen's origin, so the
  // child's coordinates in its parent equal the screen coordinates that GetWindowRect gives below.
  HWND parent = MakeTopLevel("P", WS_POPUP | WS_VISIBLE, RECT{0, 0, 300, 300});
  HWND child = MakeChild(parent, 1, RECT{10, 10, 60, 60}, WS_CHILD | WS_VISIBLE | WS_BORDER);
  HWND other = MakeChild(parent, 2, RECT{100, 10, 160, 60});
  log.Clear();
  MoveWindow(child, 20, 30, 100, 50, TRUE);
  auto sizes = log.Matching(child, WM_SIZE);
  auto moves = log.Matching(child, WM_MOVE);
  ASSERT_EQ(sizes.size(), 1u);
  ASSERT_EQ(moves.size(), 1u);
  // WS_BORDER takes one pixel on each side: 100 x 50 outside leaves 98 x 48 inside, and the client
  // area starts at 20 + 1, 30 + 1. Both messages describe the client area, not the outer
  // rectangle.
  EXPECT_EQ(PackedValue(sizes[0].lParam), MAKELONG(98, 48));
  EXPECT_EQ(PackedValue(moves[0].lParam), MAKELONG(21, 31)) << "the client's place in the parent";
  log.Clear();
  // SWP_NOMOVE makes the call ignore the 0,0 it is given. The left edge stays at 20, the right
  // becomes 20 + 10 = 30, and no WM_MOVE is sent.
  SetWindowPos(child, HWND(), 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER);
  RECT rect;
  GetWindowRect(child, &rect);
  EXPECT_EQ(rect.left, 20);
  EXPECT_EQ(rect.right, 30);
  EXPECT_TRUE(log.Matching(child, WM_MOVE).empty());
  // The reverse case: the zero size is ignored, so the width of 10 survives the move and the edges
  // become 40 and 50.
  SetWindowPos(child, HWND(), 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  GetWindowRect(child, &rect);
  EXPECT_EQ(rect.left, 40);
  EXPECT_EQ(rect.right, 50);
  // The right edge would be 40 + 32767 = 32807, which is past the largest 16-bit value, so it
  // stops at 32767 while the left edge stays put.
  SetWindowPos(child, HWND(), 0, 0, 32767, 32767, SWP_NOMOVE | SWP_NOZORDER);
  GetWindowRect(child, &rect);
  EXPECT_EQ(rect.left, 40);
  EXPECT_EQ(rect.right, 32767) << "the size is held within 16 bits, not wrapped round";
  MoveWindow(child, 40, 40, -20, -30, TRUE);  // a negative size is an empty window
  GetWindowRect(child, &rect);
  EXPECT_EQ(rect.right, 40);
  EXPECT_EQ(rect.bottom, 40);
  RECT client;
  // The border still wants its two pixels from a window of no width, so the client size has to
  // stop at 0 and not go negative.
  GetClientRect(child, &client);
  EXPECT_EQ(client.right, 0);
  EXPECT_EQ(client.bottom, 0);
  // This is a reference to the parent's live list, so each check below sees the order as it is
  // after the call before it. The front of the list is the top of the z-order.
  const std::vector<HWND>& order = WindowSystem::Current().tree->Find(parent)->Children();
  SetWindowPos(other, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(order.back(), other);
  // Naming a sibling places the window directly behind it. With only two children, behind the
  // other one is still the last place.
  SetWindowPos(other, child, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(order.back(), other);
  SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(order.front(), other);
}

// Conversions between client and screen coordinates of a window placed far out keep to the
// ends of 16 bits, by the same rule as every other rectangle and point.
TEST_F(WindowLifecycleTest, CoordinatesPastSixteenBitsStopAtTheEndsInsteadOfWrapping) {
  // The popup has no frame, so its client area starts exactly at 30000, -30000, and the sums below
  // use those two numbers.
  HWND far = MakeTopLevel("Far", WS_POPUP | WS_VISIBLE, RECT{30000, -30000, 32000, -29000});
  struct Conversion {
    POINT given;
    bool toScreen;
    POINT expected;
  };
  // Row by row: 30000 + 5000 = 35000 stops at 32767 and -30000 - 5000 = -35000 stops at -32768.
  // The second row stays in range and is exact. The third converts the other way: -30000 - 30000 =
  // -60000 and 30000 + 30000 = 60000 stop at the two ends.
  const Conversion conversions[] = {
      {POINT{5000, -5000}, true, POINT{32767, -32768}},
      {POINT{10, 10}, true, POINT{30010, -29990}},
      {POINT{-30000, 30000}, false, POINT{-32768, 32767}},
  };
  for (const Conversion& conversion : conversions) {
    POINT point = conversion.given;
    conversion.toScreen ? ClientToScreen(far, &point) : ScreenToClient(far, &point);
    EXPECT_EQ(point.x, conversion.expected.x) << conversion.given.x;
    EXPECT_EQ(point.y, conversion.expected.y) << conversion.given.y;
  }
  // The right edge would be 32000 + 2000 = 34000 and is held at 32767, which leaves the visible
  // width smaller than the one asked for.
  MoveWindow(far, 32000, 0, 2000, 100, TRUE);
  RECT rect;
  GetWindowRect(far, &rect);
  EXPECT_EQ(rect.left, 32000);
  EXPECT_EQ(rect.right, 32767);
  // A grandchild back within reach, though its parent's client area begins beyond it.
  HWND beyond = MakeChild(far, 1, RECT{30000, 0, 30100, 50});
  // The parent's origin is 32000 + 30000 = 62000, and 62000 - 30000 = 32000 is back in range. This
  // holds only if the limit is applied to the final sum: limiting the parent first would give
  // 32767 - 30000 = 2767.
  HWND back = MakeChild(beyond, 2, RECT{-30000, 0, -29990, 10});
  GetWindowRect(back, &rect);
  EXPECT_EQ(rect.left, 32000);
  EXPECT_EQ(rect.right, 32010);
}

TEST_F(WindowLifecycleTest, SetWindowPosActivatesATopLevelWindowUnlessToldNotTo) {
  HWND back = MakeTopLevel("Back");
  HWND front = MakeTopLevel("Front");
  ASSERT_EQ(GetActiveWindow(), front);
  // Raising and activating are separate effects. This call raises the window but leaves the other
  // one active; the same call without SWP_NOACTIVATE then moves both the activation and the focus.
  SetWindowPos(back, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(GetActiveWindow(), front);
  SetWindowPos(back, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetActiveWindow(), back);
  EXPECT_EQ(GetFocus(), back);
  BringWindowToTop(front);
  EXPECT_EQ(GetActiveWindow(), front);
}

TEST_F(WindowLifecycleTest, DefaultPlacementCascadesOverlappedWindows) {
  auto makeDefault = [] {
    return CreateWindow("Recorder", "Cascade", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, HWND(), HMENU(), HINSTANCE(), nullptr);
  };
  RECT first;
  RECT second;
  GetWindowRect(makeDefault(), &first);
  GetWindowRect(makeDefault(), &second);
  // Only the relation between the two windows is fixed, not the size of the step: it goes equally
  // far right and down, and both windows get the same width.
  EXPECT_EQ(second.left - first.left, second.top - first.top);
  EXPECT_GT(second.left, first.left);
  EXPECT_EQ(second.right - second.left, first.right - first.left);
  EXPECT_GT(first.right - first.left, 0);
  HWND child = CreateWindow("Recorder", "", WS_CHILD, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, makeDefault(), HMENU(), HINSTANCE(), nullptr);
  RECT childRect;
  GetClientRect(child, &childRect);
  EXPECT_EQ(childRect.right, 0) << "children get the smallest default size";
}

TEST_F(WindowLifecycleTest, TheDisplaysTitleFollowsTheActiveWindow) {
  UseDisplay();
  HWND first = MakeTopLevel("First");
  EXPECT_EQ(display.Title(), "First");
  MakeTopLevel("Second");
  EXPECT_EQ(display.Title(), "Second");
  SetActiveWindow(first);
  // Renaming the window that is already active has to reach the display too, with no change of
  // activation to trigger it.
  SetWindowText(first, "Renamed");
  EXPECT_EQ(display.Title(), "Renamed");
}

TEST_F(WindowLifecycleTest, FocusInADestroyedOrHiddenChildGoesToItsParent) {
  HWND parent = MakeTopLevel();
  HWND child = MakeChild(parent, 1, RECT{0, 0, 10, 10});
  SetFocus(child);
  EXPECT_EQ(GetFocus(), child);
  ShowWindow(child, SW_HIDE);
  EXPECT_EQ(GetFocus(), parent);
  ShowWindow(child, SW_SHOW);
  SetFocus(child);
  // Cleared so that the count below covers only the destruction: the parent must hear WM_SETFOCUS
  // exactly once for it.
  log.Clear();
  DestroyWindow(child);
  EXPECT_EQ(GetFocus(), parent);
  EXPECT_EQ(log.For(parent, {WM_SETFOCUS}).size(), 1u);
}

TEST_F(WindowLifecycleTest, DestroyingTheActiveWindowActivatesTheNextOne) {
  HWND back = MakeTopLevel("Back");
  HWND front = MakeTopLevel("Front");
  EXPECT_EQ(GetActiveWindow(), front);
  DestroyWindow(front);
  EXPECT_EQ(GetActiveWindow(), back);
  EXPECT_EQ(GetFocus(), back);
}

TEST_F(WindowLifecycleTest, OwnedPopupsGoWithTheirOwner) {
  HWND owner = MakeTopLevel();
  // A parent handle given without WS_CHILD makes an owner. The popup is a top-level window, yet
  // GetParent answers its owner, and it is destroyed along with it.
  HWND popup = CreateWindow("Recorder", "Popup", WS_POPUP | WS_BORDER, 0, 0, 50, 50, owner, HMENU(),
                            HINSTANCE(), nullptr);
  EXPECT_EQ(GetParent(popup), owner);
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(popup));
}

TEST_F(WindowLifecycleTest, TopLevelWindowKeepsItsMenuAndMarksTheBarForRepainting) {
  // The handle is made from a plain number, with no menu created for it. The window has to keep
  // and return it all the same.
  HMENU menu(uint16_t{0x1234});
  HWND window = MakeTopLevel("Menu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 300, 200}, menu);
  EXPECT_EQ(GetMenu(window), menu);
  RECT client;
  GetClientRect(window, &client);
  // Runs the painting left over from creation, so that the log afterwards holds only what
  // DrawMenuBar causes.
  Pump();
  log.Clear();
  DrawMenuBar(window);
  Pump();
  EXPECT_EQ(log.For(window, {WM_NCPAINT, WM_ERASEBKGND, WM_PAINT}),
            (std::vector<UINT>{WM_PAINT, WM_NCPAINT}))
      << "BeginPaint paints the frame again and leaves the client's background alone";
  EXPECT_TRUE(SetMenu(window, HMENU()));
  RECT without;
  GetClientRect(window, &without);
  EXPECT_GT(without.bottom, client.bottom) << "taking the bar away grows the client area";
}

TEST_F(WindowLifecycleTest, ProceduresAnswerThroughSendMessage) {
  HWND frame = MakeTopLevel();
  HWND child = MakeChild(frame, 1, RECT{0, 0, 10, 10});
  // One result carries both the window and the maximized flag, and the two helpers below take it
  // apart again.
  log.OnMessage(WM_MDIGETACTIVE,
                [&](HWND, WPARAM, LPARAM) -> LRESULT { return MdiActiveResult(child, TRUE); });
  LRESULT result = SendMessage(frame, WM_MDIGETACTIVE, 0, 0);
  EXPECT_EQ(MdiActiveWindow(result), child);
  EXPECT_TRUE(MdiActiveIsMaximized(result));
  // No window has this handle, so the answer is 0. Had the handler been reached, it would have
  // returned the child.
  EXPECT_EQ(SendMessage(HWND(uint16_t{0x7777}), WM_MDIGETACTIVE, 0, 0), 0);
}

TEST_F(WindowLifecycleTest, WindowTextLongsWordsAndProperties) {
  WNDCLASS extra;
  extra.lpfnWndProc = RecordingProcedure;
  // Six bytes are just enough for a long at offset 0, bytes 0 to 3, and a word at offset 4, bytes
  // 4 and 5.
  extra.cbWndExtra = 6;
  extra.lpszClassName = "Extra";
  RegisterClass(&extra);
  HWND window =
      CreateWindow("Extra", "Hello", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(), nullptr);
  char text[4];
  // The buffer size includes the terminator, so four bytes hold three of text, and the count
  // returned leaves the terminator out.
  EXPECT_EQ(GetWindowText(window, text, sizeof text), 3);
  EXPECT_STREQ(text, "Hel");
  // The text is five bytes long, because each accented letter takes two. Room for three bytes
  // holds the first letter and the t; room for two holds the first letter alone. The counts are
  // bytes, not characters.
  SetWindowText(window, "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(GetWindowText(window, text, sizeof text), 3) << "a cut never splits a character";
  EXPECT_STREQ(text, "\xC3\xA9t");
  EXPECT_EQ(GetWindowText(window, text, 3), 2);
  SetWindowText(window, "World!");
  EXPECT_EQ(GetWindowTextLength(window), 6);
  // The setters answer the previous value, and 0 here shows that the extra bytes start out
  // cleared.
  EXPECT_EQ(SetWindowLong(window, 0, 0x12345678), 0);
  EXPECT_EQ(GetWindowLong(window, 0), 0x12345678);
  EXPECT_EQ(SetWindowWord(window, 4, 0xBEEF), 0);
  EXPECT_EQ(GetWindowWord(window, 4), 0xBEEF);
  testing::internal::CaptureStderr();
  EXPECT_EQ(GetWindowLong(window, 4), 0) << "four bytes do not fit from offset 4 of 6";
  EXPECT_NE(testing::internal::GetCapturedStderr().find("desk16: GetWindowLong"),
            std::string::npos);
  // WS_POPUP is the top bit, so the signed long is negative; the cast makes the mask and the
  // comparison unsigned.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & WS_POPUP, WS_POPUP);
  // Property names match without regard to case, and removing one answers the handle that was
  // stored.
  EXPECT_TRUE(SetProp(window, "Object", HANDLE(uint16_t{42})));
  EXPECT_EQ(GetProp(window, "OBJECT"), HANDLE(uint16_t{42}));
  EXPECT_EQ(RemoveProp(window, "object"), HANDLE(uint16_t{42}));
  EXPECT_EQ(GetProp(window, "Object"), HANDLE());
  EXPECT_FALSE(UnregisterClass("Extra", HINSTANCE())) << "the class still has a window";
  DestroyWindow(window);
  EXPECT_TRUE(UnregisterClass("Extra", HINSTANCE()));
}

}  // namespace
}  // namespace desk16
