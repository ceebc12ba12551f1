#include "platform/gdi/FontFace.h"

#include <algorithm>

namespace desk16 {

FontFace::FontFace(const FontStrike& strike) : strike_(strike) {
  latin_.fill(kMissing);
  for (size_t index = 0; index < strike.glyphCount && strike.codePoints[index] < latin_.size();
       ++index) {
    latin_[strike.codePoints[index]] = static_cast<uint32_t>(index);
  }
  // The strike tool refuses a font without it; the first glyph stands in all the same.
  replacement_ = Find(kReplacement);
  replacement_ = replacement_ == kMissing ? 0 : replacement_;
  for (uint32_t& index : latin_) {
    index = index == kMissing ? replacement_ : index;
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

Glyph FontFace::GlyphFor(char32_t codePoint) const {
  uint32_t index = codePoint < latin_.size() ? latin_[codePoint] : Find(codePoint);
  const StrikeGlyph& glyph = strike_.glyphs[index == kMissing ? replacement_ : index];
  return Glyph{glyph.advance,  glyph.inkLeft,   glyph.inkTop,
               glyph.inkWidth, glyph.inkHeight, strike_.bits + glyph.bitsOffset};
}

}  // namespace desk16
