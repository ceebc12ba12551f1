/*
 * Checks how a session ends and how the window list is written out as text. A session end first
 * asks the top-level windows and then tells them the outcome; the tests read that exchange from
 * the message log and the exit code from EndedWithCode, which stays at -1 while the session goes
 * on. Tests that go through the input sink call UseDisplay before making windows, because it
 * replaces the platform. The dump test builds a small window tree and compares the complete text.
 */
#include <stdio_ext.h>

#include <cstdio>

#include "UserTestSupport.h"

#include "platform/user/windows/HostWindowClose.h"
#include "platform/user/windows/SessionEnd.h"
#include "platform/user/windows/SystemMetrics.h"
#include "platform/user/windows/WindowDump.h"

namespace desk16 {
namespace {

using SessionEndTest = WindowTest;
using WindowDumpTest = WindowTest;

TEST_F(SessionEndTest, EveryTopLevelWindowIsAskedAndToldThenTheProcessEnds) {
  HWND first = MakeTopLevel("First");
  HWND second = MakeTopLevel("Second");
  // The child is there to be left out: the expected list below names only the two top-level
  // windows.
  HWND child = MakeChild(first, 1, RECT{0, 0, 10, 10});
  log.Clear();
  SessionEnd::Run(SessionEndKind::Forced);
  EXPECT_EQ(EndedWithCode(), 0);
  // The window made last is in front and comes first. Both answers are in before either window is
  // told, so a refusal could still stop the end.
  EXPECT_EQ(log.All({WM_QUERYENDSESSION, WM_ENDSESSION}),
            (std::vector<std::pair<HWND, UINT>>{{second, WM_QUERYENDSESSION},
                                                {first, WM_QUERYENDSESSION},
                                                {second, WM_ENDSESSION},
                                                {first, WM_ENDSESSION}}));
  EXPECT_EQ(log.Matching(first, WM_ENDSESSION).at(0).wParam, TRUE);
  EXPECT_TRUE(IsWindow(first) && IsWindow(child)) << "nothing is destroyed";
  EXPECT_TRUE(log.For(first, {WM_DESTROY}).empty());
}

TEST_F(SessionEndTest, ARefusalCancelsAnEndTheUserAskedForButNotTheEndOfAScript) {
  UseDisplay();
  HWND refuser = MakeTopLevel("Refuser");
  HWND agreeing = MakeTopLevel("Agreeing");
  // The handler stays set for both session ends below, so the refuser gives the same answer to
  // each and only the kind of end differs.
  log.OnMessage(WM_QUERYENDSESSION,
                [&](HWND window, WPARAM, LPARAM) -> LRESULT { return window == refuser ? 0 : 1; });
  WindowSystem::Current().input.EndSession(SessionEndKind::Cancellable);
  EXPECT_EQ(EndedWithCode(), -1) << "the session goes on";
  // The agreeing window is in front and has already said yes when the refuser says no. It is told
  // FALSE so that it knows the session continues; the refuser is told nothing.
  EXPECT_EQ(log.Matching(agreeing, WM_ENDSESSION).at(0).wParam, FALSE);
  EXPECT_TRUE(log.Matching(refuser, WM_ENDSESSION).empty());
  // The text has no newline and stays in the stdio buffer. The assertion after it proves there is
  // something to flush, without which the final check for zero would mean nothing.
  std::fputs("pending output ", stdout);
  ASSERT_GT(__fpending(stdout), 0u);
  WindowSystem::Current().input.EndSession(SessionEndKind::Forced);
  EXPECT_EQ(EndedWithCode(), SessionEnd::kRefusedExitCode);
  EXPECT_EQ(__fpending(stdout), 0u) << "the output is flushed before the process ends";
}

// Closing the host window asks each top-level window to close as its system menu's Close does;
// one that stays keeps the session, until a second close within the grace ends it.
TEST_F(SessionEndTest, ClosingTheHostWindowClosesTheWindowsThenASecondCloseEndsTheSession) {
  UseDisplay();
  HWND closing = MakeTopLevel("Closing");
  HWND refuser = MakeTopLevel("Refuser");
  HWND disabled = MakeTopLevel("Disabled", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_DISABLED);
  // Replaces the default handling of WM_CLOSE, so a window goes only if this handler destroys it.
  log.OnMessage(WM_CLOSE, [&](HWND window, WPARAM, LPARAM) -> LRESULT {
    if (window != refuser) {
      DestroyWindow(window);
    }
    return 0;
  });
  InputSink& input = WindowSystem::Current().input;
  input.HostWindowClosed();
  Pump();
  EXPECT_FALSE(IsWindow(closing));
  EXPECT_TRUE(IsWindow(refuser));
  EXPECT_TRUE(log.Matching(disabled, WM_SYSCOMMAND).empty()) << "it has no Close to choose";
  EXPECT_EQ(log.Matching(refuser, WM_SYSCOMMAND).at(0).wParam, SC_CLOSE);
  EXPECT_EQ(EndedWithCode(), -1) << "a window stayed: the session goes on";
  // Later than the grace, a close is a first close again.
  display.Advance(HostWindowClose::kSecondCloseMilliseconds + 1);
  // This late close asks the refuser again, which makes its second WM_SYSCOMMAND, and starts a new
  // grace.
  input.HostWindowClosed();
  Pump();
  EXPECT_EQ(EndedWithCode(), -1);
  EXPECT_EQ(log.Matching(refuser, WM_SYSCOMMAND).size(), 2u);
  // Exactly the grace after the previous close still counts as within it; the earlier step waited
  // one millisecond longer and did not.
  display.Advance(HostWindowClose::kSecondCloseMilliseconds);
  input.HostWindowClosed();
  // No Pump comes before this check: the second close ends the session inside the call itself.
  EXPECT_EQ(EndedWithCode(), SessionEnd::kEndedExitCode);
}

TEST_F(WindowDumpTest, ListsWindowsFrontToBackWithChildrenIndented) {
  // The menu handle gives the window a menu bar, whose height is part of top below.
  HWND back = MakeTopLevel("RFL Test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 480, 360},
                           HMENU(uint16_t{0x42}));
  HWND note = MakeChild(back, 0, RECT{10, 10, 158, 64}, WS_CHILD | WS_VISIBLE | WS_BORDER);
  // The quotes, the backslash and the newline each need escaping in the dump; the newline becomes
  // \x0A.
  SetWindowText(note, "a \"b\"\\c\n");
  SetFocus(note);
  SetCapture(note);
  // Made last, it is listed first although it is not visible. A plain WS_POPUP has no frame, so
  // its client rectangle equals its window rectangle.
  HWND hidden = MakeTopLevel("Hidden", WS_POPUP | WS_DISABLED, RECT{5, 6, 7, 8});
  int top = SystemMetrics::kThickFrame + SystemMetrics::kCaption + SystemMetrics::MenuBar();
  char expected[512];
  // The child's position is relative to its parent's client area, which starts at (4, top): left
  // 10 becomes 14 and right 158 becomes 162. Its one-pixel border then insets the client area to
  // 15 and 161.
  std::snprintf(expected, sizeof expected,
                "0x%04X class=Recorder rect=5,6,7,8 client=5,6,7,8 disabled text=\"Hidden\"\n"
                "0x%04X class=Recorder rect=0,0,480,360 client=4,%d,476,356 visible active "
                "text=\"RFL Test\"\n"
                "  0x%04X class=Recorder rect=14,%d,162,%d client=15,%d,161,%d visible focus "
                "capture text=\"a \\\"b\\\"\\\\c\\x0A\"\n",
                hidden.Value(), back.Value(), top, note.Value(), top + 10, top + 64, top + 11,
                top + 63);
  EXPECT_EQ(DumpWindows(), expected);
}

}  // namespace
}  // namespace desk16
