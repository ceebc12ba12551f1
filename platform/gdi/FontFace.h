// A font face drawn from a strike built into the program: 1-bit glyphs in cells that hold all of
// their ink, as the era's bitmap fonts were. Text looks the same on every machine, and a
// character the strike does not hold draws as its replacement character.
#pragma once

#include <array>
#include <cstdint>

#include "platform/gdi/FontStrike.h"

namespace desk16 {

// One glyph's cell and ink, pointing into the strike.
struct Glyph {
  int advance = 0;  // width of the cell; the next glyph starts there
  int inkLeft = 0;  // where the ink starts within the cell
  int inkTop = 0;   // rows from the top of the cell
  int inkWidth = 0;
  int inkHeight = 0;
  const uint8_t* rows = nullptr;  // inkHeight rows of RowBytes(), the leftmost pixel high

  int RowBytes() const { return (inkWidth + 7) >> 3; }
  const uint8_t* Row(int y) const { return rows + static_cast<size_t>(y) * RowBytes(); }
  bool IsSet(int x, int y) const { return (Row(y)[x >> 3] >> (7 - (x & 7))) & 1; }
};

class FontFace {
 public:
  static constexpr char32_t kReplacement = U'\uFFFD';

  explicit FontFace(const FontStrike& strike);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // The system font, from the strike in SystemFontStrike.cpp.
  static FontFace& System();

  Glyph GlyphFor(char32_t codePoint) const;
  bool Maps(char32_t codePoint) const { return Find(codePoint) != kMissing; }

  int Ascent() const { return strike_.ascent; }
  int Descent() const { return strike_.descent; }
  int Height() const { return strike_.ascent + strike_.descent; }
  int PixelSize() const { return strike_.pixelSize; }
  int AverageWidth() const { return GlyphFor(U'x').advance; }
  int MaxWidth() const { return strike_.maxWidth; }

 private:
  static constexpr uint32_t kMissing = UINT32_MAX;
  // The glyph's index in the strike, or kMissing.
  uint32_t Find(char32_t codePoint) const;

  const FontStrike& strike_;
  // Latin-1, nearly every character the system draws, is looked up directly.
  std::array<uint32_t, 256> latin_;
  uint32_t replacement_;
};

}  // namespace desk16
