/*
 * Draws changed parts of the program's screen on the browser's canvas. Present cuts each damaged
 * rectangle to the area the screen and the canvas share, Convert rewrites its pixels as bytes in
 * rgba_, and a JavaScript helper passes that buffer to the 2D context, which paints the rectangle
 * alone. The constructor creates the context, so it has to run before any drawing.
 */
#include "platform/display/web/WebCanvas.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>

// clang-format off
EM_JS(void, desk16_canvas_set_up, (int width, int height, int scale), {
  var canvas = Module.canvas;
  canvas.width = width;
  canvas.height = height;
  canvas.style.width = (width * scale) + 'px';
  canvas.style.height = (height * scale) + 'px';
  canvas.style.imageRendering = 'pixelated';
  Module.desk16Context = canvas.getContext('2d', {alpha: false});
});

// The view on the program's memory is made afresh each time: growing the memory replaces it.
EM_JS(void, desk16_canvas_put, (const uint8_t* rgba, int width, int height, int left, int top,
                                int right, int bottom), {
  var bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
  var image = new ImageData(bytes, width, height);
  Module.desk16Context.putImageData(image, 0, 0, left, top, right - left, bottom - top);
  if (!Module.desk16FirstFrame) Module.desk16FirstFrame = performance.now();
});

EM_JS(void, desk16_canvas_cursor, (const char* name), {
  Module.canvas.style.cursor = UTF8ToString(name);
});
// clang-format on

namespace desk16 {
namespace {

// The CSS cursor that looks like the platform's.
const char* CssCursor(CursorShape shape) {
  switch (shape) {
    case CursorShape::Arrow:
      return "default";
    case CursorShape::Wait:
      return "wait";
    case CursorShape::SizeAll:
      return "move";
    case CursorShape::SizeWestEast:
      return "ew-resize";
    case CursorShape::SizeNorthSouth:
      return "ns-resize";
    case CursorShape::SizeNorthWestSouthEast:
      return "nwse-resize";
    case CursorShape::SizeNorthEastSouthWest:
      return "nesw-resize";
  }
  // Reached only by a value outside the cases above, which gets the arrow.
  return "default";
}

}  // namespace

WebCanvas::WebCanvas(int width, int height, int scale)
    : width_(width), height_(height), rgba_(static_cast<size_t>(width) * height * 4) {
  desk16_canvas_set_up(width, height, scale);
  // Alpha is set to opaque once for the whole buffer; Convert skips every fourth byte and relies
  // on this.
  for (size_t alpha = 3; alpha < rgba_.size(); alpha += 4) {
    rgba_[alpha] = 0xFF;
  }
}

void WebCanvas::Convert(const ScreenPixels& screen, int left, int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y) {
    const uint32_t* source = screen.pixels + static_cast<size_t>(y) * screen.stride;
    // Source rows are stride pixels apart, target rows width_ pixels: with width_ 640, the pixel
    // at x 10, y 2 starts at byte (2 * 640 + 10) * 4 = 5160.
    uint8_t* target = rgba_.data() + (static_cast<size_t>(y) * width_ + left) * 4;
    for (int x = left; x < right; ++x, target += 4) {
      uint32_t pixel = source[x];
      target[0] = static_cast<uint8_t>(pixel >> 16);
      target[1] = static_cast<uint8_t>(pixel >> 8);
      target[2] = static_cast<uint8_t>(pixel);
    }
  }
}

void WebCanvas::Present(const ScreenPixels& screen, std::span<const RECT> damaged) {
  if (screen.pixels == nullptr) {
    return;
  }
  // The smaller of both sizes bounds the reads from screen and the writes to rgba_, as Convert
  // checks neither.
  int width = std::min(width_, screen.width);
  int height = std::min(height_, screen.height);
  for (const RECT& rect : damaged) {
    int left = std::max<int>(rect.left, 0);
    int top = std::max<int>(rect.top, 0);
    int right = std::min<int>(rect.right, width);
    int bottom = std::min<int>(rect.bottom, height);
    // With a width of 640, a rectangle from 600 to 700 is cut to 600..640, while one from 650 to
    // 700 ends up with left 650 and right 640 and is skipped.
    if (left >= right || top >= bottom) {
      continue;
    }
    Convert(screen, left, top, right, bottom);
    desk16_canvas_put(rgba_.data(), width_, height_, left, top, right, bottom);
  }
}

void WebCanvas::SetCursor(CursorShape shape) {
  desk16_canvas_cursor(CssCursor(shape));
}

}  // namespace desk16
