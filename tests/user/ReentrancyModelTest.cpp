// Windows destroyed from inside the sends they are handling, at random: the tree, the roles and
// the queue stay consistent and nothing touches a window that is gone (ASan watches).
#include <cstdlib>
#include <random>
#include <string>

#include "UserTestSupport.h"

namespace desk16 {
namespace {

// Runs random window operations while message handlers destroy windows in the middle of them. Step
// makes one change, CheckTree tests the rules that must hold after it, and made_ remembers the
// handles so that later steps have windows to act on.
class ReentrancyModelTest : public WindowTest {
 protected:
  // Handles stay in made_ after their windows are gone, so the living ones are picked out afresh
  // on each call.
  std::vector<HWND> Live() {
    std::vector<HWND> live;
    for (HWND window : made_) {
      if (IsWindow(window)) {
        live.push_back(window);
      }
    }
    return live;
  }

  // Returns the null handle when no window is left, which also keeps size() - 1 from wrapping
  // round. Choices come from the generator passed in, so a seed repeats the same run.
  HWND Pick(std::mt19937& random) {
    std::vector<HWND> live = Live();
    if (live.empty()) {
      return HWND();
    }
    return live[std::uniform_int_distribution<size_t>(0, live.size() - 1)(random)];
  }

  // Every child a visited window lists must exist and name that window as its parent. Focus,
  // activation and capture may each be empty, but must not name a destroyed window.
  void CheckTree() {
    WindowTree& tree = *WindowSystem::Current().tree;
    tree.VisitPaintOrder(tree.Desktop(), [&](Window& window) {
      for (HWND child : window.Children()) {
        Window* found = tree.Find(child);
        // A failed assertion leaves only this lambda, so the visit goes on and the test loop has
        // to look for the failure itself.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Parent(), window.Handle());
      }
    });
    EXPECT_TRUE(!GetFocus() || IsWindow(GetFocus())) << "focus";
    EXPECT_TRUE(!GetActiveWindow() || IsWindow(GetActiveWindow())) << "active";
    EXPECT_TRUE(!GetCapture() || IsWindow(GetCapture())) << "capture";
  }

  // A control of the system's classes in parent, covering most of it so that clicks reach it:
  // its notifications and the focus it takes send to windows the model may destroy.
  void MakeControl(HWND parent, std::mt19937& random) {
    struct Kind {
      const char* className;
      DWORD style;
    };
    static const Kind kinds[] = {
        {"BUTTON", BS_AUTORADIOBUTTON | WS_GROUP},
        {"BUTTON", BS_AUTORADIOBUTTON},
        {"BUTTON", BS_PUSHBUTTON},
        {"EDIT", WS_BORDER},
        {"LISTBOX", LBS_NOTIFY | WS_VSCROLL},
        {"SCROLLBAR", SBS_VERT},
    };
    const Kind& kind = kinds[std::uniform_int_distribution<size_t>(0, 5)(random)];
    HWND control = CreateWindow(kind.className, "&Choice", WS_CHILD | WS_VISIBLE | kind.style, 0, 0,
                                120, 90, parent, ChildIdMenu(7), HINSTANCE(), nullptr);
    // Creation sends messages whose handlers may destroy the new window or its parent, so there
    // may be no control to fill.
    if (!control) {
      return;
    }
    made_.push_back(control);
    // The name is made into a string because comparing two char pointers would compare addresses,
    // not text.
    if (std::string(kind.className) == "LISTBOX") {
      for (const char* item : {"one", "two", "three", "four", "five", "six", "seven", "eight"}) {
        SendMessage(control, LB_ADDSTRING, 0, PointerParameter(const_cast<char*>(item)));
      }
    } else if (std::string(kind.className) == "SCROLLBAR") {
      SetScrollRange(control, SB_CTL, 0, 10, FALSE);
    }
  }

