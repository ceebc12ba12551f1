/*
 * Decodes a dump held whole in memory: the header words give the layout, the colour table is
 * skipped, and each pixel is put together from its bytes and split by the three masks into RGB. A
 * path that cannot be opened reads as zero bytes and fails the first size check.
 */
#include "XwdImage.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace desk16::testing {
namespace {

// The header's fields, in the order the file holds them, each 32 bits, most significant first.
enum Field {
  kHeaderSize = 0,
  kPixmapFormat = 2,
  kWidth = 4,
  kHeight = 5,
  kByteOrder = 7,
  kBitsPerPixel = 11,
  kBytesPerLine = 12,
  kRedMask = 14,
  kGreenMask = 15,
  kBlueMask = 16,
  kColorCount = 19,
  kFieldCount = 25,
};
constexpr uint32_t kZPixmap = 2;
constexpr size_t kColorEntrySize = 12;

// The caller makes sure that four bytes exist from at on. The cast keeps a byte of 0x80 or more
// from being sign-extended over the others.
uint32_t BigEndian(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t index = 0; index < 4; ++index) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + index]);
  }
  return value;
}

// The 8 bits a mask selects, scaled to 0..255.
uint32_t Channel(uint32_t pixel, uint32_t mask) {
  // A zero mask has no set bit to stop the loop below, and would make top a zero divisor.
  if (mask == 0) {
    return 0;
  }
  int shift = 0;
  while (((mask >> shift) & 1) == 0) {
    ++shift;
  }
  uint32_t top = mask >> shift;
  // Pixel 0x123456 with mask 0xFF00 has shift 8 and top 255, which gives 0x34.
  return ((pixel >> shift) & top) * 255 / top;
}

}  // namespace

std::optional<PngImage> XwdImage::Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(file), {});
  if (bytes.size() < kFieldCount * 4) {
    return std::nullopt;
  }
  auto field = [&](Field which) { return BigEndian(bytes, static_cast<size_t>(which) * 4); };
  uint32_t bits = field(kBitsPerPixel);
  if (field(kPixmapFormat) != kZPixmap || (bits != 24 && bits != 32)) {
    return std::nullopt;
  }
  int width = static_cast<int>(field(kWidth));
  int height = static_cast<int>(field(kHeight));
  // A header of 107 bytes and 256 colours put the first pixel at 107 + 256 * 12 = 3179.
  size_t start = field(kHeaderSize) + field(kColorCount) * kColorEntrySize;
  size_t stride = field(kBytesPerLine);
  size_t bytesPerPixel = bits / 8;
  if (start + stride * static_cast<size_t>(height) > bytes.size()) {
    return std::nullopt;
  }
  bool mostFirst = field(kByteOrder) != 0;
  std::vector<uint8_t> rgb;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      size_t at = start + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * bytesPerPixel;
      uint32_t pixel = 0;
      for (size_t index = 0; index < bytesPerPixel; ++index) {
        uint32_t byte = static_cast<unsigned char>(bytes[at + index]);
        // Bytes 11 22 33 make 0x112233 with the most significant first, else 0x332211.
        pixel |= mostFirst ? byte << (8 * (bytesPerPixel - 1 - index)) : byte << (8 * index);
      }
      for (Field mask : {kRedMask, kGreenMask, kBlueMask}) {
        rgb.push_back(static_cast<uint8_t>(Channel(pixel, field(mask))));
      }
    }
  }
  return PngImage::FromRgb(width, height, std::move(rgb));
}

}  // namespace desk16::testing
