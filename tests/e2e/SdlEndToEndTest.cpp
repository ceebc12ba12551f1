// Input Echo in a real SDL window on a private X server: xdotool presses real keys and clicks
// the real pointer, and the program says what it received.

#include <gtest/gtest.h>

#include <signal.h>

#include <thread>

#include "ChildProcess.h"
#include "ProgramOutcome.h"
#include "XdotoolRunner.h"
#include "XvfbServer.h"

namespace desk16::testing {
namespace {

constexpr milliseconds kPatience(5000);

class SdlEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ProgramOnPath("xdotool")) << "xdotool is not installed (package xdotool)";
    server_ = std::make_unique<XvfbServer>();
    ASSERT_FALSE(server_->Display().empty()) << server_->Problem();
    xdotool_ = std::make_unique<XdotoolRunner>(*server_, kPatience);
  }

  ChildProcess::Options OnServer(std::vector<std::string> arguments) {
    return server_->OnServer(std::move(arguments));
  }

  std::string Xdotool(std::vector<std::string> arguments) {
    return xdotool_->Run(std::move(arguments));
  }

  // The host window of the program, focused for the keys that follow.
  std::string FocusProgramWindow(const ChildProcess& program) {
    std::string window = xdotool_->FocusWindowOf(program);
    EXPECT_FALSE(window.empty());
    return window;
  }

  std::unique_ptr<XvfbServer> server_;
  std::unique_ptr<XdotoolRunner> xdotool_;
};

TEST_F(SdlEndToEndTest, ARealKeyPressAndClickReachTheProgram) {
  ChildProcess program(OnServer({INPUT_ECHO_PROGRAM, "--display=sdl"}));
  ASSERT_TRUE(program.WaitForOutput("ready", kPatience)) << program.Errors();

  std::string window = FocusProgramWindow(program);
  // The host window's title follows the active window's.
  EXPECT_TRUE(xdotool_->WaitForTitle(window, "Input Echo")) << Xdotool({"getwindowname", window});

  Xdotool({"key", "a"});
  EXPECT_TRUE(program.WaitForOutput("WM_CHAR 'a' 0x61 to main", kPatience)) << program.Output();
  EXPECT_NE(program.Output().find("WM_KEYDOWN vk=0x41 lParam=0x001E0001 to main"),
            std::string::npos)
      << program.Output();
  // The release comes after the character: wait for it rather than look for it at once.
  EXPECT_TRUE(program.WaitForOutput("WM_KEYUP vk=0x41 lParam=0xC01E0001 to main", kPatience))
      << program.Output();

  // The window shows the screen at (0, 0) of the host window: a point on the panel.
  Xdotool({"mousemove", "--window", window, "--sync", "300", "210"});
  Xdotool({"click", "1"});
  EXPECT_TRUE(program.WaitForOutput("WM_LBUTTONUP", kPatience)) << program.Output();
  EXPECT_NE(program.Output().find("WM_LBUTTONDOWN client="), std::string::npos);
  EXPECT_NE(program.Output().find("screen=300,210 to panel"), std::string::npos)
      << program.Output();

  // Alt chords reach the program as system keys, with the Alt bit set.
  Xdotool({"key", "alt+x"});
  EXPECT_TRUE(program.WaitForOutput("WM_SYSKEYDOWN vk=0x58 lParam=0x202D0001", kPatience))
      << program.Output();

  // And changes with it.
  Xdotool({"key", "n"});
  ASSERT_TRUE(program.WaitForOutput("WM_CHAR 'n'", kPatience));
  EXPECT_TRUE(xdotool_->WaitForTitle(window, "Renamed Echo")) << Xdotool({"getwindowname", window});

  // Closing the display closes the window as its system menu's Close does: SDL turns the signal
  // into a quit, as it does the window's close button.
  program.Signal(SIGTERM);
  EXPECT_EQ(program.Wait(kPatience), 0) << program.Errors();
  EXPECT_NE(program.Output().find("WM_CLOSE to main"), std::string::npos) << program.Output();
}

TEST_F(SdlEndToEndTest, AWindowRefusingTheCloseKeepsItOpen) {
  ChildProcess program(OnServer({INPUT_ECHO_PROGRAM, "--display=sdl"}));
  ASSERT_TRUE(program.WaitForOutput("ready", kPatience)) << program.Errors();
  FocusProgramWindow(program);
  Xdotool({"key", "r"});
  ASSERT_TRUE(program.WaitForOutput("WM_CHAR 'r'", kPatience));

  // The window refuses the close; the second, soon after, ends the session, which it refuses too.
  program.Signal(SIGTERM);
  EXPECT_TRUE(program.WaitForOutput("WM_CLOSE refused", kPatience));
  program.Signal(SIGTERM);
  EXPECT_TRUE(program.WaitForOutput("WM_QUERYENDSESSION refused", kPatience));
  Xdotool({"key", "q"});
  EXPECT_EQ(program.Wait(kPatience), 0) << program.Output() << program.Errors();
  EXPECT_NE(program.Output().find("WM_CHAR 'q'"), std::string::npos);
}

