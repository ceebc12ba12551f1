// --record end to end: RFL Test in a real SDL window on a private X server, driven by xdotool
// at scale 1 and 2 (a file opened through the dialog by keys, another by a double-click, one
// chosen from the menu, the note closed by a click on the desktop, Exit), its input recorded,
// then played headless on a fresh system directory: the same test.ini, and the same screen as
// the window showed before Exit.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "PngImage.h"
#include "RflSession.h"
#include "XdotoolRunner.h"
#include "XvfbServer.h"
#include "XwdImage.h"

namespace desk16::testing {
namespace {

constexpr milliseconds kPatience(20000);

// Screen points on the default 640x480 screen: the File title, the drop-down's Open... and its
// first recent file, the second row of the dialog's Files list, a point of the desktop.
struct ScreenPoint {
  int x, y;
};
constexpr ScreenPoint kFileTitle{20, 32};
constexpr ScreenPoint kOpenItem{40, 74};
constexpr ScreenPoint kFirstRecentItem{60, 216};
constexpr ScreenPoint kSecondFile{100, 213};
constexpr ScreenPoint kDesktop{600, 420};

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// How many pixels of shot the window, which shows each as scale x scale, shows otherwise.
int DifferingPixels(const PngImage& window, const PngImage& shot, int scale) {
  int differing = 0;
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) {
      differing += window.Pixel(x * scale, y * scale) != shot.Pixel(x, y) ? 1 : 0;
    }
  }
  return differing;
}

class RflRecordingTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ProgramOnPath("xdotool")) << "xdotool is not installed (package xdotool)";
    ASSERT_TRUE(ProgramOnPath("xwd")) << "xwd is not installed (package x11-apps)";
    // Room for the window at scale 2 (1280x960), which must not hang off the screen.
    server_ = std::make_unique<XvfbServer>("1400x1100x24");
    ASSERT_FALSE(server_->Display().empty()) << server_->Problem();
    for (const char* name : {"a.pas", "b.pas"}) {
      std::ofstream(session_.PathOf(name));
    }
  }

  ChildProcess::Options OnServer(std::vector<std::string> arguments) const {
    ChildProcess::Options options = server_->OnServer(std::move(arguments));
    options.workingDirectory = session_.Directory();
    return options;
  }

  std::string Run(const std::string& program, std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), FindOnPath(program));
    std::string output, errors;
    EXPECT_EQ(ChildProcess::Run(OnServer(arguments), kPatience, &output, &errors), 0)
        << program << " " << arguments[1] << ": " << errors;
    return output;
  }

  void Xdotool(std::vector<std::string> arguments) const { Run("xdotool", std::move(arguments)); }

  void ClickAt(ScreenPoint point, const std::string& repeat = "1") const {
    int scale = GetParam();
    Xdotool({"mousemove", "--window", window_, "--sync", std::to_string(point.x * scale),
             std::to_string(point.y * scale)});
    Xdotool({"click", "--repeat", repeat, "--delay", "80", "1"});
  }

  // Waits until the recording holds text: the program has taken the input before it.
  bool WaitForRecorded(const std::string& text) const {
    for (int attempt = 0; attempt < 200; ++attempt) {
      if (ReadFile(recording_).find(text) != std::string::npos) {
        return true;
      }
      std::this_thread::sleep_for(milliseconds(50));
    }
    return false;
  }

  // The window's picture once it has stopped changing.
  std::optional<PngImage> SettledPicture() const {
    std::string previous;
    for (int attempt = 0; attempt < 20; ++attempt) {
      std::this_thread::sleep_for(milliseconds(150));
      Run("xwd", {"-silent", "-id", window_, "-out", session_.PathOf("window.xwd")});
      std::string now = ReadFile(session_.PathOf("window.xwd"));
      if (now == previous) {
        return XwdImage::Read(session_.PathOf("window.xwd"));
      }
      previous = now;
    }
    return std::nullopt;
  }

  void Drive(ChildProcess& program) {
    window_ = XdotoolRunner(*server_, kPatience).FocusWindowOf(program);
    ASSERT_FALSE(window_.empty());
    // Open by keys: the dialog starts on *.pas; a typed name.
    Xdotool({"key", "alt+f", "o"});
    Xdotool({"type", "a.pas"});
    Xdotool({"key", "Return"});
    // Open by the mouse: the dialog starts on the name chosen last; list *.pas again and
    // double-click b.pas.
    ClickAt(kFileTitle);
    ClickAt(kOpenItem);
    Xdotool({"type", "*.pas"});
    Xdotool({"key", "Return"});
    ClickAt(kSecondFile, "2");
    // Choose b.pas, the newest, from the menu; a click on the desktop closes its note.
    ClickAt(kFileTitle);
    ClickAt(kFirstRecentItem);
    ClickAt(kDesktop);
  }

  RflSession session_;
  std::unique_ptr<XvfbServer> server_;
  std::string recording_ = session_.PathOf("recorded.script");
  std::string window_;
};

