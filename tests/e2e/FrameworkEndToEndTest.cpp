// Framework Sampler driven headless by scripts: start and stop through the application object,
// the may-close question, the error box with both answers, and the File Open dialog over a
// directory tree the test makes.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ProgramOutcome.h"

namespace desk16::testing {
namespace {

constexpr milliseconds kPatience(10000);

// Each test works in a fresh temporary directory; RunScript starts the sampler there as a child
// process, and the tests judge it only by its exit code and printed text.
class FrameworkEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen letters over the six X's, so it needs this string's own writable
    // buffer; afterwards pattern holds the real path.
    std::string pattern = std::filesystem::temp_directory_path() / "desk16-framework-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // Expected answers compare whole paths as text, so a temporary directory reached through a
    // symbolic link must be resolved to its real name first.
    directory_ = std::filesystem::canonical(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::string PathOf(const std::string& name) const { return directory_ / name; }

  void AddFile(const std::string& name) const {
    std::filesystem::create_directories(std::filesystem::path(PathOf(name)).parent_path());
    std::ofstream(PathOf(name)).put('\n');
  }

  // Runs the sampler in the test's directory (or workingDirectory, relative to it) without a
  // display; failClass, when given, is the class whose next creation fails.
  Outcome RunScript(const std::string& script, const std::string& failClass = "",
                    const std::string& workingDirectory = "") const {
    std::string scriptPath = PathOf("test.script");
    std::ofstream(scriptPath, std::ios::binary) << script;
    ChildProcess::Options options;
    options.arguments = {FRAMEWORK_SAMPLER_PROGRAM, "--display=headless", "--script=" + scriptPath,
                         "--system-dir=" + PathOf("system")};
    options.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    // A value inherited from the caller's environment would make a creation fail in tests that
    // expect none to, so it is removed explicitly.
    if (failClass.empty()) {
      options.unsetEnvironment.push_back("DESK16_FAIL_CREATE");
    } else {
      options.setEnvironment["DESK16_FAIL_CREATE"] = failClass;
    }
    options.workingDirectory =
        workingDirectory.empty() ? directory_.string() : PathOf(workingDirectory);
    Outcome outcome;
    // A timeout leaves exitCode empty, which equals neither 0 nor 4, so the exit code checks fail
    // then too.
    outcome.exitCode = ChildProcess::Run(options, kPatience, &outcome.output, &outcome.errors);
    return outcome;
  }

  std::filesystem::path directory_;
};

TEST_F(FrameworkEndToEndTest, ExitAsksMayCloseAndDeletesTheMainWindowObjectAtOnce) {
  // The first k turns the may-close answer to no, so x is refused; the second turns it back and q
  // gets through. The echo separates the two attempts in the output.
  Outcome outcome = RunScript(
      "type c\n"
      "type k\n"
      "type x\n"
      "echo refused\n"
      "type k\n"
      "type q\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  ExpectInOrder(outcome.output,
                {"set up\n", "started\n", "child made\n", "may close: no\n", "refused\n",
                 "may close: yes\n", "main window object destroyed, saving\n",
                 "its window still there\n", "child object destroyed\n", "run answered 0\n"});
}

TEST_F(FrameworkEndToEndTest, NoInTheErrorBoxEndsTheProgramAtOnceWithCode4) {
  // The box appears while the main window is being made, so n ends the program before "started" is
  // printed and without any destructor reporting.
  Outcome outcome = RunScript("key n\n", "Desk16Window");
  EXPECT_EQ(outcome.exitCode, 4) << outcome.errors;
  EXPECT_EQ(outcome.output.find("destroyed"), std::string::npos) << outcome.output;
  EXPECT_EQ(outcome.output.find("started"), std::string::npos) << outcome.output;
}

TEST_F(FrameworkEndToEndTest, YesDiscardsTheMainWindowObjectAndRunEndsWithCode4) {
  // Two boxes need two y keys: the first accepts the failed creation, the second the missing main
  // window that follows from it. The class is given in lower case, yet Desk16Window fails, so the
  // match ignores case.
  Outcome outcome = RunScript("dump windows\nkey y\ndump windows\nkey y\n", "desk16window");
  EXPECT_EQ(outcome.exitCode, 4) << outcome.errors;
  // The box is captioned with the application's name and names what failed with its code. The
  // object never got its set-up step, so its destructor saves nothing.
  ExpectInOrder(outcome.output,
                {"visible active text=\"SAMPLER\"\n", "text=\"&No\"", "text=\"&Yes\"",
                 "text=\"The window could not be created (error 1): Desk16Window.",
                 "main window object destroyed\n", "its window gone\n", "started\n",
                 "text=\"There is no main window (error 3).", "run answered 4\n"});
  EXPECT_EQ(outcome.output.find("set up"), std::string::npos) << outcome.output;
  EXPECT_EQ(outcome.output.find("saving"), std::string::npos) << outcome.output;
}

TEST_F(FrameworkEndToEndTest, AChildThatCannotBeMadeIsReportedAndDiscarded) {
  // The failure is used up by one creation: the first c raises the box and y goes on, the second c
  // succeeds. So "child object destroyed" is expected twice, for the discarded object and again at
  // the end.
  Outcome outcome = RunScript("type c\nkey y\ntype c\ntype x\n", "SamplerChild");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  ExpectInOrder(outcome.output, {"started\n", "child object destroyed\n", "no child\n",
                                 "child made\n", "main window object destroyed, saving\n",
                                 "child object destroyed\n", "run answered 0\n"});
}

class FileOpenEndToEndTest : public FrameworkEndToEndTest {
 protected:
  void SetUp() override {
    FrameworkEndToEndTest::SetUp();
    for (const char* file : {"b.pas", "C.PAS", "c.txt", "sub/inner.pas"}) {
      AddFile(file);
    }
  }
  std::string Answer(int result, const std::string& path) const {
    return "open answered " + std::to_string(result) + ": " + path + "\n";
  }
};

TEST_F(FileOpenEndToEndTest, TheFirstOpenListsThePatternWithoutRegardToCase) {
  // End picks the last entry, so the answer C.PAS proves two points: c.txt is not listed, and the
  // order ignores case, since by byte values C.PAS would come before b.pas.
  Outcome outcome = RunScript(
      "type o\n"
      "key alt+f end enter\n"
      "type o\n"
      "key alt+f down enter\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  // C.PAS matches and sorts after b.pas; the later open lists only the chosen name.
  ExpectInOrder(outcome.output, {Answer(1, PathOf("C.PAS")), Answer(1, PathOf("C.PAS"))});
}

TEST_F(FileOpenEndToEndTest, TypedDirectoriesAndNamesWithAndWithoutExtension) {
  // Entering sub changes the directory and keeps the dialog open, so new becomes sub/new.pas. The
  // next open starts in sub again, and ../notes.txt climbs out of it and keeps its own extension.
  // None of the three answered files exists.
  Outcome outcome = RunScript(
      "type o\n"
      "type sub\n"
      "key enter\n"
      "type new\n"
      "key enter\n"
      "type o\n"
      "type other\n"
      "key enter\n"
      "type o\n"
      "type ../notes.txt\n"
      "key enter\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  ExpectInOrder(outcome.output,
                {Answer(1, PathOf("sub/new.pas")), Answer(1, PathOf("sub/other.pas")),
                 Answer(1, PathOf("notes.txt"))});
}

// Where the Cancel button stands on the 640x480 screen.
constexpr const char* kCancelButton = "449 239";

TEST_F(FileOpenEndToEndTest, CancelLeavesTheBufferAlone) {
  Outcome outcome = RunScript(std::string("type o\n") +
                              "type zzz\n"
                              "key esc\n"
                              "type o\n"
                              "type yyy\n"
                              "click " +
                              kCancelButton + "\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  ExpectInOrder(outcome.output, {Answer(0, "*.pas"), Answer(0, "*.pas")});
}

TEST_F(FileOpenEndToEndTest, RefusalsKeepTheDialogOpen) {
  // Fills the path up to 80 characters before any extension: with a directory path of 29
  // characters, final slash included, it is 51 letters n. The directory path itself must not
  // exceed 80, as the sizes are unsigned.
  std::string tooLong(80 - PathOf("").size(), 'n');
  Outcome outcome = RunScript(
      "type o\n"
      "type " +
      tooLong +
      "\n"
      "key enter\n"
      "echo refused too long\n"
      "key enter\n"
      "type b.pas/\n"
      "key enter\n"
      "echo refused a file as directory\n"
      "key enter\n"
      "type kept\n"
      "key enter\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  // The script types o once, so the answer for kept can only come from a dialog that survived both
  // refusals.
  ExpectInOrder(outcome.output, {"refused too long\n", "refused a file as directory\n",
                                 Answer(1, PathOf("kept.pas"))});
}

// The class and left edge of each window a dump shows with the focus, in order.
std::vector<std::string> FocusedWindows(const std::string& output) {
  std::vector<std::string> focused;
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    std::string line = output.substr(start, end == std::string::npos ? end : end - start);
    start = end == std::string::npos ? output.size() : end + 1;
    size_t rect = line.find(" rect=");
    size_t kind = line.find("class=");
    if (line.find(" focus ") == std::string::npos || rect == std::string::npos ||
        kind == std::string::npos) {
      continue;
    }
    size_t comma = line.find(',', rect);
    // For "class=BUTTON rect=77,136,235,161" kind is 0, rect 12 and comma 20: 6 characters from 6
    // give BUTTON, 2 from 18 give 77. The class must stand before the rectangle in the line.
    focused.push_back(line.substr(kind + 6, rect - kind - 6) + " at " +
                      line.substr(rect + 6, comma - rect - 6));
  }
  return focused;
}

TEST_F(FileOpenEndToEndTest, TheLabelsMnemonicsMoveTheFocusToTheirControls) {
  Outcome outcome = RunScript(
      "type o\n"
      "dump windows\n"
      "key alt+d\n"
      "dump windows\n"
      "key alt+f\n"
      "dump windows\n"
      "key alt+n\n"
      "dump windows\n"
      "key esc\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  // The left edge tells the two list boxes apart: 62 is the file list, 233 the directory list.
  EXPECT_EQ(
      FocusedWindows(outcome.output),
      (std::vector<std::string>{"EDIT at 157", "LISTBOX at 233", "LISTBOX at 62", "EDIT at 157"}))
      << outcome.output;
}

// Where the dialog's lists show their first and second entries on the 640x480 screen.
constexpr const char* kFirstFile = "100 196";
constexpr const char* kSecondFile = "100 213";
constexpr const char* kFirstDirectory = "260 196";
constexpr const char* kSecondDirectory = "260 213";

TEST_F(FileOpenEndToEndTest, DoubleClicksChooseFilesAndOpenDirectories) {
  // In the test directory [..] comes first and [sub] second. After inner.pas is chosen the next
  // open lists only that name, so the pattern must be typed again after going up; the second row
  // is then C.PAS, after b.pas.
  Outcome outcome = RunScript(std::string("type o\n") + "dblclick " + kSecondDirectory +
                              "\n"  // [sub]
                              "dblclick " +
                              kFirstFile +
                              "\n"  // inner.pas
                              "type o\n"
                              "dblclick " +
                              kFirstDirectory +
                              "\n"  // [..]
                              "type *.pas\n"
                              "key enter\n"
                              "dblclick " +
                              kSecondFile + "\n");  // b.pas
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  ExpectInOrder(outcome.output, {Answer(1, PathOf("sub/inner.pas")), Answer(1, PathOf("C.PAS"))});
}

}  // namespace
}  // namespace desk16::testing
