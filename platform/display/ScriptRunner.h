// Runs a script one step at a time from the platform's idle point: each call feeds at most one
// input event, so the window system processes everything that event causes (messages and
// painting) before the next one arrives, just as with a person at the keyboard.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/Script.h"
#include "platform/display/ScriptHost.h"
#include "platform/display/ScriptInput.h"
#include "platform/user/windows/InputSink.h"

namespace desk16 {

enum class ScriptProgress {
  InputFed,  // one event went to the sink
  Waiting,   // nothing to do before the clock reaches wakeAt
  Ended,     // the script is over and the session end has been asked for
  Over,      // the script ended before: the session end asked for then is still under way
};

struct ScriptStep {
  ScriptProgress progress = ScriptProgress::Ended;
  uint32_t wakeAt = 0;
  // Waiting for an input command's turn, rather than for a wait command: a window may let that
  // pass at its own pace (ScriptRunner::kInputCommandMilliseconds stays the clock's share).
  bool inputTurn = false;
};

class ScriptRunner {
 public:
  // Every input command lets this much time pass first, more than the double-click time, so that
  // only dblclick makes a double click.
  static constexpr uint32_t kInputCommandMilliseconds = 1000;
  // The process's exit code once a command has failed, however the session then ends.
  static constexpr int kFailedExitCode = 1;

  ScriptRunner(Script script, ScriptHost& host);

  // Runs commands until one input event has been fed, time must pass, or the script is over;
  // at its end, or after a command failed, the session ends (forced). Failed() then tells the
  // process to end with the exit code of a failed script.
  ScriptStep Advance(InputSink& sink, uint32_t now);
  bool Failed() const { return failed_; }

 private:
  void Execute(const ScriptCommand& command, uint32_t now);
  // Runs the command at nextCommand_, or the next step of the menu choice under way.
  void RunNext(uint32_t now);
  void StartMouse(MouseCommand mouse, uint32_t now);
  void ContinueChoosing(uint32_t now);
  void StartInput(std::vector<InputEvent> events, uint32_t now);
  void CheckOnScreen(POINT point) const;
  ScriptStep End(InputSink& sink);

  Script script_;
  ScriptHost& host_;
  size_t nextCommand_ = 0;
  int runningLine_ = 0;
  // A menu choice under way: its path and the step that comes next.
  std::vector<std::string> choosing_;
  size_t chooseStep_ = 0;
  std::vector<InputEvent> pending_;
  size_t nextEvent_ = 0;
  uint32_t resumeAt_ = 0;
  bool resumeIsInputTurn_ = false;
  bool failed_ = false;
  bool ended_ = false;
};

}  // namespace desk16
