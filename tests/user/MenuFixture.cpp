/*
 * Builds the menu bar the menu tests share and feeds input to it through the test display. The
 * Feed methods only queue callbacks; Run delivers them, handling the messages each one causes
 * before taking the next. Points are worked out inside those callbacks from the layout of the
 * moment, so a test can aim at a drop-down that is not open yet. Looks and the quit code are
 * stored on the fixture during Run, and Commands reads the message log afterwards.
 */
#include "MenuFixture.h"

#include "platform/api/menu.h"
#include "platform/user/menus/DropDownLayout.h"
#include "platform/user/menus/Menu.h"
#include "platform/user/menus/MenuBarLayout.h"
#include "platform/user/menus/MenuTracker.h"
#include "platform/user/windows/RectMath.h"

namespace desk16 {

HMENU MakeTestMenuBar() {
  // Built from the innermost drop-down outwards, since a popup item needs the handle of the menu
  // it opens.
  HMENU recent = CreatePopupMenu();
  AppendMenu(recent, MF_STRING, 5000, "&1 R&&D.pas");
  AppendMenu(recent, MF_STRING, 5001, "&2 b.pas");
  HMENU file = CreatePopupMenu();
  AppendMenu(file, MF_STRING, 101, "&New");
  AppendMenu(file, MF_STRING, 102, "&Open...");
  AppendMenu(file, MF_SEPARATOR, 0, nullptr);
  AppendMenu(file, MF_POPUP, PopupMenuId(recent), "&Recent");
  AppendMenu(file, MF_STRING | MF_GRAYED, 103, "&Print");
  AppendMenu(file, MF_STRING | MF_CHECKED, 104, "&Wrap\tCtrl+W");
  AppendMenu(file, MF_SEPARATOR, 0, nullptr);
  AppendMenu(file, MF_STRING, 108, "E&xit");
  HMENU edit = CreatePopupMenu();
  AppendMenu(edit, MF_STRING, 301, "&Undo");
  AppendMenu(edit, MF_STRING | MF_MENUBREAK, 302, "Cu&t");
  HMENU bar = CreateMenu();
  AppendMenu(bar, MF_POPUP, PopupMenuId(file), "&File");
  AppendMenu(bar, MF_POPUP, PopupMenuId(edit), "&Edit");
  AppendMenu(bar, MF_STRING, 901, "&Help");
  return bar;
}

void MenuTest::SetUp() {
  WindowTest::SetUp();
  UseDisplay();
}

HWND MenuTest::MakeMenuWindow(DWORD style) {
  HWND window = MakeTopLevel("Menus", style, RECT{20, 20, 420, 320}, MakeTestMenuBar());
  // Handles the messages left by creating the window, so that the input a test feeds starts from a
  // settled window.
  Pump();
  return window;
}

namespace {

// Gives the text a key press carries. Virtual key codes of letters and digits equal their ASCII
// characters, so 'F' (0x46) becomes "f" (0x66), while Alt, Escape and the arrows give an empty
// string.
std::string TextOfKey(UINT key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    return std::string(1, static_cast<char>(key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key));
  }
  return key == VK_SPACE ? " " : "";
}

}  // namespace

void MenuTest::FeedChord(const std::vector<UINT>& keys) {
  // The keys are captured by value because the callback runs later, in Run, when the caller's
  // vector may be gone. {VK_MENU, 'F'} gives Alt down, F down, F up, Alt up, all in one piece of
  // input.
  display.Feed([keys](InputSink& sink) {
    for (UINT key : keys) {
      sink.KeyChanged(KeyEvent{key, 0x10, false, KeyAction::Press, false, TextOfKey(key)});
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
      sink.KeyChanged(KeyEvent{*key, 0x10, false, KeyAction::Release, false, ""});
    }
  });
}

void MenuTest::FeedKeys(const std::vector<std::vector<UINT>>& chords) {
  for (const std::vector<UINT>& chord : chords) {
    FeedChord(chord);
  }
}

void MenuTest::FeedMouse(KeyAction action, Where where) {
  display.Feed(
      [=](InputSink& sink) { sink.MouseButtonChanged(MouseButton::Left, action, where()); });
}

void MenuTest::FeedMove(Where where) {
  display.Feed([=](InputSink& sink) { sink.MouseMoved(where()); });
}