// Moving and sizing by the system menu with real keys and a real pointer: the pointer is put on
// the caption or the picked border, and the window follows its way from there, never jumping to
// where the pointer is.
TEST_F(SdlEndToEndTest, TheSystemMenuMovesAndSizesByKeysAndMouseWithoutAJump) {
  ChildProcess program(OnServer({INPUT_ECHO_PROGRAM, "--display=sdl"}));
  ASSERT_TRUE(program.WaitForOutput("ready", kPatience)) << program.Errors();
  std::string window = FocusProgramWindow(program);
  auto placedAt = [&](const std::string& rect) {
    return program.WaitForOutput("placed " + rect, kPatience);
  };
  // Each operation starts once the pointer has been put where it holds the window.
  auto startFromMenu = [&](const std::vector<std::string>& keys) {
    std::string before = Xdotool({"getmouselocation"});
    std::vector<std::string> command = {"key"};
    command.insert(command.end(), keys.begin(), keys.end());
    Xdotool(command);
    for (int attempt = 0; attempt < 100 && Xdotool({"getmouselocation"}) == before; ++attempt) {
      std::this_thread::sleep_for(milliseconds(50));
    }
    EXPECT_NE(Xdotool({"getmouselocation"}), before) << "the pointer was not put on the window";
  };

  startFromMenu({"alt+space", "m"});
  Xdotool({"key", "Right", "Right", "Return"});
  EXPECT_TRUE(placedAt("56,30,456,330")) << program.Output();

  startFromMenu({"alt+space", "m"});
  Xdotool({"mousemove_relative", "--sync", "5", "3"});
  Xdotool({"mousemove_relative", "--sync", "5", "3"});
  Xdotool({"click", "1"});
  EXPECT_TRUE(placedAt("66,36,466,336")) << program.Output();

  startFromMenu({"alt+space", "s", "Right"});
  Xdotool({"mousemove_relative", "--sync", "7", "0"});
  Xdotool({"click", "1"});
  EXPECT_TRUE(placedAt("66,36,473,336")) << program.Output();

  // A drag of the caption grabs where it was pressed.
  Xdotool({"mousemove", "--window", window, "--sync", "200", "50"});
  Xdotool({"mousedown", "1"});
  Xdotool({"mousemove_relative", "--sync", "10", "10"});
  Xdotool({"mouseup", "1"});
  EXPECT_TRUE(placedAt("76,46,483,346")) << program.Output();

  Xdotool({"key", "q"});
  EXPECT_EQ(program.Wait(kPatience), 0) << program.Errors();
}

TEST_F(SdlEndToEndTest, AScriptCanDriveTheWindowToo) {
  ChildProcess::Options options =
      OnServer({INPUT_ECHO_PROGRAM, "--display=sdl", "--scale=2", "--pace=50", "--script=-"});
  options.standardInput = "type hi\necho done\n";
  std::string output, errors;
  EXPECT_EQ(ChildProcess::Run(options, kPatience, &output, &errors), 0) << errors;
  EXPECT_NE(output.find("WM_CHAR 'h' 0x68 to main\nWM_KEYUP"), std::string::npos) << output;
  EXPECT_NE(output.find("WM_CHAR 'i' 0x69 to main"), std::string::npos) << output;
  EXPECT_NE(output.find("done\nWM_QUERYENDSESSION to main\nWM_ENDSESSION 1 to main\n"),
            std::string::npos)
      << output;
}

// Menu tracking waits for the SDL window's events as it waits for a script's lines.
TEST_F(SdlEndToEndTest, AScriptDrivesTheMenusInTheWindow) {
  ChildProcess::Options options =
      OnServer({INPUT_ECHO_PROGRAM, "--display=sdl", "--pace=100", "--script=-"});
  options.standardInput = "key alt+f right\ndump menu\nkey enter\nchoose File Open...\n";
  std::string output, errors;
  EXPECT_EQ(ChildProcess::Run(options, 3 * kPatience, &output, &errors), 0) << errors;
  EXPECT_NE(output.find("open 1\nselected 101\n"), std::string::npos) << output;
  EXPECT_NE(output.find("WM_COMMAND 101 to main"), std::string::npos) << output;
  EXPECT_NE(output.find("WM_COMMAND 201 to main"), std::string::npos) << output;
}

// At any pace the window system's clock advances a whole input command's time per command: two
// clicks in a row at no pace at all are still two clicks, and only dblclick is a double click.
TEST_F(SdlEndToEndTest, AScriptMeansTheSameAtAnyPace) {
  ChildProcess::Options options =
      OnServer({INPUT_ECHO_PROGRAM, "--display=sdl", "--pace=0", "--script=-"});
  options.standardInput = "click 300 210\nclick 300 210\ndblclick 300 210\n";
  std::string output, errors;
  EXPECT_EQ(ChildProcess::Run(options, kPatience, &output, &errors), 0) << errors;
  ExpectInOrder(output, {"WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDOWN", "WM_LBUTTONUP",
                         "WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDBLCLK", "WM_LBUTTONUP"});
  EXPECT_EQ(output.find("WM_LBUTTONDBLCLK"), output.rfind("WM_LBUTTONDBLCLK")) << output;
}

// --check opens the display and closes it again, without starting the program.
TEST_F(SdlEndToEndTest, CheckFindsTheDisplay) {
  std::string output, errors;
  EXPECT_EQ(
      ChildProcess::Run(OnServer({INPUT_ECHO_PROGRAM, "--check"}), kPatience, &output, &errors), 0)
      << errors;
  EXPECT_EQ(output, "sdl\n");
}

}  // namespace
}  // namespace desk16::testing
