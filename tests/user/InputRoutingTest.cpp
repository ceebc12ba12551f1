/*
 * Drives the input router with raw key and mouse events and checks which window gets which
 * message, with what parameters and in what order. Events go in through Key, Click or the router
 * itself; Drain then plays the message loop and returns what was queued, while messages sent
 * directly are read from the log. Tests drain once after setting up their windows, so that
 * creation and activation messages don't mix with the ones under test. Moving and sizing run a
 * loop of their own inside a dispatch or SendMessage, so the input for that loop is fed to the
 * display before the loop starts.
 */
#include "UserTestSupport.h"

#include "platform/user/windows/MoveSizeLoop.h"
#include "platform/user/windows/SystemMetrics.h"

namespace desk16 {
namespace {

class InputRoutingTest : public WindowTest {
 protected:
  InputRouter& Input() { return WindowSystem::Current().input; }
  // The text is what a display would hand over with the key. It stays empty by default, and the
  // character tests rely on Enter and Ctrl+C producing WM_CHAR even so.
  void Key(UINT virtualKey, KeyAction action, BYTE scan = 0x1E, bool extended = false,
           std::string text = "") {
    Input().KeyChanged(KeyEvent{virtualKey, scan, extended, action, false, std::move(text)});
  }
  // Press and release at one screen point, with no pointer move before them. This only feeds the
  // router; a test sees the resulting messages by calling Drain.
  void Click(POINT point, MouseButton button = MouseButton::Left) {
    Input().MouseButtonChanged(button, KeyAction::Press, point);
    Input().MouseButtonChanged(button, KeyAction::Release, point);
  }
  // The queued messages, dispatched through TranslateMessage as a message loop would.
  std::vector<MSG> Drain() {
    std::vector<MSG> seen;
    MSG message;
    while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
      // A paint message is dispatched like the others, since painting is what validates the window
      // and lets the loop run dry. It is left out of the result because it says nothing about
      // input.
      if (message.message != WM_PAINT) {
        seen.push_back(message);
      }
      // The character is posted here, so it turns up as a message of its own in a later pass of
      // this loop.
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
    return seen;
  }
};

// One row of the key message table: the keys already held, the event under test, and the message
// and flags it must produce.
struct KeyCase {
  const char* name;
  std::vector<std::pair<UINT, KeyAction>> before;  // keys already pressed
  UINT key;
  KeyAction action;
  bool extended;
  UINT expectedMessage;
  // Bit 24 marks an extended key, bit 29 Alt held, bit 30 a key that was down before, and bit 31 a
  // release. Releasing X while Alt is down sets the last three: 0x20000000 + 0x40000000 +
  // 0x80000000 = 0xE0000000.
  DWORD expectedFlags;  // bits 24 to 31
};

TEST_F(InputRoutingTest, KeyMessagesCarryThePlatformsLParamBits) {
  // A release carries bit 30 even if its press was never seen, because a key coming up must have
  // been down. F10 is a system key without Alt, so its bit 29 stays clear, and Ctrl held together
  // with Alt turns the key back into an ordinary one.
  const KeyCase cases[] = {
      {"plain press", {}, 'A', KeyAction::Press, false, WM_KEYDOWN, 0x00000000},
      {"plain release",
       {{'A', KeyAction::Press}},
       'A',
       KeyAction::Release,
       false,
       WM_KEYUP,
       0xC0000000},
      {"release of a press the display never saw",
       {},
       'A',
       KeyAction::Release,
       false,
       WM_KEYUP,
       0xC0000000},
      {"auto-repeat",
       {{'A', KeyAction::Press}},
       'A',
       KeyAction::Press,
       false,
       WM_KEYDOWN,
       0x40000000},
      {"extended arrow", {}, VK_LEFT, KeyAction::Press, true, WM_KEYDOWN, 0x01000000},
      {"alt chord",
       {{VK_MENU, KeyAction::Press}},
       'X',
       KeyAction::Press,
       false,
       WM_SYSKEYDOWN,
       0x20000000},
      {"alt chord release",
       {{VK_MENU, KeyAction::Press}, {'X', KeyAction::Press}},
       'X',
       KeyAction::Release,
       false,
       WM_SYSKEYUP,
       0xE0000000},
      {"f10 alone", {}, VK_F10, KeyAction::Press, false, WM_SYSKEYDOWN, 0x00000000},
      {"ctrl alt is no system key",
       {{VK_CONTROL, KeyAction::Press}, {VK_MENU, KeyAction::Press}},
       'Q',
       KeyAction::Press,
       false,
       WM_KEYDOWN,
       0x00000000},
  };
  for (const KeyCase& keyCase : cases) {
    SCOPED_TRACE(keyCase.name);
    // Each row needs a fresh fixture because the rows leave keys down. Alt still held from "alt
    // chord release" would set bit 29 in "f10 alone".
    TearDown();
    SetUp();
    HWND window = MakeTopLevel();
    for (auto [key, action] : keyCase.before) {
      Key(key, action);
    }
    // Throws away the messages of the window's creation and of the keys pressed beforehand, so
    // that seen[0] belongs to the key under test.
    Drain();
    Key(keyCase.key, keyCase.action, 0x2D, keyCase.extended);
    std::vector<MSG> seen = Drain();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].hwnd, window);
    EXPECT_EQ(seen[0].message, keyCase.expectedMessage);
    EXPECT_EQ(seen[0].wParam, keyCase.key);
    // The low word is the repeat count, bits 16 to 23 the scan code and the top byte the flags.
    // The scan code is 0x2D in every row, whatever the key, as it only has to come through
    // unchanged.
    DWORD lParam = PackedValue(seen[0].lParam);
    EXPECT_EQ(lParam & 0xFFFF, 1u) << "repeat count";
    EXPECT_EQ((lParam >> 16) & 0xFF, 0x2Du) << "scan code";
    EXPECT_EQ(lParam & 0xFF000000, keyCase.expectedFlags);
  }
}

