// A window reference against the one case a bare handle cannot tell apart: a window destroyed
// and its handle value given to a new one.
#include "platform/user/windows/WindowReference.h"

#include "UserTestSupport.h"

namespace desk16 {
namespace {

using WindowReferenceTest = WindowTest;

// Every other handle value is taken, so the new window gets the value the old one freed.
HWND TakeEveryFreeHandle() {
  WindowTree& tree = *WindowSystem::Current().tree;
  HWND last;
  while (HWND added = tree.Add(std::make_unique<Window>(), tree.Desktop())) {
    last = added;
  }
  return last;
}

TEST_F(WindowReferenceTest, AReferenceToADestroyedWindowFindsNothingThoughItsHandleLivesOn) {
  HWND first = MakeTopLevel("First");
  WindowReference reference(first);
  ASSERT_EQ(reference.Get(), WindowReference::Find(first));
  ASSERT_TRUE(TakeEveryFreeHandle());
  DestroyWindow(first);
  HWND second = MakeTopLevel("Second");
  ASSERT_EQ(second, first) << "the freed value is the only one left";
  log.Clear();

  EXPECT_EQ(reference.Get(), nullptr);
  EXPECT_FALSE(reference.Alive());
  WindowReference::SendResult sent = reference.Send(WM_USER, 1, 2);
  EXPECT_EQ(sent.window, nullptr);
  EXPECT_TRUE(log.For(second).empty()) << "the new window hears nothing meant for the old one";
  EXPECT_EQ(WindowReference(second).Get(), WindowReference::Find(second));
}

// The send helper answers the window as it is afterwards: gone when the send destroyed it, or
// its parent, whichever the caller goes on with.
TEST_F(WindowReferenceTest, SendAnswersTheWindowAsItIsAfterTheSend) {
  HWND parent = MakeTopLevel();
  HWND child = MakeChild(parent, 1, RECT{0, 0, 20, 20});
  WindowReference self(child);
  WindowReference::SendResult kept = self.SendTo(parent, WM_USER, 0, 0);
  EXPECT_EQ(kept.window, WindowReference::Find(child));
  log.OnMessage(WM_USER, [&](HWND, WPARAM, LPARAM) -> LRESULT {
    DestroyWindow(parent);
    return 7;
  });
  WindowReference::SendResult gone = self.SendTo(parent, WM_USER, 0, 0);
  EXPECT_EQ(gone.answer, 7);
  EXPECT_EQ(gone.window, nullptr) << "destroying the parent took the child with it";
  EXPECT_EQ(self.Send(WM_USER).window, nullptr);
}

// Where a procedure destroys its window during a send and a new window takes the freed handle
// value before the send returns, what the system does next is not done to the new window.
TEST_F(WindowReferenceTest, WhatFollowsASendNeverReachesTheWindowThatTookTheHandle) {
  ASSERT_TRUE(TakeEveryFreeHandle());
  HWND victim;
  HWND replacement;
  auto replace = [&](HWND window) {
    if (window == victim && !replacement) {
      DestroyWindow(victim);
      replacement = MakeTopLevel("Replacement", WS_POPUP);  // hidden
      EXPECT_EQ(replacement, victim) << "the freed value is the only one left";
    }
  };
  log.OnMessage(WM_KILLFOCUS, [&](HWND window, WPARAM, LPARAM) -> LRESULT {
    replace(window);
    return 0;
  });
  log.OnMessage(WM_QUERYOPEN, [&](HWND window, WPARAM, LPARAM) -> LRESULT {
    replace(window);
    return TRUE;
  });

  // EnableWindow takes the focus away (WM_KILLFOCUS), then says WM_ENABLE.
  DestroyWindow(HWND(uint16_t{2}));  // room for the window the case makes
  victim = MakeTopLevel("Focused");
  replacement = HWND();
  SetFocus(victim);
  EnableWindow(victim, FALSE);
  EXPECT_TRUE(log.For(replacement, {WM_ENABLE}).empty());

  // Restoring an icon asks WM_QUERYOPEN, then shows the window restored.
  DestroyWindow(HWND(uint16_t{3}));
  victim = MakeTopLevel("Icon");
  ShowWindow(victim, SW_MINIMIZE);
  replacement = HWND();
  SendMessage(victim, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsWindowVisible(replacement)) << "the new window stays hidden";
}

// A control pressed with the mouse takes the focus, and the window losing it hears first: it may
// destroy the control and give its handle value to a new window. The press then goes no
// further: the new window gets neither the capture nor the control's state.
TEST_F(WindowReferenceTest,
       APressOnAControlDestroyedMeanwhileNeverReachesTheWindowThatTookItsHandle) {
  struct Case {
    const char* className;
    DWORD style;
    UINT trigger;  // heard by the focus holder, which then replaces the control
  };
  const Case cases[] = {
      {"BUTTON", BS_PUSHBUTTON, WM_KILLFOCUS},
      {"EDIT", WS_BORDER, WM_KILLFOCUS},
      {"LISTBOX", LBS_NOTIFY, WM_KILLFOCUS},
  };
  ASSERT_TRUE(TakeEveryFreeHandle());
  uint16_t room = 2;
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.className) + " replaced on message " +
                 std::to_string(test.trigger));
    for (int made = 0; made < 3; ++made) {
      DestroyWindow(HWND(room++));  // room for the parent, the focus holder and the control
    }
    HWND parent = MakeTopLevel("Parent");
    HWND holder = MakeChild(parent, 1, RECT{0, 60, 20, 80});
    HWND control = CreateWindow(test.className, "", WS_CHILD | WS_VISIBLE | test.style, 0, 0, 100,
                                50, parent, ChildIdMenu(2), HINSTANCE(), nullptr);
    ASSERT_TRUE(control);
    SendMessage(control, LB_ADDSTRING, 0, PointerParameter(const_cast<char*>("one")));
    SetFocus(holder);
    TakeEveryFreeHandle();  // whatever else was free
    HWND replacement;
    log.OnMessage(test.trigger, [&](HWND, WPARAM, LPARAM) -> LRESULT {
      if (IsWindow(control) && !replacement) {
        DestroyWindow(control);
        replacement = MakeChild(parent, 3, RECT{0, 0, 10, 10});
        EXPECT_EQ(replacement, control) << "the freed value is the only one left";
      }
      return 0;
    });
    SendMessage(control, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(replacement) << "the case replaced the control";
    EXPECT_NE(GetCapture(), replacement);
    ReleaseCapture();
    log.Clear();
    DestroyWindow(parent);
  }
}

}  // namespace
}  // namespace desk16
