// The keys that go from one top-level window to another, and an icon that stays the active
// window when nothing else can be.
#include "MenuFixture.h"

#include <map>

#include "platform/user/menus/MenuTracker.h"

namespace desk16 {
namespace {

using Chords = std::vector<std::vector<UINT>>;
using Named = std::map<char, HWND>;

// Gives windows one-letter names, so that a whole z-order can be written and compared as a short
// string: "bac" means b in front, then a, then c.
class WindowSwitchingTest : public MenuTest {
 protected:
  // Each window starts 40 pixels further right than the one before, at 20, 60, 100, counted by the
  // names already in the map. With an owner it becomes a captioned popup, otherwise an ordinary
  // overlapped window.
  HWND Make(char name, HWND owner = HWND()) {
    const char title[] = {name, '\0'};
    int left = 20 + 40 * static_cast<int>(windows.size());
    DWORD style =
        owner ? WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE : WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    HWND window = CreateWindow("Recorder", title, style, left, 20, 300, 200, owner, HMENU(),
                               HINSTANCE(), nullptr);
    windows[name] = window;
    return window;
  }

  // The named top-level windows, front to back.
  std::string Stacking() const {
    // The outer loop follows the tree and so fixes the order; the map only supplies the letters.
    // Windows without a name are left out.
    std::string order;
    for (HWND each : WindowSystem::Current().tree->TopLevelWindows()) {
      for (const auto& [name, window] : windows) {
        if (window == each) {
          order += name;
        }
      }
    }
    return order;
  }

  // A dash stands for a window not in the map, so an unexpected active window shows up as a
  // mismatch in the test's output.
  char NameOf(HWND window) const {
    for (const auto& [name, each] : windows) {
      if (each == window) {
        return name;
      }
    }
    return '-';
  }

