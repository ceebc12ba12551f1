// The screen shown in a real window through SDL2: input from the host's mouse and keyboard (or
// a script, as a demo one can watch), real time, and only damaged rectangles uploaded. At scale
// 1 with a window surface in the screen's pixel layout the screen is the window's own pixels,
// so nothing is copied to show it.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/ScriptRunner.h"
#include "platform/display/record/InputRecorder.h"
#include "platform/display/sdl/PacedClock.h"
#include "platform/display/sdl/SdlBeeper.h"
#include "platform/display/sdl/SdlInputTranslator.h"
#include "platform/user/windows/DisplayBackend.h"

namespace desk16 {

class DisplayStartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SdlDisplay : public DisplayBackend {
 public:
  // Opens the window; throws DisplayStartError saying why it cannot. script may be null; pace is
  // the real time each of its input commands waits.
  SdlDisplay(int width, int height, int scale, std::unique_ptr<ScriptRunner> script,
             uint32_t pace = ScriptRunner::kInputCommandMilliseconds);
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;
  ~SdlDisplay() override;

  uint32_t Milliseconds() override;
  void WaitForInput(InputSink& sink, std::optional<uint32_t> deadline) override;
  void AttachScreen(Surface& screen) override;
  void DetachScreen() override;
  void Present(const ScreenPixels& screen, std::span<const RECT> damaged) override;
  void SetTitle(const std::string& title) override;
  void SetCursor(CursorShape shape) override;
  bool MovePointer(POINT screen) override;
  void Beep() override;

  SDL_Window* Window() const { return window_; }
  // Whether the screen draws straight into the window surface now.
  bool LendsItsPixels() const { return lent_ != nullptr; }
  // From now on the host's input is also written to recorder's file.
  void Record(std::unique_ptr<InputRecorder> recorder) { recorder_ = std::move(recorder); }

  // Whether a window could be opened: starts SDL's video and stops it again, showing nothing.
  // Throws DisplayStartError as the constructor would.
  static void Probe();

 private:
  bool HandleEvent(const SDL_Event& event, InputSink& sink);
  std::optional<uint32_t> NextWakeUp(std::optional<uint32_t> deadline, InputSink& sink,
                                     bool& inputFed);
  void PresentLent(std::span<const RECT> damaged);
  // The window pixels each damaged screen rectangle covers, cut to the screen and to target.
  std::vector<SDL_Rect> UploadAreas(std::span<const RECT> damaged, const SDL_Surface& target) const;
  static void CoalesceWhenDense(std::vector<SDL_Rect>& areas);
  void CopyToWindow(SDL_Surface& target, const SDL_Rect& area);
  void PresentEverything();
  // SDL remakes the window surface after a resize, freeing the old one, the next time it is
  // asked for it: the screen gives lent pixels back first, and borrows the new ones if it can.
  void RenewWindowSurface();
  void LendWindowSurface();

  int width_;
  int height_;
  int scale_;
  std::unique_ptr<ScriptRunner> script_;
  PacedClock clock_;
  std::unique_ptr<InputRecorder> recorder_;
  SDL_Window* window_ = nullptr;
  SdlInputTranslator translator_;
  SdlBeeper beeper_;
  std::map<CursorShape, SDL_Cursor*> cursors_;
  ScreenPixels lastScreen_;
  Surface* screen_ = nullptr;
  SDL_Surface* lent_ = nullptr;  // the window surface the screen draws into, if it does
};

}  // namespace desk16
