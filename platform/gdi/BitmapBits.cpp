/*
 * Copies pixels between a surface and packed rows, taking as many whole rows as both the surface
 * height and the byte count allow. Store chooses 1 or 32 bits from the surface and clears its
 * output first, because StoreRow only sets bits in monochrome rows and skips the fourth byte in
 * colour rows.
 */
#include "platform/gdi/BitmapBits.h"

#include <algorithm>

namespace desk16 {
namespace {

void LoadRow(uint32_t* pixels, int width, const uint8_t* row, int bitsPerPixel) {
  if (bitsPerPixel == 1) {
    for (int x = 0; x < width; ++x) {
      // For x = 10 this reads bit 5 of row[1], the third bit from the left.
      bool set = (row[x >> 3] >> (7 - (x & 7))) & 1;
      pixels[x] = set ? Surface::kWhite : Surface::kBlack;
    }
    return;
  }
  int bytesPerPixel = bitsPerPixel / 8;
  // Steps 3 or 4 bytes a pixel; the fourth is not read.
  for (int x = 0; x < width; ++x, row += bytesPerPixel) {
    pixels[x] = (uint32_t{row[2]} << 16) | (uint32_t{row[1]} << 8) | row[0];
  }
}

void StoreRow(const uint32_t* pixels, int width, uint8_t* row, int bitsPerPixel) {
  if (bitsPerPixel == 1) {
    for (int x = 0; x < width; ++x) {
      if (pixels[x] != Surface::kBlack) {
        row[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
      }
    }
    return;
  }
  for (int x = 0; x < width; ++x, row += 4) {
    row[0] = static_cast<uint8_t>(pixels[x]);
    row[1] = static_cast<uint8_t>(pixels[x] >> 8);
    row[2] = static_cast<uint8_t>(pixels[x] >> 16);
  }
}

}  // namespace

size_t BitmapBits::Load(Surface& surface, const uint8_t* bits, size_t count, int bitsPerPixel) {
  size_t rowBytes = RowBytes(surface.Width(), bitsPerPixel);
  // With 30-byte rows, a count of 100 gives 3 rows and leaves 10 bytes unread.
  int rows = static_cast<int>(std::min<size_t>(surface.Height(), count / rowBytes));
  for (int y = 0; y < rows; ++y) {
    LoadRow(surface.Row(y), surface.Width(), bits + y * rowBytes, bitsPerPixel);
  }
  return rows * rowBytes;
}

size_t BitmapBits::Store(const Surface& surface, uint8_t* bits, size_t count) {
  int bitsPerPixel = BitsPerPixel(surface);
  size_t rowBytes = RowBytes(surface.Width(), bitsPerPixel);
  int rows = static_cast<int>(std::min<size_t>(surface.Height(), count / rowBytes));
  std::fill(bits, bits + rows * rowBytes, uint8_t{0});
  for (int y = 0; y < rows; ++y) {
    StoreRow(surface.Row(y), surface.Width(), bits + y * rowBytes, bitsPerPixel);
  }
  return rows * rowBytes;
}

}  // namespace desk16
