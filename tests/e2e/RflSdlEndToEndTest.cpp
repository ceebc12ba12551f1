// RFL Test in a real SDL window on a private X server, driven by xdotool as a user drives it:
// real keys open two files, a real click chooses one from the File menu, a real key closes its
// note and Exit saves the list.

#include <gtest/gtest.h>
#include <signal.h>

#include <thread>

#include "RflSession.h"
#include "XvfbServer.h"

namespace desk16::testing {
namespace {

constexpr milliseconds kPatience(20000);

// On the default screen, which the SDL window shows at its own (0, 0): the File title, and the
// first recent file's item of the open drop-down (below the menu's own items and separators).
constexpr const char* kFileTitle[] = {"20", "32"};
constexpr const char* kFirstRecentItem[] = {"60", "216"};

class RflSdlEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ProgramOnPath("xdotool")) << "xdotool is not installed (package xdotool)";
    server_ = std::make_unique<XvfbServer>();
    ASSERT_FALSE(server_->Display().empty()) << server_->Problem();
  }

  ChildProcess::Options OnServer(std::vector<std::string> arguments) const {
    ChildProcess::Options options = server_->OnServer(std::move(arguments));
    options.workingDirectory = session_.Directory();
    return options;
  }

  std::string Xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), FindOnPath("xdotool"));
    std::string output, errors;
    EXPECT_EQ(ChildProcess::Run(OnServer(arguments), kPatience, &output, &errors), 0)
        << "xdotool " << arguments[1] << ": " << errors;
    return output;
  }

  // The host window's title follows the active window's: it tells when the dialog is up and when
  // it has gone.
  bool WaitForTitle(const std::string& window, const std::string& title) const {
    for (int attempt = 0; attempt < 100; ++attempt) {
      if (Xdotool({"getwindowname", window}) == title + "\n") {
        return true;
      }
      std::this_thread::sleep_for(milliseconds(50));
    }
    return false;
  }

  void ClickAt(const std::string& window, const char* const (&point)[2]) const {
    Xdotool({"mousemove", "--window", window, "--sync", point[0], point[1]});
    Xdotool({"click", "1"});
  }

  RflSession session_;
  std::unique_ptr<XvfbServer> server_;
};

TEST_F(RflSdlEndToEndTest, RealKeysAndClicksOpenChooseCloseAndExit) {
  ChildProcess program(
      OnServer({RFL_TEST_PROGRAM, "--display=sdl", "--system-dir=" + session_.PathOf("system")}));
  std::string window = Xdotool({"search", "--sync", "--pid", std::to_string(program.Id())});
  window = window.substr(0, window.find('\n'));
  ASSERT_FALSE(window.empty());
  Xdotool({"windowfocus", "--sync", window});
  EXPECT_EQ(Xdotool({"getwindowname", window}), "RFL Test\n");

  for (const char* name : {"first.pas", "second.pas"}) {
    Xdotool({"key", "alt+f", "o"});
    Xdotool({"type", name});
    Xdotool({"key", "Return"});
  }
  ClickAt(window, kFileTitle);
  ClickAt(window, kFirstRecentItem);
  Xdotool({"key", "space"});
  Xdotool({"key", "alt+f", "x"});

  EXPECT_EQ(program.Wait(kPatience), 0) << program.Errors();
  EXPECT_EQ(session_.Profile(), session_.Expand(ProfileText({"{dir}/first.pas"}, "\n")));
}

// Closing the SDL window ends the window system's session: no object is destroyed, so the list
// opened since is not written and the profile stays as the last Exit left it.
TEST_F(RflSdlEndToEndTest, ClosingTheWindowWritesNothing) {
  session_.WriteProfile(ProfileText({"/data/a.pas"}));
  std::optional<std::string> before = session_.Profile();
  ChildProcess program(
      OnServer({RFL_TEST_PROGRAM, "--display=sdl", "--system-dir=" + session_.PathOf("system")}));
  std::string window = Xdotool({"search", "--sync", "--pid", std::to_string(program.Id())});
  window = window.substr(0, window.find('\n'));
  ASSERT_FALSE(window.empty());
  Xdotool({"windowfocus", "--sync", window});
  Xdotool({"key", "alt+f", "o"});
  ASSERT_TRUE(WaitForTitle(window, "Open"));
  Xdotool({"type", "new.pas"});
  Xdotool({"key", "Return"});
  ASSERT_TRUE(WaitForTitle(window, "RFL Test"));
  // SDL turns the signal into a quit, as it does the window's close button.
  program.Signal(SIGTERM);
  EXPECT_EQ(program.Wait(kPatience), 0) << program.Errors();
  EXPECT_EQ(session_.Profile(), before);
}

}  // namespace
}  // namespace desk16::testing
