/*
 * Feeds clicks and keys as display input, then has Run work through them against a menu window
 * that is either an icon or shows its caption. What was on screen along the way is collected in
 * looks, while the commands and messages the window received are read back afterwards. The input
 * has to be fed before Run is called.
 */
#include "MenuFixture.h"

#include "platform/api/menu.h"
#include "platform/user/windows/RectMath.h"

namespace desk16 {
namespace {

POINT MiddleOf(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return MakePoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

TEST_F(MenuTest, AClickOnAnIconOpensItsSystemMenu) {
  HWND window = MakeMenuWindow();
  ShowWindow(window, SW_SHOWMINIMIZED);
  Pump();
  FeedClick(At(MiddleOf(window)));
  FeedLook(window);
  FeedKeys({{VK_DOWN}});
  FeedLook(window);
  FeedKeys({{VK_ESCAPE}, {VK_ESCAPE}});
  Run();
  // The click alone selects nothing. Down then lands on 61728, which is 0xF120, SC_RESTORE.
  EXPECT_EQ(looks, (std::vector<std::string>{"lit system\nopen system\nselected none\n",
                                             "lit system\nopen system\nselected 61728\n"}));
  EXPECT_TRUE(IsIconic(window));
}

TEST_F(MenuTest, ADoubleClickOnAnIconRestoresIt) {
  HWND window = MakeMenuWindow();
  ShowWindow(window, SW_SHOWMINIMIZED);
  Pump();
  POINT icon = MiddleOf(window);
  display.Feed([icon](InputSink& sink) {
    for (int click = 0; click < 2; ++click) {
      sink.MouseButtonChanged(MouseButton::Left, KeyAction::Press, icon);
      sink.MouseButtonChanged(MouseButton::Left, KeyAction::Release, icon);
    }
  });
  Run();
  EXPECT_FALSE(IsIconic(window));
  std::vector<ChosenCommand> commands = Commands(window);
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back(), (ChosenCommand{WM_SYSCOMMAND, SC_RESTORE})) << "after the move";
}

TEST_F(MenuTest, AClickOnACaptionLeavesTheNextInputToTheWindow) {
  HWND window = MakeMenuWindow();
  log.Clear();
  FeedClick(At(POINT{200, 30}));
  FeedKeys({{'A'}});
  FeedClick(At(POINT{200, 200}));
  Run();
  std::vector<RecordedMessage> characters = log.Matching(window, WM_CHAR);
  // A move loop still running would have taken the A key for itself, and no WM_CHAR would be
  // recorded.
  ASSERT_EQ(characters.size(), 1u) << "the move loop ended at the click's own release";
  EXPECT_EQ(characters[0].wParam, 'a');
}

}  // namespace
}  // namespace desk16