void MenuTest::FeedClick(Where where) {
  display.Feed([=](InputSink& sink) {
    // The point is worked out once, so the press and the release land on the same spot even if the
    // press opens or closes something.
    POINT point = where();
    sink.MouseMoved(point);
    sink.MouseButtonChanged(MouseButton::Left, KeyAction::Press, point);
    sink.MouseButtonChanged(MouseButton::Left, KeyAction::Release, point);
  });
}

MenuTest::Where MenuTest::Title(HWND window, size_t position) const {
  return [=] {
    RECT title = TitleOnScreen(window, position);
    return MakePoint((title.left + title.right) / 2, (title.top + title.bottom) / 2);
  };
}

MenuTest::Where MenuTest::Item(HMENU menu, size_t depth, size_t position) const {
  return [=] {
    // The layout is measured again on each call and placed at the drop-down's corner, with 1 added
    // for its border. If nothing is open at that depth the corner is zero, and the point falls
    // near the top left of the screen.
    POINT origin = DropDownOrigin(depth);
    HDC dc = GetDC(HWND());
    DropDownLayout layout = DropDownLayout::Measure(*Menu::FromHandle(menu), dc);
    ReleaseDC(HWND(), dc);
    const RECT& row = layout.Item(position);
    return MakePoint(origin.x + 1 + (row.left + row.right) / 2,
                     origin.y + 1 + (row.top + row.bottom) / 2);
  };
}

void MenuTest::FeedLook(HWND window) {
  display.Feed([this, window](InputSink&) {
    // The system box is asked about first and wins over a bar title; with neither lit the line
    // reads "lit none".
    std::optional<size_t> title = MenuTracker::HighlightedBarTitle(window);
    std::string lit = MenuTracker::SystemBoxHighlighted(window) ? "system"
                      : title                                   ? std::to_string(*title)
                                                                : "none";
    looks.push_back("lit " + lit + "\n" + MenuTracker::Describe(window));
  });
}

void MenuTest::FeedAction(std::function<void()> action) {
  display.Feed([action](InputSink&) { action(); });
}

void MenuTest::Run() {
  MSG message;
  for (;;) {
    // Messages come before input: the next piece is taken only when the queue is empty, so a
    // callback sees the full effect of the one before it. The wait has no time limit, but it is
    // reached only when input is already there. Run ends when both are empty.
    if (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        quitCode = message.wParam;
        return;
      }
      TranslateMessage(&message);
      DispatchMessage(&message);
    } else if (display.HasInput()) {
      display.WaitForInput(WindowSystem::Current().input, std::nullopt);
    } else {
      return;
    }
  }
}

std::vector<ChosenCommand> MenuTest::Commands(HWND window) const {
  std::vector<ChosenCommand> chosen;
  // The result is grouped by kind, with all WM_COMMAND entries before any WM_SYSCOMMAND, whatever
  // order they arrived in.
  for (UINT kind : {WM_COMMAND, WM_SYSCOMMAND}) {
    for (const RecordedMessage& message : log.Matching(window, kind)) {
      // The low four bits of a system command are not part of its code, so 0xF102 is compared as
      // 0xF100. The stored identifier keeps them.
      WPARAM command = message.wParam & SC_COMMAND_MASK;
      if (kind == WM_COMMAND || (command != SC_KEYMENU && command != SC_MOUSEMENU)) {
        chosen.push_back(ChosenCommand{kind, message.wParam});
      }
    }
  }
  return chosen;
}

RECT MenuTest::TitleOnScreen(HWND window, size_t position) {
  Window* found = WindowSystem::Current().tree->Find(window);
  HDC dc = GetWindowDC(window);
  std::vector<MenuBarTitle> titles = MenuBarLayout::Titles(*found, dc);
  ReleaseDC(window, dc);
  // Title rectangles are relative to the whole window, frame included, so they are shifted by the
  // window's screen corner. The window must exist, and a position without a title gives an empty
  // rectangle.
  RECT screen = WindowSystem::Current().tree->ScreenRect(*found);
  for (const MenuBarTitle& title : titles) {
    if (title.position == position) {
      return Offset(title.rect, screen.left, screen.top);
    }
  }
  return RECT{};
}

POINT MenuTest::DropDownOrigin(size_t depth) {
  std::vector<HWND> open = MenuTracker::OpenDropDowns();
  if (depth >= open.size()) {
    return POINT{};
  }
  RECT rect;
  GetWindowRect(open[depth], &rect);
  return POINT{rect.left, rect.top};
}

}  // namespace desk16
