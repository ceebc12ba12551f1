#include "platform/display/headless/HeadlessDisplay.h"

#include <gtest/gtest.h>

#include "ScriptFakes.h"
#include "platform/display/ScriptParser.h"
#include "platform/user/windows/SessionEnd.h"

namespace desk16 {
namespace {

using testing::FakeScriptHost;
using testing::RecordingSink;

std::unique_ptr<ScriptRunner> MakeRunner(const std::string& text, ScriptHost& host) {
  return std::make_unique<ScriptRunner>(ScriptParser::Parse(text, "t.script"), host);
}

TEST(HeadlessDisplayTest, TimersFallingDueBeforeTheNextStepComeFirst) {
  FakeScriptHost host;
  RecordingSink sink;
  HeadlessDisplay display(MakeRunner("wait 500\nkey a\n", host));
  EXPECT_EQ(display.Milliseconds(), 0u);

  display.WaitForInput(sink, 200u);  // a timer at 200 ms interrupts the wait
  EXPECT_EQ(display.Milliseconds(), 200u);
  EXPECT_TRUE(sink.log.empty());

  display.WaitForInput(sink, 200u);  // already due: no time passes, nothing is fed
  EXPECT_EQ(display.Milliseconds(), 200u);

  display.WaitForInput(sink, 1200u);  // the wait ends at 500, the key comes at 1500
  EXPECT_EQ(display.Milliseconds(), 1200u);
  EXPECT_TRUE(sink.log.empty());

  display.WaitForInput(sink, std::nullopt);
  EXPECT_EQ(display.Milliseconds(), 1500u);
  EXPECT_EQ(sink.log, std::vector<std::string>{"key down 0x41 scan 0x1e text=a"});

  display.WaitForInput(sink, std::nullopt);
  display.WaitForInput(sink, std::nullopt);
  EXPECT_EQ(sink.log.back(), "end forced");
}

// The platform's milliseconds wrap after 49.7 days, as its tick count always has; time goes on
// through the wrap, for the script and for the timers alike.
TEST(HeadlessDisplayTest, TimeGoesOnThroughTheWrapOfTheMillisecondsClock) {
  FakeScriptHost host;
  RecordingSink sink;
  std::string fiftyDays;
  for (int day = 0; day < 50; ++day) {
    fiftyDays += "wait 86400000\n";
  }
  HeadlessDisplay display(MakeRunner(fiftyDays + "key a\n", host));
  // Timers twenty days apart, the last due after the wrap.
  for (uint64_t day : {20, 40, 50}) {
    uint32_t timer = static_cast<uint32_t>(day * 86400000);
    display.WaitForInput(sink, timer);
    EXPECT_EQ(display.Milliseconds(), timer) << day;
  }
  EXPECT_TRUE(sink.log.empty());
  const uint32_t beforeTheKey = static_cast<uint32_t>(50ull * 86400000 + 1000);
  display.WaitForInput(sink, std::nullopt);
  EXPECT_EQ(display.Milliseconds(), beforeTheKey);
  EXPECT_EQ(sink.log, std::vector<std::string>{"key down 0x41 scan 0x1e text=a"});
}

TEST(HeadlessDisplayTest, WithoutAScriptTheSessionEndsAtTheFirstIdle) {
  FakeScriptHost host;
  RecordingSink sink;
  HeadlessDisplay display(std::make_unique<ScriptRunner>(Script{}, host));
  display.WaitForInput(sink, 5000u);
  EXPECT_EQ(sink.log, std::vector<std::string>{"end forced"});
  EXPECT_EQ(display.Milliseconds(), 0u);
}

// A window asking a question inside the session end runs a message loop of its own, which
// idles here again after the script is over.
TEST(HeadlessDisplayTest, AfterTheScriptOnlyTimersCanComeAndWithoutOneTheRunEnds) {
  FakeScriptHost host;
  RecordingSink sink;
  HeadlessDisplay display(MakeRunner("key a\n", host));
  for (int step = 0; step < 3; ++step) {
    display.WaitForInput(sink, std::nullopt);
  }
  ASSERT_EQ(sink.log.back(), "end forced");

  display.WaitForInput(sink, 1700u);
  EXPECT_EQ(display.Milliseconds(), 1700u);
  EXPECT_EXIT(display.WaitForInput(sink, std::nullopt),
              ::testing::ExitedWithCode(SessionEnd::kRefusedExitCode),
              "desk16: the script is over, yet a window waits for input");
  // A timer ticking on does not keep it waiting for ever.
  EXPECT_EXIT(
      for (;;) { display.WaitForInput(sink, display.Milliseconds() + 1000); },
      ::testing::ExitedWithCode(SessionEnd::kRefusedExitCode), "waits for input");
  uint32_t lastTick = 1000 + HeadlessDisplay::kTimersAfterTheScript;
  display.WaitForInput(sink, lastTick);
  EXPECT_EQ(display.Milliseconds(), lastTick);
  EXPECT_EQ(sink.log.size(), 3u);
}

TEST(HeadlessDisplayTest, KeepsWhatTheWindowSystemAsksToShow) {
  FakeScriptHost host;
  HeadlessDisplay display(std::make_unique<ScriptRunner>(Script{}, host));
  display.SetTitle("RFL Test");
  display.SetCursor(CursorShape::Wait);
  display.Beep();
  display.Beep();
  EXPECT_EQ(display.Title(), "RFL Test");
  EXPECT_EQ(display.Cursor(), CursorShape::Wait);
  EXPECT_EQ(display.BeepCount(), 2);
}

}  // namespace
}  // namespace desk16
