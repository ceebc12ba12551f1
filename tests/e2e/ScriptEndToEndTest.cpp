// Input Echo driven headless by scripts, as a user of desk16 runs it: every script command, the
// exit codes, the session end, and pictures that come out the same on every run; and Control
// Sample, whose edit and directory list a script operates by keyboard and mouse; and Dialog Demo,
// whose dialogs and message boxes it runs.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ChildProcess.h"
#include "PngImage.h"
#include "ProgramOutcome.h"

namespace desk16::testing {
namespace {

// Checks programs from the outside: each test starts a child process with a script or options and
// compares its exit code, standard output, standard error and written files with exact
// expectations. Tests go through Run, directly or by way of RunScript, which first saves the
// script text in the test's directory. Run reads two pieces of shared fixture state, the directory
// and the frame widening, so a test that varies the widening must set it before it calls Run.
// Expected texts are mostly looked for in order, so unrelated lines between them do no harm, while
// equality is used where nothing else may be printed.
constexpr milliseconds kPatience(10000);

// GoogleTest builds a new fixture object for each test, so every test starts with its own empty
// directory and no widening. Several runs within one test share both, and files left by an earlier
// run are still there for the next.
class ScriptEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = std::filesystem::temp_directory_path() / "desk16-e2e-XXXXXX";
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and pattern
    // holds the real name only after this call. The assertion keeps a test from running without a
    // directory.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
  }
  // GoogleTest calls this after a failed assertion too, so the pictures and scripts of a failing
  // test are gone afterwards.
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::string PathOf(const std::string& name) const { return directory_ / name; }

  std::string WriteScript(const std::string& name, const std::string& text) const {
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before its path is handed to a child process. Binary mode keeps the line
    // ends and odd bytes exactly as the test gave them.
    std::ofstream(PathOf(name), std::ios::binary) << text;
    return PathOf(name);
  }

  // Runs Input Echo (or another test program) in the test's own directory, without a display.
  Outcome Run(std::vector<std::string> arguments, const std::string& input = "",
              const std::string& program = INPUT_ECHO_PROGRAM) const {
    ChildProcess::Options options;
    // The program itself is the first argument, and the caller's options follow it.
    options.arguments = {program};
    options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
    // Without these variables a run finds no display even on a developer's desktop. The runs that
    // give no --display option depend on this to come out headless, and the one that asks for SDL
    // depends on it to fail.
    options.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    if (!widenFrame_.empty()) {
      options.setEnvironment["DESK16_WIDEN_FRAME"] = widenFrame_;
    }
    options.standardInput = input;
    options.workingDirectory = directory_;
    Outcome outcome;
    // The time limit applies to each run, not to the whole test, so a test that loops over several
    // runs may take several times as long.
    outcome.exitCode = ChildProcess::Run(options, kPatience, &outcome.output, &outcome.errors);
    return outcome;
  }

  // The file name is fixed, so a second call in the same test replaces the first script. Error
  // messages name it too, which is why a test can look for "test.script:2:". The system directory
  // lies inside the test's own, so profiles written by a run are removed with it.
  Outcome RunScript(const std::string& text) {
    return Run({"--display=headless", "--script=" + WriteScript("test.script", text),
                "--system-dir=" + PathOf("system")});
  }

