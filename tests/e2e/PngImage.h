// A shot the program wrote, read back for its pixels; or another picture in the same form, to
// compare with one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace desk16::testing {

class PngImage {
 public:
  // The image at path, or nothing when it cannot be read as PNG.
  static std::optional<PngImage> Read(const std::string& path);
  // rgb holds three bytes a pixel, row after row.
  static PngImage FromRgb(int width, int height, std::vector<uint8_t> rgb);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // 0xRRGGBB.
  uint32_t Pixel(int x, int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> rgb_;
};

}  // namespace desk16::testing
