// What the menu tests share: a window with a File-like menu bar, input fed one chord or mouse
// gesture at a time as a script feeds it, a look at the tracking under way between inputs, and
// the commands that came out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "UserTestSupport.h"

namespace desk16 {

// The bar: "&File" (position 0), "&Edit" (1) and "&Help" (2, a command of its own: 901).
// File: 0 "&New" 101, 1 "&Open..." 102, 2 separator, 3 "&Recent" with "&1 R&&D.pas" 5000 and
// "&2 b.pas" 5001, 4 "&Print" 103 grayed, 5 "&Wrap\tCtrl+W" 104 checked, 6 separator,
// 7 "E&xit" 108. Edit: 0 "&Undo" 301, 1 "Cu&t" 302 in a second column.
HMENU MakeTestMenuBar();

struct ChosenCommand {
  UINT message = 0;  // WM_COMMAND or WM_SYSCOMMAND; 0 when nothing was chosen
  WPARAM id = 0;
  bool operator==(const ChosenCommand&) const = default;
};

class MenuTest : public WindowTest {
 public:
  void SetUp() override;

  HWND MakeMenuWindow(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE);

  // One chord, as the script's key command presses it: down left to right, up in reverse.
  void FeedChord(const std::vector<UINT>& keys);
  void FeedKeys(const std::vector<std::vector<UINT>>& chords);
  // Mouse input at a point found when the input comes (a drop-down's items are where it
  // opened).
  using Where = std::function<POINT()>;
  void FeedMouse(KeyAction action, Where where);
  void FeedMove(Where where);
  void FeedClick(Where where);
  Where Title(HWND window, size_t position) const;
  Where Item(HMENU menu, size_t depth, size_t position) const;
  static Where At(POINT screen) {
    return [screen] { return screen; };
  }
  // Records what tracking shows at this point of the input: the lit title and the dump lines.
  void FeedLook(HWND window);
  void FeedAction(std::function<void()> action);
  // Runs the program's message loop until every input fed has been taken and handled, or
  // until WM_QUIT.
  void Run();

  // The commands window received, without the menu requests themselves.
  std::vector<ChosenCommand> Commands(HWND window) const;
  // Where a title of window's bar lies on the screen, and a point inside it.
  static RECT TitleOnScreen(HWND window, size_t position);
  // The top-left corner of the open drop-down at depth (0: the one below the bar).
  static POINT DropDownOrigin(size_t depth);

  std::vector<std::string> looks;
  std::optional<WPARAM> quitCode;  // the WM_QUIT Run ended with
};

}  // namespace desk16
