/*
 * Tests of how a ScriptRunner plays a parsed script against a fake host and a recording input
 * sink. The fixture's Run drives Advance in a loop with a clock of its own, so no test sleeps.
 * Input ends up in sink.log with its time; output, complaints and lookups end up in the host.
 * Tests set the host's fields before calling Run, since the script reads them while it plays, and
 * compare both records afterwards.
 */
#include "platform/display/ScriptRunner.h"

#include <gtest/gtest.h>

#include "ScriptFakes.h"
#include "platform/display/ScriptParser.h"

namespace desk16 {
namespace {

using testing::FakeScriptHost;
using testing::RecordingSink;

// Runs a script as the headless display does, jumping the clock to each wake-up, and records
// the time of every input and the length of every wait (marked when it is an input command's).
class ScriptRunnerTest : public ::testing::Test {
 protected:
  void Run(const std::string& text) {
    ScriptRunner runner(ScriptParser::Parse(text, "t.script"), host);
    for (;;) {
      ScriptStep step = runner.Advance(sink, now);
      if (step.progress == ScriptProgress::Ended) {
        break;
      }
      if (step.progress == ScriptProgress::Waiting) {
        // A wake-up that is not later than now would keep this loop spinning for good, so it stops
        // the run here; failed then keeps its initial value.
        ASSERT_GT(step.wakeAt, now);
        waits.push_back(std::to_string(step.wakeAt - now) + (step.inputTurn ? " input" : ""));
        now = step.wakeAt;
      } else {
        // The time goes onto the newest log line, so a step that is neither a wait nor the end
        // must have logged input first. The closing "end forced" stays unstamped because the loop
        // breaks before this.
        sink.log.back() += " @" + std::to_string(now);
      }
    }
    failed = runner.Failed();
  }