  // Indexing with a letter that was never made would add a null entry, so tests only look up names
  // they have created.
  Named windows;
};

enum class Desktop {
  Three,        // a, b, c made in turn: c active and in front
  Single,       // a alone
  ModalDialog,  // a, then b with d owned by it: b disabled as a modal dialog's owner, d active
  OwnedWindow,  // b, and m owned by it: b active with m above it
};

// One line of the table: the starting arrangement, the chords typed in turn, and the state
// expected once all of them have been handled. Rows that expect no beep leave the last field out.
struct SwitchRow {
  const char* name;
  Desktop desktop;
  Chords keys;
  char active;
  const char* stacking;
  int beeps = 0;
};

TEST_F(WindowSwitchingTest, SwitchingKeysActivateAndRestackTopLevelWindows) {
  constexpr UINT kAlt = VK_MENU;
  constexpr UINT kEsc = VK_ESCAPE;
  // The arrangement of three starts as "cba". Alt+Esc moves c to the bottom, giving "bac", and a
  // second one moves b there, giving "acb". Alt+Tab raises b over the others instead, giving
  // "bca", so a second one finds c next and restores "cba".
  const SwitchRow rows[] = {
      {"Alt+Esc sends the active window to the bottom", Desktop::Three, {{kAlt, kEsc}}, 'b', "bac"},
      {"Alt+Esc twice", Desktop::Three, {{kAlt, kEsc}, {kAlt, kEsc}}, 'a', "acb"},
      {"Shift+Alt+Esc brings up the bottom window",
       Desktop::Three,
       {{VK_SHIFT, kAlt, kEsc}},
       'a',
       "acb"},
      {"Shift+Alt+Esc undoes Alt+Esc",
       Desktop::Three,
       {{kAlt, kEsc}, {VK_SHIFT, kAlt, kEsc}},
       'c',
       "cba"},
      {"Alt+Tab brings up the next window", Desktop::Three, {{kAlt, VK_TAB}}, 'b', "bca"},
      {"Alt+Tab twice comes back", Desktop::Three, {{kAlt, VK_TAB}, {kAlt, VK_TAB}}, 'c', "cba"},
      {"Ctrl+Esc only beeps: there is no task list",
       Desktop::Three,
       {{VK_CONTROL, kEsc}},
       'c',
       "cba",
       1},
      {"a single window stays", Desktop::Single, {{kAlt, kEsc}, {kAlt, VK_TAB}}, 'a', "a"},
      {"Alt+Esc passes over a modal dialog's owner",
       Desktop::ModalDialog,
       {{kAlt, kEsc}},
       'a',
       "abd"},
      {"Shift+Alt+Esc passes over it", Desktop::ModalDialog, {{VK_SHIFT, kAlt, kEsc}}, 'a', "adb"},
      {"Alt+Tab passes over it",
       Desktop::ModalDialog,
       {{kAlt, VK_TAB}, {kAlt, VK_TAB}},
       'd',
       "dab"},
      {"Alt+Esc goes to the window it owns", Desktop::OwnedWindow, {{kAlt, kEsc}}, 'm', "mb"},
      {"Alt+Tab passes over the windows it owns",
       Desktop::OwnedWindow,
       {{kAlt, VK_TAB}},
       'b',
       "mb"},
  };
  for (const SwitchRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Drops the handles of the row before, which are destroyed by now, and restarts the placement
    // at the first position.
    windows.clear();
    switch (row.desktop) {
      case Desktop::Three:
        Make('a');
        Make('b');
        Make('c');
        break;
      case Desktop::Single:
        Make('a');
        break;
      case Desktop::ModalDialog:
        Make('a');
        // The inner call runs first, so the owner exists before its dialog and the dialog ends up
        // above it. Disabling the owner by hand then gives the state a modal dialog would leave.
        Make('d', Make('b'));
        EnableWindow(windows['b'], FALSE);
        break;
      case Desktop::OwnedWindow:
        Make('m', Make('b'));
        // Making the owned window activated it, so the owner has to be made active again. The
        // owned window still stays above it.
        SetActiveWindow(windows['b']);
        break;
    }
    Pump();
    log.Clear();
    // The display's count runs on through all the rows, so each row compares only the difference.
    int beepsBefore = display.Beeps();
    FeedKeys(row.keys);
    Run();
    EXPECT_EQ(NameOf(GetActiveWindow()), row.active);
    EXPECT_EQ(Stacking(), row.stacking);
    EXPECT_EQ(display.Beeps() - beepsBefore, row.beeps) << "the Esc or Tab made no mnemonic";
    EXPECT_TRUE(log.All({WM_INITMENU}).empty()) << "Alt released after the switch opens no menu";
    // Destroying an owner takes its owned window along. The map goes through b before d or m, so
    // the later turn finds a handle that is already gone, and the calls simply do nothing.
    for (const auto& [name, window] : windows) {
      EnableWindow(window, TRUE);
      DestroyWindow(window);
    }
  }
}

// As a user types it: Alt goes up only after the switch, so its release reaches the window now
// active, which never saw Alt go down.
TEST_F(WindowSwitchingTest, AltReleasedAfterAltEscOpensNoMenuOnTheWindowNowActive) {
  HWND first = MakeMenuWindow();
  HWND second = MakeMenuWindow();
  ASSERT_EQ(GetActiveWindow(), second);
  display.Feed([](InputSink& sink) {
    sink.KeyChanged(KeyEvent{VK_MENU, 0x38, false, KeyAction::Press, false, ""});
    sink.KeyChanged(KeyEvent{VK_ESCAPE, 0x01, false, KeyAction::Press, false, ""});
    sink.KeyChanged(KeyEvent{VK_ESCAPE, 0x01, false, KeyAction::Release, false, ""});
  });
  // The release comes in a step of its own, after the switch has been fed, so that it goes to the
  // newly active window.
  display.Feed([](InputSink& sink) {
    sink.KeyChanged(KeyEvent{VK_MENU, 0x38, false, KeyAction::Release, false, ""});
  });
  FeedLook(first);
  FeedKeys({{VK_ESCAPE}, {VK_ESCAPE}});
  Run();
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_FALSE(log.Matching(first, WM_SYSKEYUP).empty()) << "Alt came up in the window now active";
  ASSERT_EQ(looks.size(), 1u);
  // One look was taken after the release, and it shows no menu title highlighted. The log check
  // above makes sure that the release really arrived there, so the result is not empty by
  // accident.
  EXPECT_EQ(looks[0], "lit none\n");
}

TEST_F(WindowSwitchingTest, TheOnlyWindowMinimizedStaysActiveAndItsSystemMenuWorksByKeys) {
  HWND window = MakeMenuWindow();
  HWND child = MakeChild(window, 1, RECT{0, 0, 20, 20});
  // The focus starts in a child so that minimizing has something to take away; the check inside
  // the icon then expects no focus at all.
  SetFocus(child);
  size_t openWhileIconic = 0;
  FeedKeys({{VK_MENU, VK_SPACE}, {'N'}});  // Mi&nimize
  // Keys and actions are queued here and carried out in order by the run below, so these checks
  // see the state between two key strokes. The lambdas refer to local variables, which therefore
  // have to outlive that run.
  FeedAction([&] {
    EXPECT_TRUE(IsIconic(window));
    EXPECT_EQ(GetActiveWindow(), window) << "nothing else to activate";
    EXPECT_EQ(GetFocus(), HWND()) << "no focus inside the icon: its keys come as system keys";
  });
  FeedKeys({{VK_MENU, VK_SPACE}});
  // The count is taken while the menu is still open, because the next key chooses an item and
  // closes it.
  FeedAction([&] { openWhileIconic = MenuTracker::OpenDropDowns().size(); });
  FeedKeys({{'R'}});  // &Restore
  Run();
  EXPECT_EQ(openWhileIconic, 1u) << "Alt+Space opened the icon's system menu";
  EXPECT_FALSE(IsIconic(window));
  EXPECT_EQ(GetActiveWindow(), window);
  EXPECT_EQ(GetFocus(), window);
  EXPECT_EQ(Commands(window), (std::vector<ChosenCommand>{{WM_SYSCOMMAND, SC_MINIMIZE},
                                                          {WM_SYSCOMMAND, SC_RESTORE}}));
}

TEST_F(WindowSwitchingTest, AltF4ClosesTheActiveIcon) {
  HWND window = Make('a');
  ShowWindow(window, SW_MINIMIZE);
  ASSERT_EQ(GetActiveWindow(), window);
  // With no other window to activate, the icon stays active, and so the key reaches it and closes
  // it without restoring it first.
  FeedKeys({{VK_MENU, VK_F4}});
  Run();
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowSwitchingTest, MinimizingTheActiveWindowActivatesAnotherShownOne) {
  HWND first = Make('a');
  HWND second = Make('b');
  // Unlike a lone window, which stays active as an icon, this one has another shown window to hand
  // over to, and the focus goes along with the activation.
  ShowWindow(second, SW_MINIMIZE);
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_EQ(GetFocus(), first);
}

}  // namespace
}  // namespace desk16