TEST_F(InputRoutingTest, WithoutFocusKeysGoToTheActiveWindowAsSystemKeys) {
  HWND window = MakeTopLevel();
  SetFocus(HWND());
  Drain();
  Key('B', KeyAction::Press);
  std::vector<MSG> seen = Drain();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].hwnd, window);
  EXPECT_EQ(seen[0].message, WM_SYSKEYDOWN);
  // Bit 29 is what tells this message from a real Alt chord, which is also a WM_SYSKEYDOWN.
  EXPECT_EQ(PackedValue(seen[0].lParam) & (1u << 29), 0u) << "Alt is not held";
}

TEST_F(InputRoutingTest, TranslateMessageMakesEachCharacterOnceRightAfterItsKey) {
  HWND window = MakeTopLevel();
  HWND edit = MakeChild(window, 1, RECT{0, 0, 50, 20});
  SetFocus(edit);
  Drain();
  // All five key events are queued before the first is taken out. The character made from A must
  // therefore slip in ahead of the key-up that is already waiting, or the order below breaks.
  Key('A', KeyAction::Press, 0x1E, false, "a");
  Key('A', KeyAction::Release);
  Key(VK_RETURN, KeyAction::Press);
  Key(VK_CONTROL, KeyAction::Press);
  Key('C', KeyAction::Press);
  std::vector<std::pair<UINT, WPARAM>> seen;
  for (const MSG& message : Drain()) {
    EXPECT_EQ(message.hwnd, edit);
    seen.emplace_back(message.message, message.wParam);
  }
  // The A takes its character from the text passed with it. Enter and Ctrl+C came without text, so
  // theirs follow from the key: '\r', and 'C' - 0x40 = 67 - 64 = 3.
  EXPECT_EQ(seen, (std::vector<std::pair<UINT, WPARAM>>{{WM_KEYDOWN, 'A'},
                                                        {WM_CHAR, 'a'},
                                                        {WM_KEYUP, 'A'},
                                                        {WM_KEYDOWN, VK_RETURN},
                                                        {WM_CHAR, '\r'},
                                                        {WM_KEYDOWN, VK_CONTROL},
                                                        {WM_KEYDOWN, 'C'},
                                                        {WM_CHAR, 3}}));
  // Ctrl was never released, so its state is still down after all messages have been taken. The
  // high bit makes the value negative.
  EXPECT_LT(GetKeyState(VK_CONTROL), 0) << "high bit while down";
}

