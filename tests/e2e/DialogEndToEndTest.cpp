// Dialog Demo driven headless by a script through the real input path: its modal dialog from
// the resource script by keyboard and by mouse, a message box over it, a message box of its
// own and a modeless dialog.

#include <gtest/gtest.h>

#include "ChildProcess.h"

namespace desk16::testing {
namespace {

constexpr milliseconds kPatience(10000);

TEST(DialogEndToEndTest, AScriptRunsTheDialogsByKeyboardAndMouse) {
  ChildProcess::Options options;
  options.arguments = {DIALOG_DEMO_PROGRAM, "--display=headless",
                       "--script=" + std::string(E2E_SCRIPT_DIRECTORY) + "/dialogs.script"};
  options.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  std::string output;
  std::string errors;
  std::optional<int> exitCode = ChildProcess::Run(options, kPatience, &output, &errors);
  EXPECT_EQ(exitCode, 0) << errors;
  EXPECT_EQ(errors, "");
  // Shift+Tab went back from the last radio button to the group's Tab stop, which took the
  // focus without choosing it: the dump shows where the focus is.
  EXPECT_NE(output.find("class=BUTTON rect=77,136,235,161 client=77,136,235,161 visible focus "
                        "text=\"S&mall\""),
            std::string::npos)
      << output;
  size_t dumpEnd = output.find("settings:");
  ASSERT_NE(dumpEnd, std::string::npos) << output;
  EXPECT_EQ(output.substr(dumpEnd),
            "settings: sound=1 size=204 status=ready\n"
            "settings ended 1\n"
            "reset answer 7\n"
            "settings ended 2\n"
            "settings: sound=1 size=204 status=ready\n"
            "settings ended 1\n"
            "box answer 2\n"
            "find opened\n"
            "find next\n"
            "find closed\n");
}

}  // namespace
}  // namespace desk16::testing
