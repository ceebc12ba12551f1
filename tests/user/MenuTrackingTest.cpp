/*
 * Plays scripted keys and mouse gestures into windows with menus, then checks where the tracking
 * stands, which messages the owner got and which command came out. The Feed calls queue steps and
 * Run plays them, so a test queues its script and installs its message handlers before it runs.
 * FeedLook queues a snapshot that lands in looks at its place among the other steps, while log
 * keeps the messages. Two tables cover ordinary keyboard and mouse use; the other tests take
 * message order, placement, and owners that destroy themselves, quit or hold the capture.
 */
#include "MenuFixture.h"

#include <functional>

#include "platform/api/menu.h"
#include "platform/user/menus/MenuTracker.h"
#include "platform/user/windows/SystemMetrics.h"

namespace desk16 {
namespace {

// The API calls the Alt key VK_MENU; the short name keeps the chords below readable.
constexpr UINT kAlt = VK_MENU;

// Each inner list of chords is a set of keys held together, so {{kAlt, 'F'}} is Alt+F, while
// {{kAlt}, {'E'}} is Alt pressed and released and then a plain E.
struct KeyRow {
  const char* name;
  std::vector<std::vector<UINT>> chords;
  const char* look;  // the lit title and the dump lines after the chords
  // A message of 0 here means that the row expects no command at all.
  ChosenCommand chosen;
};

// Value-initialised, so its message is 0, which is what both table loops test for.
const ChosenCommand kNothing{};
// Choices from the bar's menus arrive as WM_COMMAND with the item's id in wParam. The system
// menu's items come as WM_SYSCOMMAND instead, so the row for Close spells its command out.
ChosenCommand Command(WPARAM id) {
  return ChosenCommand{WM_COMMAND, id};
}

// Each row: the chords, then where tracking is and what came out.
const KeyRow kKeyRows[] = {
    {"Alt alone lights the first title", {{kAlt}}, "lit 0\n", kNothing},
    {"Alt again leaves", {{kAlt}, {kAlt}}, "lit none\n", kNothing},
    {"F10 is Alt", {{VK_F10}}, "lit 0\n", kNothing},
    {"F10 leaves an open menu", {{kAlt, 'F'}, {VK_F10}}, "lit none\n", kNothing},
    {"Alt leaves an open menu", {{kAlt, 'F'}, {kAlt}}, "lit none\n", kNothing},
    {"Alt+letter opens with the first item",
     {{kAlt, 'F'}},
     "lit 0\nopen 0\nselected 101\n",
     kNothing},
    {"a letter on the bar opens its title",
     {{kAlt}, {'E'}},
     "lit 1\nopen 1\nselected 301\n",
     kNothing},
    {"Down skips the separator",
     {{kAlt, 'F'}, {VK_DOWN}, {VK_DOWN}},
     "lit 0\nopen 0\nselected popup\n",
     kNothing},
    {"Up wraps round", {{kAlt, 'F'}, {VK_UP}}, "lit 0\nopen 0\nselected 108\n", kNothing},
    {"Down on a title opens it", {{kAlt}, {VK_DOWN}}, "lit 0\nopen 0\nselected 101\n", kNothing},
    {"Enter on a title opens it", {{kAlt}, {VK_RETURN}}, "lit 0\nopen 0\nselected 101\n", kNothing},
    {"Enter chooses", {{kAlt, 'F'}, {VK_DOWN}, {VK_RETURN}}, "lit none\n", Command(102)},
    {"a letter chooses its item", {{kAlt, 'F'}, {'X'}}, "lit none\n", Command(108)},
    {"a letter opens a nested drop-down",
     {{kAlt, 'F'}, {'R'}},
     "lit 0\nopen 0 3\nselected 5000\n",
     kNothing},
    {"the nested drop-down's digit chooses",
     {{kAlt, 'F'}, {'R'}, {'1'}},
     "lit none\n",
     Command(5000)},
    {"Right opens a nested drop-down",
     {{kAlt, 'F'}, {VK_UP}, {VK_UP}, {VK_UP}, {VK_UP}, {VK_RIGHT}},
     "lit 0\nopen 0 3\nselected 5000\n",
     kNothing},
    {"Left closes it",
     {{kAlt, 'F'}, {'R'}, {VK_LEFT}},
     "lit 0\nopen 0\nselected popup\n",
     kNothing},
    {"a grey item is not chosen", {{kAlt, 'F'}, {'P'}}, "lit 0\nopen 0\nselected 103\n", kNothing},
    {"nor by Enter", {{kAlt, 'F'}, {'P'}, {VK_RETURN}}, "lit 0\nopen 0\nselected 103\n", kNothing},
    {"Right moves a column", {{kAlt, 'E'}, {VK_RIGHT}}, "lit 1\nopen 1\nselected 302\n", kNothing},
    {"Left moves back",
     {{kAlt, 'E'}, {VK_RIGHT}, {VK_LEFT}},
     "lit 1\nopen 1\nselected 301\n",
     kNothing},
    {"Right past the last column goes to the next title",
     {{kAlt, 'E'}, {VK_RIGHT}, {VK_RIGHT}},
     "lit 2\n",
     kNothing},
    {"Right goes to the next drop-down",
     {{kAlt, 'F'}, {VK_RIGHT}},
     "lit 1\nopen 1\nselected 301\n",
     kNothing},
    {"Left goes round to the system menu",
     {{kAlt, 'F'}, {VK_LEFT}},
     "lit system\nopen system\nselected 61728\n",
     kNothing},
    {"the system menu is in the bar's cycle",
     {{kAlt}, {VK_RIGHT}, {VK_RIGHT}, {VK_RIGHT}},
     "lit system\n",
     kNothing},
    {"Esc closes the drop-down and keeps the title",
     {{kAlt, 'F'}, {VK_ESCAPE}},
     "lit 0\n",
     kNothing},
    {"a second Esc leaves", {{kAlt, 'F'}, {VK_ESCAPE}, {VK_ESCAPE}}, "lit none\n", kNothing},
    {"Esc leaves a nested drop-down first",
     {{kAlt, 'F'}, {'R'}, {VK_ESCAPE}},
     "lit 0\nopen 0\nselected popup\n",
     kNothing},
    {"a title without a drop-down is a command", {{kAlt, 'H'}}, "lit none\n", Command(901)},
    {"Alt+Space opens the system menu",
     {{kAlt, VK_SPACE}},
     "lit system\nopen system\nselected 61728\n",
     kNothing},
    {"its Close closes",
     {{kAlt, VK_SPACE}, {'C'}},
     "lit none\n",
     ChosenCommand{WM_SYSCOMMAND, SC_CLOSE}},
    {"a letter no item has changes nothing",
     {{kAlt, 'F'}, {'Z'}},
     "lit 0\nopen 0\nselected 101\n",
     kNothing},
};

// Each row gets a window of its own. The look is queued straight after the row's chords, so it
// shows the state they led to, before the closing Escs change it.
TEST_F(MenuTest, KeySequencesOpenFollowAndChoose) {
  for (const KeyRow& row : kKeyRows) {
    SCOPED_TRACE(row.name);
    HWND window = MakeMenuWindow();
    // Drops what making the window recorded and the snapshot of the row before, so that looks[0]
    // and the commands belong to this row.
    log.Clear();
    looks.clear();
    FeedKeys(row.chords);
    FeedLook(window);
    // Three are enough for the deepest state a row ends in: after Alt+F, R the first Esc closes
    // the nested drop-down, the second closes File and the third leaves the bar.
    FeedKeys({{VK_ESCAPE}, {VK_ESCAPE}, {VK_ESCAPE}});
    Run();
    // Has to stop the test on failure, because looks[0] is read next.
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0], row.look);
    std::vector<ChosenCommand> chosen = Commands(window);
    // Compares the whole list, so a row also fails on a second command or on one that came when
    // none was expected.
    EXPECT_EQ(chosen, row.chosen.message == 0 ? std::vector<ChosenCommand>{}
                                              : std::vector<ChosenCommand>{row.chosen});
    DestroyWindow(window);
  }
}

