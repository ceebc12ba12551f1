/*
 * Joins the canvas, the page's input queue and the browser's clock into one display. Browser
 * handlers fill the queue while WaitForInput sleeps, and it hands over one event per call.
 */
#include "platform/display/web/WebDisplay.h"

#include <emscripten/html5.h>

#include <cmath>

#include "platform/display/ClockMoments.h"
#include "platform/display/web/WebBeeper.h"
#include "platform/display/web/WebWaker.h"

namespace desk16 {

WebDisplay::WebDisplay(int width, int height, int scale)
    : canvas_(width, height, scale), input_(width, height, scale) {
  input_.Listen();
  SetCursor(CursorShape::Arrow);
}

uint32_t WebDisplay::Milliseconds() {
  // Going through 64 bits makes the count wrap to zero after 2^32 ms, about 49.7 days, where a
  // direct conversion of a larger double would be undefined.
  return static_cast<uint32_t>(static_cast<uint64_t>(std::floor(emscripten_get_now())));
}

// Sleeps until the page has an input for the program or the deadline (the next timer) comes;
// never polls.
void WebDisplay::WaitForInput(InputSink& sink, std::optional<uint32_t> deadline) {
  for (;;) {
    // Queued input is taken before the deadline is checked, so it is delivered even when the
    // deadline has passed.
    if (input_.FeedNext(sink)) {
      return;
    }
    uint32_t now = Milliseconds();
    if (deadline && HasCome(*deadline, now)) {
      return;
    }
    std::optional<int> timeout;
    if (deadline) {
      // Unsigned subtraction stays right across the wrap: deadline 5 and now 0xFFFFFFFB give 10.
      timeout = static_cast<int>(*deadline - now);
    }
    WebWaker::Sleep(timeout);
  }
}

void WebDisplay::Present(const ScreenPixels& screen, std::span<const RECT> damaged) {
  canvas_.Present(screen, damaged);
}

void WebDisplay::SetTitle(const std::string& title) {
  emscripten_set_window_title(title.empty() ? "desk16" : title.c_str());
}

void WebDisplay::SetCursor(CursorShape shape) {
  canvas_.SetCursor(shape);
}

void WebDisplay::Beep() {
  WebBeeper::Beep();
}

}  // namespace desk16
