// RFL Test in a real SDL window on a private X server, driven by xdotool as a user drives it:
// real keys open two files, a real click chooses one from the File menu, a real key closes its
// note and Exit saves the list; closing the window saves it too.

#include <gtest/gtest.h>

#include <thread>

#include "RflSession.h"
#include "XdotoolRunner.h"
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
    xdotool_ = std::make_unique<XdotoolRunner>(*server_, kPatience);
  }

  ChildProcess::Options OnServer(std::vector<std::string> arguments) const {
    ChildProcess::Options options = server_->OnServer(std::move(arguments));
    options.workingDirectory = session_.Directory();
    return options;
  }

  std::string Xdotool(std::vector<std::string> arguments) const {
    return xdotool_->Run(std::move(arguments));
  }

  // The host window's title follows the active window's: it tells when the dialog is up and when
  // it has gone.
  bool WaitForTitle(const std::string& window, const std::string& title) const {
    return xdotool_->WaitForTitle(window, title);
  }

  ChildProcess::Options StartProgram() const {
    return OnServer(
        {RFL_TEST_PROGRAM, "--display=sdl", "--system-dir=" + session_.PathOf("system")});
  }

  void ClickAt(const std::string& window, const char* const (&point)[2]) const {
    Xdotool({"mousemove", "--window", window, "--sync", point[0], point[1]});
    Xdotool({"click", "1"});
  }

  RflSession session_;
  std::unique_ptr<XvfbServer> server_;
  std::unique_ptr<XdotoolRunner> xdotool_;
};

TEST_F(RflSdlEndToEndTest, RealKeysAndClicksOpenChooseCloseAndExit) {
  ChildProcess program(StartProgram());
  std::string window = xdotool_->FocusWindowOf(program);
  ASSERT_FALSE(window.empty());
  EXPECT_TRUE(WaitForTitle(window, "RFL Test")) << Xdotool({"getwindowname", window});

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

// Closing the SDL window closes RFL Test as its system menu's Close does: the list opened since
// is saved.
TEST_F(RflSdlEndToEndTest, ClosingTheWindowSavesTheList) {
  session_.WriteProfile(ProfileText({"/data/a.pas"}));
  ChildProcess program(StartProgram());
  std::string window = xdotool_->FocusWindowOf(program);
  ASSERT_FALSE(window.empty());
  Xdotool({"key", "alt+f", "o"});
  ASSERT_TRUE(WaitForTitle(window, "Open"));
  Xdotool({"type", "new.pas"});
  Xdotool({"key", "Return"});
  ASSERT_TRUE(WaitForTitle(window, "RFL Test"));
  ASSERT_TRUE(server_->AskToClose(window));
  EXPECT_EQ(program.Wait(kPatience), 0) << program.Errors();
  EXPECT_EQ(session_.Profile(), session_.Expand(ProfileText({"{dir}/new.pas", "/data/a.pas"})));
}

// With the File Open dialog up, a close takes the dialog away (its Close is Cancel) and the main
// window, disabled under it, stays; a second close soon after ends the session, writing nothing.
TEST_F(RflSdlEndToEndTest, ASecondCloseEndsTheSessionWhenAWindowStayed) {
  session_.WriteProfile(ProfileText({"/data/a.pas"}));
  std::optional<std::string> before = session_.Profile();
  ChildProcess program(StartProgram());
  std::string window = xdotool_->FocusWindowOf(program);
  ASSERT_FALSE(window.empty());
  Xdotool({"key", "alt+f", "o"});
  ASSERT_TRUE(WaitForTitle(window, "Open"));
  ASSERT_TRUE(server_->AskToClose(window));
  ASSERT_TRUE(WaitForTitle(window, "RFL Test"));
  std::this_thread::sleep_for(milliseconds(200));
  EXPECT_EQ(Xdotool({"getwindowname", window}), "RFL Test\n") << "the main window stayed";
  ASSERT_TRUE(server_->AskToClose(window));
  EXPECT_EQ(program.Wait(kPatience), 0) << program.Errors();
  EXPECT_EQ(session_.Profile(), before);
}

}  // namespace
}  // namespace desk16::testing
