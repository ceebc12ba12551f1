// Dialog Demo driven headless by a script through the real input path: its modal dialog from
// the resource script by keyboard and by mouse, a message box over it, a message box of its
// own and a modeless dialog.

#include <gtest/gtest.h>

#include "ChildProcess.h"

namespace desk16::testing {
namespace {

constexpr milliseconds kPatience(10000);

struct Outcome {
  std::optional<int> exitCode;
  std::string output;
  std::string errors;
};

// Runs Dialog Demo headless with the script, from standard input when it is not a file.
Outcome RunDemo(const std::string& scriptPath, const std::string& input = "") {
  ChildProcess::Options options;
  options.arguments = {DIALOG_DEMO_PROGRAM, "--display=headless", "--script=" + scriptPath};
  options.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  options.standardInput = input;
  Outcome outcome;
  outcome.exitCode = ChildProcess::Run(options, kPatience, &outcome.output, &outcome.errors);
  return outcome;
}

TEST(DialogEndToEndTest, TheScriptEndingWhileDialogsAreOpenEndsTheSessionAsEver) {
  Outcome outcome = RunDemo("-", "type d\nkey alt+r\n");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  EXPECT_EQ(outcome.output, "") << "neither the box nor the dialog ended, the session did";
}

TEST(DialogEndToEndTest, AScriptRunsTheDialogsByKeyboardAndMouse) {
  Outcome outcome = RunDemo(std::string(E2E_SCRIPT_DIRECTORY) + "/dialogs.script");
  const std::string& output = outcome.output;
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  EXPECT_EQ(outcome.errors, "");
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
