// A font rendered once at one pixel size into 1-bit glyph bitmaps, as the strike tool holds it
// before writing it out as a source file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace desk16::strike {

struct RenderedGlyph {
  char32_t codePoint = 0;
  int advance = 0;  // width of the cell, which holds all of the glyph's ink
  int inkLeft = 0;  // where the ink starts within the cell
  int inkTop = 0;   // rows from the top of the cell
  int inkWidth = 0;
  int inkHeight = 0;
  // inkHeight rows of (inkWidth + 7) / 8 bytes, the leftmost pixel in the high bit.
  std::vector<uint8_t> rows;
};

struct RenderedStrike {
  std::string family;
  std::string style;
  std::string fontFile;         // the file's name, without its folder
  std::string fontVersion;      // the font's own version string
  std::string freeTypeVersion;  // the FreeType that rendered it
  int pixelSize = 0;
  int ascent = 0;
  int descent = 0;
  int maxWidth = 0;
  std::vector<RenderedGlyph> glyphs;  // every character the face maps, by code point
};

}  // namespace desk16::strike