  // Draws one of 15 choices, the last of which falls to the default. The target is null when no
  // window lives, and most operations are then called with null on purpose; only making a child or
  // a control requires a parent.
  void Step(std::mt19937& random) {
    int choice = std::uniform_int_distribution<int>(0, 14)(random);
    HWND target = Pick(random);
    switch (choice) {
      case 0:
        made_.push_back(
            MakeTopLevel("Top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{10, 10, 200, 150}));
        break;
      case 1:
        if (target) {
          made_.push_back(MakeChild(target, 1, RECT{5, 5, 80, 60}));
        }
        break;
      case 2:
        DestroyWindow(target);
        break;
      case 3:
        PostMessage(target, WM_USER, 0, 0);
        break;
      case 4: {
        static const INT commands[] = {SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED, SW_RESTORE};
        // About half the time the window is shown or hidden, whichever changes its state;
        // otherwise it is minimized, maximized or restored.
        INT command = IsWindowVisible(target) ? SW_HIDE : SW_SHOW;
        if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
          command = commands[std::uniform_int_distribution<int>(0, 2)(random)];
        }
        ShowWindow(target, command);
        break;
      }
      case 5:
        MoveWindow(target, 20, 30, 150, 100, TRUE);
        break;
      case 6:
        SetFocus(target);
        // The second window is picked after SetFocus returns, because the focus messages may have
        // destroyed some of those alive before.
        SetCapture(Pick(random));
        break;
      case 7: {
        // The range goes beyond a new top-level window, which spans 10 to 200 by 10 to 150, so
        // clicks land on frames, clients and the bare desktop.
        POINT point{static_cast<int16_t>(std::uniform_int_distribution<int>(0, 250)(random)),
                    static_cast<int16_t>(std::uniform_int_distribution<int>(0, 200)(random))};
        WindowSystem::Current().input.MouseButtonChanged(MouseButton::Left, KeyAction::Press,
                                                         point);
        // The press may already have destroyed the window it hit, so the release can meet a
        // different window or none.
        WindowSystem::Current().input.MouseButtonChanged(MouseButton::Left, KeyAction::Release,
                                                         point);
        break;
      }
      case 8:
        WindowSystem::Current().input.KeyChanged(
            KeyEvent{'A', 0x1E, false, KeyAction::Press, false, "a"});
        break;
      case 9:
        EnableWindow(target, std::uniform_int_distribution<int>(0, 1)(random));
        break;
      case 10: {
        static const UINT flags[] = {SWP_SHOWWINDOW, SWP_HIDEWINDOW, SWP_NOMOVE | SWP_NOSIZE,
                                     SWP_FRAMECHANGED | SWP_NOMOVE};
        static const HWND places[] = {HWND_TOP, HWND_BOTTOM};
        SetWindowPos(target, places[std::uniform_int_distribution<int>(0, 1)(random)], 15, 25, 120,
                     90, flags[std::uniform_int_distribution<int>(0, 3)(random)]);
        break;
      }
      case 11: {
        InvalidateRect(target, nullptr, TRUE);
        RECT update;
        // Asking for the erase here sends WM_ERASEBKGND outside any WM_PAINT, which gives the
        // handlers another place to destroy windows.
        GetUpdateRect(target, &update, TRUE);
        break;
      }
      case 12:
        WindowSystem::Current().input.EndSession(SessionEndKind::Cancellable);
        break;
      case 13:
        if (target) {
          MakeControl(target, random);
        }
        break;
      default:
        // Posted messages wait in the queue between such steps, so some of their windows may be
        // gone by the time they are delivered.
        Pump();
        break;
    }
  }

  std::vector<HWND> made_;
};

TEST_F(ReentrancyModelTest, RandomDestructionFromInsideSendsKeepsEverythingConsistent) {
  unsigned seed = ModelSeed();
  // The seed appears with every failure, so a failing run can be repeated.
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Messages that arrive during sends destroy a random window now and then: the receiver, its
  // parent or any other.
  auto destroyer = [&](UINT message) {
    log.OnMessage(message, [&, message](HWND window, WPARAM wParam, LPARAM lParam) -> LRESULT {
      // One message in four destroys a window: half of those times the receiver, otherwise a
      // random live one, which may again be the receiver.
      if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
        DestroyWindow(std::uniform_int_distribution<int>(0, 1)(random) == 0 ? window
                                                                            : Pick(random));
      }
      // Default handling still runs after the destruction, so it has to cope with a window that no
      // longer exists.
      return DefWindowProc(window, message, wParam, lParam);
    });
  };
  for (UINT message : {WM_USER,          WM_CREATE,          WM_SIZE,
                       WM_MOVE,          WM_SETFOCUS,        WM_KILLFOCUS,
                       WM_DESTROY,       WM_ACTIVATE,        WM_NCACTIVATE,
                       WM_SHOWWINDOW,    WM_PARENTNOTIFY,    WM_PAINT,
                       WM_NCPAINT,       WM_ERASEBKGND,      WM_LBUTTONDOWN,
                       WM_NCLBUTTONDOWN, WM_KEYDOWN,         WM_CHAR,
                       WM_NCHITTEST,     WM_NCCALCSIZE,      WM_GETMINMAXINFO,
                       WM_ENABLE,        WM_QUERYENDSESSION, WM_ENDSESSION,
                       WM_NCCREATE,      WM_COMMAND,         WM_VSCROLL}) {
    destroyer(message);
  }
  for (int step = 0; step < 400; ++step) {
    Step(random);
    // Checking after each step ties a broken rule to the step that caused it, not to the end of
    // 400.
    CheckTree();
    if (HasFatalFailure()) {
      return;
    }
  }
  // The list is a snapshot: destroying a parent takes its children along, and handlers may destroy
  // others, so later handles in it may already be dead.
  for (HWND window : Live()) {
    DestroyWindow(window);
  }
  // The one window left is the desktop, so a higher count means that a destroyed window stayed in
  // the tree.
  EXPECT_EQ(WindowSystem::Current().tree->Count(), 1u);
}

}  // namespace
}  // namespace desk16
