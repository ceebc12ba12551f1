/*
 * Each test posts messages or sets timers, then takes the results back through PeekMessage or
 * GetMessage and compares what arrives and in which order. The first five tests never wait for a
 * display, and the timer test among them moves time on by hand with AdvanceClock. The last three
 * call UseDisplay first, so that a GetMessage with nothing to return waits on a display whose
 * input was fed beforehand.
 */
#include "UserTestSupport.h"

namespace desk16 {
namespace {

using MessageQueueTest = WindowTest;

TEST_F(MessageQueueTest, PostedMessagesArriveInOrderAndThoseOfDeadWindowsAreDropped) {
  HWND keep = MakeTopLevel("Keep", WS_POPUP);
  HWND gone = MakeTopLevel("Gone", WS_POPUP);
  PostMessage(keep, WM_USER, 1, 0);
  PostMessage(gone, WM_USER, 2, 0);
  // A message posted to the null window belongs to no window, so destroying gone must not take it
  // away: 2 is dropped while 1, 3 and 4 stay.
  PostMessage(HWND(), WM_USER, 3, 0);
  PostMessage(keep, WM_USER, 4, 0);
  DestroyWindow(gone);
  EXPECT_FALSE(PostMessage(gone, WM_USER, 5, 0));
  std::vector<WPARAM> seen;
  MSG message;
  // The range holds WM_USER alone, so other messages that creating or destroying windows may have
  // queued do not reach seen.
  while (PeekMessage(&message, HWND(), WM_USER, WM_USER, PM_REMOVE)) {
    seen.push_back(message.wParam);
  }
  EXPECT_EQ(seen, (std::vector<WPARAM>{1, 3, 4}));
}

TEST_F(MessageQueueTest, FiltersLeaveOtherMessagesQueued) {
  HWND first = MakeTopLevel("First", WS_POPUP);
  HWND second = MakeTopLevel("Second", WS_POPUP);
  PostMessage(first, WM_USER, 1, 0);
  PostMessage(second, WM_USER + 5, 2, 0);
  MSG message;
  // The peek leaves the message queued, since the next one has to find it again. The zero range
  // lets every message number through, so the window alone selects here.
  ASSERT_TRUE(PeekMessage(&message, second, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(message.wParam, 2);
  // WM_USER + 5 lies within this range and WM_USER does not, so the younger message is taken ahead
  // of the older one.
  ASSERT_TRUE(PeekMessage(&message, HWND(), WM_USER + 1, WM_USER + 9, PM_REMOVE));
  EXPECT_EQ(message.hwnd, second);
  ASSERT_TRUE(PeekMessage(&message, HWND(), 0, 0, PM_REMOVE));
  EXPECT_EQ(message.hwnd, first);
  EXPECT_FALSE(PeekMessage(&message, HWND(), 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, QuitComesAfterPostedMessagesAndEndsGetMessage) {
  HWND window = MakeTopLevel("Quit", WS_POPUP);
  // The quit request is made while WM_CLOSE is being dispatched: default handling destroys the
  // window, and that sends WM_DESTROY here.
  log.OnMessage(WM_DESTROY, [](HWND, WPARAM, LPARAM) -> LRESULT {
    PostQuitMessage(7);
    return 0;
  });
  PostMessage(window, WM_CLOSE, 0, 0);
  MSG message;
  ASSERT_TRUE(GetMessage(&message, HWND(), 0, 0));
  EXPECT_EQ(message.message, WM_CLOSE);
  DispatchMessage(&message);
  EXPECT_FALSE(IsWindow(window)) << "WM_CLOSE destroys by default";
  // GetMessage returns zero for WM_QUIT, which is what ends an ordinary message loop, but it still
  // fills in the message with the exit code 7 in wParam.
  EXPECT_FALSE(GetMessage(&message, HWND(), 0, 0));
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_EQ(message.wParam, 7);
}

TEST_F(MessageQueueTest, TimersFireOncePerCollectionAndStopWithTheirWindow) {
  HWND window = MakeTopLevel("Timer", WS_POPUP);
  EXPECT_EQ(SetTimer(window, 9, 100, nullptr), 9);
  MSG message;
  EXPECT_FALSE(PeekMessage(&message, HWND(), WM_TIMER, WM_TIMER, PM_REMOVE));
  // Three periods of 100 ms pass within 350 ms, yet only one WM_TIMER may come of them.
  WindowSystem::Current().AdvanceClock(350);
  ASSERT_TRUE(PeekMessage(&message, HWND(), WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_EQ(message.wParam, 9);
  EXPECT_FALSE(PeekMessage(&message, HWND(), WM_TIMER, WM_TIMER, PM_REMOVE))
      << "a late timer yields one message";
  // A lambda passed as a timer procedure cannot capture, so the counter is static. It is set to
  // zero separately because a static keeps its value if the test runs again in the same process.
  static int calls = 0;
  calls = 0;
  UINT threadTimer = SetTimer(HWND(), 0, 50, [](HWND, UINT, UINT, DWORD) { ++calls; });
  EXPECT_NE(threadTimer, 0);
  WindowSystem::Current().AdvanceClock(60);
  ASSERT_TRUE(PeekMessage(&message, HWND(), WM_TIMER, WM_TIMER, PM_REMOVE));
  DispatchMessage(&message);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(KillTimer(HWND(), threadTimer));
  DestroyWindow(window);
  // The wait is far longer than both periods, so a timer that outlived KillTimer or its window
  // would show up in the peek.
  WindowSystem::Current().AdvanceClock(1000);
  EXPECT_FALSE(PeekMessage(&message, HWND(), WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_FALSE(KillTimer(window, 9));
}

TEST_F(MessageQueueTest, WindowlessTimerIdsComeRoundWithoutTakingOneInUse) {
  TIMERPROC ignore = [](HWND, UINT, UINT, DWORD) {};
  // This timer is held through the whole loop. With its id taken, 65534 other nonzero 16-bit ids
  // remain, so 65535 rounds have to use at least one of them twice.
  UINT kept = SetTimer(HWND(), 0, 1000, ignore);
  ASSERT_NE(kept, 0);
  // Every other id is handed out and given back once, so the numbering comes round.
  for (int made = 0; made < 0xFFFF; ++made) {
    UINT passing = SetTimer(HWND(), 0, 1000, ignore);
    ASSERT_NE(passing, 0) << "after " << made << " timers";
    ASSERT_NE(passing, kept) << "after " << made << " timers";
    KillTimer(HWND(), passing);
  }
  EXPECT_TRUE(KillTimer(HWND(), kept)) << "the first timer still runs";
}

TEST_F(MessageQueueTest, GetMessageWaitsForTheDisplayAndPresentsWhatWasDrawn) {
  UseDisplay();
  HWND window = MakeTopLevel();
  display.Feed([](InputSink& sink) { sink.CharactersTyped("\xC3\xA9"); });
  MSG message;
  std::vector<WPARAM> characters;
  // The count is tested first, so the loop does not go into another wait once both bytes have
  // arrived.
  while (characters.size() < 2 && GetMessage(&message, HWND(), 0, 0)) {
    if (message.message == WM_CHAR) {
      EXPECT_EQ(message.hwnd, window);
      characters.push_back(message.wParam);
    }
    DispatchMessage(&message);
  }
  EXPECT_EQ(characters, (std::vector<WPARAM>{0xC3, 0xA9})) << "one WM_CHAR per UTF-8 byte";
  EXPECT_GT(display.Presented(), 0u) << "the painted screen was shown before waiting";
}

TEST_F(MessageQueueTest, TimersWakeTheIdleLoopOnTime) {
  UseDisplay();
  HWND window = MakeTopLevel();
  SetTimer(window, 1, 250, nullptr);
  uint32_t start = display.Milliseconds();
  MSG message;
  do {
    // Other messages may come before the timer's, so each is dispatched and the loop goes on until
    // WM_TIMER.
    ASSERT_TRUE(GetMessage(&message, HWND(), 0, 0));
    DispatchMessage(&message);
  } while (message.message != WM_TIMER);
  EXPECT_GE(display.Milliseconds() - start, 250u);
}

TEST_F(MessageQueueTest, AWaitForOneWindowIsNotCutShortByAnotherWindowsTimer) {
  UseDisplay();
  HWND ticking = MakeTopLevel("Ticking");
  HWND waiting = MakeTopLevel("Waiting");
  MSG message;
  // Emptying the queue first leaves the later calls with only the timer and the message this test
  // makes.
  while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
    DispatchMessage(&message);
  }
  SetTimer(ticking, 1, 10, nullptr);
  // After 50 ms the 10 ms timer is already due before the filtered wait begins.
  display.Advance(50);
  display.Feed([waiting](InputSink&) { PostMessage(waiting, WM_USER, 7, 0); });
  // The filter admits only messages for waiting, so the call must wait without a deadline until
  // the fed step posts WM_USER.
  ASSERT_TRUE(GetMessage(&message, waiting, 0, 0));
  EXPECT_EQ(message.message, WM_USER);
  EXPECT_EQ(display.LastDeadline(), std::nullopt)
      << "a due timer the call cannot take would end every wait at once";
  // The other window's timer is still there for a call that takes it.
  ASSERT_TRUE(GetMessage(&message, HWND(), 0, 0));
  EXPECT_EQ(message.message, WM_TIMER);
  EXPECT_EQ(message.hwnd, ticking);
}

}  // namespace
}  // namespace desk16