// No title has Q as its letter, so the owner is asked through WM_MENUCHAR. It gives no answer of
// its own here, and the expected result is one beep with the bar unlit.
TEST_F(MenuTest, AltWithALetterNoTitleHasAsksTheOwnerThenBeeps) {
  HWND window = MakeMenuWindow();
  log.Clear();
  FeedKeys({{kAlt, 'Q'}});
  FeedLook(window);
  Run();
  EXPECT_EQ(looks, (std::vector<std::string>{"lit none\n"}));
  std::vector<RecordedMessage> asked = log.Matching(window, WM_MENUCHAR);
  ASSERT_EQ(asked.size(), 1u);
  // The chord names the virtual key 'Q', but the message carries the character typed, which is
  // lower case because Shift is not held.
  EXPECT_EQ(asked[0].wParam, 'q');
  EXPECT_EQ(display.Beeps(), 1);
}

// The key that closes the menus must be used up by the tracking. If its WM_CHAR leaked through,
// the window would see a stray Enter, Esc or letter.
TEST_F(MenuTest, TheKeyThatEndsTrackingTypesNothingIntoTheWindow) {
  // One script for each way out: Enter on an item, Esc twice from a drop-down, Esc from the bar,
  // and an item's letter.
  const std::vector<std::vector<UINT>> endings[] = {
      {{kAlt, 'F'}, {VK_RETURN}},
      {{kAlt, 'F'}, {VK_ESCAPE}, {VK_ESCAPE}},
      {{kAlt}, {VK_ESCAPE}},
      {{kAlt, 'F'}, {'N'}},
  };
  for (const auto& keys : endings) {
    HWND window = MakeMenuWindow();
    log.Clear();
    FeedKeys(keys);
    FeedKeys({{VK_RETURN}});  // typed once the menus are gone: this one is the window's
    Run();
    std::vector<RecordedMessage> typed = log.Matching(window, WM_CHAR);
    // Exactly one character proves both halves: the ending key typed nothing, and the window gets
    // its keys again once the tracking is over.
    ASSERT_EQ(typed.size(), 1u) << "after " << keys.size() << " chords";
    EXPECT_EQ(typed[0].wParam, WPARAM{'\r'});
    DestroyWindow(window);
  }
}

