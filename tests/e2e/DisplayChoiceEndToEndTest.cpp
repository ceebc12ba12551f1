// Where a desk16 program runs when the environment names a display that cannot be opened: with
// --display=auto it says so in one line and runs headless, with --display=sdl it fails; --check
// tells the same without starting the program.

#include <gtest/gtest.h>

#include <filesystem>

#include "ChildProcess.h"
#include "ProgramOutcome.h"

namespace desk16::testing {
namespace {

constexpr milliseconds kPatience(10000);

// An X display number no server listens on.
std::string UnreachableDisplay() {
  for (int number = 190;; ++number) {
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
    if (!std::filesystem::exists(socket) && !std::filesystem::exists(lock)) {
      return ":" + std::to_string(number);
    }
  }
}

Outcome RunInputEcho(std::vector<std::string> arguments,
                     std::map<std::string, std::string> environment) {
  ChildProcess::Options options;
  options.arguments = {INPUT_ECHO_PROGRAM};
  options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
  options.setEnvironment = std::move(environment);
  // Under the sanitizers, the leak checker's report of the suppressed libdbus buffers would
  // follow the lines looked at here.
  options.setEnvironment["LSAN_OPTIONS"] = "print_suppressions=0";
  options.unsetEnvironment = {"WAYLAND_DISPLAY"};
  if (!options.setEnvironment.contains("DISPLAY")) {
    options.unsetEnvironment.push_back("DISPLAY");
  }
  if (!options.setEnvironment.contains("SDL_VIDEODRIVER")) {
    options.unsetEnvironment.push_back("SDL_VIDEODRIVER");
  }
  Outcome outcome;
  outcome.exitCode = ChildProcess::Run(options, kPatience, &outcome.output, &outcome.errors);
  return outcome;
}

TEST(DisplayChoiceEndToEndTest, AnUnreachableDisplayIsNamedInOneLine) {
  std::string display = UnreachableDisplay();
  std::string reason = "cannot reach the X display \"" + display + "\" that DISPLAY names";
  std::map<std::string, std::string> named = {{"DISPLAY", display}};
  struct Case {
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
    int exitCode;
    std::string errors;
    std::string outputStart;
  };
  const Case cases[] = {
      {{},
       named,
       0,
       "desk16: no display could be opened (" + reason + "); running headless\n",
       "ready\n"},
      {{"--display=sdl"}, named, 1, "desk16: cannot start the SDL display: " + reason + "\n", ""},
      {{"--check"}, named, 0, "", "headless: no display could be opened (" + reason + ")\n"},
      {{"--check", "--display=sdl"},
       named,
       1,
       "desk16: cannot start the SDL display: " + reason + "\n",
       ""},
      {{"--check"}, {}, 0, "", "headless\n"},
      {{"--check", "--display=headless"}, named, 0, "", "headless\n"},
      {{"--check", "--scale=9"}, named, 2, "desk16: --scale wants", ""},
  };
  for (const Case& test : cases) {
    Outcome outcome = RunInputEcho(test.arguments, test.environment);
    std::string what = test.arguments.empty() ? "no arguments" : test.arguments.back();
    EXPECT_EQ(outcome.exitCode, test.exitCode) << what;
    EXPECT_EQ(outcome.errors.substr(0, test.errors.size()), test.errors) << what;
    if (test.exitCode != 2) {
      EXPECT_EQ(outcome.errors.size(), test.errors.size()) << what << ": " << outcome.errors;
    }
    EXPECT_EQ(outcome.output.substr(0, test.outputStart.size()), test.outputStart) << what;
  }
  // The SDL video driver asked for without a display to drive.
  Outcome x11 = RunInputEcho({}, {{"SDL_VIDEODRIVER", "x11"}});
  EXPECT_EQ(x11.exitCode, 0);
  EXPECT_EQ(x11.errors.rfind("desk16: no display could be opened (SDL cannot start its video: ", 0),
            0u)
      << x11.errors;
  EXPECT_EQ(x11.errors.find('\n'), x11.errors.size() - 1) << x11.errors;
}

}  // namespace
}  // namespace desk16::testing
