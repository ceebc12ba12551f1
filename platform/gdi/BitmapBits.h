// A bitmap's pixels in the platform's packed form: rows top to bottom, each padded to a multiple
// of 16 bits; monochrome 1 bit a pixel (most significant first, 1 = white), colour as blue,
// green, red and, for 32 bits, one unused byte.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gdi/Surface.h"

namespace desk16 {

class BitmapBits {
 public:
  static size_t RowBytes(int width, int bitsPerPixel) {
    return (static_cast<size_t>(width) * bitsPerPixel + 15) / 16 * 2;
  }
  // What the surface holds in packed form: 1 bit for monochrome, 32 for colour.
  static int BitsPerPixel(const Surface& surface) { return surface.IsMonochrome() ? 1 : 32; }

  // Reads whole rows from count bytes of bits (1, 24 or 32 bits a pixel) and answers the bytes
  // used; rows beyond count stay as they were.
  static size_t Load(Surface& surface, const uint8_t* bits, size_t count, int bitsPerPixel);
  // Writes whole rows into count bytes at bits and answers the bytes written.
  static size_t Store(const Surface& surface, uint8_t* bits, size_t count);
};

}  // namespace desk16