  static std::string ReadFile(const std::string& path) {
    // A file that cannot be opened gives an empty string rather than an error, so callers have to
    // check the size or the content themselves.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  std::filesystem::path directory_;
  // The frames' widening for the runs ("" for none): a script that names what it clicks does
  // the same whatever the frames measure.
  std::string widenFrame_;
};

// One pixel wider first, then as they are, so that what a run leaves is the usual frames'.
const char* const kFrameWidenings[] = {"1", ""};

TEST_F(ScriptEndToEndTest, EveryCommandReachesTheProgram) {
  Outcome outcome = Run({"--display=headless", "--script=" + std::string(E2E_SCRIPT_DIRECTORY) +
                                                   "/every-command.script"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  // The space after "class=InputEcho " matters, because without it the text would match the
  // InputEchoPanel line as well. In the key messages the low word of lParam is the repeat count
  // and the next byte the scan code: 0x001E0001 is one press of scan code 0x1E, 0xC01E0001 its
  // release with the top two bits set, and 0x202D0001 has the Alt bit. The client point -145,-94
  // at screen 100,100 puts the panel's client origin at 245,194, so the panel still gets the mouse
  // while the pointer is outside it.
  ExpectInOrder(outcome.output, {"ready\n",
                                 "start\n",
                                 "class=InputEcho ",
                                 "text=\"Input Echo\"\n",
                                 "  0x",
                                 "class=InputEchoPanel ",
                                 "popup &Echo\n  101 &Clear\n  102 (checked) &Beep\n  ---\n"
                                 "  103 (grayed) E&xit\n",
                                 "WM_KEYDOWN vk=0x41 lParam=0x001E0001 to main",
                                 "WM_CHAR 'a' 0x61",
                                 "WM_KEYUP vk=0x41 lParam=0xC01E0001",
                                 "WM_KEYDOWN vk=0x10",
                                 "WM_CHAR 'B' 0x42",
                                 "WM_CHAR 'H'",
                                 "WM_CHAR 'i'",
                                 "WM_CHAR '!'",
                                 "WM_SYSKEYDOWN vk=0x58 lParam=0x202D0001",
                                 "WM_SYSCHAR 'x' 0x78",
                                 "WM_CHAR 0x03 to main",
                                 "WM_SYSKEYDOWN vk=0x79 lParam=0x00440001 to main",
                                 "WM_LBUTTONDOWN client=",
                                 "screen=300,210 to panel",
                                 "WM_LBUTTONUP",
                                 "WM_LBUTTONDOWN",
                                 "WM_LBUTTONDBLCLK",
                                 "screen=300,210 to panel",
                                 "WM_RBUTTONDOWN",
                                 "WM_MOUSEMOVE client=-145,-94 screen=100,100 to panel",
                                 "WM_RBUTTONUP client=-145,-94 screen=100,100 to panel",
                                 "WM_MBUTTONDOWN",
                                 "screen=60,100 to main",
                                 "WM_CHAR 't'",
                                 "after 100\n",
                                 "WM_TIMER 1 to main",
                                 "after 300\n",
                                 "WM_COMMAND 101 to main",
                                 "WM_CHAR 0xC3 to main",
                                 "WM_CHAR 0xA9 to main",
                                 "end\n",
                                 "WM_QUERYENDSESSION to main\n",
                                 "WM_ENDSESSION 1 to main\n"});
  std::string png = ReadFile(PathOf("every-command.png"));
  // A PNG begins with an 8-byte signature, then a 4-byte length, a 4-byte chunk type and the width
  // and height of 4 bytes each, 24 bytes in all. The assertion has to stop the test here, since
  // substr throws when it starts beyond the end.
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // The length is given because the text holds zero bytes, at which a plain literal would be cut
  // short. The sizes are big-endian: 0x0280 is 640 and 0x01E0 is 480.
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xe0", 8)) << "640x480";
}

TEST_F(ScriptEndToEndTest, MenusOpenFollowAndChooseFromTheKeyboardAndTheMouse) {
  for (const char* widening : kFrameWidenings) {
    widenFrame_ = widening;
    Outcome outcome = Run(
        {"--display=headless", "--script=" + std::string(E2E_SCRIPT_DIRECTORY) + "/menus.script"});
    ASSERT_EQ(outcome.exitCode, 0) << widening << outcome.errors;
    ExpectInOrder(
        outcome.output,
        {"popup &File\n  201 &Open...\\x09Ctrl+O\n", "  103 (grayed) E&xit\nopen 0\nselected 201\n",
         "open 0 4\nselected 211\n", "WM_COMMAND 212 to main\n", "chosen by keys\n",
         "WM_COMMAND 201 to main\n", "chosen by the mouse\n", "open 0\nselected none\n", "closed\n",
         "open system\nselected 61728\n", "WM_QUERYENDSESSION to main\n"});
    // Only the output from the first "selected none" on is searched, as button messages before it
    // would be no mistake. The search runs to the end of the output, so a click passed on at any
    // later point fails the test.
    std::string closing = outcome.output.substr(outcome.output.find("selected none\n"));
    EXPECT_EQ(closing.find("WM_LBUTTONDOWN"), std::string::npos)
        << "the closing click went nowhere";
  }
  // The shot: File lit on the bar, its drop-down below with Print greyed (row 95..115).
  std::optional<PngImage> shot = PngImage::Read(PathOf("menus.png"));
  // The file was last written by the second pass, the one without widening, so the fixed pixel
  // positions below are those of the usual frames.
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Pixel(46, 55), 0x000080u) << "the File title in the highlight colour";
  // Where the strokes of the letters fall is not assumed: one pixel of the grey colour anywhere in
  // this area of 145 by 20 is enough.
  bool grey = false;
  for (int y = 95; y < 115; ++y) {
    for (int x = 45; x < 190; ++x) {
      grey = grey || shot->Pixel(x, y) == 0xC0C0C0u;
    }
  }
  EXPECT_TRUE(grey) << "Print in the grey text colour";
}

TEST_F(ScriptEndToEndTest, KeysSwitchWindowsAndAnIconKeepsTheKeyboard) {
  // The two Alt+Space sequences use the system menu's letters, n to minimize and r to restore,
  // with a dump after each to show the state it left.
  Outcome outcome = RunScript(
      "type o\nkey alt+esc\ndump windows\nkey alt+tab\nkey alt+f4\ndump windows\n"
      "key alt+space\nkey n\ndump windows\nkey alt+space\nkey r\ndump windows\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  // Alt+Esc sent Echo Two to the bottom, Input Echo in front is active; Alt+Tab went back to
  // Echo Two, whose Alt+F4 closed it alone; minimized, the only window stayed active and took
  // Alt+Space, and Restore brought it back with the focus.
  const std::string main = "text=\"Input Echo\"\n";
  ExpectInOrder(outcome.output, {"visible active focus " + main, "visible text=\"Echo Two\"\n",
                                 "WM_SYSKEYDOWN vk=0x73 lParam=0x203E0001 to second\n",
                                 "visible active focus " + main, "visible active minimized " + main,
                                 "WM_SYSCHAR ' ' 0x20 to main\n", "visible active focus " + main,
                                 "WM_QUERYENDSESSION to main\n"});
  size_t closed = outcome.output.find("vk=0x73");
  // This must be an assertion: a search that starts at npos finds nothing, so the check below
  // would pass without having looked at anything.
  ASSERT_NE(closed, std::string::npos);
  EXPECT_EQ(outcome.output.find("text=\"Echo Two\"", closed), std::string::npos)
      << "Echo Two is gone after its Alt+F4";
}

TEST_F(ScriptEndToEndTest, ProfilesNamedWithoutADirectoryGoToTheSystemDirectory) {
  Outcome outcome = RunScript("type p\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  // The script gives no path for echo.ini, so finding it here shows that the bare name was
  // resolved against the --system-dir directory and not the working directory.
  EXPECT_NE(ReadFile(PathOf("system/echo.ini")).find("Typed=p"), std::string::npos);
}

TEST_F(ScriptEndToEndTest, TheSameScriptGivesTheSamePictures) {
  // The text ends in an unfinished shot command, and each run adds its own file name, so the two
  // scripts differ in nothing else.
  const std::string script = "type hello\nclick 300 210\nwait 300\nshot ";
  Outcome first = RunScript(script + PathOf("first.png") + "\n");
  Outcome second = RunScript(script + PathOf("second.png") + "\n");
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  std::string firstPng = ReadFile(PathOf("first.png"));
  // Two missing files would both read as empty and compare equal, so one of them has to be shown
  // to have content.
  EXPECT_FALSE(firstPng.empty());
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files.
  EXPECT_TRUE(firstPng == ReadFile(PathOf("second.png")));
  EXPECT_EQ(first.output, second.output);
}

TEST_F(ScriptEndToEndTest, ASyntaxErrorStopsTheRunBeforeTheProgramStarts) {
  Outcome outcome = Run(
      {"--display=headless", "--script=" + WriteScript("bad.script", "echo one\n\nclik 1 2\n")});
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_EQ(outcome.output, "");
  // The one line that names the place, and not the usage after it.
  EXPECT_EQ(outcome.errors, "desk16: " + PathOf("bad.script") + ":3: unknown command \"clik\"\n");
}

TEST_F(ScriptEndToEndTest, AFailingCommandNamesItsLineAndEndsTheSession) {
  Outcome outcome = RunScript("echo a\nshot " + PathOf("missing/x.png") + "\necho b\n");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(outcome.errors.find("test.script:2: cannot write"), std::string::npos)
      << outcome.errors;
  ExpectInOrder(outcome.output, {"a\n", "WM_QUERYENDSESSION to main\n"});
  EXPECT_EQ(outcome.output.find("b\n"), std::string::npos);
}

TEST_F(ScriptEndToEndTest, ARefusedSessionEndStillEndsTheRunWithCodeThree) {
  Outcome outcome = RunScript("type r\n");
  EXPECT_EQ(outcome.exitCode, 3);
  EXPECT_NE(outcome.output.find("WM_QUERYENDSESSION refused"), std::string::npos);
}

// A window that asks a question inside the session end waits in a message loop of its own.
// After the script only its timers can still come; with none the run ends rather than waiting
// for ever, with the code of a window that kept the session from ending.
TEST_F(ScriptEndToEndTest, AQuestionAtTheSessionEndCanOnlyBeAnsweredByATimer) {
  // The two scripts differ only in the t, whose timer lets the waiting question finish. With it
  // the window is asked again and the run ends with 0, without it the run ends with 3.
  Outcome answered = RunScript("type wt\n");
  EXPECT_EQ(answered.exitCode, 0) << answered.errors;
  ExpectInOrder(answered.output, {"WM_QUERYENDSESSION asks to main\n", "WM_TIMER 1 to main\n",
                                  "WM_QUERYENDSESSION to main\n", "WM_ENDSESSION 1 to main\n"});

  Outcome unanswered = RunScript("type w\n");
  EXPECT_EQ(unanswered.exitCode, 3);
  EXPECT_NE(unanswered.output.find("WM_QUERYENDSESSION asks to main\n"), std::string::npos);
  EXPECT_NE(unanswered.errors.find("desk16: the script is over, yet a window waits for input"),
            std::string::npos)
      << unanswered.errors;
}

TEST_F(ScriptEndToEndTest, TheProgramMayEndBeforeItsScript) {
  Outcome outcome = RunScript("type q\necho never\n");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  EXPECT_NE(outcome.output.find("WM_CHAR 'q'"), std::string::npos);
  EXPECT_EQ(outcome.output.find("never"), std::string::npos);
  // The program has ended by itself on the q, so there is no window left to ask, and neither the
  // rest of the script nor the session end may show up.
  EXPECT_EQ(outcome.output.find("WM_QUERYENDSESSION"), std::string::npos);
}

TEST_F(ScriptEndToEndTest, WithoutAScriptTheStartRunsAndTheSessionEnds) {
  Outcome outcome = Run({"--display=headless"});
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  ExpectInOrder(outcome.output, {"ready\n", "WM_QUERYENDSESSION to main\n", "WM_ENDSESSION 1"});
  // With no display reachable, auto is headless.
  EXPECT_EQ(Run({}).output, outcome.output);
}

TEST_F(ScriptEndToEndTest, TheScriptMayComeFromStandardInput) {
  // No --display is given here, so the run also relies on Run having removed the display
  // variables.
  Outcome outcome = Run({"--script=-"}, "echo from standard input\n");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  EXPECT_NE(outcome.output.find("from standard input\n"), std::string::npos);
  Outcome bad = Run({"--script=-"}, "wait soon\n");
  EXPECT_EQ(bad.exitCode, 2);
  // A reverse search limited to position 0 can only match at the very start, so this tests for a
  // prefix. The same form is used below wherever a message must come first but may be followed by
  // more.
  EXPECT_EQ(bad.errors.rfind("desk16: standard input:1: milliseconds \"soon\" is not a number", 0),
            0u)
      << bad.errors;
}

TEST_F(ScriptEndToEndTest, ScriptsWithAMarkOrBeyondTheLimits) {
  // The literal is split in two because a hex escape takes in every hex digit that follows it:
  // joined together, the e and c of "echo" would become part of the last escape.
  Outcome marked = RunScript(
      "\xEF\xBB\xBF"
      "echo marked\n");
  EXPECT_EQ(marked.exitCode, 0) << marked.errors;
  EXPECT_NE(marked.output.find("marked\n"), std::string::npos);

  // An endless device and a flood on standard input stop at the size limit.
  struct Oversized {
    // The value given to --script: a path, or "-" for standard input.
    std::string script;
    std::string input;
    // How the error message names the place the script was read from.
    std::string source;
  };
  // The limit of 4 MiB is 4194304 bytes, and the flood is 4 << 20 plus 1, or 4194305, a single
  // byte too many. The device never ends, so that run can only finish if reading stops at the
  // limit.
  const Oversized oversized[] = {
      {"/dev/zero", "", "script /dev/zero"},
      {"-", std::string((4 << 20) + 1, '\n'), "the script from standard input"},
  };
  for (const Oversized& test : oversized) {
    Outcome outcome = Run({"--display=headless", "--script=" + test.script}, test.input);
    EXPECT_EQ(outcome.exitCode, 2) << test.script;
    EXPECT_EQ(outcome.errors.rfind(
                  "desk16: cannot read " + test.source + ": a script may hold at most 4 MiB\n", 0),
              0u)
        << outcome.errors.substr(0, 200);
  }

  // The unknown command holds control bytes and 4000 letters. The message must show the control
  // bytes as written escapes, so that a terminal does not act on them, and must cut the name so
  // that its first line stays under 200 characters.
  Outcome hostile = RunScript("\x1b]0;owned\x07" + std::string(4000, 'x') + "\n");
  EXPECT_EQ(hostile.exitCode, 2);
  std::string complaint = hostile.errors.substr(0, hostile.errors.find('\n'));
  EXPECT_LT(complaint.size(), 200u) << complaint;
  EXPECT_NE(complaint.find("unknown command \"\\x1b]0;owned\\x07xxx"), std::string::npos)
      << complaint;
}

TEST_F(ScriptEndToEndTest, OptionsAndTheirMistakes) {
  Outcome version = Run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output.rfind("desk16 ", 0), 0u);
  Outcome help = Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--display=auto|sdl|headless"), std::string::npos);

  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    // The text that standard error must begin with; whatever follows it, such as the system's
    // reason, is not compared.
    std::string complaint;
    bool usage;  // a bad option is followed by the usage, a bad script is not
  };
  // Code 2 stands for a mistake in the options or the script, code 1 for a display that could not
  // be started. The last case needs the display variables to be unset, otherwise it would open a
  // real window.
  const Case cases[] = {
      {{"--frobnicate"}, 2, "desk16: unknown option \"--frobnicate\"", true},
      {{"--screen=1x1"}, 2, "desk16: --screen's width wants a whole number from 64 to 4096", true},
      {{"--script=" + PathOf("absent.script")}, 2, "desk16: cannot read script ", false},
      {{"--display=sdl"}, 1, "desk16: cannot start the SDL display: ", false},
  };
  for (const Case& test : cases) {
    Outcome outcome = Run(test.arguments);
    EXPECT_EQ(outcome.exitCode, test.exitCode) << test.arguments[0];
    EXPECT_EQ(outcome.errors.rfind(test.complaint, 0), 0u) << outcome.errors;
    // The comparison works both ways: the usage must be there when expected and absent when not.
    // The leading line break makes sure that it comes after the complaint.
    EXPECT_EQ(outcome.errors.find("\nusage: ") != std::string::npos, test.usage) << outcome.errors;
    EXPECT_EQ(outcome.output, "") << test.arguments[0];
  }
}

TEST_F(ScriptEndToEndTest, ControlsAreOperatedByKeysAndMouseFromAScript) {
  // The directory has to exist before the loop writes sub/inner.pas, because a stream that cannot
  // open its file fails silently here.
  std::filesystem::create_directory(PathOf("sub"));
  for (const char* name : {"alpha.pas", "beta.pas", "sub/inner.pas"}) {
    std::ofstream(PathOf(name)) << "x";
  }
  // The edit has the focus first; the list (its id is 11) holds [..], [sub], alpha.pas, beta.pas.
  std::string script =
      "type demo.pas\n"
      "key shift+ctrl+left\n"
      "key ctrl+c\n"
      "key end\n"
      "key ctrl+v\n"
      "click [..] in #11\n"
      "key down\n"
      "type b\n"
      "dump windows\n"
      "dblclick [..] in #11\n";
  for (const char* widening : kFrameWidenings) {
    // The script copies the whole typed name, drops the selection with End and pastes, which turns
    // "demo.pas" into "demo.pasdemo.pas". In the list, Down goes from [..] to [sub] and the letter
    // b jumps to beta.pas. Each pass starts a new process, so the move to the parent directory at
    // the end of one does not affect the next.
    widenFrame_ = widening;
    Outcome outcome =
        Run({"--display=headless", "--script=" + WriteScript("controls.script", script),
             "--system-dir=" + PathOf("system")},
            "", CONTROL_SAMPLE_PROGRAM);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    // The temporary directory may be reached through a symbolic link, so the path is resolved
    // before it is compared with the directory the program reports.
    std::string start = std::filesystem::canonical(directory_).string();
    std::string up = std::filesystem::path(start).parent_path().string();
    ExpectInOrder(
        outcome.output,
        {"directory: " + start + "\n", "edit: d\n", "edit: demo.pas\n", "edit: demo.pasdemo.pas\n",
         "selected: ../ (directory)\n", "selected: sub/ (directory)\n", "selected: beta.pas\n",
         "class=EDIT", "text=\"demo.pasdemo.pas\"", "directory: " + up + "\n"});
  }
}

TEST_F(ScriptEndToEndTest, TheScriptEndingWhileDialogsAreOpenEndsTheSessionAsEver) {
  // The d opens the dialog and Alt+R a message box over it, so the script runs out with two nested
  // message loops still waiting. Unlike a window's question at the session end, these must not
  // keep the run from ending with 0.
  Outcome outcome =
      Run({"--display=headless", "--script=-"}, "type d\nkey alt+r\n", DIALOG_DEMO_PROGRAM);
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  EXPECT_EQ(outcome.output, "") << "neither the box nor the dialog ended, the session did";
}

// Dialog Demo: its modal dialog from the resource script by keyboard and by mouse, a message box
// over it, a message box of its own and a modeless dialog.
TEST_F(ScriptEndToEndTest, AScriptRunsTheDialogsByKeyboardAndMouse) {
  for (const char* widening : kFrameWidenings) {
    widenFrame_ = widening;
    Outcome outcome = Run(
        {"--display=headless", "--script=" + std::string(E2E_SCRIPT_DIRECTORY) + "/dialogs.script"},
        "", DIALOG_DEMO_PROGRAM);
    const std::string& output = outcome.output;
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors, "");
    // The colon makes this find the first report of values and not a "settings ended" line. Output
    // before that point is left out of the comparison.
    size_t reports = output.find("settings:");
    ASSERT_NE(reports, std::string::npos) << output;
    // From the first report on, the output must match to the last byte, so an extra or repeated
    // line fails as well. The values are reported before each "settings ended 1", while the dialog
    // that ended with 2 reports none.
    EXPECT_EQ(output.substr(reports),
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
}

}  // namespace
}  // namespace desk16::testing
