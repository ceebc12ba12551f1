#include "platform/user/Platform.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/api/desk16.h"
#include "platform/user/windows/CreationFailure.h"

namespace desk16 {
namespace {

struct EarlyCall {
  const char* name;
  std::function<void()> call;
};

// Each layer's state is found through the one platform object; without one, a call fails at
// once with a line saying so, instead of quietly making state no fixture will reset.
TEST(PlatformDeathTest, EveryLayerFailsLoudlyBeforeThePlatformStarts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const EarlyCall calls[] = {
      {"profile", [] { GetProfileInt("section", "key", 0); }},
      {"colour", [] { GetSysColor(COLOR_WINDOW); }},
      {"object", [] { GetStockObject(WHITE_BRUSH); }},
      {"menu", [] { CreateMenu(); }},
      {"metrics", [] { GetSystemMetrics(SM_CXSCREEN); }},
      {"window", [] { IsWindow(HWND(1)); }},
  };
  for (const EarlyCall& early : calls) {
    SCOPED_TRACE(early.name);
    EXPECT_DEATH(early.call(), "desk16: the .* was used before the platform started");
  }
}

TEST(PlatformDeathTest, ALayerAboveWhatWasStartedFailsLoudlyAndSoDoesASecondPlatform) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  GdiPlatform graphicsOnly;
  EXPECT_NE(GetSysColor(COLOR_WINDOW), 0u) << "the graphics layer runs";
  EXPECT_DEATH(CreateMenu(), "desk16: the window system was used on a platform started without it");
  EXPECT_DEATH(Platform(), "desk16: a second platform was started while one runs");
}

// What one platform was told (colours, classes, menus, the system directory) is gone with it;
// the next one starts from the defaults at the size it was given.
TEST(Platform, NothingOnePlatformKeptReachesTheNext) {
  HMENU menu;
  COLORREF defaultWindowColor;
  {
    Platform first;
    defaultWindowColor = GetSysColor(COLOR_WINDOW);
    INT index = COLOR_WINDOW;
    COLORREF red = RGB(255, 0, 0);
    SetSysColors(1, &index, &red);
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.lpszClassName = "Kept";
    ASSERT_NE(RegisterClass(&windowClass), 0);
    menu = CreateMenu();
    ASSERT_TRUE(AppendMenu(menu, MF_STRING, 1, "&One"));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), kDefaultScreenWidth);
    CreationFailure::FailNext("BUTTON");
  }
  Platform second(PlatformSettings{nullptr, ScreenSize{800, 600}});
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), defaultWindowColor);
  WNDCLASS found;
  EXPECT_FALSE(GetClassInfo(HINSTANCE(), "Kept", &found));
  EXPECT_EQ(GetMenuItemCount(menu), -1) << "the menu went with its platform";
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
  RECT desktop;
  GetWindowRect(GetDesktopWindow(), &desktop);
  EXPECT_EQ(desktop.right, 800);
  EXPECT_EQ(desktop.bottom, 600);
  HWND button =
      CreateWindow("BUTTON", "", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(), nullptr);
  EXPECT_TRUE(button) << "the creation failure armed on the first platform went with it";
}

}  // namespace
}  // namespace desk16
