/*
 * Unpacks a strike's 1-bit glyphs and finds them by code point. Those below 256 are unpacked in
 * the constructor, the rest on first request by BeyondLatin1. Both paths fall back to the
 * replacement glyph.
 */
#include "platform/gdi/FontFace.h"

#include <algorithm>

namespace desk16 {

FontFace::FontFace(const FontStrike& strike) : strike_(strike) {
  // The strike tool refuses a font without it; the first glyph stands in all the same.
  replacement_ = Find(kReplacement);
  replacement_ = replacement_ == kMissing ? 0 : replacement_;
  // The loop overwrites this fallback where the strike has a glyph; it can stop at 256 because the
  // code points ascend, as Find's binary search also requires.
  latin_.fill(GlyphAt(replacement_));
  for (size_t index = 0; index < strike.glyphCount && strike.codePoints[index] < latin_.size();
       ++index) {
    latin_[strike.codePoints[index]] = GlyphAt(static_cast<uint32_t>(index));
  }
}

FontFace& FontFace::System() {
  static FontFace system(SystemFontStrike());
  return system;
}

uint32_t FontFace::Find(char32_t codePoint) const {
  const char32_t* begin = strike_.codePoints;
  const char32_t* end = begin + strike_.glyphCount;
  const char32_t* found = std::lower_bound(begin, end, codePoint);
  return found != end && *found == codePoint ? static_cast<uint32_t>(found - begin) : kMissing;
}

Glyph FontFace::GlyphAt(uint32_t index) const {
  const StrikeGlyph& packed = strike_.glyphs[index];
  Glyph glyph{packed.advance, packed.inkLeft, packed.inkTop, packed.inkWidth, packed.inkHeight, {}};
  glyph.ink.resize(static_cast<size_t>(glyph.inkWidth) * glyph.inkHeight);
  // Rows start on whole bytes: 10 pixels take 17 / 8 = 2 bytes, and x = 9 is bit 6 of byte 1.
  size_t rowBytes = (static_cast<size_t>(glyph.inkWidth) + 7) / 8;
  for (int y = 0; y < glyph.inkHeight; ++y) {
    const uint8_t* row = strike_.bits + packed.bitsOffset + y * rowBytes;
    for (int x = 0; x < glyph.inkWidth; ++x) {
      glyph.ink[static_cast<size_t>(y) * glyph.inkWidth + x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
  }
  return glyph;
}

const Glyph& FontFace::BeyondLatin1(char32_t codePoint) const {
  auto found = others_.find(codePoint);
  if (found == others_.end()) {
    uint32_t index = Find(codePoint);
    // A missing code point caches its own copy of the replacement, so it is searched for once.
    found = others_.emplace(codePoint, GlyphAt(index == kMissing ? replacement_ : index)).first;
  }
  return found->second;
}

}  // namespace desk16