TEST_F(InputRoutingTest, CaptureGetsTheMouseOverOtherWindowsAndTheMenuBar) {
  HWND main = MakeTopLevel("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 400, 300},
                           HMENU(uint16_t{0x55}));
  HWND note = MakeChild(main, 0, RECT{10, 10, 100, 60});
  MakeTopLevel("Other", WS_POPUP | WS_BORDER | WS_VISIBLE, RECT{450, 10, 600, 200});
  // Remembered so that the end of the test can show that neither captured click changed the
  // activation.
  HWND active = GetActiveWindow();
  SetCapture(note);
  Drain();
  RECT mainRect;
  GetWindowRect(main, &mainRect);
  POINT onMenuBar{static_cast<int16_t>(mainRect.left + 30),
                  static_cast<int16_t>(mainRect.top + 30)};
  // Makes sure the point really is on the menu bar. Without capture a press there would be a
  // non-client message to main, so a point that missed the bar would prove less.
  ASSERT_EQ(SendMessage(main, WM_NCHITTEST, 0, PointParameter(onMenuBar)), HTMENU);
  Click(onMenuBar);
  // This point lies inside the "Other" window, which spans 450 to 600 across and 10 to 200 down.
  Click(POINT{500, 100});
  std::vector<MSG> seen = Drain();
  // Two presses and two releases, with no extra message from the menu bar or from the other
  // window.
  ASSERT_EQ(seen.size(), 4u);
  for (const MSG& message : seen) {
    EXPECT_EQ(message.hwnd, note);
  }
  EXPECT_EQ(seen[0].message, WM_LBUTTONDOWN);
  POINT client = PointFromParameter(seen[0].lParam);
  POINT origin{0, 0};
  ClientToScreen(note, &origin);
  // The points are relative to the capture window even when they lie outside it, so they may be
  // negative or larger than its size.
  EXPECT_EQ(client.x, onMenuBar.x - origin.x);
  EXPECT_EQ(client.y, onMenuBar.y - origin.y) << "in the capture window's client coordinates";
  EXPECT_EQ(seen[2].message, WM_LBUTTONDOWN);
  EXPECT_EQ(PointFromParameter(seen[2].lParam).x, 500 - origin.x);
  EXPECT_EQ(GetActiveWindow(), active) << "a captured click activates nothing";
}

TEST_F(InputRoutingTest, AClickActivatesAndRaisesATopLevelWindowAndFramesGetNonClientMessages) {
  HWND back = MakeTopLevel("Back", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 300, 200});
  HWND front = MakeTopLevel("Front", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 400, 300});
  ASSERT_EQ(GetActiveWindow(), front);
  Drain();
  Click(POINT{50, 150});  // in the back window's client area, outside the front one
  std::vector<MSG> seen = Drain();
  EXPECT_EQ(GetActiveWindow(), back);
  // The list of top-level windows starts with the topmost one, so being first means the click also
  // raised the window.
  EXPECT_EQ(WindowSystem::Current().tree->TopLevelWindows().front(), back);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0].message, WM_LBUTTONDOWN);
  EXPECT_EQ(seen[0].hwnd, back);
  Click(POINT{5, 2});  // the back window's sizing frame
  seen = Drain();
  ASSERT_GE(seen.size(), 1u);
  EXPECT_EQ(seen[0].message, WM_NCLBUTTONDOWN);
  EXPECT_EQ(seen[0].wParam, HTTOPLEFT);
  // Client messages carry client coordinates. A frame press has to keep the screen point, since it
  // may lie outside the client area.
  EXPECT_EQ(PointFromParameter(seen[0].lParam).x, 5) << "frame messages carry screen points";
}

