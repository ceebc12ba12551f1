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

// Given to each single run rather than to a whole test, so RunNamedScript, which runs the sampler
// twice, has it twice.
constexpr milliseconds kPatience(10000);

// Gives every test a directory of its own, which holds the script, the files the test adds and, by
// default, the sampler's working directory. Nothing carries over from one test to the next, but
// several runs within one test share what is there.
class FrameworkEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the name it picked over the six X's in place, so the pattern has to be a
    // writable string and afterwards holds the real path.
    std::string pattern = std::filesystem::temp_directory_path() / "desk16-framework-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // Resolves symbolic links, since a process that asks for its working directory gets the
    // resolved path; without this the answers compared with PathOf could differ in spelling when
    // the temporary directory is reached through a link.
    directory_ = std::filesystem::canonical(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  // An empty name yields the directory with a trailing slash, which RefusalsKeepTheDialogOpen
  // counts on when it measures the prefix.
  std::string PathOf(const std::string& name) const { return directory_ / name; }

  void AddFile(const std::string& name) const {
    // An ofstream makes no directories, so "sub/inner.pas" needs "sub" first; a directory that
    // already exists is no error.
    std::filesystem::create_directories(std::filesystem::path(PathOf(name)).parent_path());
    std::ofstream(PathOf(name)).put('\n');
  }

  // Runs the sampler in the test's directory (or workingDirectory, relative to it) without a
  // display; failClass, when given, is the class whose next creation fails.
  Outcome RunScript(const std::string& script, const std::string& failClass = "",
                    const std::string& workingDirectory = "") const {
    return RunScriptWithFrames(script, failClass, workingDirectory, "");
  }

  // The same, with every frame widenFrame pixels wider ("" for none): a script that names what
  // it clicks does the same whatever the frames measure.
  Outcome RunScriptWithFrames(const std::string& script, const std::string& failClass,
                              const std::string& workingDirectory,
                              const std::string& widenFrame) const {
    std::string scriptPath = PathOf("test.script");
    // Each run overwrites the script of the one before. The temporary stream is closed at the end
    // of this statement, so the whole text is on disk before the child starts.
    std::ofstream(scriptPath, std::ios::binary) << script;
    ChildProcess::Options options;
    options.arguments = {FRAMEWORK_SAMPLER_PROGRAM, "--display=headless", "--script=" + scriptPath,
                         "--system-dir=" + PathOf("system")};
    // Taken out so that the run doesn't depend on the desktop the tests are started from.
    options.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    // Empty means the variable is removed, not merely left unset here: a value inherited from the
    // shell would otherwise widen the frames of the run meant to be normal.
    if (widenFrame.empty()) {
      options.unsetEnvironment.push_back("DESK16_WIDEN_FRAME");
    } else {
      options.setEnvironment["DESK16_WIDEN_FRAME"] = widenFrame;
    }
    // Removed for the same reason, or an inherited class name would make a creation fail in tests
    // that expect none to.
    if (failClass.empty()) {
      options.unsetEnvironment.push_back("DESK16_FAIL_CREATE");
    } else {
      options.setEnvironment["DESK16_FAIL_CREATE"] = failClass;
    }
    options.workingDirectory =
        workingDirectory.empty() ? directory_.string() : PathOf(workingDirectory);
    Outcome outcome;
    outcome.exitCode = ChildProcess::Run(options, kPatience, &outcome.output, &outcome.errors);
    return outcome;
  }

  std::filesystem::path directory_;
};

TEST_F(FrameworkEndToEndTest, ExitAsksMayCloseAndDeletesTheMainWindowObjectAtOnce) {
  // The echo after x shows that the program still took input once the exit was refused; the second
  // k turns the answer round, and q then ends the run.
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
  // The n answers No. The lines looked for below come from destructors and the start, so their
  // absence shows that the program ended without going through either.
  Outcome outcome = RunScript("key n\n", "Desk16Window");
  EXPECT_EQ(outcome.exitCode, 4) << outcome.errors;
  EXPECT_EQ(outcome.output.find("destroyed"), std::string::npos) << outcome.output;
  EXPECT_EQ(outcome.output.find("started"), std::string::npos) << outcome.output;
}

TEST_F(FrameworkEndToEndTest, YesDiscardsTheMainWindowObjectAndRunEndsWithCode4) {
  // The class is given in lower case while the message says Desk16Window, so the match disregards
  // case. The first y answers the box about the failed creation and the second the one about the
  // missing main window; each dump comes before its answer, while the box is still up.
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
  // Only the next creation fails: the first c brings up the box that y answers, and the second c
  // makes a child. The two "child object destroyed" lines expected below are therefore different
  // objects, the failed child and the one deleted at exit.
  Outcome outcome = RunScript("type c\nkey y\ntype c\ntype x\n", "SamplerChild");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  ExpectInOrder(outcome.output, {"started\n", "child object destroyed\n", "no child\n",
                                 "child made\n", "main window object destroyed, saving\n",
                                 "child object destroyed\n", "run answered 0\n"});
}