TEST_P(RflRecordingTest, ARecordedRunPlaysBackHeadlessToTheSameListAndScreen) {
  int scale = GetParam();
  ChildProcess program(
      OnServer({RFL_TEST_PROGRAM, "--display=sdl", "--scale=" + std::to_string(scale),
                "--record=" + recording_, "--system-dir=" + session_.PathOf("system")}));
  Drive(program);
  ASSERT_TRUE(WaitForRecorded("click 600 420\n")) << ReadFile(recording_);
  std::optional<PngImage> seen = SettledPicture();
  size_t beforeExit = ReadFile(recording_).size();
  Xdotool({"key", "alt+f", "x"});
  ASSERT_EQ(program.Wait(kPatience), 0) << program.Errors();
  std::optional<std::string> saved = session_.Profile();
  ASSERT_EQ(saved, session_.Expand(ProfileText({"{dir}/a.pas"}, "\n")));

  std::string recorded = ReadFile(recording_);
  // The named forms, each with its point in screen pixels as a comment.
  ExpectInOrder(recorded,
                {"key alt+f\n", "type oa.pas\n", "key enter\n", "choose File # at 20 32\n",
                 "choose File Open... # at 40 74\n", "dblclick b.pas in Files: # at 100 213\n",
                 "choose File \"1 " + session_.Directory().string() + "/b.pas\" # at 60 216\n",
                 "click 600 420\n", "key alt+f\ntype x\n"});

  // The run up to Exit, headless, on a fresh system directory: the window's last picture.
  std::filesystem::remove(session_.PathOf("system/test.ini"));
  std::ofstream(session_.PathOf("upto-exit.script"))
      << recorded.substr(0, beforeExit) << "shot " << session_.PathOf("played.png") << "\n";
  Outcome upToExit =
      session_.RunWith({"--display=headless", "--script=" + session_.PathOf("upto-exit.script")});
  ASSERT_EQ(upToExit.exitCode, 0) << upToExit.errors;
  std::optional<PngImage> played = PngImage::Read(session_.PathOf("played.png"));
  ASSERT_TRUE(seen && played);
  ASSERT_EQ(seen->Width(), played->Width() * scale);
  ASSERT_EQ(seen->Height(), played->Height() * scale);
  EXPECT_EQ(DifferingPixels(*seen, *played, scale), 0)
      << "pixels that differ between the window and the playback";

  // The whole recording, on a fresh system directory again: the same list.
  std::filesystem::remove(session_.PathOf("system/test.ini"));
  Outcome whole = session_.RunWith({"--display=headless", "--script=" + recording_});
  ASSERT_EQ(whole.exitCode, 0) << whole.errors;
  EXPECT_EQ(session_.Profile(), saved);
}

// A recording is of a real window, and never of the script a run plays.
TEST(RflRecordingRefusalTest, NoWindowOrTheScriptItselfIsRefused) {
  RflSession session;
  std::ofstream(session.PathOf("run.script")) << "echo never\n";
  Outcome headless = session.RunWith({"--record=" + session.PathOf("out.script")});
  EXPECT_EQ(headless.exitCode, 1);
  EXPECT_NE(headless.errors.find("--record records the input of a real window, and there is no "
                                 "display to show one"),
            std::string::npos)
      << headless.errors;
  XvfbServer server;
  ASSERT_FALSE(server.Display().empty()) << server.Problem();
  ChildProcess::Options options = server.OnServer({RFL_TEST_PROGRAM, "--display=sdl",
                                                   "--script=" + session.PathOf("run.script"),
                                                   "--record=" + session.PathOf("run.script")});
  std::string output, errors;
  EXPECT_EQ(ChildProcess::Run(options, kPatience, &output, &errors), 2) << errors;
  EXPECT_NE(errors.find("--record would write over the script the run plays"), std::string::npos)
      << errors;
  EXPECT_EQ(ReadFile(session.PathOf("run.script")), "echo never\n");
}

INSTANTIATE_TEST_SUITE_P(Scales, RflRecordingTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Scale" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace desk16::testing
