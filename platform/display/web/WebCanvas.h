// The page's <canvas> as the screen: its backing store is the screen's size and the page shows
// it zoomed by a whole number with crisp pixels; only damaged rectangles are uploaded.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/user/windows/DisplayBackend.h"

namespace desk16 {

class WebCanvas {
 public:
  WebCanvas(int width, int height, int scale);

  void Present(const ScreenPixels& screen, std::span<const RECT> damaged);
  void SetCursor(CursorShape shape);

 private:
  // The rectangle's pixels, 0x00RRGGBB, as the canvas's RGBA bytes in rgba_.
  void Convert(const ScreenPixels& screen, int left, int top, int right, int bottom);

  int width_;
  int height_;
  std::vector<uint8_t> rgba_;  // the whole screen, four bytes a pixel
};

}  // namespace desk16