// The gestures are a callable and not plain data because their targets depend on the window and
// the File menu, which are made anew for each row.
struct MouseRow {
  const char* name;
  // Builds the gestures for the row on the window with the fixture's menu.
  std::function<void(MenuTest&, HWND, HMENU file)> gestures;
  // Same form as in KeyRow. A drop-down opened by the mouse starts with "selected none", where one
  // opened by a key starts on its first item.
  const char* look;
  ChosenCommand chosen;
};

// Title, Item and At give callables that yield a point, so a position is worked out when the step
// is played and the drop-down is on the screen. Item takes the menu, the depth of its drop-down
// and a position counted from 0 with separators included: on File, position 1 is command 102,
// position 2 a separator and position 7 command 108.
std::vector<MouseRow> MouseRows() {
  const POINT outside{300, 250};  // in the window's client area, outside every menu
  return {
      {"press, drag to an item, release chooses",
       [](MenuTest& test, HWND window, HMENU file) {
         test.FeedMouse(KeyAction::Press, test.Title(window, 0));
         // The button is still down from the press on the title, so this move is a drag and the
         // release that follows makes the choice.
         test.FeedMove(test.Item(file, 0, 1));
         test.FeedMouse(KeyAction::Release, test.Item(file, 0, 1));
       },
       "lit none\n", Command(102)},
      {"a click on a title keeps its drop-down open",
       [](MenuTest& test, HWND window, HMENU) { test.FeedClick(test.Title(window, 0)); },
       "lit 0\nopen 0\nselected none\n", kNothing},
      {"a later click on an item chooses it",
       [](MenuTest& test, HWND window, HMENU file) {
         test.FeedClick(test.Title(window, 0));
         test.FeedClick(test.Item(file, 0, 7));
       },
       "lit none\n", Command(108)},
      {"a release over a grey item chooses nothing",
       [](MenuTest& test, HWND window, HMENU file) {
         test.FeedMouse(KeyAction::Press, test.Title(window, 0));
         // No move comes before this release, so the release itself has to find the item under the
         // pointer. Item 103 ends up selected, but being grey it is not chosen and the drop-down
         // stays open.
         test.FeedMouse(KeyAction::Release, test.Item(file, 0, 4));
       },
       "lit 0\nopen 0\nselected 103\n", kNothing},
      {"a separator is never selected",
       [](MenuTest& test, HWND window, HMENU file) {
         test.FeedMouse(KeyAction::Press, test.Title(window, 0));
         test.FeedMove(test.Item(file, 0, 1));
         // Item 102 was selected by the move before; going on to the separator must clear that, or
         // the release would choose 102.
         test.FeedMove(test.Item(file, 0, 2));
         test.FeedMouse(KeyAction::Release, test.Item(file, 0, 2));
       },
       "lit 0\nopen 0\nselected none\n", kNothing},
      {"dragging across titles follows the pointer",
       [](MenuTest& test, HWND window, HMENU) {
         test.FeedMouse(KeyAction::Press, test.Title(window, 0));
         test.FeedMove(test.Title(window, 1));
       },
       "lit 1\nopen 1\nselected none\n", kNothing},
      {"dragging onto a nested drop-down's item opens it",
       [](MenuTest& test, HWND window, HMENU file) {
         test.FeedMouse(KeyAction::Press, test.Title(window, 0));
         // Position 3 is the item with the nested drop-down. The look then reports the selection
         // in the nested one, which is still none.
         test.FeedMove(test.Item(file, 0, 3));
       },
       "lit 0\nopen 0 3\nselected none\n", kNothing},
      {"and its item is chosen on release",
       [](MenuTest& test, HWND window, HMENU file) {
         test.FeedMouse(KeyAction::Press, test.Title(window, 0));
         test.FeedMove(test.Item(file, 0, 3));
         // The depth is 1 because this item is in the second open drop-down, which the move to
         // position 3 has to open first.
         test.FeedMove(test.Item(GetSubMenu(file, 3), 1, 1));
         test.FeedMouse(KeyAction::Release, test.Item(GetSubMenu(file, 3), 1, 1));
       },
       "lit none\n", Command(5001)},
      {"a click outside closes",
       [outside](MenuTest& test, HWND window, HMENU) {
         test.FeedClick(test.Title(window, 0));
         // The point lies in the window's own client area, yet the loop below still expects no
         // button message there: the click that closes a menu is used up by it.
         test.FeedClick(MenuTest::At(outside));
       },
       "lit none\n", kNothing},
      {"a click on the open title closes",
       [](MenuTest& test, HWND window, HMENU) {
         test.FeedClick(test.Title(window, 0));
         test.FeedClick(test.Title(window, 0));
       },
       "lit none\n", kNothing},
      {"a click on the system-menu box opens the system menu",
       [](MenuTest& test, HWND, HMENU) {
         // A fixed screen point inside the system-menu box of the window that MakeMenuWindow
         // makes.
         test.FeedClick(MenuTest::At(POINT{30, 30}));
       },
       "lit system\nopen system\nselected none\n", kNothing},
  };
}

