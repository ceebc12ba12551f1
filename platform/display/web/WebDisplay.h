// The screen shown on the page's <canvas> through emscripten's HTML5 API: input from the
// browser's mouse and keyboard, the browser's clock, the title on the page's, the beep through
// Web Audio. While it waits for input the program sleeps and the browser runs.
#pragma once

#include <string>

#include "platform/display/web/WebCanvas.h"
#include "platform/display/web/WebInput.h"
#include "platform/user/windows/DisplayBackend.h"

namespace desk16 {

class WebDisplay : public DisplayBackend {
 public:
  // Sizes the canvas (the page's element with id "canvas") and starts listening to the page.
  WebDisplay(int width, int height, int scale);

  uint32_t Milliseconds() override;
  void WaitForInput(InputSink& sink, std::optional<uint32_t> deadline) override;
  void Present(const ScreenPixels& screen, std::span<const RECT> damaged) override;
  void SetTitle(const std::string& title) override;
  void SetCursor(CursorShape shape) override;
  void Beep() override;

 private:
  WebCanvas canvas_;
  WebInput input_;
};

}  // namespace desk16