  FakeScriptHost host;
  RecordingSink sink;
  uint32_t now = 0;
  bool failed = false;
  std::vector<std::string> waits;
};

TEST_F(ScriptRunnerTest, KeysAndTextBecomeKeyEventsOneSecondPerCommand) {
  Run("key ctrl+s alt\ntype hI\xc3\xa9\n");
  std::vector<std::string> expected = {
      "key down 0x11 scan 0x1d @1000",
      "key down 0x53 scan 0x1f text=0x13 @1000",
      "key up 0x53 scan 0x1f @1000",
      "key up 0x11 scan 0x1d @1000",
      "key down 0x12 scan 0x38 @1000",
      "key up 0x12 scan 0x38 @1000",
      "key down 0x48 scan 0x23 text=h @2000",
      "key up 0x48 scan 0x23 @2000",
      "key down 0x10 scan 0x2a @2000",
      "key down 0x49 scan 0x17 text=I @2000",
      "key up 0x49 scan 0x17 @2000",
      "key up 0x10 scan 0x2a @2000",
      "chars 0xc30xa9 @2000",
      "end forced",
  };
  EXPECT_EQ(sink.log, expected);
  EXPECT_FALSE(failed);
}

TEST_F(ScriptRunnerTest, MouseCommandsMoveFirstAndPressTheirButton) {
  Run("click 10 20\ndblclick 30 40\npress 1 2 right\nmove 5 6\nrelease 7 8 right\n"
      "click 9 9 middle\n");
  std::vector<std::string> expected = {
      "move 10,20 @1000",
      "left down 10,20 @1000",
      "left up 10,20 @1000",
      "move 30,40 @2000",
      "left down 30,40 @2000",
      "left up 30,40 @2000",
      "left down 30,40 @2000",
      "left up 30,40 @2000",
      "move 1,2 @3000",
      "right down 1,2 @3000",
      "move 5,6 @4000",
      "move 7,8 @5000",
      "right up 7,8 @5000",
      "move 9,9 @6000",
      "middle down 9,9 @6000",
      "middle up 9,9 @6000",
      "end forced",
  };
  EXPECT_EQ(sink.log, expected);
}

TEST_F(ScriptRunnerTest, OutputCommandsRunBetweenInputsAndWaitLetsTimePass) {
  // The menu text has no final newline here, yet the printed output has one after it.
  host.menuText = "popup &File\n  101 &New";
  Run("echo start\nwait 250\nkey a\ndump menu\ndump windows\nshot a.png\nwait 40\n"
      "echo done\n");
  EXPECT_EQ(host.printed, "start\npopup &File\n  101 &New\n" + host.windowsText + "done\n");
  EXPECT_EQ(host.shots, std::vector<std::string>{"a.png"});
  // The 250 of the first wait plus the key command's 1000; the echo, dump and shot commands add
  // nothing, so the last wait ends at 1250 + 40 = 1290.
  EXPECT_EQ(sink.log.front(), "key down 0x41 scan 0x1e text=a @1250");
  EXPECT_EQ(now, 1290u);
  // A window may pace the input command's second, never a wait's time.
  EXPECT_EQ(waits, (std::vector<std::string>{"250", "1000 input", "40"}));
}

TEST_F(ScriptRunnerTest, AFailingCommandNamesItsLineAndEndsTheSession) {
  host.unwritableShot = "/nonexistent/a.png";
  Run("echo before\n\nshot /nonexistent/a.png\necho after\n");
  EXPECT_TRUE(failed);
  EXPECT_EQ(host.printed, "before\n");
  EXPECT_EQ(host.complaints,
            std::vector<std::string>{"t.script:3: cannot write /nonexistent/a.png: "
                                     "Permission denied"});
  EXPECT_EQ(sink.log, std::vector<std::string>{"end forced"});
}

TEST_F(ScriptRunnerTest, NamedTargetsAreFoundWhenTheirCommandRuns) {
  host.located["OK"] = POINT{300, 200};
  // Each menu step of choose is a click with a second of its own, at 2000 and 3000. The missing
  // name fails before any mouse move is logged.
  Run("click OK\nchoose File Open...\nexpect OK\nclick Gone\necho never\n");
  std::vector<std::string> expected = {
      "move 300,200 @1000", "left down 300,200 @1000", "left up 300,200 @1000",
      "move 0,5 @2000",     "left down 0,5 @2000",     "left up 0,5 @2000",
      "move 10,5 @3000",    "left down 10,5 @3000",    "left up 10,5 @3000",
      "end forced",
  };
  EXPECT_EQ(sink.log, expected);
  EXPECT_EQ(host.menuSteps, (std::vector<std::string>{"File", "Open..."}));
  EXPECT_EQ(host.checks, 1);
  EXPECT_EQ(host.complaints, std::vector<std::string>{"t.script:4: nothing is named \"Gone\""});
  EXPECT_TRUE(failed);
}

TEST_F(ScriptRunnerTest, AnExpectationThatFailsEndsTheScriptOnItsLine) {
  host.failChecks = true;
  Run("echo one\nexpect OK grayed\necho never\n");
  EXPECT_EQ(host.printed, "one\n");
  EXPECT_EQ(host.complaints, std::vector<std::string>{"t.script:2: not so"});
  EXPECT_TRUE(failed);
}

TEST_F(ScriptRunnerTest, APointOffTheScreenFailsAtRunTime) {
  // Columns run from 0 to 639, so 640 is the first one outside. The log holds the down and up of
  // the first key and the forced end, nothing of the last key.
  Run("key a\nclick 640 10\nkey b\n");
  EXPECT_TRUE(failed);
  EXPECT_EQ(host.complaints,
            std::vector<std::string>{"t.script:2: point 640,10 is outside the 640x480 screen"});
  EXPECT_EQ(sink.log.back(), "end forced");
  EXPECT_EQ(sink.log.size(), 3u);
}

TEST_F(ScriptRunnerTest, AnEmptyScriptEndsTheSessionAtOnceAndOnlyOnce) {
  // Advance is called directly because Run stops at Ended and could not show the Over that
  // follows.
  ScriptRunner runner(Script{}, host);
  EXPECT_EQ(runner.Advance(sink, 0).progress, ScriptProgress::Ended);
  EXPECT_EQ(runner.Advance(sink, 0).progress, ScriptProgress::Over);
  EXPECT_EQ(sink.log, std::vector<std::string>{"end forced"});
}

}  // namespace
}  // namespace desk16
