/*
 * Reads a PNG through libpng's simplified interface into packed RGB bytes, or takes such bytes as
 * they are, and answers single pixels from them.
 */
#include "PngImage.h"

#include <png.h>

namespace desk16::testing {

std::optional<PngImage> PngImage::Read(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    return std::nullopt;
  }
  // Set between the two read calls, this makes libpng convert whatever the file holds to three
  // bytes a pixel.
  image.format = PNG_FORMAT_RGB;
  PngImage result;
  result.width_ = static_cast<int>(image.width);
  result.height_ = static_cast<int>(image.height);
  result.rgb_.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, result.rgb_.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  return result;
}

PngImage PngImage::FromRgb(int width, int height, std::vector<uint8_t> rgb) {
  PngImage image;
  image.width_ = width;
  image.height_ = height;
  image.rgb_ = std::move(rgb);
  return image;
}

uint32_t PngImage::Pixel(int x, int y) const {
  // In a picture 10 wide, pixel 2,1 starts at byte 36.
  size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3;
  return (uint32_t{rgb_[at]} << 16) | (uint32_t{rgb_[at + 1]} << 8) | rgb_[at + 2];
}

}  // namespace desk16::testing