TEST_F(InputRoutingTest, DoubleClicksNeedTheClassStyleAndTheDoubleClickTime) {
  UseDisplay();
  MakeTopLevel("Plain", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
  // The only window here whose class asks for double clicks; MakeTopLevel's windows don't.
  CreateWindow("DoubleClicker", "", WS_POPUP | WS_VISIBLE, 200, 0, 100, 100, HWND(), HMENU(),
               HINSTANCE(), nullptr);
  Drain();
  Click(POINT{10, 10});
  Click(POINT{10, 10});
  Click(POINT{210, 10});
  Click(POINT{211, 11});
  Click(POINT{210, 10});
  // Puts the next press beyond the double-click time, although it hits the same point as the one
  // before.
  display.Advance(600);
  Click(POINT{210, 10});
  std::vector<UINT> presses;
  for (const MSG& message : Drain()) {
    if (message.message != WM_LBUTTONUP) {
      presses.push_back(message.message);
    }
  }
  // The first two are the plain window's pair. In the other window the second press, one pixel
  // off, still counts as a double click. The third does not pair with it, because a double click
  // uses up both of its presses, and the fourth comes too late.
  EXPECT_EQ(presses, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDOWN, WM_LBUTTONDOWN,
                                        WM_LBUTTONDBLCLK, WM_LBUTTONDOWN, WM_LBUTTONDOWN}));
}

TEST_F(InputRoutingTest, PressesInChildrenAreToldToTheirParents) {
  HWND top = MakeTopLevel("Top", WS_POPUP | WS_VISIBLE, RECT{0, 0, 300, 300});
  HWND middle = MakeChild(top, 1, RECT{10, 10, 200, 200});
  HWND inner = MakeChild(middle, 2, RECT{10, 10, 100, 100});
  Drain();
  // Creating the child windows notifies parents with the same message, so those records must go
  // first.
  log.Clear();
  Input().MouseButtonChanged(MouseButton::Right, KeyAction::Press, POINT{30, 40});
  // Read before Drain runs: the parents are told by a direct send while the press is being routed,
  // and only the press itself waits in the queue.
  std::vector<RecordedMessage> toMiddle = log.Matching(middle, WM_PARENTNOTIFY);
  std::vector<RecordedMessage> toTop = log.Matching(top, WM_PARENTNOTIFY);
  ASSERT_EQ(toMiddle.size(), 1u);
  ASSERT_EQ(toTop.size(), 1u);
  EXPECT_EQ(toMiddle[0].wParam, WM_RBUTTONDOWN);
  // Each parent gets the point in its own client coordinates. The middle window starts at 10,10,
  // so x is 30 - 10 = 20, while the top window starts at the screen's corner and keeps y at 40.
  EXPECT_EQ(PointFromParameter(toMiddle[0].lParam).x, 20);
  EXPECT_EQ(PointFromParameter(toTop[0].lParam).y, 40);
  EXPECT_EQ(Drain().at(0).hwnd, inner);
}

TEST_F(InputRoutingTest, DisabledWindowsBeepAndTheirParentsGetTheirChildrensClicks) {
  UseDisplay();
  HWND owner = MakeTopLevel("Owner", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200});
  HWND button = MakeChild(owner, 1, RECT{10, 10, 50, 50});
  EnableWindow(button, FALSE);
  Drain();
  Click(POINT{20, 20});
  std::vector<MSG> seen = Drain();
  ASSERT_FALSE(seen.empty());
  // A disabled child is passed over, and the click goes to the enabled parent beneath it.
  EXPECT_EQ(seen[0].hwnd, owner);
  EnableWindow(owner, FALSE);
  Click(POINT{100, 100});
  EXPECT_TRUE(Drain().empty());
  // One beep for the whole test: the click the owner took over makes none, and of the click on the
  // disabled owner only one of press and release beeps.
  EXPECT_EQ(display.Beeps(), 1);
}