// Adds a tree with two names that match *.pas in different case, one that doesn't match, and one a
// directory down.
class FileOpenEndToEndTest : public FrameworkEndToEndTest {
 protected:
  void SetUp() override {
    // Has to come first, as AddFile builds its paths from the directory made there.
    FrameworkEndToEndTest::SetUp();
    for (const char* file : {"b.pas", "C.PAS", "c.txt", "sub/inner.pas"}) {
      AddFile(file);
    }
  }
  // Runs a script that names what it clicks with the frames as they are and one pixel wider,
  // expecting the same outcome both times.
  Outcome RunNamedScript(const std::string& script) const {
    Outcome normal = RunScript(script);
    Outcome wider = RunScriptWithFrames(script, "", "", "1");
    // These are EXPECT checks because gtest's ASSERT macros return without a value and can't stand
    // in a function that returns an Outcome. Since the outputs must be equal to the byte, a script
    // run this way must not print positions or sizes.
    EXPECT_EQ(wider.exitCode, normal.exitCode) << wider.errors;
    EXPECT_EQ(wider.output, normal.output);
    return normal;
  }
  // The line the sampler prints after the dialog: 1 with the full path when a name was chosen, 0
  // with the buffer as it was when cancelled.
  std::string Answer(int result, const std::string& path) const {
    return "open answered " + std::to_string(result) + ": " + path + "\n";
  }
};

TEST_F(FileOpenEndToEndTest, TheFirstOpenListsThePatternWithoutRegardToCase) {
  // End goes to the last row. That is C.PAS only if both matching and sorting ignore case;
  // otherwise b.pas would be last and the first answer would differ.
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
  // Entering "sub" changes the directory and keeps the dialog open, so "new" becomes sub/new.pas.
  // The next open starts in sub again, which gives sub/other.pas, and "../notes.txt" goes back up
  // and keeps its own extension. None of the three files has to exist.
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

TEST_F(FileOpenEndToEndTest, CancelLeavesTheBufferAlone) {
  // Esc and the Cancel button are both tried after typing; the untouched "*.pas" in each answer
  // shows that the typed text never reached the buffer.
  Outcome outcome = RunNamedScript(
      "type o\n"
      "type zzz\n"
      "key esc\n"
      "type o\n"
      "type yyy\n"
      "click Cancel\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  ExpectInOrder(outcome.output, {Answer(0, "*.pas"), Answer(0, "*.pas")});
}

TEST_F(FileOpenEndToEndTest, RefusalsKeepTheDialogOpen) {
  // Fills the name up so that directory, slash and name come to 80 characters: a 36-character
  // prefix, for example, gets 44 n's.
  std::string tooLong(80 - PathOf("").size(), 'n');
  // In each round the first Enter submits the name and the one after the echo dismisses the
  // message box. The last name is then accepted in the same dialog, as no second "type o" is
  // needed.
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
  ExpectInOrder(outcome.output, {"refused too long\n", "refused a file as directory\n",
                                 Answer(1, PathOf("kept.pas"))});
}

TEST_F(FileOpenEndToEndTest, TheLabelsMnemonicsMoveTheFocusToTheirControls) {
  // The expectations are checked inside the script: one that fails ends the program with a code
  // other than 0, so the exit code below is the whole test.
  Outcome outcome = RunNamedScript(
      "type o\n"
      "expect focus \"File name:\"\n"
      "key alt+d\n"
      "expect focus Directories:\n"
      "key alt+f\n"
      "expect focus Files:\n"
      "key alt+n\n"
      "expect focus \"File name:\"\n"
      "key esc\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
}

TEST_F(FileOpenEndToEndTest, DoubleClicksChooseFilesAndOpenDirectories) {
  // The second open starts in sub, where the first file was chosen, and lists only that name;
  // hence the step up through [..] and the typed *.pas before C.PAS can be clicked.
  Outcome outcome = RunNamedScript(
      "type o\n"
      "dblclick [sub] in Directories:\n"
      "dblclick inner.pas in Files:\n"
      "type o\n"
      "dblclick [..] in Directories:\n"
      "type *.pas\n"
      "key enter\n"
      "dblclick C.PAS in Files:\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  ExpectInOrder(outcome.output, {Answer(1, PathOf("sub/inner.pas")), Answer(1, PathOf("C.PAS"))});
}

}  // namespace
}  // namespace desk16::testing
