// Built into a program of its own that links the window core and the controls only, every file
// of both in full: a call from either into the menus or the dialogs would leave it unlinked.
#include <gtest/gtest.h>

#include "platform/api/desk16.h"
#include "platform/user/controls/ControlClasses.h"
#include "platform/user/windows/WindowPlatform.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

constexpr const char* kControlClasses[] = {"BUTTON", "STATIC", "EDIT", "LISTBOX", "SCROLLBAR"};

TEST(ControlsOnTheCore, TheCoreKnowsNoControlUntilTheControlsRegisterTheirClasses) {
  WindowPlatform platform;
  WNDCLASS found;
  for (const char* name : kControlClasses) {
    EXPECT_FALSE(GetClassInfo(HINSTANCE(), name, &found)) << name;
  }
  ControlClasses::Register(platform.Windows().classes);
  for (const char* name : kControlClasses) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(GetClassInfo(HINSTANCE(), name, &found));
    HWND control =
        CreateWindow(name, "", WS_POPUP, 0, 0, 60, 20, HWND(), HMENU(), HINSTANCE(), nullptr);
    ASSERT_TRUE(control);
    char className[16] = {};
    GetClassName(control, className, sizeof className);
    EXPECT_STREQ(className, name);
    EXPECT_TRUE(DestroyWindow(control));
  }
}

}  // namespace
}  // namespace desk16