TEST_F(InputRoutingTest, WaitingPointerMovesToOneWindowMergeIntoTheLatest) {
  HWND window = MakeTopLevel("Moves", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200});
  Drain();
  // Ten moves wait together while nothing drains the queue, so only the last, at 19, is left.
  for (int16_t x = 10; x < 20; ++x) {
    Input().MouseMoved(POINT{x, 10});
  }
  Click(POINT{30, 10});
  Input().MouseMoved(POINT{40, 10});
  std::vector<std::pair<UINT, int>> seen;
  for (const MSG& message : Drain()) {
    EXPECT_EQ(message.hwnd, window);
    seen.emplace_back(message.message, PointFromParameter(message.lParam).x);
  }
  // The move to 40 is not merged with the one at 19, because the click stands between them.
  // Merging across it would put the pointer in the wrong place at the time of the press.
  EXPECT_EQ(seen,
            (std::vector<std::pair<UINT, int>>{
                {WM_MOUSEMOVE, 19}, {WM_LBUTTONDOWN, 30}, {WM_LBUTTONUP, 30}, {WM_MOUSEMOVE, 40}}));
}

TEST_F(InputRoutingTest, APointerThatStaysWhereItIsMakesNoMove) {
  MakeTopLevel("Still", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200});
  // Gives the router a known pointer position. The move this makes is drained before the real
  // check.
  Input().MouseMoved(POINT{50, 50});
  Drain();
  Input().MouseMoved(POINT{50, 50});
  Click(POINT{50, 50});
  std::vector<UINT> seen;
  for (const MSG& message : Drain()) {
    seen.push_back(message.message);
  }
  EXPECT_EQ(seen, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(InputRoutingTest, MenuKeysAndMenuPressesReachTheMenuTrackerThroughTheTopLevelWindow) {
  UseDisplay();
  HWND main =
      MakeTopLevel("Menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 300, 200}, CreateMenu());
  HWND child = MakeChild(main, 1, RECT{0, 0, 50, 50});
  SetFocus(child);
  Drain();
  std::vector<std::pair<WPARAM, LPARAM>> asked;
  // The tracker stands in for the menu loop and only notes what was asked for. It refers to local
  // variables, so it is taken out again before the test ends.
  WindowSystem::Current().menus.SetTracker([&](HWND window, WPARAM command, LPARAM lParam) {
    EXPECT_EQ(window, main);
    // The low four bits of a system command are used by the system and are masked off before
    // comparing.
    asked.emplace_back(command & SC_COMMAND_MASK, lParam);
  });
  // Alt pressed and released alone asks for the menu without a letter, and F10 does the same.
  // Alt+F passes its character on, so the Alt release that follows must not ask a second time.
  Key(VK_MENU, KeyAction::Press, 0x38);
  Key(VK_MENU, KeyAction::Release, 0x38);
  Key(VK_F10, KeyAction::Press, 0x44);
  Key(VK_F10, KeyAction::Release, 0x44);
  Key(VK_MENU, KeyAction::Press, 0x38);
  Key('F', KeyAction::Press, 0x21, false, "f");
  Key('F', KeyAction::Release, 0x21);
  Key(VK_MENU, KeyAction::Release, 0x38);
  // The key messages have to be dispatched before the click, as the menu requests arise while the
  // window handles them.
  Drain();
  // The window's top is at 0, so the frame and the caption together give the top of the menu bar,
  // and 4 more pixels land inside it.
  POINT onBar{20, static_cast<int16_t>(GetSystemMetrics(SM_CYFRAME) + SystemMetrics::kCaption + 4)};
  Click(onBar);
  Drain();
  EXPECT_EQ(asked, (std::vector<std::pair<WPARAM, LPARAM>>{{SC_KEYMENU, 0},
                                                           {SC_KEYMENU, 0},
                                                           {SC_KEYMENU, 'f'},
                                                           {SC_MOUSEMENU, PointParameter(onBar)}}))
      << "Alt released after a chord asks for nothing";
  WindowSystem::Current().menus.SetTracker(nullptr);
  Key(VK_MENU, KeyAction::Press, 0x38);
  Key('Q', KeyAction::Press, 0x10, false, "q");
  Drain();
  EXPECT_EQ(display.Beeps(), 1) << "no menu takes Alt+Q";
}

TEST_F(InputRoutingTest, DraggingTheCaptionMovesTheWindow) {
  UseDisplay();
  HWND window = MakeTopLevel("Drag", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{50, 50, 350, 250});
  Drain();
  // Fed ahead of the press because Drain does not return until the move loop has ended, and that
  // loop takes its input from the display.
  display.Feed([](InputSink& sink) { sink.MouseMoved(POINT{170, 70}); });
  display.Feed([](InputSink& sink) { sink.MouseMoved(POINT{200, 100}); });
  display.Feed([](InputSink& sink) {
    sink.MouseButtonChanged(MouseButton::Left, KeyAction::Release, POINT{220, 130});
  });
  Input().MouseButtonChanged(MouseButton::Left, KeyAction::Press, POINT{150, 60});
  Drain();
  RECT rect;
  GetWindowRect(window, &rect);
  // Only the distance from press to release counts, not the stops between: 220 - 150 = 70 and 130
  // - 60 = 70, added to 50 in both directions.
  EXPECT_EQ(rect.left, 120);
  EXPECT_EQ(rect.top, 120);
  EXPECT_EQ(rect.right - rect.left, 300);
  EXPECT_EQ(GetCapture(), HWND());
}

TEST_F(InputRoutingTest, DraggingTheSizingFrameResizesAndEscPutsItBack) {
  UseDisplay();
  HWND window = MakeTopLevel("Size", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{50, 50, 350, 250});
  Drain();
  display.Feed([](InputSink& sink) {
    sink.MouseButtonChanged(MouseButton::Left, KeyAction::Release, POINT{400, 280});
  });
  // Two pixels inside the bottom-right corner. That offset is kept during the drag: 400 - 348 = 52
  // gives 350 + 52 = 402, and 280 - 248 = 32 gives 250 + 32 = 282.
  Input().MouseButtonChanged(MouseButton::Left, KeyAction::Press, POINT{348, 248});
  Drain();
  RECT rect;
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 50);
  EXPECT_EQ(rect.right, 402) << "the bottom-right corner follows the pointer";
  EXPECT_EQ(rect.bottom, 282);
  ASSERT_FALSE(log.Matching(window, WM_SIZE).empty());
  // The second drag starts on the caption, moves away and is then cancelled, so the window must
  // keep the size the first drag gave it.
  display.Feed([](InputSink& sink) { sink.MouseMoved(POINT{100, 100}); });
  display.Feed([](InputSink& sink) {
    sink.KeyChanged(KeyEvent{VK_ESCAPE, 0x01, false, KeyAction::Press, false, ""});
  });
  Input().MouseButtonChanged(MouseButton::Left, KeyAction::Press, POINT{200, 60});
  Drain();
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 50) << "Esc ends a move where it started";
  EXPECT_EQ(rect.right, 402);
}

