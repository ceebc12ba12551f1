// The display without a screen to show: the window system draws into its memory screen, a
// script supplies the input, and time is virtual.
#pragma once

#include <memory>
#include <string>

#include "platform/display/ScriptRunner.h"
#include "platform/display/headless/VirtualClock.h"
#include "platform/user/windows/DisplayBackend.h"

namespace desk16 {

class HeadlessDisplay : public DisplayBackend {
 public:
  // How long timers may still run once the script is over and a window waits inside the
  // session end.
  static constexpr uint32_t kTimersAfterTheScript = 60 * 1000;

  // Without a script, pass a runner of an empty one: the session then ends at the first idle.
  explicit HeadlessDisplay(std::unique_ptr<ScriptRunner> runner);

  uint32_t Milliseconds() override;
  void WaitForInput(InputSink& sink, std::optional<uint32_t> deadline) override;
  void Present(const ScreenPixels& screen, std::span<const RECT> damaged) override;
  void SetTitle(const std::string& title) override;
  void SetCursor(CursorShape shape) override;
  void Beep() override;

  const std::string& Title() const { return title_; }
  CursorShape Cursor() const { return cursor_; }
  int BeepCount() const { return beepCount_; }

 private:
  void WaitAfterTheScript(std::optional<uint32_t> deadline);

  std::unique_ptr<ScriptRunner> runner_;
  std::optional<uint32_t> scriptOverAt_;
  VirtualClock clock_;
  std::string title_;
  CursorShape cursor_ = CursorShape::Arrow;
  int beepCount_ = 0;
};

}  // namespace desk16
