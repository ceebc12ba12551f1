// The floor of the web build's first frame: a tiny WebAssembly module that draws one canvas of
// RFL Test's screen size, in the desktop's colour, as RFL Test's page draws its first frame.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdint>
#include <vector>

// clang-format off
EM_JS(void, floor_put, (const uint8_t* rgba, int width, int height), {
  var canvas = Module.canvas;
  canvas.width = width;
  canvas.height = height;
  var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width,
                            height);
  canvas.getContext('2d', {alpha: false}).putImageData(image, 0, 0);
  Module.desk16FirstFrame = performance.now();
});
// clang-format on

int main() {
  constexpr int kWidth = 640;
  constexpr int kHeight = 480;
  std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
  for (size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
    rgba[pixel] = 0x80;
    rgba[pixel + 1] = 0x80;
    rgba[pixel + 3] = 0xFF;
  }
  floor_put(rgba.data(), kWidth, kHeight);
  return 0;
}