TEST_F(InputRoutingTest, FromTheKeyboardArrowsMoveAWindowOrTheEdgeTheFirstArrowPicked) {
  UseDisplay();
  HWND window = MakeTopLevel("Keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{50, 50, 350, 250});
  Drain();
  auto feedKeys = [&](std::vector<UINT> keys) {
    for (UINT key : keys) {
      // The key is captured by value, as the function runs later, when the loop variable is gone.
      display.Feed([key](InputSink& sink) {
        sink.KeyChanged(KeyEvent{key, 0x4D, true, KeyAction::Press, false, ""});
        sink.KeyChanged(KeyEvent{key, 0x4D, true, KeyAction::Release, false, ""});
      });
    }
  };
  feedKeys({VK_RIGHT, VK_RIGHT, VK_DOWN, VK_RETURN});
  // Returns only after Enter has ended the loop, so the rectangle can be read at once.
  SendMessage(window, WM_SYSCOMMAND, SC_MOVE, 0);
  RECT rect;
  GetWindowRect(window, &rect);
  int step = MoveSizeLoop::kKeyStep;
  EXPECT_EQ(rect.left, 50 + 2 * step);
  EXPECT_EQ(rect.top, 50 + step);
  EXPECT_EQ(rect.right - rect.left, 300);
  feedKeys({VK_LEFT, VK_LEFT, VK_LEFT, VK_RETURN});
  SendMessage(window, WM_SYSCOMMAND, SC_SIZE, 0);
  RECT sized;
  GetWindowRect(window, &sized);
  // Three Lefts move the edge by two steps, since the first is spent on choosing it.
  EXPECT_EQ(sized.left, rect.left - 2 * step) << "the first Left picked the left edge";
  EXPECT_EQ(sized.right, rect.right);
  EXPECT_EQ(GetCapture(), HWND());
}

// After the first arrow picked an edge, an arrow across it takes the corner between the two
// edges, as the mouse would grab it, instead of being ignored; every further arrow then moves.
TEST_F(InputRoutingTest, FromTheKeyboardAnArrowAcrossThePickedEdgeTakesTheCorner) {
  UseDisplay();
  int step = MoveSizeLoop::kKeyStep;
  struct Case {
    std::vector<UINT> keys;
    RECT moved;  // how far each side went, in steps
  };
  // The first arrow picks an edge and the first one across it adds the corner; neither moves
  // anything. In the first row Right and Down choose the bottom-right corner, then Down and Right
  // move its sides one step each. In the last, Up and Right choose the top-right corner, Right
  // widens it by a step and Down brings the top edge down by one.
  const Case cases[] = {
      {{VK_RIGHT, VK_DOWN, VK_DOWN, VK_RIGHT}, RECT{0, 0, 1, 1}},
      {{VK_LEFT, VK_UP, VK_UP, VK_UP}, RECT{0, -2, 0, 0}},
      {{VK_DOWN, VK_LEFT, VK_LEFT}, RECT{-1, 0, 0, 0}},
      {{VK_UP, VK_RIGHT, VK_RIGHT, VK_DOWN}, RECT{0, 1, 1, 0}},
  };
  for (const Case& test : cases) {
    HWND window = MakeTopLevel("Keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{50, 50, 350, 250});
    Drain();
    std::vector<UINT> keys = test.keys;
    // Enter keeps the new size and ends the loop; without it the loop would go on waiting.
    keys.push_back(VK_RETURN);
    for (UINT key : keys) {
      display.Feed([key](InputSink& sink) {
        sink.KeyChanged(KeyEvent{key, 0x4D, true, KeyAction::Press, false, ""});
        sink.KeyChanged(KeyEvent{key, 0x4D, true, KeyAction::Release, false, ""});
      });
    }
    SendMessage(window, WM_SYSCOMMAND, SC_SIZE, 0);
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 50 + test.moved.left * step) << test.keys.size() << " keys";
    EXPECT_EQ(rect.top, 50 + test.moved.top * step) << test.keys.size() << " keys";
    EXPECT_EQ(rect.right, 350 + test.moved.right * step) << test.keys.size() << " keys";
    EXPECT_EQ(rect.bottom, 250 + test.moved.bottom * step) << test.keys.size() << " keys";
    // The next case builds its window at the same place and must not share the screen with this
    // one.
    DestroyWindow(window);
  }
}

}  // namespace
}  // namespace desk16
