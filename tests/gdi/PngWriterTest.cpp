/*
 * Checks the PNG writer by decoding its output with libpng instead of comparing it with stored
 * bytes. Generated surfaces go through Encode and the decoded RGB is matched with the source pixel
 * by pixel. WriteFile is then held to the bytes Encode gives and to naming the reason when a write
 * fails.
 */
#include "platform/gdi/PngWriter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace desk16 {
namespace {

// The offsets y * 977 + x * 131 differ for all 35 pixels, since 6 * 131 = 786 stays below 977, so
// swapped or shifted rows and columns show up.
Surface Sample(uint32_t seed) {
  Surface surface(7, 5, PixelFormat::Colour);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) {
      surface.Row(y)[x] = (seed * 2654435761u + y * 977 + x * 131) & 0xFFFFFF;
    }
  }
  return surface;
}

std::vector<uint8_t> DecodeRgb(const std::vector<uint8_t>& bytes, png_uint_32& width,
                               png_uint_32& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  // Must come between the two calls: begin fills in the size and the file's own format, and this
  // replaces the format, so PNG_IMAGE_SIZE gives 7 * 5 * 3 = 105 bytes.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  width = image.width;
  height = image.height;
  return pixels;
}

TEST(PngWriter, WritesTheSurfacePixelsAsRgbAndTheSameBytesEveryTime) {
  Surface surface = Sample(1);
  std::vector<uint8_t> bytes = PngWriter::Encode(surface);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes, PngWriter::Encode(Sample(1)));
  EXPECT_NE(bytes, PngWriter::Encode(Sample(2)));
  png_uint_32 width = 0, height = 0;
  std::vector<uint8_t> rgb = DecodeRgb(bytes, width, height);
  ASSERT_EQ(width, 7u);
  ASSERT_EQ(height, 5u);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) {
      const uint8_t* pixel = &rgb[(y * 7 + x) * 3];
      uint32_t value = (uint32_t{pixel[0]} << 16) | (uint32_t{pixel[1]} << 8) | pixel[2];
      ASSERT_EQ(value, surface.Pixel(x, y)) << x << "," << y;
    }
  }
}

TEST(PngWriter, WritesFilesAndExplainsWhyItCannot) {
  std::filesystem::path path = std::filesystem::temp_directory_path() / "desk16-png-test.png";
  std::string error;
  Surface surface = Sample(3);
  ASSERT_TRUE(PngWriter::WriteFile(surface, path.string(), error)) << error;
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> written((std::istreambuf_iterator<char>(file)), {});
  EXPECT_EQ(written, PngWriter::Encode(surface));
  std::filesystem::remove(path);

  EXPECT_FALSE(PngWriter::WriteFile(surface, "/nonexistent-dir/x.png", error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
  // A full disk is a failure too, not a picture that silently went missing.
  EXPECT_FALSE(PngWriter::WriteFile(surface, "/dev/full", error));
  // On Linux /dev/full opens normally and fails on writing, so the error has to come from the
  // write, not the open.
  EXPECT_NE(error.find("No space left"), std::string::npos) << error;
}

}  // namespace
}  // namespace desk16
