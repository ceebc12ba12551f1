#include "platform/display/headless/HeadlessDisplay.h"

#include <unistd.h>

#include "platform/display/ClockMoments.h"
#include "platform/display/PlatformOutput.h"
#include "platform/kernel/ProcessOutput.h"
#include "platform/user/windows/SessionEnd.h"

namespace desk16 {

HeadlessDisplay::HeadlessDisplay(std::unique_ptr<ScriptRunner> runner)
    : runner_(std::move(runner)) {}

uint32_t HeadlessDisplay::Milliseconds() {
  return clock_.Now();
}

// Virtual time jumps straight to the next thing that happens: the script's next step, or a
// timer falling due first, which the window system then delivers before the script goes on.
void HeadlessDisplay::WaitForInput(InputSink& sink, std::optional<uint32_t> deadline) {
  for (;;) {
    if (deadline && HasCome(*deadline, clock_.Now())) {
      return;
    }
    ScriptStep step = runner_->Advance(sink, clock_.Now());
    if (step.progress == ScriptProgress::Over) {
      WaitAfterTheScript(deadline);
      return;
    }
    if (step.progress != ScriptProgress::Waiting) {
      return;
    }
    if (deadline && HasCome(*deadline, step.wakeAt)) {
      clock_.AdvanceTo(*deadline);
      return;
    }
    clock_.AdvanceTo(step.wakeAt);
  }
}

// A window waits for input inside the session end the script's end began (a question asked
// from WM_QUERYENDSESSION, in a message loop of its own). Only its timers can still come, for a
// while: a question that gives up by itself does so soon, whereas a clock ticking on would keep
// one that never does waiting for ever. Then the run ends as when a window keeps the session
// from ending.
void HeadlessDisplay::WaitAfterTheScript(std::optional<uint32_t> deadline) {
  if (!scriptOverAt_) {
    scriptOverAt_ = clock_.Now();
  }
  if (deadline && !HasCome(*scriptOverAt_ + kTimersAfterTheScript + 1, *deadline)) {
    clock_.AdvanceTo(*deadline);
    return;
  }
  PlatformOutput::Complain(
      "the script is over, yet a window waits for input that nothing can give it");
  ProcessOutput::Flush();
  _exit(runner_->Failed() ? ScriptRunner::kFailedExitCode : SessionEnd::kRefusedExitCode);
}

// The memory screen is the picture; there is nothing else to show it on.
void HeadlessDisplay::Present(const ScreenPixels&, std::span<const RECT>) {}

void HeadlessDisplay::SetTitle(const std::string& title) {
  title_ = title;
}

void HeadlessDisplay::SetCursor(CursorShape shape) {
  cursor_ = shape;
}

// No speaker here; the count lets a test see that the program asked for one.
void HeadlessDisplay::Beep() {
  ++beepCount_;
}

}  // namespace desk16
