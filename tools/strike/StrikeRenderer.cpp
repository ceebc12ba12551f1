/*
 * Loads one face at one pixel size, checks that it is the face asked for, and turns each character
 * it maps into a packed 1-bit bitmap. Render sets the strike's ascent and descent before any glyph
 * is drawn, because RenderGlyph places and cuts ink by them. FreeType reuses one glyph slot per
 * face, so the bits are copied out before the next character is loaded.
 */
#include "tools/strike/StrikeRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

namespace desk16::strike {
namespace {

// Frees on every return path of Render. The face goes first, since closing the library destroys
// its faces as well and would leave the pointer dangling.
struct FreeTypeFace {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~FreeTypeFace() {
    if (face != nullptr) {
      FT_Done_Face(face);
    }
    if (library != nullptr) {
      FT_Done_FreeType(library);
    }
  }
};

// FreeType gives these measures in 64ths of a pixel; 65 becomes 2 pixels and 64 stays 1.
int CeilPixels(FT_Pos value) {
  return static_cast<int>(std::ceil(value / 64.0));
}

std::string FreeTypeVersion(FT_Library library) {
  FT_Int major = 0, minor = 0, patch = 0;
  FT_Library_Version(library, &major, &minor, &patch);
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

// The name table's version string; Windows names are UTF-16, of which ASCII is kept.
std::string FontVersion(FT_Face face) {
  FT_UInt count = FT_Get_Sfnt_Name_Count(face);
  for (FT_UInt index = 0; index < count; ++index) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(face, index, &name) != 0 || name.name_id != TT_NAME_ID_VERSION_STRING) {
      continue;
    }
    bool wide = name.platform_id == TT_PLATFORM_MICROSOFT;
    std::string version;
    // UTF-16 in the name table is big-endian, so starting at byte 1 and stepping by 2 takes the
    // low byte of each unit.
    for (FT_UInt at = wide ? 1 : 0; at < name.string_len; at += wide ? 2 : 1) {
      version += static_cast<char>(name.string[at]);
    }
    return version;
  }
  return "unknown";
}

// Today's cell rules: the cell widens to hold ink that overhangs either side, and rows above or
// below it are cut off, so nothing is drawn outside the extent that measuring reports.
RenderedGlyph RenderGlyph(FT_Face face, char32_t codePoint, int ascent, int height) {
  RenderedGlyph glyph;
  glyph.codePoint = codePoint;
  FT_UInt index = FT_Get_Char_Index(face, codePoint);
  if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) {
    // A glyph that fails to load or render stays in the strike with its code point, zero width and
    // no rows.
    return glyph;
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  int advance = CeilPixels(face->glyph->advance.x);
  int left = face->glyph->bitmap_left;
  int width = static_cast<int>(bitmap.width);
  // With advance 7, left -1 and width 9 the cell runs from -1 to 8: advance becomes 9 and inkLeft
  // 0.
  int cellLeft = std::min(0, left);
  int cellRight = std::max(advance, left + width);
  glyph.advance = cellRight - cellLeft;
  glyph.inkLeft = left - cellLeft;
  int top = ascent - face->glyph->bitmap_top;
  // With ascent 13, height 16 and a 20-row bitmap whose top is 15 above the baseline, top is -2.
  // Rows 2 to 17 are kept, so inkTop is 0 and inkHeight 16.
  int firstRow = std::max(0, -top);
  int lastRow = std::min(static_cast<int>(bitmap.rows), height - top);
  glyph.inkTop = top + firstRow;
  glyph.inkWidth = width;
  // Ink wholly outside the cell would give a negative count, so it becomes zero rows.
  glyph.inkHeight = std::max(0, lastRow - firstRow);
  size_t rowBytes = (static_cast<size_t>(width) + 7) / 8;
  glyph.rows.assign(rowBytes * glyph.inkHeight, 0);
  for (int row = 0; row < glyph.inkHeight; ++row) {
    // FreeType may pad its rows, so the source steps by pitch while the copy uses the tight
    // rowBytes.
    const unsigned char* bits = bitmap.buffer + (row + firstRow) * bitmap.pitch;
    for (int x = 0; x < width; ++x) {
      if ((bits[x >> 3] >> (7 - (x & 7))) & 1) {
        glyph.rows[row * rowBytes + (x >> 3)] |= static_cast<uint8_t>(0x80 >> (x & 7));
      }
    }
  }
  return glyph;
}

void RenderEveryMappedCharacter(FT_Face face, RenderedStrike& strike) {
  int height = strike.ascent + strike.descent;
  FT_UInt index = 0;
  // The glyph index, not the code, ends the loop, because 0 can be a mapped code.
  for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0;
       code = FT_Get_Next_Char(face, code, &index)) {
    strike.glyphs.push_back(RenderGlyph(face, static_cast<char32_t>(code), strike.ascent, height));
  }
  std::sort(
      strike.glyphs.begin(), strike.glyphs.end(),
      [](const RenderedGlyph& a, const RenderedGlyph& b) { return a.codePoint < b.codePoint; });
}

}  // namespace

std::optional<RenderedStrike> StrikeRenderer::Render(const std::string& fontFile,
                                                     const std::string& family,
                                                     const std::string& style, int pixelSize,
                                                     std::string& error) {
  FreeTypeFace handles;
  if (FT_Init_FreeType(&handles.library) != 0) {
    error = "FreeType cannot start";
    return std::nullopt;
  }
  if (FT_New_Face(handles.library, fontFile.c_str(), 0, &handles.face) != 0 ||
      FT_Set_Pixel_Sizes(handles.face, 0, pixelSize) != 0) {
    error = "cannot load the font " + fontFile;
    return std::nullopt;
  }
  FT_Face face = handles.face;
  // The null tests come first because a std::string cannot be compared with a null pointer.
  if (face->family_name == nullptr || face->style_name == nullptr || family != face->family_name ||
      style != face->style_name) {
    error = fontFile + " is not " + family + " " + style;
    return std::nullopt;
  }
  RenderedStrike strike;
  strike.family = family;
  strike.style = style;
  strike.fontFile = std::filesystem::path(fontFile).filename().string();
  strike.fontVersion = FontVersion(face);
  strike.freeTypeVersion = FreeTypeVersion(handles.library);
  strike.pixelSize = pixelSize;
  const FT_Size_Metrics& metrics = face->size->metrics;
  strike.ascent = CeilPixels(metrics.ascender);
  // The descender is negative below the baseline and is negated before rounding: -150 gives 3
  // pixels, while rounding first would give 2 and cut off a row.
  strike.descent = CeilPixels(-metrics.descender);
  strike.maxWidth = CeilPixels(metrics.max_advance);
  RenderEveryMappedCharacter(face, strike);
  return strike;
}

}  // namespace desk16::strike
