/*
 * Plays a script as a state machine driven by repeated calls to Advance. Each pass of its loop
 * first checks the time in resumeAt_, then feeds the next event in pending_, and only when both
 * are done runs another command or menu step. Input commands just fill pending_ and set resumeAt_,
 * while commands such as echo and expect act at once, so several can run in one call. A
 * runtime_error from a command is reported with its line and leads to the same forced session end
 * as a finished script.
 */
#include "platform/display/ScriptRunner.h"

#include <stdexcept>

#include "platform/display/ClockMoments.h"

namespace desk16 {

ScriptRunner::ScriptRunner(Script script, ScriptHost& host)
    : script_(std::move(script)), host_(host) {}

ScriptStep ScriptRunner::Advance(InputSink& sink, uint32_t now) {
  for (;;) {
    if (ended_) {
      return {ScriptProgress::Over};
    }
    // Comes before the delivery below, so a command's first event waits for its turn. A click run
    // at 5000 is due at 6000; its later events need no further delay, one for each call.
    if (!HasCome(resumeAt_, now)) {
      return {ScriptProgress::Waiting, resumeAt_, resumeIsInputTurn_};
    }
    if (nextEvent_ < pending_.size()) {
      ScriptInput::Deliver(pending_[nextEvent_++], sink);
      return {ScriptProgress::InputFed};
    }
    // A choose at the end of the script has already moved nextCommand_ past the last command, so
    // choosing_ must be empty too. After a failure the remaining steps and commands are dropped.
    if (failed_ || (choosing_.empty() && nextCommand_ == script_.commands.size())) {
      return End(sink);
    }
    try {
      RunNext(now);
    } catch (const std::runtime_error& error) {
      host_.Complain(script_.sourceName + ":" + std::to_string(runningLine_) + ": " + error.what());
      failed_ = true;
    }
  }
}

void ScriptRunner::RunNext(uint32_t now) {
  if (!choosing_.empty()) {
    ContinueChoosing(now);
    return;
  }
  const ScriptCommand& command = script_.commands[nextCommand_++];
  // Stays set during the later steps of a menu choice, so an error in any of them names the line
  // of its choose command.
  runningLine_ = command.line;
  Execute(command, now);
}

// Each step is found only once the one before has had its effect: the drop-down it opened is
// on the screen.
void ScriptRunner::ContinueChoosing(uint32_t now) {
  size_t step = chooseStep_++;
  // A copy, because the last step clears choosing_ before the path is used. With File and Open,
  // step 0 leaves chooseStep_ at 1, and step 1 makes it 2, the size, which ends the choice.
  std::vector<std::string> path = choosing_;
  if (chooseStep_ == path.size()) {
    choosing_.clear();
  }
  // No point means no click is needed, so nothing is queued and the loop goes straight to the next
  // step.
  if (std::optional<POINT> point = host_.LocateMenuStep(path, step)) {
    MouseCommand click{MouseGesture::Click, *point, MouseButton::Left, std::nullopt};
    StartMouse(click, now);
  }
}

void ScriptRunner::StartMouse(MouseCommand mouse, uint32_t now) {
  if (mouse.target) {
    // mouse is a copy, so the point found here is not written back to the script. Locate and
    // CheckOnScreen may throw, and both run before any event is queued.
    mouse.point = host_.Locate(*mouse.target, mouse.gesture);
  }
  CheckOnScreen(mouse.point);
  StartInput(ScriptInput::ForMouse(mouse), now);
}

ScriptStep ScriptRunner::End(InputSink& sink) {
  // Set for good: later calls to Advance return Over and do not ask for the session end again.
  ended_ = true;
  sink.EndSession(SessionEndKind::Forced);
  return {ScriptProgress::Ended};
}

void ScriptRunner::CheckOnScreen(POINT point) const {
  RECT screen = host_.ScreenBounds();
  // The right and bottom edges are exclusive: on a screen 640 wide starting at 0, the last valid x
  // is 639.
  if (point.x < screen.left || point.x >= screen.right || point.y < screen.top ||
      point.y >= screen.bottom) {
    throw std::runtime_error("point " + std::to_string(point.x) + "," + std::to_string(point.y) +
                             " is outside the " + std::to_string(screen.right - screen.left) + "x" +
                             std::to_string(screen.bottom - screen.top) + " screen");
  }
}

void ScriptRunner::StartInput(std::vector<InputEvent> events, uint32_t now) {
  pending_ = std::move(events);
  nextEvent_ = 0;
  resumeAt_ = now + kInputCommandMilliseconds;
  resumeIsInputTurn_ = true;
}

void ScriptRunner::Execute(const ScriptCommand& command, uint32_t now) {
  struct Executor {
    ScriptRunner& runner;
    uint32_t now;
    void operator()(const KeyCommand& keys) { runner.StartInput(ScriptInput::ForKeys(keys), now); }
    void operator()(const TypeCommand& type) {
      runner.StartInput(ScriptInput::ForText(type.text), now);
    }
    void operator()(const MouseCommand& mouse) { runner.StartMouse(mouse, now); }
    void operator()(const ChooseCommand& choose) {
      // Only records the path; the loop in Advance then reaches ContinueChoosing through RunNext.
      runner.choosing_ = choose.path;
      runner.chooseStep_ = 0;
    }
    void operator()(const ExpectCommand& expectation) { runner.host_.Check(expectation); }
    void operator()(const WaitCommand& wait) {
      // An input command after this adds its own delay: wait 500 and then a click puts the click
      // at least 1500 ms after the wait began.
      runner.resumeAt_ = now + wait.milliseconds;
      runner.resumeIsInputTurn_ = false;
    }
    void operator()(const ShotCommand& shot) { runner.host_.WriteScreenshot(shot.file); }
    void operator()(const DumpCommand& dump) {
      std::string text =
          dump.subject == DumpSubject::Menu ? runner.host_.DumpMenu() : runner.host_.DumpWindows();
      if (!text.empty() && text.back() != '\n') {
        text += '\n';
      }
      runner.host_.Print(text);
    }
    void operator()(const EchoCommand& echo) { runner.host_.Print(echo.text + "\n"); }
  };
  std::visit(Executor{*this, now}, command.action);
}

}  // namespace desk16