// Works as the key table does, and also checks that the window never sees the presses and releases
// that worked the menus.
TEST_F(MenuTest, MouseGesturesOpenFollowAndChoose) {
  for (const MouseRow& row : MouseRows()) {
    SCOPED_TRACE(row.name);
    HWND window = MakeMenuWindow();
    // Title 0 is File. The handle must be fetched again for each row, since every window has its
    // own menu.
    HMENU file = GetSubMenu(GetMenu(window), 0);
    log.Clear();
    looks.clear();
    // This queues the gestures; nothing moves until Run.
    row.gestures(*this, window, file);
    FeedLook(window);
    FeedKeys({{VK_ESCAPE}, {VK_ESCAPE}, {VK_ESCAPE}});
    Run();
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0], row.look);
    EXPECT_EQ(Commands(window), row.chosen.message == 0 ? std::vector<ChosenCommand>{}
                                                        : std::vector<ChosenCommand>{row.chosen});
    EXPECT_TRUE(log.Matching(window, WM_LBUTTONDOWN).empty()) << "no press reaches the window";
    EXPECT_TRUE(log.Matching(window, WM_LBUTTONUP).empty());
    DestroyWindow(window);
  }
}

// One press has to do two jobs: bring the window to the front and open the title it landed on,
// without a second click.
TEST_F(MenuTest, APressOnTheBarOfAnInactiveWindowActivatesItAndOpensTheTitle) {
  HWND window = MakeMenuWindow();
  HWND other = MakeTopLevel("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{300, 300, 600, 450});
  Pump();
  // The later window must really be the active one, or the check after the press would prove
  // nothing.
  ASSERT_EQ(GetActiveWindow(), other);
  HWND active{};
  FeedMouse(KeyAction::Press, Title(window, 1));
  // Read while the menu is still open, so it shows that activation came with the press and not
  // when the tracking ended.
  FeedAction([&] { active = GetActiveWindow(); });
  FeedLook(window);
  // The button is never released in this script, so the menu is closed by keys: one Esc for the
  // drop-down, one for the bar.
  FeedKeys({{VK_ESCAPE}, {VK_ESCAPE}});
  Run();
  EXPECT_EQ(active, window);
  EXPECT_EQ(looks, (std::vector<std::string>{"lit 1\nopen 1\nselected none\n"}));
}

TEST_F(MenuTest, ADoubleClickOnTheSystemMenuBoxClosesTheWindow) {
  HWND window = MakeMenuWindow();
  // Both clicks go in as one step, with nothing queued between them. The first opens the system
  // menu, as the mouse table shows, so the second has to be taken as a double click although a
  // menu is open by then.
  display.Feed([](InputSink& sink) {
    for (int click = 0; click < 2; ++click) {
      sink.MouseButtonChanged(MouseButton::Left, KeyAction::Press, POINT{30, 30});
      sink.MouseButtonChanged(MouseButton::Left, KeyAction::Release, POINT{30, 30});
    }
  });
  Run();
  EXPECT_FALSE(IsWindow(window));
  // The log is still readable by the old handle after the window is gone.
  EXPECT_EQ(Commands(window), (std::vector<ChosenCommand>{{WM_SYSCOMMAND, SC_CLOSE}}));
}

// Follows one choice from Alt+F to its command and pins the order of the messages. Owners rely on
// it, for instance to prepare a menu before its items are shown.
TEST_F(MenuTest, OneChoiceSendsTheMenuMessagesInThePlatformsOrder) {
  HWND window = MakeMenuWindow();
  HMENU bar = GetMenu(window);
  HMENU file = GetSubMenu(bar, 0);
  log.Clear();
  bool screenClean = false;
  POINT underDropDown{};
  FeedKeys({{kAlt, 'F'}, {VK_DOWN}});
  // Must be taken while File is open, because the item's place on the screen is known only then.
  // The command handler looks at the same pixel later.
  FeedAction([&] { underDropDown = Item(file, 0, 1)(); });
  FeedKeys({{VK_RETURN}});
  log.OnMessage(WM_COMMAND, [&](HWND, WPARAM, LPARAM) {
    // The drop-down is gone, and what it covered painted again, before the command runs.
    HDC screen = GetDC(HWND());
    // An origin of x 0 stands for no drop-down. The pixel has to be back to the window's
    // background colour, so closing the drop-down is not enough: the owner must have repainted
    // too.
    screenClean = DropDownOrigin(0).x == 0 &&
                  GetPixel(screen, underDropDown.x, underDropDown.y) == GetSysColor(COLOR_WINDOW);
    ReleaseDC(HWND(), screen);
    return 0;
  });
  Run();
  // Reduces a recorded message to plain values, so that the two lists can be compared whole and in
  // order.
  struct Seen {
    UINT message;
    WPARAM wParam;
    DWORD lParam;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  for (const RecordedMessage& message :
       log.Sequence(window, {WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT, WM_COMMAND})) {
    seen.push_back(Seen{message.message, message.wParam, PackedValue(message.lParam)});
  }
  // Read downwards: Alt+F starts the tracking, lights File, announces its drop-down at position 0
  // and selects 101, then Down selects 102. The pair 0xFFFF and a null menu says that the menu has
  // closed, and it must come before WM_COMMAND.
  std::vector<Seen> expected = {
      {WM_INITMENU, bar.Value(), 0},
      {WM_MENUSELECT, file.Value(), MAKELONG(MF_POPUP | MF_HILITE, bar.Value())},
      {WM_INITMENUPOPUP, file.Value(), MAKELONG(0, 0)},
      {WM_MENUSELECT, 101, MAKELONG(MF_HILITE, file.Value())},
      {WM_MENUSELECT, 102, MAKELONG(MF_HILITE, file.Value())},
      {WM_MENUSELECT, 0, MAKELONG(0xFFFF, 0)},
      {WM_COMMAND, 102, 0},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(screenClean);
}

// An owner tells its system menu from its own menus by a flag in the messages: the high word of
// lParam in WM_INITMENUPOPUP and MF_SYSMENU in WM_MENUSELECT.
TEST_F(MenuTest, TheSystemMenusMessagesSayItIsTheSystemMenu) {
  HWND window = MakeMenuWindow();
  HMENU system = GetSystemMenu(window, FALSE);
  log.Clear();
  FeedKeys({{kAlt, VK_SPACE}, {VK_ESCAPE}, {VK_ESCAPE}});
  Run();
  std::vector<RecordedMessage> popups = log.Matching(window, WM_INITMENUPOPUP);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].wParam, system.Value());
  EXPECT_EQ(HIWORD(PackedValue(popups[0].lParam)), 1) << "the system-menu flag";
  std::vector<RecordedMessage> selected = log.Matching(window, WM_MENUSELECT);
  // The entry at index 0 is for the lit system-menu box, before its drop-down opens; the first
  // item follows at index 1.
  ASSERT_GE(selected.size(), 2u);
  // SC_RESTORE is 0xF120, the 61728 that the looks in the key table show.
  EXPECT_EQ(selected[1].wParam, SC_RESTORE);
  // Masked, because other flags such as MF_HILITE share the same word.
  EXPECT_EQ(LOWORD(PackedValue(selected[1].lParam)) & MF_SYSMENU, MF_SYSMENU);
}

TEST_F(MenuTest, AnOwnerMayChangeTheMenuWhenItsDropDownOpens) {
  HWND window = MakeMenuWindow();
  HMENU file = GetSubMenu(GetMenu(window), 0);
  log.OnMessage(WM_INITMENUPOPUP, [&](HWND, WPARAM popup, LPARAM) {
    // Acts on File alone, and once: File starts with 8 items and has 9 after the append, so a
    // further opening would not add another.
    if (HMENU(popup) == file && GetMenuItemCount(file) == 8) {
      EnableMenuItem(file, 101, MF_BYCOMMAND | MF_GRAYED);
      AppendMenu(file, MF_STRING, 150, "&Added");
    }
    return 0;
  });
  // N is the letter of item 101, which the handler has just greyed, so the letter selects it and
  // chooses nothing.
  FeedKeys({{kAlt, 'F'}, {'N'}});
  FeedLook(window);
  // Up from the first item wraps to the last, which is now the added 150.
  FeedKeys({{VK_UP}});
  FeedLook(window);
  FeedKeys({{'A'}});
  Run();
  EXPECT_EQ(looks, (std::vector<std::string>{"lit 0\nopen 0\nselected 101\n",
                                             "lit 0\nopen 0\nselected 150\n"}))
      << "the greyed item is not chosen; the added one is the last row shown";
  EXPECT_EQ(Commands(window), (std::vector<ChosenCommand>{Command(150)}));
}

// The owner may destroy itself in any message the tracking sends it: the tracking ends there,
// whatever it was about to do next (open the system menu, follow a mnemonic), and leaves no
// drop-down behind.
TEST_F(MenuTest, AnOwnerThatDestroysItselfInAnyMenuMessageEndsTheTracking) {
  struct Case {
    const char* name;
    UINT message;
    // The chords that bring the tracking to the point where it sends the message.
    std::vector<std::vector<UINT>> keys;
  };
  const Case cases[] = {
      {"WM_INITMENUPOPUP of a title", WM_INITMENUPOPUP, {{kAlt, 'F'}}},
      {"WM_INITMENUPOPUP of a nested drop-down", WM_INITMENUPOPUP, {{kAlt, 'F'}, {'R'}}},
      {"WM_INITMENU", WM_INITMENU, {{kAlt, 'F'}}},
      {"WM_MENUSELECT before the system menu opens", WM_MENUSELECT, {{kAlt, VK_SPACE}}},
      {"WM_MENUSELECT before a title opens", WM_MENUSELECT, {{kAlt, 'F'}}},
      {"WM_MENUSELECT on moving to the next title", WM_MENUSELECT, {{kAlt}, {VK_RIGHT}}},
      {"WM_MENUCHAR", WM_MENUCHAR, {{kAlt, 'Q'}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    HWND window = MakeMenuWindow();
    // Destroys the window from inside the message, so when the handler returns the tracking holds
    // a handle that is no longer valid.
    log.OnMessage(test.message, [&](HWND target, WPARAM, LPARAM) {
      DestroyWindow(target);
      return 0;
    });
    looks.clear();
    FeedKeys(test.keys);
    // Asks about a window that no longer exists; an empty text is the answer for one without
    // tracking.
    FeedAction([&] { looks.push_back(MenuTracker::Describe(window)); });
    FeedKeys({{VK_ESCAPE}});
    Run();
    log.Clear();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(looks, (std::vector<std::string>{""}));
    EXPECT_TRUE(MenuTracker::OpenDropDowns().empty()) << "no drop-down is left open";
    // Checked apart from the tracker's own list, since a drop-down window could outlive its entry
    // there.
    EXPECT_EQ(DropDownOrigin(0).x, 0) << "no drop-down is left on the screen";
  }
}

// The window sits in the bottom right corner, from 560 to 640 across and 380 to 480 down, so there
// is no room for a drop-down either below the bar or to the right.
TEST_F(MenuTest, DropDownsStayOnTheScreenAndLeaveTheOwnerActive) {
  HWND window = MakeTopLevel("Edge", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{560, 380, 640, 480},
                             MakeTestMenuBar());
  Pump();
  std::vector<RECT> placed;
  HWND active{};
  HWND focus{};
  FeedKeys({{kAlt, 'F'}, {'R'}});
  FeedAction([&] {
    active = GetActiveWindow();
    focus = GetFocus();
    // The owner is the one other top-level window, so whatever else is found is a drop-down.
    for (HWND each : WindowSystem::Current().tree->TopLevelWindows()) {
      if (each != window) {
        RECT rect;
        GetWindowRect(each, &rect);
        placed.push_back(rect);
      }
    }
  });
  FeedKeys({{VK_ESCAPE}, {VK_ESCAPE}, {VK_ESCAPE}});
  Run();
  ASSERT_EQ(placed.size(), 2u) << "File and its nested drop-down";
  EXPECT_EQ(active, window) << "a drop-down is never activated";
  EXPECT_EQ(focus, window) << "nor does it take the focus";
  for (const RECT& rect : placed) {
    EXPECT_GE(rect.left, 0);
    EXPECT_LE(rect.right, 640);
    EXPECT_GE(rect.top, 0);
    EXPECT_LE(rect.bottom, 480);
  }
  // Front to back: the nested drop-down, then File.
  const RECT& nested = placed[0];
  const RECT& file = placed[1];
  // The extra pixel here and in the next check allows the two borders to overlap.
  EXPECT_LE(nested.right, file.left + 1) << "no room on the right: it opens on the left";
  EXPECT_LE(file.bottom, TitleOnScreen(window, 0).top + 1) << "no room below: above the title";
}

// The tracking runs a message loop of its own, inside the program's. If it swallowed the quit, the
// program would never end, so it has to close the menu and let the outer loop see code 7.
TEST_F(MenuTest, AQuitPostedWhileAMenuIsOpenReachesTheProgramsLoopAfterwards) {
  HWND window = MakeMenuWindow();
  log.OnMessage(WM_INITMENUPOPUP, [](HWND, WPARAM, LPARAM) {
    PostQuitMessage(7);
    return 0;
  });
  FeedKeys({{kAlt, 'F'}});
  // Queued after the quit, so it must not be played: an empty looks shows that the loop ended
  // first.
  FeedLook(window);
  Run();
  EXPECT_EQ(quitCode, WPARAM{7});
  EXPECT_EQ(looks, (std::vector<std::string>{})) << "the menu closed at the quit";
}

// Alt lights the bar when it is released, provided that its press came to the window and no other
// key came between. The script breaks each condition in turn, with one plain Alt as the control.
TEST_F(MenuTest, AltReleasedOpensNothingWhenAWindowTookItsPressAndWentAway) {
  HWND window = MakeMenuWindow();
  HWND note = MakeChild(window, 7, RECT{10, 10, 60, 40});
  SetFocus(note);
  Pump();
  log.Clear();
  // Serves every window, so it has to look at the target. It holds note by reference and therefore
  // also covers the second note made further down.
  log.OnMessage(WM_SYSKEYDOWN, [&](HWND target, WPARAM key, LPARAM lParam) -> LRESULT {
    if (target == note) {
      DestroyWindow(note);  // as the note does: dismissed by the key, gone before Alt is up
      return 0;
    }
    if (key == VK_F2) {
      return 0;  // a key the window takes itself still comes between Alt's press and release
    }
    return DefWindowProc(target, WM_SYSKEYDOWN, key, lParam);
  });
  // The release of F2 is kept from the default handling as well, so that handling sees neither
  // half of the key.
  log.OnMessage(WM_SYSKEYUP, [&](HWND target, WPARAM key, LPARAM lParam) -> LRESULT {
    return key == VK_F2 ? 0 : DefWindowProc(target, WM_SYSKEYUP, key, lParam);
  });
  FeedKeys({{kAlt}});
  FeedLook(window);
  FeedKeys({{kAlt}});
  FeedLook(window);
  FeedKeys({{VK_ESCAPE}, {kAlt, VK_F2}});
  FeedLook(window);
  // Has to be a queued step: made any earlier, the second note would have the focus during the
  // chords before it and take their presses.
  FeedAction([&] {
    note = MakeChild(window, 8, RECT{10, 10, 60, 40});
    SetFocus(note);
  });
  FeedKeys({{VK_F10}});
  FeedLook(window);
  FeedKeys({{VK_ESCAPE}});
  Run();
  // By now note is the second one, so this shows that F10 reached it; F10 comes as WM_SYSKEYDOWN
  // although Alt is not held.
  EXPECT_FALSE(IsWindow(note));
  EXPECT_EQ(GetFocus(), window);
  EXPECT_EQ(looks, (std::vector<std::string>{"lit none\n", "lit 0\n", "lit none\n", "lit none\n"}))
      << "the first Alt was the note's; the next one, alone, lights the bar; Alt+F2 does not; "
         "nor does F10 when a second note took its press";
}

TEST_F(MenuTest, WhileAWindowHoldsTheCaptureAPressOnTheBarGoesToItAndOpensNothing) {
  HWND window = MakeMenuWindow();
  HWND note = MakeChild(window, 7, RECT{10, 10, 60, 40});
  // While the capture is held, a press on the bar goes to the note as an ordinary client press.
  // The window gets no WM_NCLBUTTONDOWN, and so nothing that could start the tracking.
  SetCapture(note);
  log.Clear();
  FeedClick(Title(window, 0));
  FeedLook(window);
  Run();
  EXPECT_EQ(looks, (std::vector<std::string>{"lit none\n"}));
  EXPECT_EQ(log.Matching(note, WM_LBUTTONDOWN).size(), 1u);
  EXPECT_TRUE(log.Matching(window, WM_INITMENU).empty());
  EXPECT_TRUE(log.Matching(window, WM_NCLBUTTONDOWN).empty());
}

// With no title to light, Alt alone goes to the system menu. The Esc between the two looks leaves
// it again, so that Alt+Space starts afresh.
TEST_F(MenuTest, AWindowWithoutABarStillHasItsSystemMenu) {
  HWND window = MakeTopLevel("Plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{20, 20, 220, 220});
  Pump();
  FeedKeys({{kAlt}});
  FeedLook(window);
  FeedKeys({{VK_ESCAPE}, {kAlt, VK_SPACE}});
  FeedLook(window);
  FeedKeys({{VK_ESCAPE}, {VK_ESCAPE}});
  Run();
  EXPECT_EQ(looks, (std::vector<std::string>{"lit system\n",
                                             "lit system\nopen system\nselected 61728\n"}));
}

TEST_F(MenuTest, AWindowWithNoMenuAtAllBeepsAtAMenuLetter) {
  // These styles give neither a bar nor a system menu, so there is nothing to light or open.
  HWND window = MakeTopLevel("Bare", WS_POPUP | WS_BORDER | WS_VISIBLE, RECT{20, 20, 220, 220});
  Pump();
  FeedKeys({{kAlt}, {kAlt, 'Q'}, {kAlt, VK_SPACE}});
  FeedLook(window);
  Run();
  EXPECT_EQ(looks, (std::vector<std::string>{"lit none\n"}));
  // Three chords but two beeps: Alt+Q and Alt+Space each ask for a menu that is not there, while
  // Alt alone stays silent.
  EXPECT_EQ(display.Beeps(), 2);
}

// A drop-down wider than the screen keeps its right border on the screen; its items are cut
// inside it.
TEST_F(MenuTest, ADropDownWiderThanTheScreenKeepsItsBorder) {
  HMENU bar = CreateMenu();
  HMENU wide = CreatePopupMenu();
  // One item of 200 wide letters makes the drop-down want more than the width of the screen.
  AppendMenu(wide, MF_STRING, 101, std::string(200, 'W').c_str());
  AppendMenu(bar, MF_POPUP, PopupMenuId(wide), "&Wide");
  HWND window = MakeTopLevel("Wide", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{20, 20, 420, 320}, bar);
  Pump();
  RECT placed{};
  COLORREF edge = 0;
  FeedKeys({{kAlt, 'W'}});
  FeedAction([&] {
    std::vector<HWND> open = MenuTracker::OpenDropDowns();
    // Inside the callable a failed assertion leaves the callable and not the test. The rectangle
    // then stays at zero and the checks after Run fail too.
    ASSERT_EQ(open.size(), 1u);
    GetWindowRect(open[0], &placed);
    HDC screen = GetDC(HWND());
    // The right edge of a rectangle lies just outside it, so the border is at right - 1; five
    // pixels down is clear of the corner.
    edge = GetPixel(screen, static_cast<INT>(placed.right - 1), static_cast<INT>(placed.top + 5));
    ReleaseDC(HWND(), screen);
  });
  FeedKeys({{VK_ESCAPE}, {VK_ESCAPE}});
  Run();
  EXPECT_EQ(placed.left, 0);
  EXPECT_EQ(placed.right, SystemMetrics::ScreenWidth());
  EXPECT_EQ(edge, GetSysColor(COLOR_WINDOWFRAME)) << "the right border is drawn";
  DestroyWindow(window);
}

}  // namespace
}  // namespace desk16
