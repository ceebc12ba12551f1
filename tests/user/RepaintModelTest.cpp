// Windows moved, sized, restacked, shown, hidden, minimized and destroyed at random: after each
// change has been painted, the screen is what painting everything again from nothing gives. A
// change that forgot to repaint what it uncovered leaves pixels a full repaint does not.
#include <cstdlib>
#include <random>
#include <string>

#include "UserTestSupport.h"
#include "platform/gdi/Screen.h"

namespace desk16 {
namespace {

// Holds the random windows' classes and the changes made to them. RegisterTints() must run before
// Make(), which picks one of the four names it stores.
class RepaintModelTest : public WindowTest {
 protected:
  // Classes whose backgrounds tell the windows apart on the screen.
  void RegisterTints() {
    const COLORREF tints[] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 220), RGB(220, 220, 0)};
    for (size_t index = 0; index < std::size(tints); ++index) {
      WNDCLASS tinted;
      tinted.lpfnWndProc = RecordingProcedure;
      tinted.hbrBackground = CreateSolidBrush(tints[index]);
      names_.push_back("Tint" + std::to_string(index));
      // The pointer is used before the next push_back, which may move the strings and leave it
      // dangling.
      tinted.lpszClassName = names_.back().c_str();
      ASSERT_NE(RegisterClass(&tinted), 0);
    }
  }

  HWND Make(std::mt19937& random) {
    auto any = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    static const DWORD styles[] = {WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                   WS_POPUP | WS_BORDER | WS_VISIBLE, WS_POPUP | WS_VISIBLE};
    const std::string& name = names_[static_cast<size_t>(any(0, 3))];
    // Positions from -40 and sizes up to 300 let windows hang over the screen's edges and overlap
    // one another, so that changes uncover parts of several windows.
    return CreateWindow(name.c_str(), "Tinted", styles[any(0, 2)], any(-40, 500), any(-40, 380),
                        any(20, 300), any(20, 240), HWND(), HMENU(), HINSTANCE(), nullptr);
  }

  void Change(std::mt19937& random, std::vector<HWND>& windows) {
    auto any = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Needs at least one window in the list. The destroying case below puts a new one in place of
    // the old, so the list never shrinks.
    HWND target = windows[static_cast<size_t>(any(0, static_cast<int>(windows.size()) - 1))];
    static const INT commands[] = {SW_HIDE,          SW_SHOW,    SW_SHOWMINIMIZED,
                                   SW_SHOWMAXIMIZED, SW_RESTORE, SW_SHOWNOACTIVATE};
    static const HWND places[] = {HWND_TOP, HWND_BOTTOM};
    switch (any(0, 4)) {
      case 0:
        MoveWindow(target, any(-60, 560), any(-60, 420), any(10, 320), any(10, 260), TRUE);
        break;
      case 1:
        SetWindowPos(target, places[any(0, 1)], 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        break;
      case 2:
        ShowWindow(target, commands[any(0, 5)]);
        break;
      case 3:
        // SWP_NOZORDER and SWP_NOSIZE make the null handle and the zero size ignored. Half the
        // moves may also activate the window, and so restack it.
        SetWindowPos(target, HWND(), any(-60, 560), any(-60, 420), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | (any(0, 1) ? SWP_NOACTIVATE : 0));
        break;
      default:
        DestroyWindow(target);
        std::erase(windows, target);
        windows.push_back(Make(random));
        break;
    }
  }

  std::vector<uint32_t> Pixels() const {
    const Surface& screen = Screen();
    // A copy, because the surface itself is overwritten by the full repaint it is compared with.
    // The cast makes the multiplication run in size_t.
    return std::vector<uint32_t>(
        screen.Pixels(), screen.Pixels() + static_cast<size_t>(screen.Width()) * screen.Height());
  }

  std::vector<std::string> names_;
};

TEST_F(RepaintModelTest, EveryChangeLeavesTheScreenAsAFullRepaintWould) {
  unsigned seed = ModelSeed();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  UseDisplay();
  RegisterTints();
  std::vector<HWND> windows;
  for (int index = 0; index < 4; ++index) {
    windows.push_back(Make(random));
  }
  Pump();
  for (int step = 0; step < 120; ++step) {
    Change(random, windows);
    // The change must be painted and its pixels saved before everything is invalidated; otherwise
    // the full repaint would cover up what the change left behind.
    Pump();
    std::vector<uint32_t> painted = Pixels();
    // A null window invalidates all windows, the background included.
    InvalidateRect(HWND(), nullptr, TRUE);
    Pump();
    std::vector<uint32_t> repainted = Pixels();
    if (painted != repainted) {
      size_t first = 0;
      // Ends without a bounds check because the two copies are known to differ.
      while (painted[first] == repainted[first]) {
        ++first;
      }
      int width = Screen().Width();
      // Turns the index back into x and y: at a width of 640, index 1290 is pixel 10 of row 2.
      // std::hex comes after both, so they are printed in decimal.
      FAIL() << "step " << step << ": first differing pixel at " << first % width << ","
             << first / width << ": 0x" << std::hex << painted[first]
             << " before the full repaint, 0x" << repainted[first] << " after";
    }
  }
}

}  // namespace
}  // namespace desk16
