// The layout of a font strike built into the program: the metrics and 1-bit glyph bitmaps of
// every character one face maps at one pixel size, sorted by code point. tools/strike writes it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace desk16 {

struct StrikeGlyph {
  uint32_t bitsOffset;  // where the glyph's rows start in the strike's bits
  uint8_t advance;      // width of the cell; the next glyph starts there
  uint8_t inkLeft;      // where the ink starts within the cell
  uint8_t inkTop;       // rows from the top of the cell
  uint8_t inkWidth;
  uint8_t inkHeight;  // rows of (inkWidth + 7) / 8 bytes, the leftmost pixel in the high bit
};

struct FontStrike {
  const char* family;
  const char* style;
  int pixelSize;
  int ascent;
  int descent;
  int maxWidth;
  const char32_t* codePoints;  // ascending; codePoints[i] is drawn by glyphs[i]
  const StrikeGlyph* glyphs;
  size_t glyphCount;
  const uint8_t* bits;
  size_t bitsSize;
};

// The system font, generated from the font file and checked in (SystemFontStrike.cpp).
const FontStrike& SystemFontStrike();

}  // namespace desk16
