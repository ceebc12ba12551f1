// Lays text out in lines as DrawText, TextOut and GetTextExtent see it: mnemonic prefixes, tab
// stops, line breaks and word wrap, all measured with one font's glyph cells.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/gdi/FontFace.h"

namespace desk16 {

struct PlacedGlyph {
  char32_t codePoint = 0;
  int x = 0;  // from the start of the line
  int advance = 0;
  bool drawn = true;  // an expanded tab takes room but draws nothing
  bool underlined = false;
};

struct TextLine {
  std::vector<PlacedGlyph> glyphs;
  int width = 0;
};

class TextLayout {
 public:
  // format takes the DrawText flags DT_SINGLELINE, DT_WORDBREAK, DT_EXPANDTABS, DT_TABSTOP and
  // DT_NOPREFIX; wrapWidth matters only with DT_WORDBREAK.
  TextLayout(FontFace& face, std::string_view text, UINT format, int wrapWidth);

  // DT_TABSTOP's high byte is a tab size, not flags: the flags that share it are dropped.
  static UINT EffectiveFormat(UINT format) {
    return (format & DT_TABSTOP) ? format & 0x00FF : format;
  }

  const std::vector<TextLine>& Lines() const { return lines_; }
  // The widest line, and all lines stacked.
  int Width() const;
  int Height() const { return static_cast<int>(lines_.size()) * face_.Height(); }

 private:
  struct Character {
    char32_t codePoint;
    bool underlined;
  };

  std::vector<Character> Decode(std::string_view text) const;
  void AddParagraph(std::span<const Character> characters);
  void AddWrapped(std::span<const Character> characters);
  void AddLine(std::span<const Character> characters);
  int Advance(const Character& character, int x) const;
  bool IsSpace(const Character& character) const;

  FontFace& face_;
  UINT format_;
  int wrapWidth_;
  int tabWidth_;
  std::vector<TextLine> lines_;
};

}  // namespace desk16
