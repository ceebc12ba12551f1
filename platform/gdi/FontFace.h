// A font face drawn from a strike built into the program: 1-bit glyphs in cells that hold all of
// their ink, as the era's bitmap fonts were. Text looks the same on every machine, and a
// character the strike does not hold draws as its replacement character.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/gdi/FontStrike.h"

namespace desk16 {

// One glyph's cell and ink, unpacked from the strike to a byte a pixel, which draws fastest.
struct Glyph {
  int advance = 0;  // width of the cell; the next glyph starts there
  int inkLeft = 0;  // where the ink starts within the cell
  int inkTop = 0;   // rows from the top of the cell
  int inkWidth = 0;
  int inkHeight = 0;
  std::vector<uint8_t> ink;  // inkWidth x inkHeight, 1 where a pixel is set

  bool IsSet(int x, int y) const { return ink[static_cast<size_t>(y) * inkWidth + x] != 0; }
};

class FontFace {
 public:
  static constexpr char32_t kReplacement = U'\uFFFD';

  explicit FontFace(const FontStrike& strike);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // The system font, from the strike in SystemFontStrike.cpp.
  static FontFace& System();

  const Glyph& GlyphFor(char32_t codePoint) const {
    return codePoint < latin_.size() ? latin_[codePoint] : BeyondLatin1(codePoint);
  }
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
  Glyph GlyphAt(uint32_t index) const;
  const Glyph& BeyondLatin1(char32_t codePoint) const;

  const FontStrike& strike_;
  uint32_t replacement_;
  // Latin-1, nearly every character the system draws, is unpacked at the start; the others are
  // unpacked when first drawn, and kept.
  std::array<Glyph, 256> latin_;
  mutable std::unordered_map<char32_t, Glyph> others_;
};

}  // namespace desk16
